// What Windows itself knows of the calculator's window: its frame's outer rectangle and its
// client area in screen pixels, and whether its style gives it a sizing border, the maximise
// and minimise boxes and the window menu with the close box. The check of the program under
// Wine prints these, since the X window manager's frame drawn around the window is not the
// one Windows reckons with.
// Usage: window_facts TITLE   (prints "left top width height client_width client_height
//                               sizing maximise minimise close", the last four 0 or 1)
#include <windows.h>

#include <cstdio>

// The title comes as Windows hands it over, in UTF-16, whatever the code page.
int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: window_facts TITLE\n", stderr);
        return 2;
    }
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) {
        std::fprintf(stderr, "window_facts: no window titled %ls\n", argv[1]);
        return 1;
    }
    RECT frame = {};
    RECT client = {};
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    std::printf("%ld %ld %ld %ld %ld %ld %d %d %d %d\n", frame.left, frame.top,
                frame.right - frame.left, frame.bottom - frame.top, client.right, client.bottom,
                (style & WS_THICKFRAME) != 0, (style & WS_MAXIMIZEBOX) != 0,
                (style & WS_MINIMIZEBOX) != 0, (style & WS_SYSMENU) != 0);
    return 0;
}
