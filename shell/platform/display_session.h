// The desktop session the window opens in, checked before Qt starts.
#pragma once

// Whether there is a display to open the window on. On Linux, without one, the X11 platform
// would abort with a terse message, so the program says what to do instead: a display is
// DISPLAY or WAYLAND_DISPLAY, set and not empty, or a platform other than xcb chosen in
// QT_QPA_PLATFORM. Windows always has its desktop.
bool displayAvailable();

// On a Wayland desktop that has an X display too (Xwayland), the window runs on X, where it
// opens at its place with its own frame and centred dialogs; a Wayland compositor places
// windows as it likes. A platform the user has chosen stands, and with no X display the
// program runs on Wayland itself. Nothing to choose on Windows.
void preferXOnWaylandDesktops();
