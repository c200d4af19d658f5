/*
 * Scales by splitting the decimal exponent into three parts, one for each table, and applying the
 * table entries one after another. The tables hold only powers from 10^0 up; a negative exponent
 * divides by the same entries. The limits tested at the start keep the table indexes in range.
 */
#include "logic/power_of_ten.h"

#include <cstdlib>

namespace {

// The extended value significand × 2^(exponent - 63), prepared as a divisor.
constexpr ExtendedDivisor power(std::int32_t exponent, std::uint64_t significand)
{
    // The significand has its top bit set, so it counts as a number from 1 up to 2:
    // 0xA000000000000000 is 1.25, and with exponent 3 that gives 1.25 × 8 = 10.
    return Extended::normal(false, exponent, significand);
}

// The extended values nearest to the powers of ten; the first 28 are exact.
constexpr ExtendedDivisor kUnits[32] = {
    power(0, 0x8000000000000000),   // 10^0
    power(3, 0xA000000000000000),   // 10^1
    power(6, 0xC800000000000000),   // 10^2
    power(9, 0xFA00000000000000),   // 10^3
    power(13, 0x9C40000000000000),  // 10^4
    power(16, 0xC350000000000000),  // 10^5
    power(19, 0xF424000000000000),  // 10^6
    power(23, 0x9896800000000000),  // 10^7
    power(26, 0xBEBC200000000000),  // 10^8
    power(29, 0xEE6B280000000000),  // 10^9
    power(33, 0x9502F90000000000),  // 10^10
    power(36, 0xBA43B74000000000),  // 10^11
    power(39, 0xE8D4A51000000000),  // 10^12
    power(43, 0x9184E72A00000000),  // 10^13
    power(46, 0xB5E620F480000000),  // 10^14
    power(49, 0xE35FA931A0000000),  // 10^15
    power(53, 0x8E1BC9BF04000000),  // 10^16
    power(56, 0xB1A2BC2EC5000000),  // 10^17
    power(59, 0xDE0B6B3A76400000),  // 10^18
    power(63, 0x8AC7230489E80000),  // 10^19
    power(66, 0xAD78EBC5AC620000),  // 10^20
    power(69, 0xD8D726B7177A8000),  // 10^21
    power(73, 0x878678326EAC9000),  // 10^22
    power(76, 0xA968163F0A57B400),  // 10^23
    power(79, 0xD3C21BCECCEDA100),  // 10^24
    power(83, 0x84595161401484A0),  // 10^25
    power(86, 0xA56FA5B99019A5C8),  // 10^26
    power(89, 0xCECB8F27F4200F3A),  // 10^27
    power(93, 0x813F3978F8940984),  // 10^28
    power(96, 0xA18F07D736B90BE5),  // 10^29
    power(99, 0xC9F2C9CD04674EDF),  // 10^30
    power(102, 0xFC6F7C4045812296), // 10^31
};
// Entry m is 10^(32 × m); with the 32 units below it, this covers every exponent up to 511.
constexpr ExtendedDivisor kThirtyTwos[16] = {
    power(0, 0x8000000000000000),    // 10^0
    power(106, 0x9DC5ADA82B70B59E),  // 10^32
    power(212, 0xC2781F49FFCFA6D5),  // 10^64
    power(318, 0xEFB3AB16C59B14A3),  // 10^96
    power(425, 0x93BA47C980E98CE0),  // 10^128
    power(531, 0xB616A12B7FE617AA),  // 10^160
    power(637, 0xE070F78D3927556B),  // 10^192
    power(744, 0x8A5296FFE33CC930),  // 10^224
    power(850, 0xAA7EEBFB9DF9DE8E),  // 10^256
    power(956, 0xD226FC195C6A2F8C),  // 10^288
    power(1063, 0x81842F29F2CCE376), // 10^320
    power(1169, 0x9FA42700DB900AD2), // 10^352
    power(1275, 0xC4C5E310AEF8AA17), // 10^384
    power(1381, 0xF28A9C07E9B09C59), // 10^416
    power(1488, 0x957A4AE1EBF7F3D4), // 10^448
    power(1594, 0xB83ED8DC0795A262), // 10^480
};
// Entry l is 10^(512 × l). Ten entries are enough because 5119 div 512 is 9.
constexpr ExtendedDivisor kFiveTwelves[10] = {
    power(0, 0x8000000000000000),     // 10^0
    power(1700, 0xE319A0AEA60E91C7),  // 10^512
    power(3401, 0xC976758681750C17),  // 10^1024
    power(5102, 0xB2B8353B3993A7E4),  // 10^1536
    power(6803, 0x9E8B3B5DC53D5DE5),  // 10^2048
    power(8504, 0x8CA554C020A1F0A6),  // 10^2560
    power(10204, 0xF9895D25D88B5A8B), // 10^3072
    power(11905, 0xDD5DC8A2BF27F3F8), // 10^3584
    power(13606, 0xC46052028A20979B), // 10^4096
    power(15307, 0xAE3511626ED559F0), // 10^4608
};

// Division by 10^n is used instead of multiplication by 10^-n, because negative powers of ten have
// no exact binary form, while the small positive ones do.
Extended apply(const Extended& value, const ExtendedDivisor& power, bool multiply)
{
    return multiply ? value * power.value() : value / power;
}

} // namespace

Extended ScaleByPowerOfTen(Extended value, std::int32_t p)
{
    if (p == 0)
        return value;
    // This test also has to precede the negation below: it leaves p above -5120, so -p cannot
    // overflow.
    if (p <= -5120)
        return Extended();
    // No table power goes further; the conversions never ask for more than 10^4999.
    if (p >= 5120) [[unlikely]]
        std::abort();
    const bool multiply = p > 0;
    const std::int32_t n = multiply ? p : -p;
    if (n < 32) // the usual case: one step
        return apply(value, kUnits[n], multiply);
    // For n = 4899 the parts are 3, 9 and 9: 3 + 9 × 32 + 9 × 512 = 4899. Each step rounds, so
    // applying the tables in another order could change the last bits of a result.
    value = apply(value, kUnits[n % 32], multiply);
    // A part of zero stands for a factor of 1 and is skipped; n = 512 gives m = 0 and goes
    // straight on to the last table.
    if (const std::int32_t m = (n / 32) % 16; m != 0)
        value = apply(value, kThirtyTwos[m], multiply);
    if (const std::int32_t l = n / 512; l != 0)
        value = apply(value, kFiveTwelves[l], multiply);
    return value;
}
