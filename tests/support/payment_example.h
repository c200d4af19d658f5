// The payment the suites and the benchmarks reckon as the user's typical one: January's
// 208,14 GCal over a flat of 54,9 m² at the tariff 2238, and the three results it shows.
#pragma once

struct PaymentExample {
    const char* consumption;    // edt1
    const char* area;           // edt2
    const char* tariff;         // cbb2
    const char* perSquareMetre; // edt3
    const char* forTheFlat;     // edt4
    const char* total;          // edt5
};

inline constexpr PaymentExample kJanuaryPayment = {
    "208,14", "54,9", "2238", "0,0291954216461875", "1,60282864837569", "3587,1305150648"};
