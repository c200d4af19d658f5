/*
 * Reads a 32-bit integer from text in two passes. The scan only strips blanks, sign and marker and
 * checks that digits fill the rest; the conversion then accumulates those digits and checks the
 * range. Both use the same digit lookup, so a digit the scan accepted has a value in the
 * conversion. The scan answers a bad text with an empty optional, which the conversion turns into
 * the same exception as a number out of range.
 */
#include "logic/parse_integer.h"

#include "logic/failures.h"

#include <algorithm>
#include <string>

namespace {

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The length of the run of digits of the given base at the start of a text.
std::size_t digitRun(std::string_view text, int base)
{
    std::size_t length = 0;
    while (length < text.size()) {
        const int value = digitValue(text[length]);
        // A letter digit ends a decimal run here: 'A' has the value 10, which is not below base
        // 10.
        if (value < 0 || value >= base)
            break;
        ++length;
    }
    return length;
}

[[noreturn]] void rejectInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

} // namespace

std::optional<IntegerSyntax> scanInteger(std::string_view text)
{
    IntegerSyntax syntax;
    // For an empty or all-blank text the search gives npos; min brings it down to the size, as
    // substr throws for a start past the end.
    std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        syntax.negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // At most one marker is taken, so "$$1" fails: the second "$" is no digit.
    for (const std::string_view marker : {"$", "x", "X", "0x", "0X"}) {
        if (rest.starts_with(marker)) {
            syntax.hexadecimal = true;
            rest.remove_prefix(marker.size());
            break;
        }
    }
    const std::size_t length = digitRun(rest, syntax.hexadecimal ? 16 : 10);
    if (length == 0 || length != rest.size())
        return std::nullopt;
    // The digits are a view into the caller's text and are valid only as long as that text.
    syntax.digits = rest;
    return syntax;
}

std::int32_t ParseInteger(std::string_view text)
{
    const std::optional<IntegerSyntax> syntax = scanInteger(text);
    if (!syntax)
        rejectInteger(text);

    const std::uint64_t base = syntax->hexadecimal ? 16 : 10;
    // Decimal numbers may reach 2^31 (for -2147483648), hexadecimal ones 2^32 - 1.
    const std::uint64_t limit =
        syntax->hexadecimal ? 0xFFFF'FFFFu : (syntax->negative ? 0x8000'0000u : 0x7FFF'FFFFu);
    std::uint64_t magnitude = 0;
    for (const char c : syntax->digits) {
        // Checking after each digit keeps the magnitude at or below 2^32 - 1 before the next one,
        // so a step reaches at most 2^36 - 1 and 64 bits cannot wrap, however long the text.
        magnitude = magnitude * base + static_cast<std::uint64_t>(digitValue(c));
        if (magnitude > limit)
            rejectInteger(text);
    }
    // As a 32-bit pattern, so "$FFFFFFFF" is -1 and "-$80000000" wraps to itself.
    std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
    if (syntax->negative)
        pattern = 0u - pattern;
    return static_cast<std::int32_t>(pattern);
}
