#include "shell/platform/window_frame.h"

#include <QWidget>

void frameMainWindow(QWidget& window)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
}

// The window manager frames a box of a fixed size as that already.
void frameBox(QWidget&) {}
