/*
 * Answers no without any check of the system.
 */
#include "tests/support/under_wine.h"

bool runsUnderWine()
{
    return false;
}
