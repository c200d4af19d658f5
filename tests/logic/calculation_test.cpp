// The calculation behind "Рассчитать", through a fake window.
#include "failure_message.h"
#include "logic/failures.h"
#include "logic/payment_calculation.h"
#include "tests/support/fake_window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of entries and the three results they must show, kept as text so that every digit and
// the separator count.
struct Payment {
    const char* consumption;
    const char* area;
    const char* tariff;
    // In proportion to the consumption: an entry of 1 gives 0,000140268192784604, so 208,14 gives
    // 0,0291954216461875.
    const char* perMetre;
    // perMetre times the area: 0,0291954216461875 × 54,9 = 1,60282864837569.
    const char* perFlat;
    // perFlat times the tariff: 1,60282864837569 × 2238 = 3587,1305150648.
    const char* total;
};

// Odd entries that still count are here too: spaces around a number, a negative tariff, which
// turns only the total negative, and "-,", which is read as zero and shown as "0" without a sign.
const Payment kPayments[] = {
    {"208,14", "54,9", "2238", "0,0291954216461875", "1,60282864837569", "3587,1305150648"},
    {"178,01", "54,9", "2136", "0,0249691409975874", "1,37080584076755", "2928,04127587948"},
    {"144,89", "54,9", "2238", "0,0203234584525613", "1,11575786904562", "2497,06611092409"},
    // All in doubles this would end in ...566: the extended steps decide the last digit.
    {"232,46", "86,3", "2238", "0,0326067440947091", "2,81396201537339", "6297,64699040565"},
    {"0,0", "54,9", "2238", "0", "0", "0"},
    {"208,14", "54,9", "-2238", "0,0291954216461875", "1,60282864837569", "-3587,1305150648"},
    {"208,14", " 54,9 ", "2238", "0,0291954216461875", "1,60282864837569", "3587,1305150648"},
    {"208,14", "0", "2238", "0,0291954216461875", "0", "0"},
    {"-,", "54,9", "2238", "0", "0", "0"},
    {"1", "1", "1", "0,000140268192784604", "0,000140268192784604", "0,000140268192784604"},
};

// A row's name is its entries: "208_14__54_9__2238", with "m" for a minus and "s" for a space.
std::string entriesName(const testing::TestParamInfo<Payment>& info)
{
    // GoogleTest takes only letters, digits and underscores in such a name and wants no name
    // twice. The "s" for a space is what tells the row with " 54,9 " from the first one, which is
    // otherwise the same.
    std::string name;
    for (const char* entry : {info.param.consumption, info.param.area, info.param.tariff}) {
        if (!name.empty())
            name += "__";
        for (const char* c = entry; *c; ++c)
            name += *c == ',' ? "_" : *c == '-' ? "m" : *c == ' ' ? "s" : std::string(1, *c);
    }
    return name;
}

class PaymentRow : public testing::TestWithParam<Payment> {};

TEST_P(PaymentRow, ShowsEveryDigit)
{
    const Payment& row = GetParam();
    FakeWindow window;
    window.texts = {
        {Control::edt1, row.consumption}, {Control::edt2, row.area}, {Control::cbb2, row.tariff}};
    StoredResults results;
    calculatePayment(window, results);
    EXPECT_EQ(window.text(Control::edt3), row.perMetre);
    EXPECT_EQ(window.text(Control::edt4), row.perFlat);
    EXPECT_EQ(window.text(Control::edt5), row.total);
    EXPECT_TRUE(window.notices.empty());
    // The entries stay as they were.
    EXPECT_EQ(window.text(Control::edt1), row.consumption);
    EXPECT_EQ(window.text(Control::edt2), row.area);
}

INSTANTIATE_TEST_SUITE_P(Entries, PaymentRow, testing::ValuesIn(kPayments), entriesName);

// The field shows 15 digits, but the stored total carries more, so it is compared as a double and
// exactly: a value read back from the text 3587,1305150648 would not pass.
TEST(Calculation, StoresTheDoublesItShows)
{
    FakeWindow window;
    window.texts = {{Control::edt1, "208,14"}, {Control::edt2, "54,9"}, {Control::cbb2, "2238"}};
    StoredResults results;
    calculatePayment(window, results);
    EXPECT_EQ(results.totalRub, 3587.1305150648036);
}

