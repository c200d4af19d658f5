// The calculation behind "Рассчитать": consumption per square metre, for the flat, in rubles.
#pragma once

#include "logic/calculator_window.h"
#include "logic/extended.h"

// The building's floor area in m², as the extended value nearest 7129.2, 1.8e-16 above it
// (the double nearest it lies 1.8e-13 lower and changes some last digits).
inline constexpr Extended buildingArea = Extended::normal(false, 12, 0xDEC999999999999A);

// The results of the last calculation, each rounded to double when stored.
struct StoredResults {
    double gcalPerMetre = 0;
    double gcalPerFlat = 0;
    double totalRub = 0;
};

// Reads edt1 (GCal for the building), edt2 (the flat's area) and cbb2 (the tariff) and
// writes edt3, edt4 and edt5 step by step:
//   gcalPerMetre = dbl(consumption / buildingArea)
//   gcalPerFlat  = dbl(area × gcalPerMetre)
//   totalRub     = dbl(tariff × gcalPerFlat)
// each operation in extended precision, each stored result a double used by the next step.
// An empty edt1 or edt2 is refused with a notice and changes nothing. A text that does not
// convert throws EConvertError, a result beyond the double range throws EOverflow; the
// fields written before that keep their new texts.
//   "208,14", "54,9", "2238" -> "0,0291954216461875", "1,60282864837569", "3587,1305150648"
void calculatePayment(CalculatorWindow& window, StoredResults& results);
