// The conversions and the calculation against the exact reference, on random entries of the
// kinds a user types and on the cases where a rounding is closest to going the other way.
//
// Every run draws new inputs from a seed, printed at the start. Environment:
//   GEKALKA_DIFF_SEED=N     repeat the run of seed N (default: a fresh seed)
//   GEKALKA_DIFF_INPUTS=N   inputs of each kind (texts read, values written, calculations);
//                           the default, 40000, keeps the whole run within seconds
#include "exact_reference.h"
#include "logic/failures.h"
#include "logic/format_general.h"
#include "logic/parse_decimal.h"
#include "logic/payment_calculation.h"
#include "logic/power_of_ten.h"
#include "tests/support/fake_window.h"
#include "tests/support/seeded_run.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

const SeededRun& settings()
{
    static const SeededRun run = readSeededRun("differential", "GEKALKA_DIFF_INPUTS", 40000);
    return run;
}

// Random inputs of every kind the checks need. Each test has its own stream from the seed.
class Inputs {
public:
    explicit Inputs(std::uint64_t stream) : m_random(settings().stream(stream)) {}

    // long long: long has 32 bits on 64-bit Windows.
    long long below(long long n)
    {
        return std::uniform_int_distribution<long long>(0, n - 1)(m_random);
    }
    bool chance(int percent) { return below(100) < percent; }

    std::string digits(long count, bool leadingNonZero = true)
    {
        std::string text;
        for (long i = 0; i < count; ++i)
            text += static_cast<char>('0' + (i == 0 && leadingNonZero ? 1 + below(9) : below(10)));
        return text;
    }

    // A number as a user types it: 1 to 6 digits, 0 to 4 decimals, now and then a sign,
    // an exponent or blanks around it.
    std::string userEntry(const std::string& separator)
    {
        std::string text = digits(1 + below(6), chance(80));
        if (const long decimals = below(5); decimals > 0 || chance(10))
            text += separator + digits(decimals, false);
        if (chance(15))
            text += (chance(50) ? "E" : "e") + std::string(chance(40) ? "-" : "") +
                    std::to_string(below(40));
        if (chance(8))
            text = "-" + text;
        if (chance(5))
            text = std::string(static_cast<std::size_t>(1 + below(3)), ' ') + text + " ";
        return text;
    }

    // A short string over the characters that matter to the form: most are not numbers.
    std::string scramble(const std::string& separator)
    {
        static const std::string kAlphabet = " +-0123456789eE.,5\t";
        std::string text;
        for (long n = below(10); n > 0; --n)
            text += kAlphabet[static_cast<std::size_t>(below(static_cast<long>(kAlphabet.size())))];
        if (chance(20))
            text.insert(static_cast<std::size_t>(below(static_cast<long>(text.size()) + 1)),
                        separator);
        return text;
    }