// The separator is asked of the window at each calculation. One remembered from the first call
// would still reject "208,14" in the second, as expected, but would then fail the third.
TEST(Calculation, UsesTheSeparatorOfTheMoment)
{
    FakeWindow window;
    window.separator = ".";
    window.texts = {{Control::edt1, "208.14"}, {Control::edt2, "54.9"}, {Control::cbb2, "2238"}};
    StoredResults results;
    calculatePayment(window, results);
    EXPECT_EQ(window.text(Control::edt5), "3587.1305150648");

    window.texts[Control::edt1] = "208,14"; // the month figure, with "." in force
    EXPECT_THROW(calculatePayment(window, results), EConvertError);

    window.separator = ",";
    window.texts = {{Control::edt1, "208,14"}, {Control::edt2, "54,9"}, {Control::cbb2, "2238"}};
    calculatePayment(window, results);
    EXPECT_EQ(window.text(Control::edt5), "3587,1305150648");
}

// The ways a calculation ends early: a notice followed by an ordinary return, or one of two
// exceptions.
enum class Outcome { notice, convertError, overflow };

// The entries are std::string because one of them holds a NUL, where a const char* would end, and
// others are built thousands of digits long.
struct Failure {
    const char* name;
    std::string consumption;
    std::string area;
    std::string tariff;
    Outcome outcome;
    // The notice's text or the exception's message, depending on outcome.
    std::string message;
    // What edt3, edt4 and edt5 show afterwards; "old" is what they showed before.
    const char* perMetre;
    const char* perFlat;
    const char* total;
};

// A 1 before these zeros is 10^312, beyond a double but within the extended range. Per metre it
// becomes 1,40268192784604E308, just under the largest double, about 1,798E308, so doubling it
// overflows. It must stand before kFailures, which is built from it: objects of one file are
// initialised from top to bottom.
const std::string k312Zeros(312, '0');

// The "old" columns show the order of work. Both checks for an empty entry come before anything is
// written; then each entry is read just before the result that needs it, and that result is
// written before the next entry is read. So a bad area leaves a new edt3, and a bad tariff a new
// edt3 and edt4. A result beyond the double range stops the work before its own field changes: 2 ×
// 10^312 would give 2,8E308 per metre, so edt3 stays "old".
const Failure kFailures[] = {
    {"both_empty", "", "", "2238", Outcome::notice, "Не введены Гигакалории за месяц! Повторить.",
     "old", "old", "old"},
    {"consumption_empty", "", "54,9", "2238", Outcome::notice,
     "Не введены Гигакалории за месяц! Повторить.", "old", "old", "old"},
    {"area_empty", "208,14", "", "2238", Outcome::notice, "Не введена площадь квартиры! Повторить.",
     "old", "old", "old"},
    {"consumption_blank", " ", "54,9", "2238", Outcome::convertError,
     "' ' is not a valid floating point value", "old", "old", "old"},
    {"consumption_1_2_3", "1,2,3", "54,9", "2238", Outcome::convertError,
     "'1,2,3' is not a valid floating point value", "old", "old", "old"},
    {"consumption_with_nul_quoted_whole", std::string{'1', '\0', '2'}, "54,9", "2238",
     Outcome::convertError,
     "'" + std::string{'1', '\0', '2'} + "' is not a valid floating point value", "old", "old",
     "old"},
    {"consumption_beyond_extended", "1" + std::string(4933, '0'), "1", "1", Outcome::convertError,
     "'1" + std::string(4933, '0') + "' is not a valid floating point value", "old", "old", "old"},
    {"per_metre_overflows", "1" + std::string(4932, '0'), "1", "1", Outcome::overflow,
     "Floating point overflow", "old", "old", "old"},
    {"per_metre_overflows_at_2e312", "2" + k312Zeros, "1", "1", Outcome::overflow,
     "Floating point overflow", "old", "old", "old"},
    {"area_with_point", "208,14", "54.9", "2238", Outcome::convertError,
     "'54.9' is not a valid floating point value", "0,0291954216461875", "old", "old"},
    {"area_with_tab", "208,14", "54,9\t", "2238", Outcome::convertError,
     "'54,9\t' is not a valid floating point value", "0,0291954216461875", "old", "old"},
    {"per_flat_overflows", "1" + k312Zeros, "2", "1", Outcome::overflow, "Floating point overflow",
     "1,40268192784604E308", "old", "old"},
    {"tariff_prompt", "208,14", "54,9", "Тариф (руб/ГКал)", Outcome::convertError,
     "'Тариф (руб/ГКал)' is not a valid floating point value", "0,0291954216461875",
     "1,60282864837569", "old"},
    {"tariff_directives_verbatim", "208,14", "54,9", "%s%n%x", Outcome::convertError,
     "'%s%n%x' is not a valid floating point value", "0,0291954216461875", "1,60282864837569",
     "old"},
    {"total_overflows", "1" + k312Zeros, "1", "2238", Outcome::overflow, "Floating point overflow",
     "1,40268192784604E308", "1,40268192784604E308", "old"},
    {"total_overflows_by_4000_digit_tariff", "208,14", "54,9", std::string(4000, '9'),
     Outcome::overflow, "Floating point overflow", "0,0291954216461875", "1,60282864837569", "old"},
};

