/*
 * Computes the calculator's results on exact rationals, where every inexact step goes through one
 * routine that rounds to a given binary format, nearest with ties to even. Entry texts are split
 * into digits, point position and exponent, gathered into an integer rounded to 64 bits as it
 * grows, then scaled by rounded powers of ten. The calculation chains three such entries, storing
 * each result as a double that the next step takes as operand, and stops at the first failure.
 * Rationals have no negative zero and no infinity, so sign and infinity travel as flags beside the
 * value and have to be checked or restored around each operation.
 */
#include "exact_reference.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace exact {
namespace {

// GMP's C++ integers take no 64-bit integer where long has 32 bits, as on 64-bit Windows.
mpz_class integerFrom(std::uint64_t value)
{
    mpz_class result;
    // One word of eight bytes is imported in the machine's own byte order, so the width of long
    // plays no part.
    mpz_import(result.get_mpz_t(), 1, -1, sizeof value, 0, 0, &value);
    return result;
}

mpz_class powerOfTen(unsigned long exponent)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return result;
}

// 10^k as a rational, for any integer k.
mpq_class rationalPowerOfTen(long k)
{
    if (k >= 0)
        return mpq_class(powerOfTen(static_cast<unsigned long>(k)));
    // This constructor does not reduce the fraction, which GMP's rational functions require; 1
    // over a power of ten is already in lowest terms.
    mpq_class result(mpz_class(1), powerOfTen(static_cast<unsigned long>(-k)));
    return result;
}

// value × 2^exponent, exactly.
mpq_class timesPowerOfTwo(const mpq_class& value, long exponent)
{
    mpq_class result;
    // GMP takes the shift count unsigned, so a negative exponent becomes a division by the
    // opposite power.
    if (exponent >= 0)
        mpq_mul_2exp(result.get_mpq_t(), value.get_mpq_t(), static_cast<unsigned long>(exponent));
    else
        mpq_div_2exp(result.get_mpq_t(), value.get_mpq_t(), static_cast<unsigned long>(-exponent));
    return result;
}

// e with 2^e <= value < 2^(e+1), for value > 0.
long floorLog2(const mpq_class& value)
{
    // For 1/3 the bit lengths 1 and 2 give e = -1; 1/3 is below 2^-1, so e drops to -2. The
    // estimate can be too high by one but not too low, so a single correction is enough.
    long e = static_cast<long>(mpz_sizeinbase(value.get_num_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 2));
    // The two bit lengths put value within [2^(e-1), 2^(e+1)).
    if (value < timesPowerOfTwo(mpq_class(1), e))
        --e;
    return e;
}

// The nearest integer to value >= 0, ties to even.
mpz_class nearestInteger(const mpq_class& value)
{
    mpz_class quotient;
    mpz_class remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), value.get_num_mpz_t(),
                value.get_den_mpz_t());
    // Comparing twice the remainder with the denominator decides the half without a fraction: 5/2
    // leaves 2 and a tie, and the even 2 stays; 7/2 leaves 3 and a tie, and the odd 3 becomes 4.
    const int half = cmp(mpz_class(remainder * 2), value.get_den());
    if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t())))
        ++quotient;
    return quotient;
}

Number makeNumber(mpq_class value, bool negative)
{
    Number number;
    number.value = std::move(value);
    number.negative = negative;
    return number;
}

} // namespace

