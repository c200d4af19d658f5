/*
 * Creates no mark; the empty body lets shared code call it unconditionally.
 */
#include "shell/platform/running_mark.h"

void markRunning() {}
