// What a screen reader does first with a window: asks it for its UI Automation provider
// (WM_GETOBJECT for UiaRootObjectId), which also has Qt tell it everything from then on. The
// check of the screen reader's side under Wine asks so once the window is up, and again to
// read the elements as they are at the end.
// Usage: ask_for_provider TITLE
#include <windows.h>

#include <cstdio>

// UiaRootObjectId, as Microsoft documents it (MinGW-w64's header declaring it is C only).
constexpr LPARAM kUiaRootObjectId = -25;

// The title comes as Windows hands it over, in UTF-16, whatever the code page.
int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: ask_for_provider TITLE\n", stderr);
        return 2;
    }
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) {
        std::fprintf(stderr, "ask_for_provider: no window titled %ls\n", argv[1]);
        return 1;
    }
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, WM_GETOBJECT, 0, kUiaRootObjectId, SMTO_ABORTIFHUNG, 10000,
                             &answer)) {
        std::fprintf(stderr, "ask_for_provider: the window did not answer (%lu)\n", GetLastError());
        return 1;
    }
    return 0;
}
