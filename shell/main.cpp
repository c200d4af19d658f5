// The program entry: the calculator window and its event loop.
#include "shell/platform/display_session.h"
#include "shell/platform/running_mark.h"
#include "shell/startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    markRunning(); // first of all, so that an installer started meanwhile finds it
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
