#include "shell/platform/display_session.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>
#include <string_view>

namespace {

// Set and not empty: an empty variable names no display or platform, as for the shell.
bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool displayAvailable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (isSet("QT_QPA_PLATFORM") && std::string_view(platform).substr(0, 3) != "xcb")
        return true;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

void preferXOnWaylandDesktops()
{
    if (!isSet("QT_QPA_PLATFORM") && isSet("WAYLAND_DISPLAY") && isSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
