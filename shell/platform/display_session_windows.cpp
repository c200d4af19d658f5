/*
 * Gives constant answers: a display exists, and no platform needs choosing.
 */
#include "shell/platform/display_session.h"

bool displayAvailable()
{
    return true;
}

void preferXOnWaylandDesktops() {}
