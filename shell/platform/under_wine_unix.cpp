/*
 * A constant answer, since Wine runs Windows programs, not Unix ones.
 */
#include "shell/platform/under_wine.h"

bool runsUnderWine()
{
    return false;
}
