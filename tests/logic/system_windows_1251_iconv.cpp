/*
 * Converts one byte through a converter opened and closed within the call; a failed opening gives
 * nothing, just as an unassigned code does.
 */
#include "system_windows_1251.h"

#include <iconv.h>

#include <cstddef>

std::optional<char32_t> systemDecodeWindows1251(unsigned char code)
{
    iconv_t cd = iconv_open("UTF-32LE", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char in[1] = {static_cast<char>(code)};
    unsigned char out[4] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = 4;
    const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // One UTF-32 character fills all four bytes, so outLeft must be 0.
    if (done == static_cast<std::size_t>(-1) || outLeft != 0)
        return std::nullopt;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}
