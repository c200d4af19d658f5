#include "shell/platform/screen_place.h"

#include "shell/platform/reachable_place.h"

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <xcb/xcb.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The window's size hints (ICCCM's WM_NORMAL_HINTS) as the placement needs them:
// - North-west gravity (PWinGravity), so that the position asked for is the frame's outer
//   corner. Qt sets it for a window placed by move(), but a resize once the window exists, as
//   a new layout of the design makes, turns it into static gravity, which puts the client area
//   at the corner instead.
// - No size increments (PResizeInc, PBaseSize). Qt gives a scaled window increments of its
//   scale, rounded, from a base size of minus that: 2 from -2 at scale 1.5, where the fixed
//   size, 1259 x 885, is odd. icewm keeps to the increments and made the client area a pixel
//   smaller each way. A window of one size needs none.
void holdSizeHintsToPlacement(xcb_connection_t* connection, xcb_window_t window)
{
    constexpr std::uint32_t kIncrementFlags = 1u << 6 | 1u << 8;
    constexpr std::uint32_t kGravityFlag = 1u << 9;
    constexpr std::size_t kGravity = 17;
    std::array<std::uint32_t, 18> hints{}; // WM_SIZE_HINTS: flags, then 17 fields
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, hints.size()),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != static_cast<int>(sizeof hints))
        return;
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof hints);
    const std::array<std::uint32_t, 18> given = hints;
    hints[0] = (hints[0] & ~kIncrementFlags) | kGravityFlag;
    hints[kGravity] = XCB_GRAVITY_NORTH_WEST;
    if (hints == given)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, hints.size(), hints.data());
}

// The frame's borders around the client area in screen pixels, as the window manager says
// (_NET_FRAME_EXTENTS: left, right, top, bottom); none before it has framed the window.
QMargins frameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    static constexpr char kName[] = "_NET_FRAME_EXTENTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_NONE)
        return {};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return {};
    std::array<std::uint32_t, 4> extents{};
    std::memcpy(extents.data(), xcb_get_property_value(reply.get()), sizeof extents);
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

// The frame's borders in screen pixels: the window manager's word, else what Qt has made of
// the frame window around the client area, which it knows as soon as the window manager has
// put one there, before some of them say so. Taken as none, they would let a layout too large
// for the work area pass as fitting.
QMargins frameBorders(QWidget& window, xcb_connection_t* connection, xcb_window_t handle)
{
    const QMargins extents = frameExtents(connection, handle);
    if (!extents.isNull())
        return extents;
    return window.windowHandle()->handle()->frameMargins();
}

// The X connection and the window's own X window; none where the program is not on X.
struct XWindow {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = XCB_NONE;
};

XWindow xWindowOf(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window.windowHandle())
        return {};
    return {x11->connection(), static_cast<xcb_window_t>(window.winId())};
}

// The screen's work area in its own pixels, as the window manager gives it (_NET_WORKAREA).
QRect workAreaOf(QWidget& window)
{
    return window.screen()->handle()->availableGeometry();
}

} // namespace

void placeFrameOnScreen(QWidget& window, const QPoint& corner, const QSize& clientSize)
{
    const auto [connection, handle] = xWindowOf(window);
    if (!connection)
        return; // not on X
    // Asked of the window manager as a move of the window, behind Qt's back: Qt learns the
    // new geometry from the server's answer, as after any move by the window manager. With
    // north-west gravity in the window's size hints, the position asked for is the frame's
    // outer corner.
    const double ratio = window.devicePixelRatioF();
    const auto scaled = [ratio](int length) {
        return static_cast<std::uint32_t>(std::lround(length * ratio));
    };
    // The size hints in the screen's pixels at the scale of now: after a change of the scale
    // Qt renews them only once the window manager has answered a move, by then held to the
    // old ones.
    window.windowHandle()->handle()->propagateSizeHints();
    holdSizeHintsToPlacement(connection, handle);
    const QSize client(int(scaled(clientSize.width())), int(scaled(clientSize.height())));
    const QPoint place = reachableCorner(
        corner, client.grownBy(frameBorders(window, connection, handle)), workAreaOf(window));
    const std::uint32_t values[] = {static_cast<std::uint32_t>(place.x()),
                                    static_cast<std::uint32_t>(place.y()),
                                    std::uint32_t(client.width()), std::uint32_t(client.height())};
    xcb_configure_window(connection, handle,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
}

std::optional<QSize> clientRoomOnScreen(QWidget& window)
{
    const auto [connection, handle] = xWindowOf(window);
    if (!connection)
        return std::nullopt;
    return workAreaOf(window).size().shrunkBy(frameBorders(window, connection, handle));
}

QPoint frameCornerOnScreen(QWidget& window)
{
    const auto [connection, handle] = xWindowOf(window);
    if (!connection)
        return {};
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, handle), nullptr),
        &std::free);
    if (!geometry)
        return {};
    // The client area's corner on the root window, whatever frames the window manager has
    // put around it, less the frame's borders.
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> onRoot(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, handle, geometry->root, 0, 0),
            nullptr),
        &std::free);
    if (!onRoot)
        return {};
    const QMargins borders = frameBorders(window, connection, handle);
    return {onRoot->dst_x - borders.left(), onRoot->dst_y - borders.top()};
}
