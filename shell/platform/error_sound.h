// The error box's sound, as the system gives its own error boxes one.
#pragma once

#include <functional>

class QWidget;

// Runs `show`, the error box's own showing (QMessageBox::showEvent, in which Qt tells screen
// readers of the box), with the system's error sound once, whether or not a screen reader
// listens. On Windows the sound is MessageBeep(MB_ICONHAND), the one MessageBox plays with its
// stop icon: the user's sound scheme's Critical Stop, silent where the user chose none. Qt's
// screen-reader bridge would play that sound a second time for the box's alert once a screen
// reader has asked for the window (qwindowsuiaaccessibility.cpp, alertSound), and it does
// nothing else with an alert: it is not told of this one. Elsewhere the box is shown as it is,
// and Orca reads its alert.
void showWithErrorSound(QWidget& box, const std::function<void()>& show);
