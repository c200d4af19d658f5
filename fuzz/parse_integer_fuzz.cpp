// ParseInteger on arbitrary bytes, held to an independent reading of the month selector's
// integer form: blanks, one sign, then decimal digits or a hexadecimal marker ("$", "x", "X",
// "0x", "0X") and hexadecimal digits, and nothing after; decimals within 32-bit signed range,
// hexadecimals up to $FFFFFFFF as a two's-complement pattern that a "-" negates.
#include "fuzz_check.h"
#include "logic/failures.h"
#include "logic/parse_integer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

int digitValue(char c, int base)
{
    int value = 99;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    return value < base ? value : -1;
}

std::optional<std::int32_t> expectedInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string_view number = text.substr(i);
    int base = 10;
    if (number.starts_with("0x") || number.starts_with("0X")) {
        base = 16;
        number.remove_prefix(2);
    } else if (number.starts_with("$") || number.starts_with("x") || number.starts_with("X")) {
        base = 16;
        number.remove_prefix(1);
    }
    if (number.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : number) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > 0xFFFFFFFFu)
            return std::nullopt; // beyond 32 bits, whatever follows
    }
    if (base == 16) {
        const std::uint32_t pattern = static_cast<std::uint32_t>(value);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    if (value > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                              : static_cast<std::int64_t>(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = expectedInteger(text);
    try {
        const std::int32_t value = ParseInteger(text);
        if (!expected)
            fuzzFailure("accepted " + std::to_string(value) + ", outside the form or range", text);
        if (value != *expected)
            fuzzFailure("read " + std::to_string(value) + ", not " + std::to_string(*expected),
                        text);
    } catch (const EConvertError& failure) {
        if (expected)
            fuzzFailure("rejected " + std::to_string(*expected) + ": " + failure.message(), text);
        if (failure.message() != "'" + std::string(text) + "' is not a valid integer value")
            fuzzFailure("wrong message: " + failure.message(), text);
    }
    return 0;
}
