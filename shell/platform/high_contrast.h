// Windows' high contrast, which the window follows with the colours the user chose for it.
#pragma once

#include <optional>

class QApplication;
class QPalette;

// While Windows' high contrast is on (SystemParametersInfo's SPI_GETHIGHCONTRAST says
// HCF_HIGHCONTRASTON), the system's colours in the pairs the user chose them in: the text on
// the background for the window, its labels and its fields, the button text on the button face,
// the selected text on its highlight, the disabled text, the frames' 3-D colours. Otherwise,
// and always on Linux, nothing: there a desktop's high-contrast scheme is a scheme like any
// other, which the window follows as it follows every scheme.
std::optional<QPalette> highContrastColours();

// From now on, a switch of high contrast on or off reaches each window as a ThemeChange event,
// on which the main window takes its colours again. Windows tells of the switch by broadcasting
// WM_SETTINGCHANGE for SPI_SETHIGHCONTRAST, which Qt 6.4 passes on to nothing, and of the
// scheme's colours by WM_SYSCOLORCHANGE, which Qt already turns into a ThemeChange; the two may
// come in either order. On Linux this does nothing.
void followHighContrast(QApplication& app);
