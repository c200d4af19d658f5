// The texts a window shows, as Windows holds them: those of the visible windows inside each
// visible top-level window with the given title, one a line in UTF-8, line breaks within a text
// made spaces. The installer's check reads the pages and the boxes of the installer and the
// uninstaller so, since Windows draws their texts itself, out of reach of X. A title matches
// without its trailing spaces: the installer's pages add one to theirs. The text of a control
// that takes no input (disabled) comes after "[disabled] ".
// Usage: window_texts TITLE   (exit code 1 when no visible window has that title)
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Found {
    std::wstring title;
    std::string texts;
    bool any = false;
};

std::string utf8(const std::wstring& text)
{
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                          nullptr, nullptr);
    std::string result(size_t(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), bytes, nullptr,
                        nullptr);
    return result;
}

std::wstring textOf(HWND window)
{
    // WM_GETTEXT reaches an edit or rich edit control's whole text, as GetWindowText would not
    // in another process.
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(size_t(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, WPARAM(text.size()),
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(size_t(copied));
    for (wchar_t& unit : text) {
        if (unit == L'\r' || unit == L'\n')
            unit = L' ';
    }
    return text;
}

std::wstring withoutTrailingSpaces(std::wstring text)
{
    while (!text.empty() && text.back() == L' ')
        text.pop_back();
    return text;
}

BOOL CALLBACK addChild(HWND child, LPARAM found)
{
    if (IsWindowVisible(child)) {
        const std::wstring text = textOf(child);
        // An icon's text is the number of its resource, after 0xFFFF: nothing shown.
        if (!text.empty() && text.front() != L'\xFFFF') {
            reinterpret_cast<Found*>(found)->texts +=
                (IsWindowEnabled(child) ? "" : "[disabled] ") + utf8(text) + "\n";
        }
    }
    return TRUE;
}

BOOL CALLBACK addTopLevel(HWND window, LPARAM found)
{
    auto* result = reinterpret_cast<Found*>(found);
    if (IsWindowVisible(window) && withoutTrailingSpaces(textOf(window)) == result->title) {
        result->any = true;
        EnumChildWindows(window, addChild, found);
    }
    return TRUE;
}

} // namespace

// The title comes as Windows hands it over, in UTF-16, whatever the code page.
int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: window_texts TITLE\n", stderr);
        return 2;
    }
    Found found{withoutTrailingSpaces(argv[1]), {}};
    EnumWindows(addTopLevel, reinterpret_cast<LPARAM>(&found));
    if (!found.any) {
        std::fputs("window_texts: no visible window has that title\n", stderr);
        return 1;
    }
    std::fwrite(found.texts.data(), 1, found.texts.size(), stdout);
    return 0;
}