// Finds the exponent of the leading bit, derives from it the weight of the last significand bit
// (quantum), divides the magnitude by 2^quantum to get an integer count of units, and rounds that
// count by the remainder. It reads numerator and denominator separately, so a fraction not in
// lowest terms gives the same result.
Number round(const mpq_class& value, BinaryFormat format)
{
    // The bit-length estimate below means nothing for zero. The rational carries no sign here, so
    // callers that need a negative zero set the flag themselves.
    if (sgn(value) == 0)
        return makeNumber(0, false);
    const bool negative = sgn(value) < 0;
    // Scratch space kept between calls: the checks round millions of values.
    thread_local mpz_class numerator, denominator, scaled, units, remainder;
    mpz_abs(numerator.get_mpz_t(), value.get_num_mpz_t());
    denominator = value.get_den();
    if (denominator == 1 &&
        mpz_sizeinbase(numerator.get_mpz_t(), 2) <= static_cast<std::size_t>(format.precision))
        return makeNumber(value, negative); // an integer that fits the significand

    // 2^leading <= |value| < 2^(leading+1); the bit lengths put it within one of that.
    long leading = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2)) -
                   static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2));
    // The estimate may be one too high. To test it in integers, the denominator is shifted up for
    // a leading of zero or more, the numerator otherwise.
    if (leading >= 0) {
        mpz_mul_2exp(scaled.get_mpz_t(), denominator.get_mpz_t(), leading);
        if (numerator < scaled)
            --leading;
    } else {
        mpz_mul_2exp(scaled.get_mpz_t(), numerator.get_mpz_t(), -leading);
        if (scaled < denominator)
            --leading;
    }
    // Below the normal range the spacing stays that of the smallest normal binade.
    const long quantum =
        std::max(leading, static_cast<long>(format.minExponent)) - (format.precision - 1);
    // 2^64 + 1 in the extended format has leading 64 and quantum 1: units is 2^63, the doubled
    // remainder 2 equals the denominator 2, and the tie leaves the even units, giving 2^64.
    if (denominator == 1 && quantum > 0) {
        // An integer: dividing by 2^quantum is a shift, with the bits shifted out left over.
        mpz_tdiv_q_2exp(units.get_mpz_t(), numerator.get_mpz_t(), quantum);
        mpz_tdiv_r_2exp(remainder.get_mpz_t(), numerator.get_mpz_t(), quantum);
        // The denominator becomes 2^quantum, so the comparison after both branches can treat them
        // alike.
        mpz_mul_2exp(denominator.get_mpz_t(), denominator.get_mpz_t(), quantum);
        mpz_mul_2exp(remainder.get_mpz_t(), remainder.get_mpz_t(), 1);
    } else {
        if (quantum >= 0)
            mpz_mul_2exp(denominator.get_mpz_t(), denominator.get_mpz_t(), quantum);
        else
            mpz_mul_2exp(numerator.get_mpz_t(), numerator.get_mpz_t(), -quantum);
        // For 1/3 as a double, leading is -2 and quantum -54: 2^54 divided by 3 gives
        // 6004799503160661 units, and the doubled remainder 2 is below 3, so nothing is added.
        mpz_fdiv_qr(units.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                    denominator.get_mpz_t());
        mpz_mul_2exp(remainder.get_mpz_t(), remainder.get_mpz_t(), 1);
    }
    const int half = cmp(remainder, denominator);
    if (half > 0 || (half == 0 && mpz_odd_p(units.get_mpz_t())))
        ++units;

    Number result;
    result.negative = negative;
    // Measured after rounding, because adding a unit can carry into a new bit. For doubles, 2^1024
    // - 2^970 is a tie on odd units, which become 2^53; with quantum 971 top is 1024, hence an
    // infinity.
    const long top = static_cast<long>(mpz_sizeinbase(units.get_mpz_t(), 2)) - 1 + quantum;
    if (sgn(units) != 0 && top > format.maxExponent) {
        // An infinite result leaves value at zero, so callers must test the flag before
        // calculating with it.
        result.infinite = true;
        return result;
    }
    // A negative value too small for the format ends with zero units but keeps its negative flag.
    result.value = timesPowerOfTwo(mpq_class(negative ? mpz_class(-units) : units), quantum);
    return result;
}

Number roundExtended(const mpq_class& value)
{
    return round(value, kExtended);
}

Number roundDouble(const mpq_class& value)
{
    return round(value, kDouble);
}

Number fromExtended(const Extended& value)
{
    if (value.isNaN())
        throw std::invalid_argument("NaN has no exact value");
    Number number;
    number.negative = value.isNegative();
    number.infinite = value.isInfinite();
    if (!value.isFinite() || value.isZero())
        return number;
    // The significand is taken as a 64-bit integer whose highest bit weighs 2^exponent, so its
    // lowest weighs 2^(exponent - 63).
    number.value = timesPowerOfTwo(mpq_class(integerFrom(value.significand())),
                                   static_cast<long>(value.exponent()) - 63);
    if (number.negative)
        number.value = -number.value;
    return number;
}

