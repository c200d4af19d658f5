// The extended arithmetic at the edges where a rounding decides: ties, gradual underflow,
// overflow, the double's own edges, and the signs of zeros. The same digits on every
// processor; on x86 a differential test holds every operation to the hardware as well.
#include "extended_values.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// The significand's leading bit is stored, not implied, so this alone stands for 1.0 and
// extended(64, kTop) is 2^64.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
const Extended kTiny = Extended::smallestSubnormal(); // 2^-16445
const Extended kTwo64 = extended(64, kTop);

struct Case {
    const char* name;
    Extended actual;
    Extended expected;
};

TEST(Extended, RoundsEveryOperationToNearestTiesToEven)
{
    const Extended max64 = Extended::fromInteger(~std::uint64_t{0});
    // Near 2^64 neighbouring values lie 1 apart, so adding 0.5 makes a tie. From 2^64 - 1, which
    // is odd, it goes up to 2^64; from 2^64 - 2, which is even, it stays; a further 2^-60 breaks
    // the tie upwards. Among the subnormals the step is kTiny: half a step ties to zero, one and a
    // half to two.
    const Case cases[] = {
        {"sum tie to the even neighbour above", max64 + 0.5, kTwo64},
        {"sum tie to the even neighbour below", Extended::fromInteger(~std::uint64_t{0} - 1) + 0.5,
         Extended::fromInteger(~std::uint64_t{0} - 1)},
        {"sum just above a tie",
         Extended::fromInteger(~std::uint64_t{0} - 1) + (Extended(0.5) + Extended(0x1p-60)), max64},
        {"x - x is +0", Extended(2.5) + Extended(-2.5), 0},
        {"quotient rounds up", Extended(1) / Extended(3), extended(-2, 0xAAAAAAAAAAAAAAAB)},
        {"quotient of 549 by 10", Extended(549) / Extended(10), extended(5, 0xDB9999999999999A)},
        {"product into the subnormals", Extended::normal(false, -16382, kTop) * 0.25,
         Extended::normal(false, -16384, kTop)},
        {"half the smallest subnormal ties to zero", kTiny * 0.5, 0},
        {"one and a half of it ties to two", kTiny * 1.5, kTiny * 2.0},
        {"three quarters of it rounds up", kTiny * 0.75, kTiny},
        {"product overflows", Extended::largestFinite() * 2.0, Extended::infinity(false)},
        {"quotient overflows", Extended::largestFinite() / -0.5, Extended::infinity(true)},
        {"integer tie to even below", Extended(2.5).roundToInteger(), 2},
        {"integer tie to even above", Extended(3.5).roundToInteger(), 4},
        {"integer above a half", (Extended(0.5) + Extended(DBL_EPSILON)).roundToInteger(), 1},
        {"integer of a half", Extended(0.5).roundToInteger(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tells +0 from -0, which "x - x is +0" depends on.
        EXPECT_TRUE(c.actual.identicalTo(c.expected))
            << testing::PrintToString(c.actual) << ", expected "
            << testing::PrintToString(c.expected);
    }
}

TEST(Extended, ZerosKeepTheirSigns)
{
    EXPECT_TRUE((Extended(-0.5).roundToInteger()).isNegative());
    EXPECT_TRUE((Extended(-0.0) + Extended(-0.0)).isNegative());
    EXPECT_FALSE((Extended(-0.0) + Extended(0.0)).isNegative());
    // Underflow to zero keeps the sign of the product.
    EXPECT_TRUE((-kTiny * 0.5).isNegative());
    EXPECT_TRUE((Extended(-0.0) * 3.0).isZero());
    EXPECT_EQ(Extended(-0.0), Extended(0.0));
    const Extended nan(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(nan == nan);
    // A NaN is unordered, so both comparisons must be false; a >= written as "not less" would fail
    // here.
    EXPECT_FALSE(nan < 1 || nan >= 1);
}

// Between 1 and 2 a double's step is 2^-52, so 1 + 2^-53 is a tie and goes to the even 1, while 1
// + 3 × 2^-53 goes up to 1 + 2^-51. At DBL_MAX the step is 2^971: half of it, 2^970, ties upwards
// to infinity, and a quarter falls back to DBL_MAX.
TEST(Extended, RoundsToDoubleWithItsSubnormalsAndOverflow)
{
    const struct {
        const char* name;
        Extended value;
        double expected;
    } cases[] = {
        {"tie to even below", Extended(1) + Extended(0x1p-53), 1.0},
        {"tie to even above", Extended(1) + Extended(0x3p-53), 1 + 0x1p-51},
        {"largest double", DBL_MAX, DBL_MAX},
        {"half a step above the largest double", Extended(DBL_MAX) + Extended(0x1p970),
         std::numeric_limits<double>::infinity()},
        {"less than that", Extended(DBL_MAX) + Extended(0x1p969), DBL_MAX},
        {"beyond the double range", Extended::largestFinite(),
         std::numeric_limits<double>::infinity()},
        {"three quarters of the smallest subnormal", Extended(DBL_TRUE_MIN) * 0.75, DBL_TRUE_MIN},
        {"half of it ties to zero", Extended(DBL_TRUE_MIN) * 0.5, 0.0},
        {"a subnormal carried to the smallest normal",
         Extended(DBL_MIN) + -(Extended(DBL_TRUE_MIN) * 0.25), DBL_MIN},
        {"the smallest extended subnormal", -kTiny, -0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double actual = c.value.toDouble();
        EXPECT_EQ(actual, c.expected);
        // EXPECT_EQ takes 0.0 and -0.0 as equal, so the sign needs its own check; the row with
        // -kTiny relies on it.
        EXPECT_EQ(std::signbit(actual), std::signbit(c.expected));
    }
    // The other direction, widening: a double's subnormal is a normal extended value, so 2^-1074
    // gets its leading bit set.
    EXPECT_TRUE(Extended(DBL_TRUE_MIN).identicalTo(extended(-1074, kTop)));
}

} // namespace
