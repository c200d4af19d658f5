// The frames of the program's windows, all of one size each: a caption with the close button
// alone, and no sizing border.
#pragma once

class QWidget;

// The main window's frame, with a taskbar entry that minimises and restores the window; set
// once, before the window is first shown. On X the window manager draws it from Qt's flags
// (it takes a fixed size for no sizing). On Windows a tool window's small caption, which has
// the close button alone, on a window of the taskbar (WS_EX_TOOLWINDOW with WS_EX_APPWINDOW,
// as Windows documents both), with a minimise box that the caption does not show but the
// taskbar and the window menu use (WS_MINIMIZEBOX), and Qt::MSWindowsFixedSizeDialogHint for
// no sizing: Qt then makes the native window with a dialog's frame (WS_DLGFRAME) in place of a
// sizing border, its platform window refuses startSystemResize, and it greys «Размер» in the
// window menu it shows on Alt+Space (qwindowswindow.cpp, qwindowskeymapper.cpp). Qt's scale
// handling does not read the hint: at another scale the window keeps its logical size, the
// design's (handleDpiScaledSize, handleDpiChanged).
void frameMainWindow(QWidget& window);

// A box's frame, the notice's or the error box's, whose flags ask for the caption; set before
// the box is shown. On Windows with Qt::MSWindowsFixedSizeDialogHint, as the main window's and
// as QMessageBox sets it itself.
void frameBox(QWidget& box);
