// What Windows itself knows of the calculator's window: its frame's outer rectangle and its
// client area in screen pixels, whether its style gives it a sizing border, the maximise and
// minimise boxes and the window menu with the close box, whether it is a tool window (the
// small caption) and one of the taskbar, and whether it is minimised. The check of the program
// under Wine prints these, since the frame an X window manager or Wine draws around the window
// is not the one Windows reckons with.
// Usage: window_facts TITLE   (prints "left top width height client_width client_height
//                               sizing maximise minimise close client_left client_top
//                               tool taskbar iconic", the flags 0 or 1)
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
    POINT clientCorner = {0, 0};
    ClientToScreen(window, &clientCorner);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    std::printf("%ld %ld %ld %ld %ld %ld %d %d %d %d %ld %ld %d %d %d\n", frame.left, frame.top,
                frame.right - frame.left, frame.bottom - frame.top, client.right, client.bottom,
                (style & WS_THICKFRAME) != 0, (style & WS_MAXIMIZEBOX) != 0,
                (style & WS_MINIMIZEBOX) != 0, (style & WS_SYSMENU) != 0, clientCorner.x,
                clientCorner.y, (extended & WS_EX_TOOLWINDOW) != 0,
                (extended & WS_EX_APPWINDOW) != 0, IsIconic(window) != 0);
    return 0;
}
