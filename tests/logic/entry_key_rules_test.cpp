// The key rules of the two entry fields.
#include "logic/entry_key_rules.h"
#include "tests/support/fake_window.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(EntryKeyRule, OverEveryCodeOfTheCodePage)
{
    // Backspace, Enter, the comma and the digits; nothing else of the 256 codes.
    const std::set<int> passing = {8, 13, 44, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57};
    for (int code = 1; code < 256; ++code) {
        SCOPED_TRACE(code);
        FakeWindow window;
        window.texts[Control::edt1] = "208,14";
        int key = code;
        entryKeyPress(window, Control::edt1, key);
        EXPECT_EQ(key, passing.count(code) ? code : 0);
        EXPECT_TRUE(window.notices.empty());
    }
}

TEST(EntryKeyRule, CharactersTheCodePageLacks)
{
    FakeWindow window;
    int key = kForeignCharacter; // CJK, emoji, a combining mark: all arrive as this
    entryKeyPress(window, Control::edt2, key);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(window.log.empty());
}

struct EnterCase {
    Control field;
    const char* text;
    std::vector<std::string> log;
};

TEST(EntryKeyRule, EnterLeadsOnOrWarns)
{
    const EnterCase cases[] = {
        {Control::edt1, "208,14", {"focus:edt2"}},
        {Control::edt2, ",", {"focus:btn1"}}, // not empty, though no number
        {Control::edt1, " ", {"focus:edt2"}},
        {Control::edt1, "", {"notice:значение ячейки не должно быть пустым!"}},
        {Control::edt2, "", {"notice:значение ячейки не должно быть пустым!"}},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(FakeWindow::name(c.field) + " '" + c.text + "'");
        FakeWindow window;
        window.texts[c.field] = c.text;
        int key = 13;
        entryKeyPress(window, c.field, key);
        EXPECT_EQ(key, 13); // the field still gets its Enter
        EXPECT_EQ(window.log, c.log);
        EXPECT_EQ(window.text(c.field), c.text);
    }
}

TEST(EntryKeyRule, EnterReadsOnlyItsOwnField)
{
    FakeWindow window;
    window.texts = {{Control::edt1, ""}, {Control::edt2, "54,9"}};
    int key = 13;
    entryKeyPress(window, Control::edt1, key);
    EXPECT_EQ(window.notices.size(), 1u);
}

} // namespace
