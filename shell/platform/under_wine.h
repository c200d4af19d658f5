// Whether the program runs under Wine rather than on Windows itself: where Wine answers
// differently from Windows (a stale locale answer, its own fonts, frames drawn by an X window
// manager).
#pragma once

// False everywhere but under Wine.
bool runsUnderWine();
