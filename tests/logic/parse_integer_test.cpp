// Reading the month selector's text as a 32-bit integer.
#include "failure_message.h"
#include "logic/failures.h"
#include "logic/parse_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

struct Row {
    const char* text;
    std::optional<std::int32_t> number; // nothing: the text is rejected
};

// The sign comes before the prefix, so "-$1" is read and "$-3" is not. Hexadecimal digits give a
// 32-bit pattern: "$FFFFFFFF" is -1, and "-$FFFFFFFF" negates that to 1. Decimal digits must fit
// the signed range, so "2147483648" is rejected although "$80000000" is accepted.
const Row kRows[] = {
    {"3", 3},
    {"$3", 3},
    {"x3", 3},
    {"X3", 3},
    {"0x3", 3},
    {"0X3", 3},
    {"+3", 3},
    {"03", 3},
    {" 3", 3},
    {"   -0042", -42},
    {"-0", 0},
    {"$fF", 255},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"0000000000002147483647", 2147483647},
    {"$FFFFFFFF", -1},
    {"$80000000", INT32_MIN},
    {"$7FFFFFFF", 2147483647},
    {"$000000001", 1}, // leading zeros do not count towards the 32 bits
    {"-$1", -1},
    {"-$FFFFFFFF", 1},
    {"-$80000000", INT32_MIN}, // negated as a 32-bit pattern
    {"3 ", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$100000000", std::nullopt},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"x", std::nullopt},
    {"0x", std::nullopt},
    {"--3", std::nullopt},
    {"+-3", std::nullopt},
    {"- 3", std::nullopt},
    {"$-3", std::nullopt},
    {"\t3", std::nullopt},
    {"3,0", std::nullopt},
    {"3.", std::nullopt},
    {"0x3g", std::nullopt},
    {"$G", std::nullopt},
    {"h3", std::nullopt},
    {"00x3", std::nullopt},
    {"a", std::nullopt},
    {"Март", std::nullopt},
};

class ParseIntegerTable : public testing::TestWithParam<Row> {};

TEST_P(ParseIntegerTable, NumberOrMessage)
{
    const Row& row = GetParam();
    // The quotes make empty texts and blanks visible in the trace.
    SCOPED_TRACE(std::string("text '") + row.text + "'");
    // This asks whether a number is expected, not whether it is nonzero: "-0" expects 0 and takes
    // this branch.
    if (row.number) {
        EXPECT_EQ(ParseInteger(row.text), *row.number);
    } else {
        // The message must quote the text unchanged, with its blanks and tabs.
        EXPECT_EQ(failureMessage<EConvertError>([&] { ParseInteger(row.text); }),
                  "'" + std::string(row.text) + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ParseIntegerTable, testing::ValuesIn(kRows));

} // namespace
