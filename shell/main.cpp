// The program entry: the calculator window and its event loop.
#include "shell/startup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Set and not empty: an empty variable names no display or platform, as for the shell.
bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// Without a display the X11 platform would abort with a terse message; say what to do.
bool displayAvailable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (isSet("QT_QPA_PLATFORM") && std::string_view(platform).substr(0, 3) != "xcb")
        return true;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

// On a Wayland desktop that has an X display too (Xwayland), the window runs on X, where it
// opens at its place with its own frame and centred dialogs; a Wayland compositor places
// windows as it likes. A platform the user has chosen stands, and with no X display the
// program runs on Wayland itself.
void preferXOnWaylandDesktops()
{
    if (!isSet("QT_QPA_PLATFORM") && isSet("WAYLAND_DISPLAY") && isSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fputs("gekalka: no display to open the window on (DISPLAY is not set).\n"
                   "Start it from a desktop session, or under a virtual X server:\n"
                   "  xvfb-run build/gekalka\n",
                   stderr);
        return 1;
    }
    preferXOnWaylandDesktops();
    QApplication app(argc, argv);
    prepareApplication(app);
    return runMainWindow(app);
}
