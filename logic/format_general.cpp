#include "logic/format_general.h"

#include "logic/power_of_ten.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint64_t kFifteenDigits = 1'000'000'000'000'000;

// A first guess at k with 10^k <= value < 10^(k+1), from the binary exponent:
// floor(e × log10 2), which is k or one below it.
int estimateDecimalExponent(long double value)
{
    const int e = std::ilogb(value);
    return (e * 78913) >> 18; // 78913 / 2^18 is just below log10 2
}

// The 18-digit integer s with its decimal exponent k: value ≈ s × 10^(k - 17).
struct Intermediate {
    std::uint64_t digits;
    int exponent;
};

Intermediate eighteenDigits(long double value)
{
    int k = estimateDecimalExponent(value);
    long double scaled = ScaleByPowerOfTen(value, 17 - k);
    if (scaled >= 1e18L) {
        ++k;
        scaled = ScaleByPowerOfTen(value, 17 - k);
    } else if (scaled < 1e17L) {
        --k;
        scaled = ScaleByPowerOfTen(value, 17 - k);
    }
    long double s = std::rint(scaled); // the default rounding: to nearest, ties to even
    if (s >= 1e18L) {
        s = std::rint(s / 10);
        ++k;
    }
    return {static_cast<std::uint64_t>(s), k};
}

} // namespace

std::string FormatGeneral(long double value, std::string_view separator)
{
    if (value == 0)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    auto [s, k] = eighteenDigits(std::fabs(value));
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
    while (digits[m - 1] == '0')
        --m;

    std::string text;
    text.reserve(24);
    if (value < 0)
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