    // The decimal digits of an exact value with the given number of significant digits,
    // the last one moved by delta, written as d,ddd…E±k.
    std::string scientific(const mpq_class& value, int significant, int delta,
                           const std::string& separator)
    {
        const mpq_class magnitude = abs(value);
        const exact::Number number = exact::roundDouble(magnitude);
        long k = static_cast<long>(std::floor(std::log10(number.value.get_d())));
        if (number.infinite || number.value == 0)
            k = static_cast<long>((mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) -
                                  static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10)));
        const long shift = significant - 1 - k;
        mpz_class ten;
        mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(shift)));
        const mpq_class scaled =
            shift >= 0 ? mpq_class(magnitude * ten) : mpq_class(magnitude / ten);
        mpz_class integer = scaled.get_num() / scaled.get_den();
        integer += delta;
        std::string text = integer.get_str();
        const long exponent = k + static_cast<long>(text.size()) - significant;
        std::string result = sgn(value) < 0 ? "-" : "";
        result += text.substr(0, 1) + separator + text.substr(1) + "E" + std::to_string(exponent);
        return result;
    }

    // An adversarial entry: the texts closest to the edges of every rounding.
    std::string edgeText(const std::string& separator)
    {
        switch (below(13)) {
        case 0: // a tie on the 16th digit, exactly or a little off it
            return digits(15) + "5" + (chance(50) ? "" : digits(below(4), false)) + "E" +
                   std::to_string(below(600) - 300);
        case 1: { // 10^k written in full, or one digit off it
            const long k = below(330);
            std::string one = "1" + std::string(static_cast<std::size_t>(k), '0');
            if (chance(50))
                return std::string(static_cast<std::size_t>(k), '9');
            return chance(50)
                       ? one
                       : "0" + separator + std::string(static_cast<std::size_t>(k), '0') + "1";
        }
        case 2: { // integers past 2^64, with or without a fraction
            std::string text = chance(50) ? "1844674407370955161" + digits(1 + below(3), false)
                                          : digits(19 + below(30));
            if (chance(40))
                text.insert(static_cast<std::size_t>(1 + below(static_cast<long>(text.size()) - 1)),
                            separator);
            return text;
        }
        case 3: { // exponents around 499/500 and 4999
            static const char* const kExponents[] = {"499",   "0499", "500",   "501",   "5000",
                                                     "4999",  "-499", "-500",  "-4999", "49",
                                                     "00500", "4932", "-4950", "-4951", "4931"};
            return userEntry(separator) + "E" + kExponents[below(15)];
        }
        case 4: { // p around -5120: many fraction digits under the smallest exponent
            const long fraction = 115 + below(12);
            return digits(1 + below(3)) + separator + digits(fraction, false) + "E-4999";
        }
        case 5: { // the largest extended value and its neighbours
            const mpq_class largest = exact::fromExtended(Extended::largestFinite()).value;
            return scientific(largest, 18 + static_cast<int>(below(6)),
                              static_cast<int>(below(7)) - 3, separator);
        }
        case 6: { // the smallest extended values, subnormal and normal
            constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
            constexpr std::int32_t kMin = Extended::kMinExponent;
            const Extended tiny[] = {Extended::smallestSubnormal(),
                                     Extended::normal(false, kMin, kTop),
                                     Extended::normal(false, kMin - 62, kTop | kTop >> 1),
                                     Extended::normal(false, kMin - 1, kTop)};
            return scientific(exact::fromExtended(tiny[below(4)]).value,
                              1 + static_cast<int>(below(21)), static_cast<int>(below(3)) - 1,
                              separator);
        }
        case 7: { // a consumption whose share per square metre is the largest double or beyond
            const mpq_class limit = exact::fromDouble(DBL_MAX).value * mpq_class(71292, 10);
            return scientific(limit, 16 + static_cast<int>(below(8)),
                              static_cast<int>(below(9)) - 4, separator);
        }
        case 8: // long digit strings with a fraction
            return digits(1 + below(40)) + separator + digits(below(60), false);
        case 9:
            return scramble(separator);
        case 11: { // a consumption whose share per square metre is a subnormal double
            const double subnormal = std::ldexp(static_cast<double>(1 + below(1LL << 40)),
                                                -1074 + static_cast<int>(below(12)));
            return scientific(exact::fromDouble(subnormal).value * mpq_class(71292, 10),
                              1 + static_cast<int>(below(25)), 0, separator);
        }
        case 10: // a tie on the 16th digit of an ordinary-sized number
            return digits(1 + below(6)) + separator + digits(9 + below(6), false) + "5";
        default: // the neighbours of a double's halfway point
            return scientific(exact::fromDouble(std::ldexp(1.0 + below(1 << 20) * 0x1p-52,
                                                           static_cast<int>(below(2000)) - 1000))
                                  .value,
                              20 + static_cast<int>(below(10)), static_cast<int>(below(3)) - 1,
                              separator);
        }
    }

    std::string separator() { return chance(85) ? "," : "."; }

    std::string entry(const std::string& separator)
    {
        return chance(50) ? userEntry(separator) : edgeText(separator);
    }

    // A finite double: all the edges of the written form, or any bit pattern.
    double value()
    {
        switch (below(10)) {
        case 0: { // 10^k and its neighbours, for every k of the double range
            double power = std::strtod(("1e" + std::to_string(below(632) - 323)).c_str(), nullptr);
            return neighbour(power, below(7) - 3);
        }
        case 1: { // just below 10^(k+1): the 18-digit intermediate carries to 10^18
            double power = std::strtod(("1e" + std::to_string(below(632) - 322)).c_str(), nullptr);
            return neighbour(power, -1 - below(3));
        }
        case 2: { // a tie on the 16th digit
            const std::string text = digits(15) + "5" + (chance(30) ? digits(2, false) : "") + "e" +
                                     std::to_string(below(600) - 300);
            return neighbour(std::strtod(text.c_str(), nullptr), below(3) - 1);
        }
        case 3: { // subnormals
            std::uint64_t bits = static_cast<std::uint64_t>(m_random()) >> (12 + below(52));
            return fromBits(bits | (chance(50) ? std::uint64_t{1} << 63 : 0));
        }
        case 4: // the largest double and below it
            return neighbour(DBL_MAX, -below(4));
        case 5: { // a result of the kind the calculation stores: a short decimal, divided
            return (Extended(std::strtod(userEntry(".").c_str(), nullptr)) / buildingArea)
                .toDouble();
        }
        case 6: { // the smallest normal doubles and their neighbours
            return neighbour(DBL_MIN, below(5) - 2);
        }
        default: { // any finite bit pattern
            double value;
            do
                value = fromBits(m_random());
            while (!std::isfinite(value));
            return value;
        }
        }
    }

