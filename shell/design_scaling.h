// Fitting the window's design to a screen where its font comes out at another height.
#pragma once

class QWidget;

// The design was made where the window font, Tahoma at 11 px, is 13 px high.
inline constexpr int kDesignTextHeight = 13;

// The height of the window font on this screen, measured as the labels measure their lines.
int windowFontTextHeight();

// Scales the form's client size, every control's position and size and every control's font
// by textHeight / 13: with 26, an 839 x 590 window becomes 1678 x 1180 and a 27 px font 54 px.
void scaleDesign(QWidget& form, int textHeight);
