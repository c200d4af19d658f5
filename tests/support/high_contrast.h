// Windows' high contrast switched on and off for a test, as the user switches it in Settings.
#pragma once

#include <QColor>

#include <optional>

// The colours a high-contrast scheme sets, as Windows' settings name them.
struct HighContrastScheme {
    QColor text; // on the background, for windows and fields
    QColor background;
    QColor buttonText; // on the button face
    QColor buttonFace;
    QColor selectedText; // on the selection
    QColor selection;
    QColor disabledText;
    QColor hyperlink;
    QColor frames; // the 3-D colours of the bevels, one for all
};

// High contrast on with the scheme's colours, or off with the colours it found, as Windows
// switches it: the system's colours set (SetSysColors, which tells every window by
// WM_SYSCOLORCHANGE) and the switch told to every window (WM_SETTINGCHANGE for
// SPI_SETHIGHCONTRAST): on, the colours first and the switch after them; off, the switch first.
// Wine always reports high contrast off: while it is on here, a stand-in for
// SystemParametersInfoW in the test program's own imports, which the program's code and Qt's
// call through, answers SPI_GETHIGHCONTRAST with HCF_HIGHCONTRASTON and hands every other
// question on to Windows. False where there is no such setting: everywhere but on Windows.
bool setWindowsHighContrast(const std::optional<HighContrastScheme>& scheme);
