#include "shell/platform/screen_place.h"

// Without X, only a Wayland compositor shows the window, and it places its windows itself:
// the place and the size Qt was given stand.
void placeFrameOnScreen(QWidget&, const QPoint&, const QSize&) {}
