// Reading entry texts and writing results, digit for digit.
#include "extended_values.h"
#include "failure_message.h"
#include "logic/failures.h"
#include "logic/format_general.h"
#include "logic/parse_decimal.h"
#include "logic/power_of_ten.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <string>

namespace {

struct Accepted {
    std::string text;
    Extended value;
};

// The helper takes an exponent and a 64-bit significand whose top bit counts as 1: 0xDB99... /
// 2^63 is about 1.7156, and times 2^5 that is 54.9.
const Extended k54_9 = extended(5, 0xDB9999999999999A);

// Integers and halves are exact; the other values are the extended values nearest to the
// decimal ones, except 1E0499: 10^19 × 10^480, the table's 10^480 already rounded.
const Accepted kAccepted[] = {
    {"2238", 2238},
    {"2,238E3", 2238},
    {"2238e0", 2238},
    {"2238,000", 2238},
    {"1e", 1},
    {"1e-", 1},
    {"1E+2", 100},
    {",", 0},
    {"+,5", 0.5},
    {",e5", 0},
    {"54,9", k54_9},
    {"   54,9  ", k54_9},
    {"-54,9", -k54_9},
    {"0,1", extended(-4, 0xCCCCCCCCCCCCCCCD)},
    {"208,14", extended(7, 0xD023D70A3D70A3D7)},
    {"1,234567890123075", extended(0, 0x9E065214629A2027)},
    {"5E-1", 0.5},
    {"1E0499", extended(1657, 0xC7C265EA160544AC)},
    {"1E-4999", 0},
    {"18446744073709551615", extended(63, 0xFFFFFFFFFFFFFFFF)}, // 2^64 - 1, still exact
    // 10^221 scaled by 10^-5120 is 10^-4899, a normal value; past -5119 the scale gives zero.
    {"1" + std::string(100, '0') + "," + std::string(121, '0') + "E-4999", 0},
};

class ParseDecimalAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ParseDecimalAccepts, TextGivesValue)
{
    const Accepted& row = GetParam();
    SCOPED_TRACE(row.text);
    // == holds -0 and 0 equal, so a zero with the wrong sign would pass EXPECT_EQ.
    EXPECT_TRUE(ParseDecimal(row.text, ",").identicalTo(row.value))
        << testing::PrintToString(ParseDecimal(row.text, ","));
}

INSTANTIATE_TEST_SUITE_P(Table, ParseDecimalAccepts, testing::ValuesIn(kAccepted));

// Close neighbours of accepted texts. An exponent may lack its digits ("1e-") but not the number
// before it ("e5"); a lone separator is zero, a lone sign is nothing. Spaces may surround a number
// but not split it, and tabs are refused everywhere. An exponent of 5000 is refused even when
// negative, although 1E-4999 quietly gives zero.
const std::string kRejected[] = {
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
    // Its value is 1, but its digits alone, 10^4933, are beyond the extended range.
    "1," + std::string(4933, '0'),
};

TEST(ParseDecimalRejects, MessageQuotesTheWholeText)
{
    for (const std::string& text : kRejected) {
        SCOPED_TRACE(text);
        // The quotes hold the text as it was given, with the outer spaces and tabs that reading
        // might have skipped.
        EXPECT_EQ(failureMessage<EConvertError>([&] { ParseDecimal(text, ","); }),
                  "'" + text + "' is not a valid floating point value");
    }
}

// The sign must survive scaling too: "-0,000e7" has three fraction digits, so its zero is scaled
// by 10^(7 - 3).
TEST(ParseDecimal, NegativeZeroKeepsItsSign)
{
    for (const char* text : {"-,", "-0", "-0,000e7"}) {
        SCOPED_TRACE(text);
        const Extended value = ParseDecimal(text, ",");
        EXPECT_TRUE(value.isZero());
        EXPECT_TRUE(value.isNegative());
    }
}

// The largest extended value is about 1,1897E4932, so 1,18E4932 fits and 1,19E4932 does not.
TEST(ParseDecimal, ExtendedRangeLimits)
{
    const std::string one4932 = "1" + std::string(4932, '0');
    const std::string one4933 = "1" + std::string(4933, '0');
    EXPECT_TRUE(ParseDecimal(one4932, ",").isFinite());
    EXPECT_THROW(ParseDecimal(one4933, ","), EConvertError);
    EXPECT_TRUE(ParseDecimal("1,18E4932", ",").isFinite());
    EXPECT_THROW(ParseDecimal("1,19E4932", ","), EConvertError);
    // Below the normal range the value becomes subnormal or zero, silently.
    const Extended tiny = ParseDecimal("1E-4950", ",");
    // The smallest subnormal is about 3,6E-4951. 1E-4950 is nearly three of those and stays above
    // zero; 1E-4952 is far less than half of one and rounds to zero.
    EXPECT_GT(tiny, 0);
    EXPECT_LT(tiny, Extended::normal(false, Extended::kMinExponent, std::uint64_t{1} << 63));
    EXPECT_TRUE(ParseDecimal("1E-4952", ",").isZero());
}

