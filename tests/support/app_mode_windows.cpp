/*
 * Stores the mode in the registry first and broadcasts the change after, so that a program
 * rereading the value on the message finds the new one.
 */
#include "tests/support/app_mode.h"

#include <windows.h>

bool setWindowsDarkAppMode(bool dark)
{
    const DWORD light = dark ? 0 : 1;
    if (RegSetKeyValueW(HKEY_CURRENT_USER,
                        L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                        L"AppsUseLightTheme", REG_DWORD, &light, sizeof light) != ERROR_SUCCESS)
        return false;
    DWORD_PTR answer = 0;
    // Hung windows are skipped; the time-out of 5000 ms applies to each window separately.
    return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                               reinterpret_cast<LPARAM>(L"ImmersiveColorSet"), SMTO_ABORTIFHUNG,
                               5000, &answer) != 0;
}
