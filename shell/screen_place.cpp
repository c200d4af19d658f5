#include "shell/screen_place.h"

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdint>

void placeFrameOnScreen(QWidget& window, const QPoint& corner)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.windowHandle())
        return; // not on X
    // Asked of the window manager as a move of the window: with the north-west gravity
    // that Qt gives a placed window, the position is the frame's outer corner.
    const double ratio = window.devicePixelRatioF();
    const auto scaled = [ratio](int length) {
        return static_cast<std::uint32_t>(std::lround(length * ratio));
    };
    const QSize client = window.minimumSize();
    const std::uint32_t values[] = {static_cast<std::uint32_t>(corner.x()),
                                    static_cast<std::uint32_t>(corner.y()), scaled(client.width()),
                                    scaled(client.height())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
}
