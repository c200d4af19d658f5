#include "shell/design_scaling.h"

#include "shell/controls/caption_label.h"
#include "shell/controls/line_metrics.h"

#include <QFont>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

int scaled(int length, double factor)
{
    return static_cast<int>(std::lround(length * factor));
}

} // namespace

int windowFontTextHeight()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return windowsLineMetrics(font).height();
}

DesignLayout::DesignLayout(const QWidget& form) : m_size(form.size())
{
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        m_controls.push_back({control, control->geometry(), control->font().pixelSize()});
}

void DesignLayout::layOut(QWidget& form, double factor) const
{
    form.setFixedSize(scaled(m_size.width(), factor), scaled(m_size.height(), factor));
    for (const Control& control : m_controls) {
        const QRect& place = control.place;
        control.widget->setGeometry(scaled(place.x(), factor), scaled(place.y(), factor),
                                    scaled(place.width(), factor), scaled(place.height(), factor));
        if (control.fontPixelSize > 0) {
            QFont font = control.widget->font();
            font.setPixelSize(std::max(1, scaled(control.fontPixelSize, factor)));
            control.widget->setFont(font);
        }
        // A caption may be another than the design's; and a font that comes out at the size
        // it had tells the label of no change.
        if (auto* label = qobject_cast<CaptionLabel*>(control.widget))
            label->fitToCaption();
    }
}

QSize designOnScreen(const QSize& designSize, double factor, double ratio)
{
    return {scaled(scaled(designSize.width(), factor), ratio),
            scaled(scaled(designSize.height(), factor), ratio)};
}

double fittingDesignFactor(const QSize& designSize, int textHeight, double ratio, const QSize& room)
{
    const double ownFactor = static_cast<double>(textHeight) / kDesignTextHeight;
    const auto fits = [&](double factor) {
        const QSize client = designOnScreen(designSize, factor, ratio);
        return client.width() <= room.width() && client.height() <= room.height();
    };
    if (fits(ownFactor))
        return ownFactor;
    // The design's line at the screen's own scale, in screen pixels (16.25 at 120 dpi); each
    // step below it is a whole pixel, down to the design's own 13.
    const double ownLine = ratio * textHeight;
    const auto factorAt = [ratio](int line) { return line / (ratio * kDesignTextHeight); };
    int line = static_cast<int>(std::ceil(ownLine)) - 1;
    for (; line > kDesignTextHeight; --line)
        if (fits(factorAt(line)))
            break;
    return line >= kDesignTextHeight ? factorAt(line) : ownFactor;
}
