#include "tests/support/window_menu.h"

#include <QWidget>

#include <windows.h>

#include <array>
#include <cstring>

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

// The entry of the program's own import table through which it calls FUNCTION of DLL, where
// the loader put the function's address. Qt is linked in statically: its calls go through it.
void** importEntry(const char* dll, const char* function)
{
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name; ++library) {
        if (_stricmp(reinterpret_cast<const char*>(base + library->Name), dll) != 0)
            continue;
        auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        auto* address = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        for (; name->u1.AddressOfData; ++name, ++address) {
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
                continue;
            const auto* imported =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(imported->Name), function) == 0)
                return reinterpret_cast<void**>(&address->u1.Function);
        }
    }
    return nullptr;
}

// Puts the address in the entry, and returns the one that was there.
void* replaceEntry(void** entry, void* address)
{
    DWORD protection = 0;
    VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
    void* const was = *entry;
    *entry = address;
    VirtualProtect(entry, sizeof *entry, protection, &protection);
    return was;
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
    QStringList handedOver;
    g_handedOver = &handedOver;
    void* const windows = replaceEntry(entry, reinterpret_cast<void*>(&takeMenu));
    const auto handle = reinterpret_cast<HWND>(window.winId());
    sendSpaceWithAlt(handle, WM_SYSKEYDOWN);
    sendSpaceWithAlt(handle, WM_SYSKEYUP);
    replaceEntry(entry, windows);
    g_handedOver = nullptr;
    return handedOver;
}
