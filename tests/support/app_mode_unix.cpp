/*
 * Returns false whatever is asked, so no mode is ever switched.
 */
#include "tests/support/app_mode.h"

bool setWindowsDarkAppMode(bool)
{
    return false;
}