class CalculationStops : public testing::TestWithParam<Failure> {};

TEST_P(CalculationStops, KeepsWhatItWroteBefore)
{
    const Failure& row = GetParam();
    FakeWindow window;
    // The result fields start with a text no calculation writes, so a field that was cleared or
    // rewritten too early is noticed.
    window.texts = {{Control::edt1, row.consumption}, {Control::edt2, row.area},
                    {Control::cbb2, row.tariff},      {Control::edt3, "old"},
                    {Control::edt4, "old"},           {Control::edt5, "old"}};
    StoredResults results;
    // A callable, so that failureMessage can run it for the exception rows. The notice rows call
    // it directly, where an exception would fail the test.
    const auto calculate = [&] { calculatePayment(window, results); };
    switch (row.outcome) {
    case Outcome::notice:
        calculate();
        // The whole list is compared, so a second notice fails the row: with both entries empty,
        // only the consumption is reported.
        EXPECT_EQ(window.notices, std::vector<std::string>{row.message});
        break;
    case Outcome::convertError:
        EXPECT_EQ(failureMessage<EConvertError>(calculate), row.message);
        break;
    case Outcome::overflow:
        EXPECT_EQ(failureMessage<EOverflow>(calculate), row.message);
        break;
    }
    EXPECT_EQ(window.text(Control::edt3), row.perMetre);
    EXPECT_EQ(window.text(Control::edt4), row.perFlat);
    EXPECT_EQ(window.text(Control::edt5), row.total);
    // An exception carries its own message, so the calculation must not give a notice as well. For
    // the notice rows the list was compared above.
    if (row.outcome != Outcome::notice) {
        EXPECT_TRUE(window.notices.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CalculationStops, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<Failure>& info) {
                             // Used unchanged, so a new row needs a name of its own made of
                             // letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// The other side of the overflow rows. The entry 10^312 does not fit a double, so it has to stay
// extended until the result per metre has brought it down to 1,4E308; only results are held to the
// double range, not entries.
TEST(Calculation, LargestResultsFitWhenEverythingIsOne)
{
    FakeWindow window;
    window.texts = {{Control::edt1, "1" + k312Zeros}, {Control::edt2, "1"}, {Control::cbb2, "1"}};
    StoredResults results;
    calculatePayment(window, results);
    EXPECT_EQ(window.text(Control::edt3), "1,40268192784604E308");
    EXPECT_EQ(window.text(Control::edt4), "1,40268192784604E308");
    EXPECT_EQ(window.text(Control::edt5), "1,40268192784604E308");
}

// The same results object is used again after an overflow. The second calculation takes the
// payment whose last digit depends on the extended steps, so precision lost through the failure
// would show as well.
TEST(Calculation, AFailureLeavesNoTraceForTheNextOne)
{
    FakeWindow window;
    window.texts = {
        {Control::edt1, "1" + k312Zeros}, {Control::edt2, "1"}, {Control::cbb2, "2238"}};
    StoredResults results;
    EXPECT_THROW(calculatePayment(window, results), EOverflow);
    window.texts = {{Control::edt1, "232,46"}, {Control::edt2, "86,3"}, {Control::cbb2, "2238"}};
    calculatePayment(window, results);
    EXPECT_EQ(window.text(Control::edt5), "6297,64699040565");
}

// Per metre, 1E-300 gives 1,4E-304, still a normal double. Times 1E-19 that is 1,4E-323, or 2,84
// steps of the smallest subnormal, 4,94E-324, and rounds to three steps. A tenth of that is under
// half a step and becomes zero. Unlike overflow, none of this raises an exception.
TEST(Calculation, ResultsTooSmallForADoubleBecomeSubnormalOrZeroSilently)
{
    FakeWindow window;
    window.texts = {{Control::edt1, "1E-300"}, {Control::edt2, "1E-19"}, {Control::cbb2, "0,1"}};
    StoredResults results;
    calculatePayment(window, results);
    EXPECT_EQ(window.text(Control::edt3), "1,40268192784604E-304");
    EXPECT_EQ(window.text(Control::edt4), "1,48219693752374E-323"); // three times the smallest
    EXPECT_EQ(window.text(Control::edt5), "0");
    EXPECT_TRUE(window.notices.empty());
}

} // namespace