TEST(ParseDecimal, ReadsOnlyTheSeparatorItIsGiven)
{
    EXPECT_EQ(ParseDecimal("54.9", "."), k54_9);
    EXPECT_THROW(ParseDecimal("54,9", "."), EConvertError);
    EXPECT_THROW(ParseDecimal("54.9", ","), EConvertError);
    // The middle dot takes two bytes in UTF-8, so the separator has to be matched as a string and
    // not as a single char.
    EXPECT_EQ(ParseDecimal("54·9", "·"), k54_9);
    EXPECT_THROW(ParseDecimal("54·9", ","), EConvertError);
}

TEST(ScaleByPowerOfTen, EdgesOfTheTable)
{
    EXPECT_EQ(ScaleByPowerOfTen(7, 0), 7);
    // 3 × 5^27 needs 65 bits, one more than the significand has, so this product is rounded once.
    EXPECT_EQ(ScaleByPowerOfTen(3, 27), extended(91, 0x9B18AB5DF7180B6C)); // 10^27 is exact
    // The cut to zero goes by the exponent alone. 10^300 × 10^-5120 would be 10^-4820, well within
    // range, yet it gives zero, and so does the largest finite value.
    EXPECT_GT(ScaleByPowerOfTen(1e300, -5119), 0);
    EXPECT_TRUE(ScaleByPowerOfTen(1e300, -5120).isZero());
    EXPECT_TRUE(ScaleByPowerOfTen(Extended::largestFinite(), -5120).isZero());
    EXPECT_TRUE(ScaleByPowerOfTen(1, 5000).isInfinite());
    // 2^-16445 × 10^5119 is about 10^168: the largest step from the smallest value.
    EXPECT_TRUE(ScaleByPowerOfTen(Extended::smallestSubnormal(), 5119).isFinite());
}

// Only the positive side ends the program; -5120 gives zero. EXPECT_DEATH runs the call in a child
// process, so the other tests go on.
TEST(ScaleByPowerOfTenDeathTest, BeyondTheTableEndsTheProgram)
{
    EXPECT_DEATH(ScaleByPowerOfTen(1, 5120), "");
}

// The values a result field shows: stored doubles, widened.
struct Formatted {
    const char* name;
    double value;
    const char* text;
};

// Fifteen significant digits, without trailing zeros: DBL_MIN, 2,22507385850720E-308, loses its
// last 0. Values from 0,0001 to below 1E15 are written plainly, others with an exponent. The form
// is chosen after rounding, so 999999999999999,5 becomes 1E15. Ties go away from zero and not to
// even, and -0 loses its sign.
const Formatted kFormatted[] = {
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"integer", 100, "100"},
    {"payment", 3587.13051506480360, "3587,1305150648"},
    {"per metre", 0.0291954216461875, "0,0291954216461875"},
    {"negative", -3587.13051506480360, "-3587,1305150648"},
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
                             // The names in the table contain spaces, which GoogleTest does not
                             // allow. Two names that differ only in such characters would collide.
                             // The cast is needed because isalnum is undefined for a negative
                             // char.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(FormatGeneral, WritesTheSeparatorItIsGiven)
{
    EXPECT_EQ(FormatGeneral(54.9, "."), "54.9");
    EXPECT_EQ(FormatGeneral(2.5e-7, "."), "2.5E-7");
    EXPECT_EQ(FormatGeneral(54.9, "·"), "54·9");
}

// A sign, fifteen digits, the separator and "E-100" make 1 + 15 + 1 + 5 = 22; a double's exponent
// never has more than three digits.
TEST(FormatGeneral, NeverLongerThanTwentyTwoCharacters)
{
    EXPECT_EQ(FormatGeneral(-1.23456789012345e-100, ","), "-1,23456789012345E-100");
}

// The texts are compared, not the values: 7/3 is cut to 2,33333333333333 and does not come back as
// 7/3. DBL_MAX is rounded up to 1,79769313486232E308, which no longer fits a double, so the value
// read must stay extended.
TEST(FormatGeneral, ReadsBackToTheSameText)
{
    for (const double value : {3587.1305150648, 1e-300, 7.0 / 3, DBL_MAX}) {
        const std::string text = FormatGeneral(value, ",");
        SCOPED_TRACE(text);
        EXPECT_EQ(FormatGeneral(ParseDecimal(text, ","), ","), text);
    }
}

} // namespace
