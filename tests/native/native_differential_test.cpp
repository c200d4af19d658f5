// Extended against x86's own extended arithmetic, operation by operation: sums, products,
// quotients, rounding to double and to an integer, and comparisons, on random operands of
// every exponent, the subnormal and overflow edges, exact ties, zeros of both signs and
// infinities. Each result must be the hardware's, bit for bit.
//
// Every run draws new operands from a seed, printed at the start. Environment:
//   GEKALKA_DIFF_SEED=N        repeat the run of seed N (default: a fresh seed)
//   GEKALKA_NATIVE_OPERATIONS=N operations in all (default 1200000)
#include "tests/support/seeded_run.h"
#include "tests/support/x87_extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

const SeededRun& settings()
{
    static const SeededRun run =
        readSeededRun("native differential", "GEKALKA_NATIVE_OPERATIONS", 1'200'000);
    return run;
}

constexpr int kMinBiased = 1;
constexpr int kMaxBiased = 0x7FFE;

// Operands as the hardware stores them, drawn so that results often land on an edge.
class Operands {
public:
    explicit Operands(std::uint64_t stream) : m_random(settings().stream(stream)) {}

    long below(long n) { return std::uniform_int_distribution<long>(0, n - 1)(m_random); }
    bool chance(int percent) { return below(100) < percent; }

    // A significand with its leading bit, often with a run of low zero bits (few significant
    // bits make exact results and exact ties), sometimes all ones (carries), sometimes only a
    // few bits at the bottom (a half step and a little more, once shifted under another).
    std::uint64_t significand()
    {
        std::uint64_t bits = m_random() | (std::uint64_t{1} << 63);
        if (chance(40))
            bits &= ~std::uint64_t{0} << below(64);
        else if (chance(5))
            bits = ~std::uint64_t{0} << below(4);
        else if (chance(10))
            bits = m_random() & ((std::uint64_t{1} << below(6)) - 1);
        return bits | (std::uint64_t{1} << 63);
    }

    bool sign() { return chance(50); }

    long double make(bool negative, int biased, std::uint64_t significand)
    {
        const auto head = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased);
        return x87::fromBits({head, significand});
    }

    // Any operand: mostly normal at any exponent, else subnormal, zero or infinite.
    long double any()
    {
        const long kind = below(100);
        if (kind < 70)
            return make(sign(), kMinBiased + static_cast<int>(below(kMaxBiased)), significand());
        if (kind < 82)
            return subnormal();
        if (kind < 90) // small exponents: integers, halves and the like
            return make(sign(), x87::kBias - 3 + static_cast<int>(below(70)), significand());
        if (kind < 96)
            return make(sign(), 0, 0);                       // a zero
        return make(sign(), 0x7FFF, std::uint64_t{1} << 63); // an infinity
    }

    long double subnormal() { return make(sign(), 0, significand() >> (1 + below(63))); }

    // An operand with the given biased exponent, clamped to the normal range.
    long double withExponent(long biased)
    {
        if (biased < kMinBiased)
            return subnormal();
        if (biased > kMaxBiased)
            biased = kMaxBiased;
        return make(sign(), static_cast<int>(biased), significand());
    }

    // A second operand whose result with a lands near the edges of the range: the result's
    // exponent about `target` for a product (sum of exponents) or quotient (difference).
    long double partner(long double a, bool forQuotient)
    {
        const int ea = x87::bitsOf(a).signAndExponent & 0x7FFF;
        const long target = chance(50) ? below(70) - 66 : kMaxBiased - 2 + below(4); // biased
        const long eb = forQuotient ? ea - target + x87::kBias : target - ea + x87::kBias;
        return withExponent(eb);
    }

    // A second operand for a sum: nearby in exponent, so that bits cancel or carry.
    long double near(long double a)
    {
        const int ea = x87::bitsOf(a).signAndExponent & 0x7FFF;
        if (ea == 0 || ea == 0x7FFF)
            return any();
        return withExponent(ea - (chance(30) ? 62 + below(5) : below(70) - 2));
    }

private:
    std::mt19937_64 m_random;
};

std::string hex(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

testing::AssertionResult sameBits(long double expected, const Extended& actual, const char* what,
                                  long double a, long double b)
{
    const bool same = std::isnan(expected)
                          ? actual.isNaN()
                          : actual.identicalTo(x87::toExtended(expected)) &&
                                std::signbit(x87::fromExtended(actual)) == std::signbit(expected);
    if (same)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << what << " of " << hex(a) << " and " << hex(b) << ": "
           << hex(x87::fromExtended(actual)) << ", the hardware " << hex(expected);
}

TEST(NativeDifferential, EveryOperationRoundsAsTheHardware)
{
    Operands operands(1);
    long done = 0;
    while (done < settings().count) {
        const long double a = operands.any();
        const Extended x = x87::toExtended(a);
        ASSERT_TRUE(x.identicalTo(x87::toExtended(x87::fromExtended(x)))) << hex(a);

        const long double s = operands.chance(70) ? operands.near(a) : operands.any();
        ASSERT_TRUE(sameBits(a + s, x + x87::toExtended(s), "sum", a, s));
        ASSERT_TRUE(sameBits(a - s, x + -x87::toExtended(s), "difference", a, s));

        const long double m = operands.chance(30) ? operands.partner(a, false) : operands.any();
        ASSERT_TRUE(sameBits(a * m, x * x87::toExtended(m), "product", a, m));

        const long double d = operands.chance(30) ? operands.partner(a, true) : operands.any();
        ASSERT_TRUE(sameBits(a / d, x / x87::toExtended(d), "quotient", a, d));

        ASSERT_TRUE(sameBits(std::rint(a), x.roundToInteger(), "integer", a, 0));

        const auto narrow = static_cast<double>(a);
        const double ours = x.toDouble();
        ASSERT_TRUE(std::isnan(narrow) ? std::isnan(ours)
                                       : std::bit_cast<std::uint64_t>(ours) ==
                                             std::bit_cast<std::uint64_t>(narrow))
            << "double of " << hex(a) << ": " << ours << ", the hardware " << narrow;
        ASSERT_TRUE(sameBits(narrow, Extended(narrow), "widening", a, 0));

        const Extended y = x87::toExtended(s);
        ASSERT_EQ(x < y, a < s) << hex(a) << " < " << hex(s);
        ASSERT_EQ(x == y, a == s) << hex(a) << " == " << hex(s);
        ASSERT_EQ(x >= y, a >= s) << hex(a) << " >= " << hex(s);
        done += 10;
    }
    std::printf("%ld operations checked\n", done);
}

} // namespace
