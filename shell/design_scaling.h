// Fitting the window's design to the Tahoma found, where its lines come out at another
// height than in the design.
#pragma once

class QWidget;

// The design's unit of measure: Tahoma at 11 px, the size its layout was made in (8 points
// at 96 dpi), has lines 13 px high in the design. The controls' own fonts are larger.
inline constexpr int kDesignTextHeight = 13;

// The line height of Tahoma at 11 px as the Tahoma found has it, measured as the labels
// measure their lines.
int windowFontTextHeight();

// Scales the form's client size, every control's position and size and every control's font
// by textHeight / 13: with 26, an 839 x 590 window becomes 1678 x 1180 and a 27 px font 54 px.
void scaleDesign(QWidget& form, int textHeight);
