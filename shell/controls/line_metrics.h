// The height of a line of text by the font's own Windows metrics, as the design lays out.
#pragma once

class QFont;

struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};

// The font's Windows ascent and descent (OS/2 usWinAscent, usWinDescent), each rounded to
// whole pixels: Tahoma at 27 px gives 27 + 6 = 33, at 11 px 11 + 2 = 13. Fonts that flag
// their typographic metrics make Qt's own line shorter (27 at 27 px), which would move every
// caption. Without an OS/2 table Qt's ascent and descent are used.
LineMetrics windowsLineMetrics(const QFont& font);
