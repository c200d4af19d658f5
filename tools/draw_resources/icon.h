// The window icon: a small white house with a grey roof and a yellow-brown door.
#pragma once

#include <QImage>

// Draws the icon as a size × size RGBA picture on a transparent background.
QImage drawHouseIcon(int size);
