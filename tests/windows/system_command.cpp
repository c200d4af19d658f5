// What the taskbar and the window menu ask of a window: to minimise it, or to restore it
// (WM_SYSCOMMAND with SC_MINIMIZE or SC_RESTORE, posted as they post it).
// Usage: system_command TITLE minimize|restore
#include <windows.h>

#include <cstdio>
#include <cwchar>

// The title comes as Windows hands it over, in UTF-16, whatever the code page.
int wmain(int argc, wchar_t** argv)
{
    const bool minimize = argc == 3 && std::wcscmp(argv[2], L"minimize") == 0;
    if (argc != 3 || (!minimize && std::wcscmp(argv[2], L"restore") != 0)) {
        std::fputs("usage: system_command TITLE minimize|restore\n", stderr);
        return 2;
    }
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) {
        std::fprintf(stderr, "system_command: no window titled %ls\n", argv[1]);
        return 1;
    }
    return PostMessageW(window, WM_SYSCOMMAND, minimize ? SC_MINIMIZE : SC_RESTORE, 0) ? 0 : 1;
}
