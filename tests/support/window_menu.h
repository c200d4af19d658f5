// The window menu that a window shows on Alt+Space, as the program hands it to Windows.
#pragma once

#include <QStringList>

#include <optional>

class QWidget;

// Presses Alt+Space in the window as Windows delivers it (WM_SYSKEYDOWN for the space while Alt
// is held) and returns the window menu the program then asks Windows to show: the commands of
// every window menu in their order, each as "size" where it is offered and as "size greyed"
// where it is not. A stand-in for
// Windows' TrackPopupMenuEx takes the menu as it is handed over and answers as Escape would, so
// that nothing is shown: Wine, in showing it, would first grey the commands anew from the
// window's styles and hide what the program set. Empty where there is no such menu,
// everywhere but on Windows.
std::optional<QStringList> windowMenuOnAltSpace(QWidget& window);
