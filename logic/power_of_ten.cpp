#include "logic/power_of_ten.h"

namespace {

// The extended values nearest to the powers, as exponent and significand: 10^k is
// significand × 2^(exponent - 63). The first 28 are exact.
struct TablePower {
    std::int32_t exponent;
    std::uint64_t significand;

    constexpr operator Extended() const { return Extended::normal(false, exponent, significand); }
};

constexpr TablePower kUnits[32] = {
    {0, 0x8000000000000000},   // 10^0
    {3, 0xA000000000000000},   // 10^1
    {6, 0xC800000000000000},   // 10^2
    {9, 0xFA00000000000000},   // 10^3
    {13, 0x9C40000000000000},  // 10^4
    {16, 0xC350000000000000},  // 10^5
    {19, 0xF424000000000000},  // 10^6
    {23, 0x9896800000000000},  // 10^7
    {26, 0xBEBC200000000000},  // 10^8
    {29, 0xEE6B280000000000},  // 10^9
    {33, 0x9502F90000000000},  // 10^10
    {36, 0xBA43B74000000000},  // 10^11
    {39, 0xE8D4A51000000000},  // 10^12
    {43, 0x9184E72A00000000},  // 10^13
    {46, 0xB5E620F480000000},  // 10^14
    {49, 0xE35FA931A0000000},  // 10^15
    {53, 0x8E1BC9BF04000000},  // 10^16
    {56, 0xB1A2BC2EC5000000},  // 10^17
    {59, 0xDE0B6B3A76400000},  // 10^18
    {63, 0x8AC7230489E80000},  // 10^19
    {66, 0xAD78EBC5AC620000},  // 10^20
    {69, 0xD8D726B7177A8000},  // 10^21
    {73, 0x878678326EAC9000},  // 10^22
    {76, 0xA968163F0A57B400},  // 10^23
    {79, 0xD3C21BCECCEDA100},  // 10^24
    {83, 0x84595161401484A0},  // 10^25
    {86, 0xA56FA5B99019A5C8},  // 10^26
    {89, 0xCECB8F27F4200F3A},  // 10^27
    {93, 0x813F3978F8940984},  // 10^28
    {96, 0xA18F07D736B90BE5},  // 10^29
    {99, 0xC9F2C9CD04674EDF},  // 10^30
    {102, 0xFC6F7C4045812296}, // 10^31
};
constexpr TablePower kThirtyTwos[16] = {
    {0, 0x8000000000000000},    // 10^0
    {106, 0x9DC5ADA82B70B59E},  // 10^32
    {212, 0xC2781F49FFCFA6D5},  // 10^64
    {318, 0xEFB3AB16C59B14A3},  // 10^96
    {425, 0x93BA47C980E98CE0},  // 10^128
    {531, 0xB616A12B7FE617AA},  // 10^160
    {637, 0xE070F78D3927556B},  // 10^192
    {744, 0x8A5296FFE33CC930},  // 10^224
    {850, 0xAA7EEBFB9DF9DE8E},  // 10^256
    {956, 0xD226FC195C6A2F8C},  // 10^288
    {1063, 0x81842F29F2CCE376}, // 10^320
    {1169, 0x9FA42700DB900AD2}, // 10^352
    {1275, 0xC4C5E310AEF8AA17}, // 10^384
    {1381, 0xF28A9C07E9B09C59}, // 10^416
    {1488, 0x957A4AE1EBF7F3D4}, // 10^448
    {1594, 0xB83ED8DC0795A262}, // 10^480
};
constexpr TablePower kFiveTwelves[10] = {
    {0, 0x8000000000000000},     // 10^0
    {1700, 0xE319A0AEA60E91C7},  // 10^512
    {3401, 0xC976758681750C17},  // 10^1024
    {5102, 0xB2B8353B3993A7E4},  // 10^1536
    {6803, 0x9E8B3B5DC53D5DE5},  // 10^2048
    {8504, 0x8CA554C020A1F0A6},  // 10^2560
    {10204, 0xF9895D25D88B5A8B}, // 10^3072
    {11905, 0xDD5DC8A2BF27F3F8}, // 10^3584
    {13606, 0xC46052028A20979B}, // 10^4096
    {15307, 0xAE3511626ED559F0}, // 10^4608
};

constexpr std::int64_t kLargestTablePower = 4608;

Extended apply(const Extended& value, const Extended& power, bool multiply)
{
    return multiply ? value * power : value / power;
}

} // namespace

Extended ScaleByPowerOfTen(Extended value, std::int32_t p)
{
    if (p == 0)
        return value;
    if (p <= -5120)
        return Extended();
    const bool multiply = p > 0;
    std::int64_t n = multiply ? p : -static_cast<std::int64_t>(p);
    // Beyond the table (the conversions never ask for it): a few of the largest steps
    // take any value to zero or infinity.
    while (n >= 5120) {
        value = apply(value, kFiveTwelves[9], multiply);
        n -= kLargestTablePower;
        if (value.isZero() || !value.isFinite())
            return value;
    }
    value = apply(value, kUnits[n % 32], multiply);
    if (const std::int64_t m = (n / 32) % 16; m != 0)
        value = apply(value, kThirtyTwos[m], multiply);
    if (const std::int64_t l = n / 512; l != 0)
        value = apply(value, kFiveTwelves[l], multiply);
    return value;
}