Number fromDouble(double value)
{
    if (std::isnan(value))
        throw std::invalid_argument("NaN has no exact value");
    Number number;
    number.negative = std::signbit(value);
    number.infinite = std::isinf(value);
    // The comparison also holds for -0, whose sign was already taken from the sign bit.
    if (number.infinite || value == 0)
        return number;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent); // in [0.5, 1), exactly
    // A double has at most 53 significant bits, so this is an integer and the cast loses nothing.
    // For 1.0, frexp gives 0.5 and exponent 1: 2^52 × 2^(1-53) is 1 again.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    number.value = timesPowerOfTwo(mpq_class(integerFrom(significand)), exponent - 53);
    if (number.negative)
        number.value = -number.value;
    return number;
}

const mpq_class& tablePower(int k)
{
    static const std::map<int, mpq_class> table = [] {
        std::map<int, mpq_class> powers;
        // Powers up to 10^27 are exact, since 5^27 still fits 64 bits; from 10^28 on the table
        // holds rounded values.
        for (int k = 0; k < 32; ++k)
            powers[k] = roundExtended(rationalPowerOfTen(k)).value;
        for (int k = 32; k < 512; k += 32)
            powers[k] = roundExtended(rationalPowerOfTen(k)).value;
        for (int k = 512; k <= 4608; k += 512)
            powers[k] = roundExtended(rationalPowerOfTen(k)).value;
        return powers;
    }();
    // Built once, at the first call, so the returned references stay valid; an exponent without an
    // entry throws std::out_of_range.
    return table.at(k);
}

Number scaleByPowerOfTen(const Number& value, std::int32_t p)
{
    // Returned as it is, without rounding to extended.
    if (p == 0)
        return value;
    // Tested before the infinity check below, so any value, whatever its sign, gives a positive
    // zero here.
    if (p <= -5120)
        return makeNumber(0, false);
    if (p >= 5120)
        throw std::out_of_range("no table power for this exponent");
    if (value.infinite || value.value == 0)
        return value;
    const bool multiply = p > 0;
    const int n = multiply ? p : -p;
    Number result = value;
    // 1000 splits into 8, 480 and 512. The largest n let through, 5119, splits into 31, 480 and
    // 4608, the last table entries.
    const int steps[] = {n % 32, 32 * ((n / 32) % 16), 512 * (n / 512)};
    for (int i = 0; i < 3; ++i) {
        // Zero steps are skipped except the first, which then divides or multiplies by 10^0 and so
        // rounds the operand to extended.
        if (i > 0 && steps[i] == 0)
            continue;
        const mpq_class& power = tablePower(steps[i]);
        const bool negative = result.negative;
        result = roundExtended(multiply ? mpq_class(result.value * power)
                                        : mpq_class(result.value / power));
        // If an earlier step underflowed to zero, rounding that zero again would drop its sign, so
        // it is put back.
        result.negative = negative;
        // Going on would calculate with the zero value behind an infinity and make it finite.
        if (result.infinite)
            return result;
    }
    return result;
}

std::optional<DecimalParts> readDecimalParts(std::string_view text, std::string_view separator)
{
    const auto isDigitAt = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    DecimalParts parts;
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt; // empty, or blanks only: no digit and no separator
    if (text[i] == '+' || text[i] == '-')
        parts.negative = text[i++] == '-';

    bool number = false;
    for (; isDigitAt(i); ++i, number = true)
        parts.digits += text[i];
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        i += separator.size();
        // The separator alone counts as a number: "," yields no digits, which parseDecimal turns
        // into 0.
        number = true;
        for (; isDigitAt(i); ++i, ++parts.fractionDigits)
            parts.digits += text[i];
    }
    if (!number)
        return std::nullopt;

    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        // Digits are taken while the exponent is below 500; the one reaching 500 is the last.
        int exponent = 0;
        while (isDigitAt(i)) {
            // "4999" passes, as 499 may take one more digit, while "5000" is refused at its last
            // digit. An E with no digits after it means exponent 0.
            if (exponent >= 500)
                return std::nullopt;
            exponent = exponent * 10 + (text[i++] - '0');
        }
        parts.exponent = negativeExponent ? -exponent : exponent;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i != text.size())
        return std::nullopt;
    return parts;
}

