// Whether the tests run under Wine rather than on Windows itself: where Wine's own fonts and
// its frames drawn by an X window manager measure other than Windows' do.
#pragma once

bool runsUnderWine();
