// Reading entry texts and writing results, digit for digit.
#include "failure_message.h"
#include "logic/failures.h"
#include "logic/format_general.h"
#include "logic/parse_decimal.h"
#include "logic/power_of_ten.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

struct Accepted {
    const char* text;
    long double value;
};

// Each expected value is one exactly rounded operation on exact integers, so the literal,
// which the compiler rounds to nearest, is the right answer.
const Accepted kAccepted[] = {
    {"2238", 2238},      {"2,238E3", 2238},
    {"2238e0", 2238},    {"2238,000", 2238},
    {"1e", 1},           {"1e-", 1},
    {"1E+2", 100},       {",", 0},
    {"+,5", 0.5L},       {",e5", 0},
    {"54,9", 54.9L},     {"   54,9  ", 54.9L},
    {"-54,9", -54.9L},   {"0,1", 0.1L},
    {"208,14", 208.14L}, {"1,234567890123075", 1.234567890123075L},
    {"5E-1", 0.5L},      {"1E0499", 1e499L},
    {"1E-4999", 0},      {"18446744073709551615", 18446744073709551615.0L}, // 2^64 - 1, still exact
};

class ParseDecimalAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ParseDecimalAccepts, TextGivesValue)
{
    const Accepted& row = GetParam();
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ParseDecimal(row.text, ","), row.value);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseDecimalAccepts, testing::ValuesIn(kAccepted));

const char* const kRejected[] = {
    "",
    " ",
    "+",
    "-",
    "54.9",
    "1 000",
    "12,5,3",
    "e5",
    "E",
    "\t54,9",
    "54,9\t",
    "1E5000",
    "1e-5000",
    "--3",
    "- 3",
    "1,2e3,",
    "Тариф (руб/ГКал)",
    "%s%n%x",
    "1,19E4932",
    "0x10",
    "1e+-2",
};

TEST(ParseDecimalRejects, MessageQuotesTheWholeText)
{
    for (const char* text : kRejected) {
        SCOPED_TRACE(text);
        EXPECT_EQ(failureMessage<EConvertError>([&] { ParseDecimal(text, ","); }),
                  "'" + std::string(text) + "' is not a valid floating point value");
    }
}

TEST(ParseDecimal, NegativeZeroKeepsItsSign)
{
    for (const char* text : {"-,", "-0", "-0,000e7"}) {
        SCOPED_TRACE(text);
        const long double value = ParseDecimal(text, ",");
        EXPECT_EQ(value, 0);
        EXPECT_TRUE(std::signbit(value));
    }
}

TEST(ParseDecimal, ExtendedRangeLimits)
{
    const std::string one4932 = "1" + std::string(4932, '0');
    const std::string one4933 = "1" + std::string(4933, '0');
    EXPECT_TRUE(std::isfinite(ParseDecimal(one4932, ",")));
    EXPECT_THROW(ParseDecimal(one4933, ","), EConvertError);
    EXPECT_TRUE(std::isfinite(ParseDecimal("1,18E4932", ",")));
    EXPECT_THROW(ParseDecimal("1,19E4932", ","), EConvertError);
    // Below the normal range the value becomes subnormal or zero, silently.
    const long double tiny = ParseDecimal("1E-4950", ",");
    EXPECT_GT(tiny, 0);
    EXPECT_LT(tiny, LDBL_MIN);
    EXPECT_EQ(ParseDecimal("1E-4952", ","), 0);
}

TEST(ParseDecimal, ReadsOnlyTheSeparatorItIsGiven)
{
    EXPECT_EQ(ParseDecimal("54.9", "."), 54.9L);
    EXPECT_THROW(ParseDecimal("54,9", "."), EConvertError);
    EXPECT_THROW(ParseDecimal("54.9", ","), EConvertError);
    EXPECT_EQ(ParseDecimal("54·9", "·"), 54.9L);
    EXPECT_THROW(ParseDecimal("54·9", ","), EConvertError);
}

