#include "system_windows_1251.h"

#include <windows.h>

std::optional<char32_t> systemDecodeWindows1251(unsigned char code)
{
    const char in[1] = {static_cast<char>(code)};
    wchar_t out[2] = {};
    if (MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, in, 1, out, 2) != 1)
        return std::nullopt;
    // Windows gives a code the page leaves unassigned (0x98) the C1 control of its value.
    if (code >= 0x80 && out[0] == code)
        return std::nullopt;
    return static_cast<char32_t>(out[0]);
}
