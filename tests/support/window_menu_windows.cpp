#include "tests/support/window_menu.h"

#include "tests/support/import_table_windows.h"

#include <QWidget>

#include <windows.h>

#include <array>

namespace {

// Where the stand-in puts the menu it is handed: Windows calls it as a plain function.
QStringList* g_handedOver = nullptr;

// The commands of every window menu; others, such as Wine's own «О программе Wine», are passed
// over.
QString commandName(UINT command)
{
    switch (command) {
    case SC_RESTORE:
        return QStringLiteral("restore");
    case SC_MOVE:
        return QStringLiteral("move");
    case SC_SIZE:
        return QStringLiteral("size");
    case SC_MINIMIZE:
        return QStringLiteral("minimize");
    case SC_MAXIMIZE:
        return QStringLiteral("maximize");
    case SC_CLOSE:
        return QStringLiteral("close");
    default:
        return {};
    }
}

// The stand-in for TrackPopupMenuEx: records the menu's commands and chooses none.
BOOL WINAPI takeMenu(HMENU menu, UINT, int, int, HWND, LPTPMPARAMS)
{
    QStringList commands;
    for (int index = 0; index < GetMenuItemCount(menu); ++index) {
        MENUITEMINFOW item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE;
        if (!GetMenuItemInfoW(menu, UINT(index), TRUE, &item) || (item.fType & MFT_SEPARATOR))
            continue;
        if (const QString name = commandName(item.wID); !name.isEmpty())
            commands << name + ((item.fState & MFS_GRAYED) ? " greyed" : "");
    }
    if (g_handedOver)
        *g_handedOver = commands;
    return 0;
}

// The space key's WM_SYSKEYDOWN or WM_SYSKEYUP, sent while the thread's keyboard state has Alt
// held, which is what Qt reads the modifiers from.
void sendSpaceWithAlt(HWND window, UINT message)
{
    std::array<BYTE, 256> keys = {};
    GetKeyboardState(keys.data());
    std::array<BYTE, 256> held = keys;
    held[VK_MENU] = held[VK_LMENU] = 0x80;
    SetKeyboardState(held.data());
    const UINT scanCode = MapVirtualKeyW(VK_SPACE, MAPVK_VK_TO_VSC);
    LPARAM details = 1 | LPARAM(scanCode) << 16 | LPARAM(1) << 29; // once, with Alt
    if (message == WM_SYSKEYUP)
        details |= LPARAM(3) << 30; // was down, goes up
    SendMessageW(window, message, VK_SPACE, details);
    SetKeyboardState(keys.data());
}

} // namespace

std::optional<QStringList> windowMenuOnAltSpace(QWidget& window)
{
    void** const entry = importEntry("user32.dll", "TrackPopupMenuEx");
    if (!entry)
        return std::nullopt;
    void* const windows = replaceImport(entry, reinterpret_cast<void*>(&takeMenu));
    if (!windows)
        return std::nullopt;
    QStringList handedOver;
    g_handedOver = &handedOver;
    const auto handle = reinterpret_cast<HWND>(window.winId());
    sendSpaceWithAlt(handle, WM_SYSKEYDOWN);
    sendSpaceWithAlt(handle, WM_SYSKEYUP);
    replaceImport(entry, windows);
    g_handedOver = nullptr;
    return handedOver;
}