TEST(ScaleByPowerOfTen, EdgesOfTheTable)
{
    EXPECT_EQ(ScaleByPowerOfTen(7, 0), 7);
    EXPECT_EQ(ScaleByPowerOfTen(3, 27), 3e27L); // 10^27 is exact in extended
    EXPECT_EQ(ScaleByPowerOfTen(1e300L, -5119) > 0, true);
    EXPECT_EQ(ScaleByPowerOfTen(1e300L, -5120), 0);
    EXPECT_EQ(ScaleByPowerOfTen(LDBL_MAX, -5120), 0);
    EXPECT_TRUE(std::isinf(ScaleByPowerOfTen(1, 5000)));
    EXPECT_TRUE(std::isinf(ScaleByPowerOfTen(1, 2147483647)));
    EXPECT_EQ(ScaleByPowerOfTen(0, 2147483647), 0);
    // 2^-16445 × 10^5200 is about 10^249: finite even past the table.
    EXPECT_TRUE(std::isfinite(ScaleByPowerOfTen(LDBL_TRUE_MIN, 5200)));
}

struct Formatted {
    const char* name;
    long double value;
    const char* text;
};

const Formatted kFormatted[] = {
    {"zero", 0.0L, "0"},
    {"negative zero", -0.0L, "0"},
    {"integer", 100, "100"},
    {"payment", 3587.13051506480360L, "3587,1305150648"},
    {"per metre", 0.0291954216461875L, "0,0291954216461875"},
    {"negative", -3587.13051506480360L, "-3587,1305150648"},
    {"two thirds", static_cast<double>(2.0 / 3), "0,666666666666667"},
    {"tie on digit 16 goes up", 100000000000000.5, "100000000000001"},
    {"sixteenth digit read from 18 digits", 1.234567890123075, "1,23456789012308"},
    {"largest fixed", 999999999999999, "999999999999999"},
    {"first exponent form", 1e15, "1E15"},
    {"rounds up into exponent form", 999999999999999.5, "1E15"},
    {"exponent with fraction", 1.5e20, "1,5E20"},
    {"smallest fixed", 0.0001, "0,0001"},
    {"first negative exponent", 0.00001, "1E-5"},
    {"negative exponent with fraction", -2.5e-7, "-2,5E-7"},
    {"largest double", DBL_MAX, "1,79769313486232E308"},
    {"smallest normal double", DBL_MIN, "2,2250738585072E-308"},
    {"smallest subnormal double", DBL_TRUE_MIN, "4,94065645841247E-324"},
    {"half", 0.5, "0,5"},
    {"fifteen nines carry", 9.999999999999999e22, "1E23"},
    {"one hundred trillion", 123456789012345.6, "123456789012346"},
};

class FormatGeneralWrites : public testing::TestWithParam<Formatted> {};

TEST_P(FormatGeneralWrites, ValueGivesText)
{
    EXPECT_EQ(FormatGeneral(GetParam().value, ","), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, FormatGeneralWrites, testing::ValuesIn(kFormatted),
                         [](const testing::TestParamInfo<Formatted>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(FormatGeneral, WritesTheSeparatorItIsGiven)
{
    EXPECT_EQ(FormatGeneral(54.9L, "."), "54.9");
    EXPECT_EQ(FormatGeneral(2.5e-7L, "."), "2.5E-7");
    EXPECT_EQ(FormatGeneral(54.9L, "·"), "54·9");
}

TEST(FormatGeneral, NeverLongerThanTwentyTwoCharacters)
{
    EXPECT_EQ(FormatGeneral(-1.23456789012345e-100, ","), "-1,23456789012345E-100");
}

TEST(FormatGeneral, ReadsBackToTheSameText)
{
    for (const long double value : {3587.1305150648L, 1e-300L, 7.0L / 3, 1.7976931348623157e308L}) {
        const std::string text = FormatGeneral(static_cast<double>(value), ",");
        SCOPED_TRACE(text);
        EXPECT_EQ(FormatGeneral(ParseDecimal(text, ","), ","), text);
    }
}

} // namespace
