// The months whose building consumption is built in, and picking one by its number.
#pragma once

#include "logic/calculator_window.h"

#include <array>
#include <cstdint>
#include <string_view>

struct Month {
    std::int32_t number;
    std::string_view consumption; // GCal for the building, written into edt1 as it stands
    std::string_view name;        // the caption of the month label
    LabelColour colour;           // blue for a month with a figure, red for one without
};

inline constexpr std::array<Month, 5> monthTable = {{
    {1, "208,14", "Январь", LabelColour::blue},
    {2, "178,01", "Февраль", LabelColour::blue},
    {3, "144,89", "Март", LabelColour::blue},
    {4, "0,0", "Апрель", LabelColour::red},
    {5, "0,0", "Май", LabelColour::red},
}};

// The month label's caption whenever no month is recognised.
inline constexpr std::string_view monthPrompt = "Выберите месяц по номеру:";

// Runs on every change of the month selector cbb1: shows the prompt in the window text
// colour, empties edt1 to edt5 in this order, reads cbb1 with ParseInteger and, for a
// number of monthTable, writes its consumption into edt1 and then names the month in its
// colour. The selector's text is only read, so running twice on one text changes nothing.
//   "1", "+1", "$1", " 01" -> edt1 "208,14", label "Январь" in blue, edt2 to edt5 empty
//   "4"                    -> edt1 "0,0", label "Апрель" in red
//   "0", "6", "-1", "25"   -> edt1 to edt5 empty, the prompt
//   "a" -> edt1 to edt5 empty, the prompt, then EConvertError "'a' is not a valid integer value"
//   ""  -> the same with "'' is not a valid integer value"
void selectMonth(CalculatorWindow& window);
