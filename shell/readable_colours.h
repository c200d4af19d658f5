// Whether the desktop's colours keep the window's texts readable on its fixed sky blue.
#pragma once

class QColor;
class QPalette;

// WCAG's least contrast for body text (level AA).
inline constexpr double kReadableContrast = 4.5;

// WCAG 2's contrast ratio of two colours, from 1 to 21: black on white -> 21,
// (240, 240, 240) on (166, 202, 240) -> 1.49, black on (166, 202, 240) -> 12.3.
double contrastRatio(const QColor& a, const QColor& b);

// True when the desktop's colours for each kind of control read at 4.5 : 1 or more, in the
// active and the inactive window alike: the labels' window text on the background, the
// fields' text on the fields, the buttons' text on the buttons. A dark scheme's light window
// text on the sky blue -> false; a light scheme's dark text -> true.
bool readsWellOn(const QPalette& labels, const QPalette& fields, const QPalette& buttons,
                 const QColor& background);
