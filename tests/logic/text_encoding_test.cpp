// The Windows-1251 table, checked against the C library's converter.
#include "logic/text_encoding.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>

namespace {

// The Unicode character of a Windows-1251 code according to iconv, or nothing.
std::optional<char32_t> iconvDecode(unsigned char code)
{
    iconv_t cd = iconv_open("UTF-32LE", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char in[1] = {static_cast<char>(code)};
    unsigned char out[4] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = 4;
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1) || outLeft != 0)
        return std::nullopt;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

TEST(Windows1251, EveryCodeMatchesTheCLibrary)
{
    const iconv_t converter = iconv_open("UTF-32LE", "CP1251");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    iconv_close(converter);
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const std::optional<char32_t> character = iconvDecode(static_cast<unsigned char>(code));
        if (!character)
            continue; // 0x98 is unassigned
        EXPECT_EQ(toWindows1251(*character), code);
    }
}

TEST(Windows1251, CharactersItLacks)
{
    for (const char32_t c : {U'\u4E2D', U'\U0001F600', U'\u0301', U'\u066B', U'\u00E9'})
        EXPECT_FALSE(toWindows1251(c)) << static_cast<unsigned>(c);
}

TEST(Utf8, EncodesEachLength)
{
    EXPECT_EQ(toUtf8(U','), ",");
    EXPECT_EQ(toUtf8(U'Ж'), "Ж");
    EXPECT_EQ(toUtf8(U'№'), "№");
    EXPECT_EQ(toUtf8(U'\U0001F600'), "😀");
}

} // namespace
