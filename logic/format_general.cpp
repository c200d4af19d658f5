/*
 * Turns an extended value into decimal text in two stages. The magnitude is scaled to an 18-digit
 * integer with its decimal exponent, then cut to 15 digits by integer arithmetic and laid out in
 * plain or exponent form. The exponent travels with the digits, and a rounding that carries into a
 * new digit raises it.
 */
#include "logic/format_general.h"

#include "logic/power_of_ten.h"

#include <cstdint>

namespace {

constexpr std::uint64_t kFifteenDigits = 1'000'000'000'000'000;
constexpr ExtendedDivisor kTen = Extended::fromInteger(10);
constexpr Extended kSeventeenDigits = Extended::fromInteger(100'000'000'000'000'000);
constexpr Extended kEighteenDigits = Extended::fromInteger(1'000'000'000'000'000'000);

// A first guess at k with 10^k <= value < 10^(k+1), from the binary exponent:
// floor(e × log10 2), which is k or one below it.
int estimateDecimalExponent(const Extended& value)
{
    const int e = value.exponent();
    // e = 3 gives 0: right for 8, one too low for 12, which eighteenDigits then corrects.
    return (e * 78913) >> 18; // 78913 / 2^18 is just below log10 2
}

// The 18-digit integer s with its decimal exponent k: value ≈ s × 10^(k - 17).
struct Intermediate {
    std::uint64_t digits;
    int exponent;
};

Intermediate eighteenDigits(const Extended& value)
{
    int k = estimateDecimalExponent(value);
    Extended scaled = ScaleByPowerOfTen(value, 17 - k);
    // A wrong guess shows as a result outside [10^17, 10^18). The correction scales value afresh,
    // so the rounding of the first attempt is not carried along.
    if (scaled >= kEighteenDigits) {
        ++k;
        scaled = ScaleByPowerOfTen(value, 17 - k);
    } else if (scaled < kSeventeenDigits) {
        --k;
        scaled = ScaleByPowerOfTen(value, 17 - k);
    }
    Extended s = scaled.roundToInteger();
    // 999999999999999999.6 rounds to 10^18, which has 19 digits; it becomes 10^17 with k one
    // higher.
    if (s >= kEighteenDigits) {
        s = (s / kTen).roundToInteger();
        ++k;
    }
    return {s.toUint64(), k};
}

} // namespace

std::string FormatGeneral(const Extended& value, std::string_view separator)
{
    if (value.isZero())
        return "0";
    if (value.isNaN())
        return "NAN";
    if (value.isInfinite())
        return value.isNegative() ? "-INF" : "INF";

    auto [s, k] = eighteenDigits(value.abs());
    std::uint64_t first15 = s / 1000;
    if ((s / 100) % 10 >= 5)
        ++first15;
    if (first15 == kFifteenDigits) {
        first15 /= 10;
        ++k;
    }
    char digits[15];
    for (int i = 14; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + first15 % 10);
        first15 /= 10;
    }
    int m = 15;
    // Ends at digits[0] at the latest: first15 was at least 10^14, so its leading digit is not 0.
    while (digits[m - 1] == '0')
        --m;

    std::string text;
    text.reserve(24);
    if (value.isNegative())
        text += '-';
    if (k >= 15 || k <= -5) {
        text += digits[0];
        if (m > 1) {
            text += separator;
            text.append(digits + 1, m - 1);
        }
        text += 'E';
        if (k < 0)
            text += '-';
        text += std::to_string(k < 0 ? -k : k);
    } else if (k >= 0) {
        // 100 has k = 2 and m = 1, so two zeros follow; 54.9 has k = 1 and m = 3 and splits into
        // 54 and 9.
        if (m <= k + 1) {
            text.append(digits, m);
            text.append(k + 1 - m, '0');
        } else {
            text.append(digits, k + 1);
            text += separator;
            text.append(digits + k + 1, m - k - 1);
        }
    } else {
        text += '0';
        text += separator;
        text.append(-k - 1, '0');
        text.append(digits, m);
    }
    return text;
}
