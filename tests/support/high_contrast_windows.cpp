#include "tests/support/high_contrast.h"

#include "tests/support/import_table_windows.h"

#include <QCoreApplication>

#include <array>
#include <iterator>
#include <utility>

#include <windows.h>

namespace {

using SystemParametersInfoFunction = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT);

// Null until the import is patched, then the address the entry held before; it also marks the
// patching as done.
SystemParametersInfoFunction windowsOwn = nullptr;
bool reportedOn = false;

BOOL WINAPI systemParametersInfo(UINT action, UINT size, PVOID value, UINT update)
{
    auto* highContrast = static_cast<HIGHCONTRASTW*>(value);
    if (reportedOn && action == SPI_GETHIGHCONTRAST && size == sizeof(HIGHCONTRASTW) &&
        highContrast && highContrast->cbSize == sizeof(HIGHCONTRASTW)) {
        highContrast->dwFlags = HCF_HIGHCONTRASTON | HCF_AVAILABLE;
        highContrast->lpszDefaultScheme = nullptr;
        return TRUE;
    }
    // Goes through the saved address, because a call by name would come back through the patched
    // entry into this function.
    return windowsOwn(action, size, value, update);
}

bool standInstalled()
{
    if (windowsOwn)
        return true;
    void** const entry = importEntry("user32.dll", "SystemParametersInfoW");
    windowsOwn = reinterpret_cast<SystemParametersInfoFunction>(
        entry ? replaceImport(entry, reinterpret_cast<void*>(&systemParametersInfo)) : nullptr);
    return windowsOwn != nullptr;
}

// Each system colour a scheme sets, with the scheme's colour for it.
constexpr std::pair<int, QColor HighContrastScheme::*> kColours[] = {
    {COLOR_WINDOWTEXT, &HighContrastScheme::text},
    {COLOR_WINDOW, &HighContrastScheme::background},
    {COLOR_BTNTEXT, &HighContrastScheme::buttonText},
    {COLOR_BTNFACE, &HighContrastScheme::buttonFace},
    {COLOR_HIGHLIGHTTEXT, &HighContrastScheme::selectedText},
    {COLOR_HIGHLIGHT, &HighContrastScheme::selection},
    {COLOR_GRAYTEXT, &HighContrastScheme::disabledText},
    {COLOR_HOTLIGHT, &HighContrastScheme::hyperlink},
    {COLOR_3DHIGHLIGHT, &HighContrastScheme::frames},
    {COLOR_3DLIGHT, &HighContrastScheme::frames},
    {COLOR_3DSHADOW, &HighContrastScheme::frames},
    {COLOR_3DDKSHADOW, &HighContrastScheme::frames},
};
constexpr std::size_t kCount = std::size(kColours);

// SetSysColors takes two parallel arrays, so the indices keep the order of kColours, as coloursOf
// does.
const std::array<int, kCount> kIndices = [] {
    std::array<int, kCount> indices{};
    for (std::size_t i = 0; i < kCount; ++i)
        indices[i] = kColours[i].first;
    return indices;
}();

using SystemColours = std::array<COLORREF, kCount>;

SystemColours coloursOf(const HighContrastScheme& scheme)
{
    SystemColours colours{};
    for (std::size_t i = 0; i < kCount; ++i) {
        const QColor& colour = scheme.*kColours[i].second;
        // COLORREF holds red in its lowest byte, the reverse of QRgb: red 255, green 128, blue 0
        // become 0x000080FF.
        colours[i] = RGB(colour.red(), colour.green(), colour.blue());
    }
    return colours;
}

bool setSystemColours(const SystemColours& colours)
{
    return SetSysColors(int(kCount), kIndices.data(), colours.data());
}

bool tellSwitch()
{
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0,
                               SMTO_ABORTIFHUNG, 5000, &answer) != 0;
}

} // namespace

bool setWindowsHighContrast(const std::optional<HighContrastScheme>& scheme)
{
    static SystemColours before{};
    if (!standInstalled())
        return false;
    if (!scheme) {
        // Nothing has been saved before the first switch on, and restoring then would paint every
        // listed colour black (zeros).
        if (!reportedOn)
            return true;
        // Cleared before the broadcast, so that a window asking while it handles the message
        // already hears Windows' own answer.
        reportedOn = false;
        if (!tellSwitch())
            return false;
        QCoreApplication::processEvents(); // the switch handled before the colours come
        return setSystemColours(before);
    }
    // Saved only when coming from off: going from one scheme straight to another must keep the
    // user's colours, not the first scheme's.
    if (!reportedOn)
        for (std::size_t i = 0; i < kCount; ++i)
            before[i] = GetSysColor(kIndices[i]);
    if (!setSystemColours(coloursOf(*scheme)))
        return false;
    QCoreApplication::processEvents(); // the colours handled before the switch comes
    reportedOn = true;
    return tellSwitch();
}