private:
    static double fromBits(std::uint64_t bits)
    {
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    static double neighbour(double value, long steps)
    {
        for (; steps > 0; --steps)
            value = std::nextafter(value, HUGE_VAL);
        for (; steps < 0; ++steps)
            value = std::nextafter(value, -HUGE_VAL);
        return std::isfinite(value) ? value : DBL_MAX;
    }

    std::mt19937_64 m_random;
};

std::string shown(const std::string& text)
{
    return text.size() > 120 ? text.substr(0, 120) + "… (" + std::to_string(text.size()) + " bytes)"
                             : text;
}

testing::AssertionResult readsAsTheReference(const std::string& text, const std::string& separator)
{
    const exact::ParseResult expected = exact::parseDecimal(text, separator);
    std::string actual;
    try {
        const exact::Number value = exact::fromExtended(ParseDecimal(text, separator));
        if (expected.value && value.value == expected.value->value &&
            value.negative == expected.value->negative)
            return testing::AssertionSuccess();
        actual = exact::describe(value);
    } catch (const EConvertError& failure) {
        if (!expected.value && failure.message() == expected.message)
            return testing::AssertionSuccess();
        actual = failure.message();
    }
    return testing::AssertionFailure()
           << "\"" << shown(text) << "\" (separator " << separator << ") reads as " << shown(actual)
           << ", exactly "
           << (expected.value ? exact::describe(*expected.value) : shown(expected.message));
}

testing::AssertionResult writesAsTheReference(double value, const std::string& separator)
{
    const std::string actual = FormatGeneral(value, separator);
    std::string expected;
    try {
        expected = exact::formatGeneral(exact::fromDouble(value), separator);
    } catch (const std::exception& failure) {
        expected = failure.what();
    }
    if (actual == expected)
        return testing::AssertionSuccess();
    char hex[40];
    std::snprintf(hex, sizeof hex, "%a", value);
    return testing::AssertionFailure()
           << hex << " is written " << actual << ", exactly " << expected;
}

testing::AssertionResult calculatesAsTheReference(const std::string& consumption,
                                                  const std::string& area,
                                                  const std::string& tariff,
                                                  const std::string& separator)
{
    const exact::CalculationResult expected =
        exact::calculate(consumption, area, tariff, separator);

    FakeWindow window;
    window.separator = separator;
    window.texts = {{Control::edt1, consumption}, {Control::edt2, area},
                    {Control::cbb2, tariff},      {Control::edt3, "unchanged"},
                    {Control::edt4, "unchanged"}, {Control::edt5, "unchanged"}};
    StoredResults results;
    std::string failure;
    bool overflow = false;
    try {
        calculatePayment(window, results);
    } catch (const EOverflow& error) {
        failure = error.message();
        overflow = true;
    } catch (const EConvertError& error) {
        failure = error.message();
    }

    std::vector<std::string> fields;
    for (const Control field : {Control::edt3, Control::edt4, Control::edt5})
        if (window.text(field) != "unchanged")
            fields.push_back(window.text(field));
    const double stored[] = {results.gcalPerMetre, results.gcalPerFlat, results.totalRub};
    bool sameStored = true;
    for (std::size_t i = 0; i < expected.stored.size(); ++i)
        sameStored = sameStored && exact::fromDouble(stored[i]).value == expected.stored[i].value;

    if (window.notices == expected.notices && fields == expected.fields && sameStored &&
        failure == expected.failure && overflow == expected.overflow)
        return testing::AssertionSuccess();
    auto result = testing::AssertionFailure();
    result << "entries \"" << shown(consumption) << "\", \"" << shown(area) << "\", \""
           << shown(tariff) << "\" (separator " << separator << ")\n  shown:";
    for (const std::string& text : fields)
        result << " " << text;
    result << " | " << shown(failure) << (window.notices.empty() ? "" : " | notice")
           << "\n  exactly:";
    for (const std::string& text : expected.fields)
        result << " " << text;
    result << " | " << shown(expected.failure) << (expected.notices.empty() ? "" : " | notice");
    if (!sameStored)
        result << "\n  the stored doubles differ";
    return result;
}

