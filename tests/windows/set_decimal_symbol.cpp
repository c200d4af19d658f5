// Sets the Windows user's decimal symbol and tells every running program, as the regional
// settings of the Control Panel do: SetLocaleInfo, then WM_SETTINGCHANGE naming "intl" to every
// top-level window. The end-to-end check under Wine changes the symbol this way while the
// calculator runs.
// Usage: set_decimal_symbol SYMBOL
#include <windows.h>

#include <cstdio>

// The symbol comes as Windows hands it over, in UTF-16, whatever the code page.
int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: set_decimal_symbol SYMBOL\n", stderr);
        return 2;
    }
    const wchar_t* symbol = argv[1]; // SetLocaleInfo refuses one longer than Windows allows
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol)) {
        std::fprintf(stderr, "set_decimal_symbol: SetLocaleInfo failed (%lu)\n", GetLastError());
        return 1;
    }
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                             SMTO_ABORTIFHUNG, 5000, &answer)) {
        std::fprintf(stderr, "set_decimal_symbol: the broadcast failed (%lu)\n", GetLastError());
        return 1;
    }
    return 0;
}
