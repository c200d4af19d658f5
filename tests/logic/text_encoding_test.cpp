// The Windows-1251 table, checked against the system's own converter.
#include "logic/text_encoding.h"

#include "system_windows_1251.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(Windows1251, EveryCodeMatchesTheSystemConverter)
{
    // The converter also returns nothing when it is unavailable. Without this check the loop would
    // then skip all 256 codes and the test would pass without comparing one.
    ASSERT_EQ(systemDecodeWindows1251(0xC0), U'А') << "the system converts no Windows-1251";
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const std::optional<char32_t> character =
            systemDecodeWindows1251(static_cast<unsigned char>(code));
        if (!character)
            continue; // 0x98 is unassigned
        EXPECT_EQ(toWindows1251(*character), code);
    }
}

TEST(Windows1251, CharactersItLacks)
{
    // U+00E9 is below 256 but still has no code in this page.
    for (const char32_t c : {U'\u4E2D', U'\U0001F600', U'\u0301', U'\u066B', U'\u00E9'})
        EXPECT_FALSE(toWindows1251(c)) << static_cast<unsigned>(c);
}

TEST(Utf8, EncodesEachLength)
{
    // The four characters take 1, 2, 3 and 4 bytes in turn.
    EXPECT_EQ(toUtf8(U','), ",");
    EXPECT_EQ(toUtf8(U'Ж'), "Ж");
    EXPECT_EQ(toUtf8(U'№'), "№");
    EXPECT_EQ(toUtf8(U'\U0001F600'), "😀");
}

} // namespace
