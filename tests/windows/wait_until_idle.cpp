// Waits until the calculator's GUI thread has handled what it was sent, as the random input
// does after each event: WM_NULL, sent with a time limit, is answered once the thread is back
// in its message loop, after the handler that was running, and after a box's modal loop has
// begun. A thread answers sent messages ahead of its queued input, so a paint of one pixel is
// asked for after it too: a thread gets WM_PAINT only when no input is left in its queue.
// Prints how many boxes (visible windows with a caption besides the first) the thread shows.
// Usage: wait_until_idle TITLE MILLISECONDS   (exit code 1: no such window; 3: no answer in time)
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

BOOL CALLBACK countCaptioned(HWND window, LPARAM count)
{
    if (IsWindowVisible(window) && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION)
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

} // namespace

// The title comes as Windows hands it over, in UTF-16, whatever the code page.
int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fputs("usage: wait_until_idle TITLE MILLISECONDS\n", stderr);
        return 2;
    }
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) {
        std::fprintf(stderr, "wait_until_idle: no window titled %ls\n", argv[1]);
        return 1;
    }
    const DWORD limit = std::wcstoul(argv[2], nullptr, 10);
    const ULONGLONG end = GetTickCount64() + limit;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, limit, &answer)) {
        std::fprintf(stderr, "wait_until_idle: the window does not answer within %lu ms\n", limit);
        return IsWindow(window) ? 3 : 1;
    }
    RECT pixel = {0, 0, 1, 1};
    InvalidateRect(window, &pixel, FALSE);
    while (GetUpdateRect(window, nullptr, FALSE)) {
        if (GetTickCount64() > end) {
            std::fprintf(stderr, "wait_until_idle: the window is not painted within %lu ms\n",
                         limit);
            return IsWindow(window) ? 3 : 1;
        }
        Sleep(5);
    }
    int captioned = 0;
    EnumThreadWindows(GetWindowThreadProcessId(window, nullptr), countCaptioned,
                      reinterpret_cast<LPARAM>(&captioned));
    std::printf("%d\n", captioned > 1 ? captioned - 1 : 0);
    return 0;
}
