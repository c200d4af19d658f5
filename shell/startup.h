// Start-up and the event loop of the program.
#pragma once

#include <functional>

class QApplication;
class TForm1;

// Prepares the application before any window exists: the classic "Windows" style, the
// Tahoma font, the title "Гекалка" that the window and every notice carry, Qt's own texts in
// Russian, the icon, a caret that blinks only while the user is at work, and the regional
// settings followed while the program runs.
void prepareApplication(QApplication& app);

// Creates the main window, shows it at its place with the focus in edt1 and runs the event
// loop until the window is closed. beforeLoop, when given, sees the shown window first.
// Returns the exit code, 0.
int runMainWindow(QApplication& app, const std::function<void(TForm1&)>& beforeLoop = {});