// The reference itself, on the figures the calculator is known to show.
TEST(ExactReference, GivesTheKnownFigures)
{
    struct Figures {
        const char* entries[3];
        std::vector<std::string> fields;
    };
    const Figures known[] = {
        {{"208,14", "54,9", "2238"}, {"0,0291954216461875", "1,60282864837569", "3587,1305150648"}},
        {{"178,01", "54,9", "2136"},
         {"0,0249691409975874", "1,37080584076755", "2928,04127587948"}},
        {{"144,89", "54,9", "2238"},
         {"0,0203234584525613", "1,11575786904562", "2497,06611092409"}},
        {{"232,46", "86,3", "2238"},
         {"0,0326067440947091", "2,81396201537339", "6297,64699040565"}},
        {{"0,0", "54,9", "2238"}, {"0", "0", "0"}},
    };
    for (const Figures& figures : known) {
        const auto& [consumption, area, tariff] = figures.entries;
        EXPECT_EQ(exact::calculate(consumption, area, tariff, ",").fields, figures.fields);
    }
    EXPECT_EQ(exact::formatGeneral(exact::fromDouble(100000000000000.5), ","), "100000000000001");
    EXPECT_EQ(exact::formatGeneral(exact::fromDouble(1.234567890123075), ","), "1,23456789012308");
    EXPECT_EQ(exact::formatGeneral(exact::fromDouble(5e-324), ","), "4,94065645841247E-324");
    EXPECT_EQ(exact::parseDecimal("1E5000", ",").message,
              "'1E5000' is not a valid floating point value");
}

// The powers of ten the conversions scale by are the extended values nearest to them.
TEST(ExactReference, TablePowersAreTheNearest)
{
    std::vector<int> powers;
    for (int k = 0; k < 32; ++k)
        powers.push_back(k);
    for (int k = 32; k < 512; k += 32)
        powers.push_back(k);
    for (int k = 512; k <= 4608; k += 512)
        powers.push_back(k);
    for (const int k : powers) {
        SCOPED_TRACE(k);
        // One table power times one is that power, unrounded.
        const exact::Number power = exact::fromExtended(ScaleByPowerOfTen(1, k));
        EXPECT_EQ(power.value, exact::tablePower(k)) << exact::describe(power);
    }
}

TEST(Differential, ParseDecimalReadsEveryTextExactly)
{
    Inputs inputs(1);
    for (long i = 0; i < settings().count; ++i) {
        const std::string separator = inputs.separator();
        ASSERT_TRUE(readsAsTheReference(inputs.entry(separator), separator));
    }
    std::printf("%ld entry texts read\n", settings().count);
}

TEST(Differential, FormatGeneralWritesEveryValueExactly)
{
    Inputs inputs(2);
    // Every power of ten of the double range and its nearest neighbours, then random values.
    long checked = 0;
    for (int k = -323; k <= 308; ++k) {
        const double power = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
        for (const double value :
             {power, std::nextafter(power, 0.0), std::nextafter(power, HUGE_VAL)}) {
            if (!std::isfinite(value))
                continue;
            ASSERT_TRUE(writesAsTheReference(value, ","));
            ++checked;
        }
    }
    for (long i = checked; i < settings().count; ++i)
        ASSERT_TRUE(writesAsTheReference(inputs.value(), inputs.separator()));
    std::printf("%ld values written\n", std::max(checked, settings().count));
}

TEST(Differential, CalculationShowsEveryDigitExactly)
{
    Inputs inputs(3);
    static const char* const kTariffs[] = {"2238", "2136"};
    long checked = 0;
    for (; checked < settings().count; ++checked) {
        const std::string separator = inputs.separator();
        const std::string consumption = inputs.chance(2) ? "" : inputs.entry(separator);
        const std::string area = inputs.chance(2) ? "" : inputs.entry(separator);
        const std::string tariff =
            inputs.chance(50) ? kTariffs[inputs.below(2)] : inputs.entry(separator);
        ASSERT_TRUE(calculatesAsTheReference(consumption, area, tariff, separator));
        // A share of one per square metre, and an area or tariff at the edge of the double range.
        if (inputs.chance(10)) {
            const std::string one = "7129" + separator + "2";
            const std::string edge = inputs.scientific(
                exact::fromDouble(DBL_MAX).value, 17 + static_cast<int>(inputs.below(6)),
                static_cast<int>(inputs.below(5)) - 2, separator);
            ASSERT_TRUE(calculatesAsTheReference(one, edge, "1", separator));
            ASSERT_TRUE(calculatesAsTheReference(one, "1", edge, separator));
            checked += 2;
        }
    }
    std::printf("%ld calculations checked\n", checked);
}

} // namespace