ParseResult parseDecimal(std::string_view text, std::string_view separator)
{
    ParseResult result;
    const std::string failure = "'" + std::string(text) + "' is not a valid floating point value";
    const std::optional<DecimalParts> parts = readDecimalParts(text, separator);
    if (!parts) {
        result.message = failure;
        return result;
    }
    // M stays an integer; each product and sum that does not fit 64 bits is rounded.
    mpz_class m = 0;
    const auto roundM = [&] {
        // Up to 64 bits m is exact. Beyond that the rounded value is still an integer, so taking
        // its numerator loses nothing.
        if (mpz_sizeinbase(m.get_mpz_t(), 2) <= 64)
            return true;
        const Number rounded = roundExtended(mpq_class(m));
        m = rounded.value.get_num();
        return !rounded.infinite;
    };
    for (const char digit : parts->digits) {
        m *= 10;
        // Product and sum are rounded separately, and the order matters for long texts:
        // 18446744073709551617 fits after the product, and its last sum, 2^64 + 1, rounds to 2^64.
        if (roundM()) {
            m += digit - '0';
            if (roundM())
                continue;
        }
        result.message = failure;
        return result;
    }
    // "54,9" gives digits 549 and p = -1, so the value is 549 / 10 rounded once to extended.
    const long p = static_cast<long>(parts->exponent) - static_cast<long>(parts->fractionDigits);
    Number value = p <= -5120 ? makeNumber(0, false)
                              : scaleByPowerOfTen(makeNumber(mpq_class(m), false),
                                                  static_cast<std::int32_t>(p));
    if (value.infinite) {
        result.message = failure;
        return result;
    }
    // The sign is applied last, to the rounded magnitude, so "-0" becomes a zero with its negative
    // flag set.
    if (parts->negative)
        value = makeNumber(-value.value, true);
    result.value = value;
    return result;
}

