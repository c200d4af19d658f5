#include "shell/screen_place.h"

#include <QGuiApplication>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdint>

void placeFrameOnScreen(QWidget& window, const QPoint& corner, const QSize& clientSize)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.windowHandle())
        return; // not on X
    // Asked of the window manager as a move of the window, behind Qt's back: Qt learns the
    // new geometry from the server's answer, as after any move by the window manager. With
    // the north-west gravity in the window's size hints, which Qt sets for a window placed by
    // move(), the position asked for is the frame's outer corner.
    const double ratio = window.devicePixelRatioF();
    const auto scaled = [ratio](int length) {
        return static_cast<std::uint32_t>(std::lround(length * ratio));
    };
    const std::uint32_t values[] = {static_cast<std::uint32_t>(corner.x()),
                                    static_cast<std::uint32_t>(corner.y()),
                                    scaled(clientSize.width()), scaled(clientSize.height())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
}
