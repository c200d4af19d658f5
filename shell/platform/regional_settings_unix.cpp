/*
 * Empty, so that callers can make the call without a platform check.
 */
#include "shell/platform/regional_settings.h"

void followRegionalSettings(QApplication&) {}
