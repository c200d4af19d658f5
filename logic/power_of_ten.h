// Scaling an extended value by a power of ten, shared by both decimal conversions.
#pragma once

#include "logic/extended.h"

#include <cstdint>

// value × 10^p in extended precision, for p up to 5119; a larger p ends the program, as no
// conversion asks for one. Up to three table powers are applied in turn, each the
// extended value nearest to the power and each step rounded to extended:
// 10^(n mod 32), then 10^(32 × ((n div 32) mod 16)), then 10^(512 × (n div 512)),
// with n = |p|, multiplying for p > 0 and dividing for p < 0. A p of -5120 or below
// gives zero.
//   (7, 0)      -> 7
//   (1, 3)      -> 1000
//   (5, -1)     -> 0.5 (rounded to extended)
//   (1, 5000)   -> +infinity
//   (x, -5120)  -> 0, for any x
Extended ScaleByPowerOfTen(Extended value, std::int32_t p);
