// The frames of the program's windows, all of one size each: a caption with the close button
// alone, and no sizing border.
#pragma once

class QWidget;

// The main window's frame, with a taskbar entry that minimises and restores the window; set
// once, before the window is first shown. On X the window manager draws it from Qt's flags
// (it takes a fixed size for no sizing). On Windows a tool window's small caption, which has
// the close button alone, on a window of the taskbar (WS_EX_TOOLWINDOW with WS_EX_APPWINDOW,
// as Windows documents both), with a minimise box that the caption does not show but the
// taskbar and the window menu use (WS_MINIMIZEBOX), and the sizing border taken off the native
// window (Qt::MSWindowsFixedSizeDialogHint, Qt's way to leave it off, would have Windows keep
// the window's size in pixels across screens of other scales).
void frameMainWindow(QWidget& window);

// A box's frame, the notice's or the error box's, whose flags ask for the caption; set before
// the box is shown. On Windows the sizing border is taken off as the main window's is, in place
// of the flag Qt::MSWindowsFixedSizeDialogHint that QMessageBox sets itself.
void frameBox(QWidget& box);
