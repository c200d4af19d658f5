// Whether the desktop's colours are a dark scheme's, which would draw light texts on the
// window's fixed sky blue.
#pragma once

// On Linux, true when the desktop's theme says its scheme is dark (Adwaita-dark, say), false
// under a light scheme and where the theme says nothing of it (Qt's offscreen platform): Qt 6.4
// reads the desktop's palette once, at start-up, and after a switch to a dark scheme goes on
// handing out the light one, while the theme knows of the switch at once. On Windows, true
// only where Qt hands out a dark palette: Qt 6.4 keeps the light one in Windows' dark app
// mode (unless the windows platform is told darkmode=2), so the desktop's colours still read.
bool desktopSchemeIsDark();
