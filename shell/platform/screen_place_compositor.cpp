#include "shell/platform/screen_place.h"

#include <QPoint>
#include <QSize>

// Without X, only a Wayland compositor shows the window, and it places its windows itself:
// the place and the size Qt was given stand.
void placeFrameOnScreen(QWidget&, const QPoint&, const QSize&) {}

std::optional<QSize> clientRoomOnScreen(QWidget&)
{
    return std::nullopt;
}

QPoint frameCornerOnScreen(QWidget&)
{
    return {};
}
