/*
 * On this platform, following the regional settings does nothing at all.
 */
#include "shell/regional_settings.h"

void followRegionalSettings(QApplication&) {}
