// Picking a month by its number, through a fake window.
#include "failure_message.h"
#include "logic/failures.h"
#include "logic/month_selection.h"
#include "tests/support/fake_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the window logs, in this order, before any month is filled in. The tests compare the whole
// log with it, so a missing, extra or reordered write fails them.
const std::vector<std::string> kPromptAndEmptyFields = {
    "label=Выберите месяц по номеру:", "edt1=", "edt2=", "edt3=", "edt4=", "edt5="};

// A window with every field filled and the month label as designed.
FakeWindow windowWithSelectorText(const std::string& text)
{
    FakeWindow window;
    // The fields start non-empty, so that emptying them makes a difference; cbb2 holds a value
    // that picking a month must leave alone.
    window.texts = {{Control::edt1, "1"},   {Control::edt2, "54,9"}, {Control::edt3, "3"},
                    {Control::edt4, "4"},   {Control::edt5, "5"},    {Control::cbb1, text},
                    {Control::cbb2, "2238"}};
    window.monthCaption = "Выберите месяц :";
    return window;
}

struct Known {
    const char* text;
    const char* consumption;
    const char* name;
    LabelColour colour;
};

// "$3" is hexadecimal and " 03" has a leading blank and zero; both read as 3 and so pick the same
// month as "3". The months with consumption 0,0 are red, the others blue.
const Known kKnown[] = {
    {"1", "208,14", "Январь", LabelColour::blue}, {"2", "178,01", "Февраль", LabelColour::blue},
    {"3", "144,89", "Март", LabelColour::blue},   {"4", "0,0", "Апрель", LabelColour::red},
    {"5", "0,0", "Май", LabelColour::red},        {"$3", "144,89", "Март", LabelColour::blue},
    {" 03", "144,89", "Март", LabelColour::blue},
};

class KnownMonth : public testing::TestWithParam<Known> {};

TEST_P(KnownMonth, EmptiesTheFieldsThenFillsInTheMonth)
{
    const Known& row = GetParam();
    SCOPED_TRACE(row.text);
    FakeWindow window = windowWithSelectorText(row.text);
    selectMonth(window);

    // The emptying comes first even when a month is found, so edt1 is logged twice: once empty,
    // then with the consumption.
    std::vector<std::string> expected = kPromptAndEmptyFields;
    expected.push_back("edt1=" + std::string(row.consumption));
    expected.push_back("label=" + std::string(row.name));
    EXPECT_EQ(window.log, expected);
    EXPECT_EQ(window.monthCaption, row.name);
    EXPECT_EQ(window.monthColour, row.colour);
    // The selector keeps the text as typed: " 03" does not become "3".
    EXPECT_EQ(window.text(Control::cbb1), row.text);
    EXPECT_EQ(window.text(Control::cbb2), "2238");
    EXPECT_TRUE(window.notices.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, KnownMonth, testing::ValuesIn(kKnown));

// Texts that pick no month: a number of none leaves the prompt, and a text that is no number
// fails once the fields are emptied; either way the window keeps the prompt and the text.
struct NoMonth {
    const char* text;
    bool fails;
};

// "$FFFFFFFF" fills all 32 bits and reads as -1, a number of no month, whereas "2147483648" is one
// past the largest decimal and fails. A blank is accepted before the digits but not after them, so
// "3 " fails too.
const NoMonth kNoMonth[] = {
    {"0", false},  {"6", false},           {"7", false},         {"25", false},
    {"-1", false}, {"-2147483648", false}, {"$FFFFFFFF", false}, {"", true},
    {"a", true},   {"3 ", true},           {"2147483648", true},
};

class NoKnownMonth : public testing::TestWithParam<NoMonth> {};

TEST_P(NoKnownMonth, LeavesThePromptAndEmptyFields)
{
    const NoMonth& row = GetParam();
    SCOPED_TRACE(row.text);
    FakeWindow window = windowWithSelectorText(row.text);
    // Catching the failure here lets the checks below look at the window it left behind. They are
    // the same for both kinds of row, which holds only if the fields are emptied before the text
    // is read.
    const std::string message = failureMessage<EConvertError>([&] { selectMonth(window); });
    EXPECT_EQ(message, row.fails ? "'" + std::string(row.text) + "' is not a valid integer value"
                                 : "no failure");
    EXPECT_EQ(window.log, kPromptAndEmptyFields);
    EXPECT_EQ(window.monthColour, LabelColour::windowText);
    EXPECT_TRUE(window.notices.empty());
    EXPECT_EQ(window.text(Control::cbb1), row.text);
}

INSTANTIATE_TEST_SUITE_P(Table, NoKnownMonth, testing::ValuesIn(kNoMonth));

TEST(MonthSelection, TwiceOnOneTextLeavesTheStateOfOnce)
{
    for (const char* text : {"2", "7"}) {
        SCOPED_TRACE(text);
        FakeWindow once = windowWithSelectorText(text);
        selectMonth(once);
        FakeWindow twice = windowWithSelectorText(text);
        selectMonth(twice);
        selectMonth(twice);
        // Only the final state is compared, not the logs, as the second call writes to the window
        // again.
        EXPECT_EQ(twice.texts, once.texts);
        EXPECT_EQ(twice.monthCaption, once.monthCaption);
        EXPECT_EQ(twice.monthColour, once.monthColour);
    }
}

} // namespace
