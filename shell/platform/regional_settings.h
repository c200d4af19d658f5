// Following a change of the user's regional settings while the program runs.
#pragma once

class QApplication;

// From now on, a change of the regional settings reaches every window as a LocaleChange
// event, on which the main window reads its decimal separator again. On Windows, where the
// user changes the decimal symbol in the settings while programs run, Windows broadcasts
// WM_SETTINGCHANGE and Qt 6.4 passes nothing on; on Linux the regional format is the
// session's and does not change under a running program, and this does nothing.
void followRegionalSettings(QApplication& app);
