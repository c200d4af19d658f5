// Windows' app mode, dark or light, switched as its Settings app switches it.
#pragma once

// Writes AppsUseLightTheme in the user's personalisation settings and tells every running
// program, as Settings does (WM_SETTINGCHANGE naming "ImmersiveColorSet"). False where there
// is no such mode: everywhere but on Windows.
bool setWindowsDarkAppMode(bool dark);