std::string formatGeneral(const Number& value, std::string_view separator)
{
    if (value.infinite)
        throw std::invalid_argument("only finite values are written");
    // A negative zero is written without its sign.
    if (value.value == 0)
        return "0";
    const mpq_class magnitude = abs(value.value);

    // 10^k <= magnitude < 10^(k+1), found exactly.
    long k = static_cast<long>(std::floor(static_cast<double>(floorLog2(magnitude)) * 0.30103));
    // The logarithm gives just an estimate; these two loops settle k by exact comparison.
    while (rationalPowerOfTen(k) > magnitude)
        --k;
    while (rationalPowerOfTen(k + 1) <= magnitude)
        ++k;

    const Number scaled =
        scaleByPowerOfTen(makeNumber(magnitude, false), static_cast<std::int32_t>(17 - k));
    mpz_class s = nearestInteger(scaled.value);
    const mpz_class e17 = powerOfTen(17);
    const mpz_class e18 = powerOfTen(18);
    // Rounding to an integer can reach 10^18, which has 19 digits; it is brought back to 10^17
    // with k one higher.
    if (s == e18) {
        s = nearestInteger(roundExtended(mpq_class(s, 10)).value);
        ++k;
    }
    if (s < e17 || s >= e18)
        throw std::logic_error("the intermediate has not 18 digits");

    mpz_class first15 = s / 1000;
    // The 16th digit alone decides, halves going up; the 17th and 18th are ignored, so a tail of
    // 499 is cut.
    const mpz_class digit16 = (s / 100) % 10;
    if (digit16 >= 5)
        ++first15;
    std::string digits = first15.get_str();
    // 999999999999999 rounded up becomes 10^15, which is the single digit 1 with k one higher.
    if (first15 == powerOfTen(15)) {
        digits = "1";
        ++k;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const long m = static_cast<long>(digits.size());

    std::string text = sgn(value.value) < 0 ? "-" : "";
    // 0.0001 has k = -4 and is written plainly, with three zeros after the separator; 0.00001
    // becomes "1E-5".
    if (k >= 15 || k <= -5) {
        text += digits[0];
        if (m > 1)
            text += std::string(separator) + digits.substr(1);
        text += "E" + std::string(k < 0 ? "-" : "") + std::to_string(k < 0 ? -k : k);
    } else if (k >= 0) {
        // Digits "12" with k = 3 are filled up to "1200"; "549" with k = 1 is split into "54" and
        // "9".
        if (m <= k + 1)
            text += digits + std::string(static_cast<std::size_t>(k + 1 - m), '0');
        else
            text += digits.substr(0, static_cast<std::size_t>(k + 1)) + std::string(separator) +
                    digits.substr(static_cast<std::size_t>(k + 1));
    } else {
        text += "0" + std::string(separator) + std::string(static_cast<std::size_t>(-k - 1), '0') +
                digits;
    }
    return text;
}

CalculationResult calculate(std::string_view consumption, std::string_view area,
                            std::string_view tariff, std::string_view separator)
{
    CalculationResult result;
    // Only consumption and area are checked for emptiness, and before any step. An empty tariff
    // fails in parseDecimal once the first two fields are filled, and so does a blank one.
    if (consumption.empty()) {
        result.notices.push_back("Не введены Гигакалории за месяц! Повторить.");
        return result;
    }
    if (area.empty()) {
        result.notices.push_back("Не введена площадь квартиры! Повторить.");
        return result;
    }
    static const Number buildingArea = roundExtended(mpq_class(71292, 10));

    // One step: the entry text, the other operand, and whether to divide by it.
    const auto step = [&](std::string_view text, const Number& other, bool divide) {
        const ParseResult entry = parseDecimal(text, separator);
        if (!entry.value) {
            result.failure = entry.message;
            return false;
        }
        const Number extended = roundExtended(divide ? mpq_class(entry.value->value / other.value)
                                                     : mpq_class(entry.value->value * other.value));
        // The result is rounded twice, to extended and then to double, which can differ from
        // rounding once. An extended infinity must skip the second rounding, which would turn its
        // zero value into a finite 0.
        const Number stored = extended.infinite ? extended : roundDouble(extended.value);
        if (stored.infinite) {
            result.failure = "Floating point overflow";
            result.overflow = true;
            return false;
        }
        // The sign comes from the operands, so a zero result keeps it. other may refer to an
        // element of result.stored, so it must not be read after this push_back, which can move
        // the elements.
        result.stored.push_back(makeNumber(stored.value, entry.value->negative != other.negative));
        result.fields.push_back(formatGeneral(result.stored.back(), separator));
        return true;
    };
    // The && order matters: stored.back() is evaluated only once the step before it has succeeded
    // and added its element.
    if (step(consumption, buildingArea, true) && step(area, result.stored.back(), false))
        step(tariff, result.stored.back(), false);
    return result;
}

std::string describe(const Number& number)
{
    if (number.infinite)
        return number.negative ? "-infinity" : "infinity";
    // Zero has no set bit for mpz_scan1 to find, so it must leave here.
    if (number.value == 0)
        return number.negative ? "-0" : "0";
    // odd × 2^exponent, the odd part in hexadecimal.
    mpz_class numerator = abs(number.value.get_num());
    mpz_class denominator = number.value.get_den();
    const long numeratorTwos = static_cast<long>(mpz_scan1(numerator.get_mpz_t(), 0));
    const long denominatorTwos = static_cast<long>(mpz_scan1(denominator.get_mpz_t(), 0));
    // Trailing zero bits move into the exponent: 12 has two, leaving 3, and is written "0x3p2".
    mpz_tdiv_q_2exp(numerator.get_mpz_t(), numerator.get_mpz_t(), numeratorTwos);
    mpz_tdiv_q_2exp(denominator.get_mpz_t(), denominator.get_mpz_t(), denominatorTwos);
    std::string text = number.negative ? "-0x" : "0x";
    text += numerator.get_str(16);
    if (denominator != 1)
        text += "/" + denominator.get_str();
    return text + "p" + std::to_string(numeratorTwos - denominatorTwos);
}

} // namespace exact
