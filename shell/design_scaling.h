// Fitting the window's design to the Tahoma found, where its lines come out at another
// height than in the design, and to the screen, where the design at the screen's scale is
// larger than the screen's work area.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// The design's unit of measure: Tahoma at 11 px, the size its layout was made in (8 points
// at 96 dpi), has lines 13 px high in the design. The controls' own fonts are larger.
inline constexpr int kDesignTextHeight = 13;

// The line height of Tahoma at 11 px as the Tahoma found has it, measured as the labels
// measure their lines.
int windowFontTextHeight();

// The form as it was made: its client size and every control's place, size and font size.
// It lays the form out at any factor, always from the design, so that one layout after
// another rounds no length twice.
class DesignLayout {
public:
    DesignLayout() = default; // of no form: it lays out nothing but the form's size
    explicit DesignLayout(const QWidget& form);

    // Scales the form's client size, every control's position and size and every control's
    // font by factor: at 2, an 839 x 590 window becomes 1678 x 1180 and a 27 px font 54 px;
    // at 1, the design comes back. A label takes its caption's size again.
    void layOut(QWidget& form, double factor) const;

private:
    struct Control {
        QWidget* widget;
        QRect place;
        int fontPixelSize; // 0 for a font in points, which stays as it is
    };
    QSize m_size;
    std::vector<Control> m_controls;
};

// The factor, in Qt's pixels, at which a design of designSize (in Qt's pixels at 96 dpi) is
// laid out with the Tahoma found (textHeight, windowFontTextHeight) on a screen of ratio
// screen pixels to Qt's, where the work area holds a client area of room screen pixels in
// the window's frame.
// - Where the design at the screen's scale fits, textHeight / 13: what it always was.
// - Else the largest scale that fits, in steps of one screen pixel of the design's 13-pixel
//   line, 14/13, 15/13, 16/13 ... of the design at 96 dpi, each about 7.7 % apart, and no
//   larger than the screen's own scale.
// - Never below the design at 96 dpi, 13/13, which stands where not even it fits.
// The client area on the screen is designOnScreen(designSize, factor, ratio):
//   839 x 590, 13, ratio 1.25, room 1360 x 702 -> 15 / 16.25 (968 x 681; at 1: 1049 x 738)
//   839 x 590, 13, ratio 1.5,  room 1360 x 698 -> 15 / 19.5  (968 x 681; at 1: 1259 x 885)
//   839 x 590, 13, ratio 1,    room 1360 x 706 -> 1          (839 x 590: it fits)
//   839 x 590, 13, ratio 1.25, room 1000 x 600 -> 13 / 16.25 (839 x 590, the design at 96 dpi)
//   839 x 590, 13, ratio 1,    room 800 x 500  -> 1          (no scale below the design's)
double fittingDesignFactor(const QSize& designSize, int textHeight, double ratio,
                           const QSize& room);

// The client area, in screen pixels, of a design of designSize laid out at factor on a screen
// of ratio: each length rounded to Qt's pixels, then to the screen's, as Qt rounds them.
//   839 x 590 at 15 / 16.25, ratio 1.25 -> 774 x 545 in Qt's pixels -> 968 x 681
QSize designOnScreen(const QSize& designSize, double factor, double ratio);
