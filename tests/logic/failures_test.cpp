// The full stop the error box adds to a failure's message.
#include "logic/failures.h"

#include <gtest/gtest.h>

namespace {

struct Shown {
    const char* message;
    const char* text;
};

// The code of the last character decides: nothing is added up to the stop's own 0x2E, and a stop
// is added above it. So "dash-" (0x2D) stays as it is, while "slash/" (0x2F) gets one, as do ':'
// and '?'. An empty message stays empty.
const Shown kShown[] = {
    {"Floating point overflow", "Floating point overflow."},
    {"'1,2,3' is not a valid floating point value", "'1,2,3' is not a valid floating point value."},
    {"", ""},
    {"ends with a stop.", "ends with a stop."},
    {"Повторить!", "Повторить!"},
    {"(note)", "(note)"},
    {"quoted '", "quoted '"},
    {"comma,", "comma,"},
    {"dash-", "dash-"},
    {"blank ", "blank "},
    {"digit 7", "digit 7."},
    {"slash/", "slash/."},
    {"colon:", "colon:."},
    {"question?", "question?."},
    {"кириллица", "кириллица."},
    {"emoji 😀", "emoji 😀."},
};

TEST(ErrorBoxText, AddsAFullStopAfterCharactersAboveTheStop)
{
    for (const Shown& row : kShown) {
        SCOPED_TRACE(row.message);
        EXPECT_EQ(errorBoxText(row.message), row.text);
    }
}

} // namespace
