/*
 * Reads decimal text into an extended value in two steps. scanDecimal checks the form and splits
 * the text into sign, digit runs and exponent, reporting a bad form by an empty result.
 * ParseDecimal gathers both digit runs into one integer M, scales it once by a power of ten and
 * turns a bad form or an overflow into EConvertError.
 */
#include "logic/parse_decimal.h"

#include "logic/failures.h"
#include "logic/power_of_ten.h"

#include <limits>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A cursor that only moves forward. A take that fails leaves the position alone, so alternatives
// can be tried one after the other.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_pos == m_text.size(); }
    bool peekDigit() const { return !atEnd() && isDigit(m_text[m_pos]); }
    // Does not check for the end: call it only after peekDigit has said yes.
    char next() { return m_text[m_pos++]; }

    bool take(char c)
    {
        if (atEnd() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }

    bool take(std::string_view s)
    {
        // The first byte decides most cases without a comparison of the whole.
        if (s.empty() || atEnd() || m_text[m_pos] != s[0] || m_text.substr(m_pos, s.size()) != s)
            return false;
        m_pos += s.size();
        return true;
    }

    void skipBlanks()
    {
        while (take(' ')) {
        }
    }

    std::string_view digits()
    {
        const std::size_t start = m_pos;
        while (peekDigit())
            ++m_pos;
        return m_text.substr(start, m_pos - start);
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// M = M × 10 + digit over all digits, each step rounded to extended. Exact integer
// arithmetic gives the same result while M stays below 2^64, and is much faster.
inline Extended accumulate(const Extended& start, std::string_view digits, std::uint64_t& exact,
                           bool& isExact)
{
    // The largest M for which M × 10 + 9 still fits in 64 bits.
    constexpr std::uint64_t kLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
    constexpr Extended kTen = Extended::fromInteger(10);
    Extended m = start;
    for (const char c : digits) {
        const int digit = c - '0';
        if (isExact) {
            if (exact <= kLimit) {
                exact = exact * 10 + digit;
                continue;
            }
            // The digit at hand no longer fits, so M moves to extended and this digit is the first
            // to go through the rounded step. From here on exact is stale.
            isExact = false;
            m = Extended::fromInteger(exact);
        }
        m = m * kTen + Extended::fromInteger(digit);
    }
    return m;
}

[[noreturn]] void rejectDecimal(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

} // namespace

std::optional<DecimalSyntax> scanDecimal(std::string_view text, std::string_view separator)
{
    Scanner scanner(text);
    DecimalSyntax syntax;
    scanner.skipBlanks();
    if (scanner.take('-'))
        syntax.negative = true;
    else
        scanner.take('+');
    syntax.integerDigits = scanner.digits();
    const bool hasSeparator = scanner.take(separator);
    if (hasSeparator)
        syntax.fractionDigits = scanner.digits();
    // Digits may be missing on either side of a separator: ",5" and "5," pass, and so does ","
    // alone, which gives zero.
    if (syntax.integerDigits.empty() && !hasSeparator)
        return std::nullopt;
    if (scanner.take('E') || scanner.take('e')) {
        const bool negativeExponent = scanner.take('-');
        if (!negativeExponent)
            scanner.take('+');
        std::int32_t exponent = 0;
        // Stops once the exponent reaches 500, so it is at most 4999 and cannot overflow. Digits
        // left over, as in "1E5000", fail the end test below; an E without digits counts as E0.
        while (exponent < 500 && scanner.peekDigit())
            exponent = exponent * 10 + (scanner.next() - '0');
        syntax.exponent = negativeExponent ? -exponent : exponent;
    }
    scanner.skipBlanks();
    if (!scanner.atEnd())
        return std::nullopt;
    return syntax;
}

Extended ParseDecimal(std::string_view text, std::string_view separator)
{
    const std::optional<DecimalSyntax> syntax = scanDecimal(text, separator);
    if (!syntax)
        rejectDecimal(text);

    std::uint64_t exact = 0;
    bool isExact = true;
    Extended m = accumulate(Extended(), syntax->integerDigits, exact, isExact);
    // Continues with the same exact and isExact, so "54,9" gives M = 549. While isExact holds, the
    // returned m is still the start value, and M is taken from exact instead.
    m = accumulate(m, syntax->fractionDigits, exact, isExact);
    if (isExact)
        m = Extended::fromInteger(exact);
    // A digit run long enough to overflow M is rejected even if a negative exponent would bring
    // the value back into range.
    if (m.isInfinite())
        rejectDecimal(text);

    // Past -5120 every value scales to zero, so clamping a huge digit count changes nothing.
    const std::int64_t p = static_cast<std::int64_t>(syntax->exponent) -
                           static_cast<std::int64_t>(syntax->fractionDigits.size());
    // "1,50E3" has M = 150 and p = 3 - 2 = 1, giving 1500. The clamp comes before the cast, so p
    // fits in 32 bits.
    const Extended value = ScaleByPowerOfTen(m, static_cast<std::int32_t>(p < -5120 ? -5120 : p));
    if (value.isInfinite())
        rejectDecimal(text);
    return syntax->negative ? -value : value;
}
