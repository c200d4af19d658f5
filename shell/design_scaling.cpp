/*
 * Measures the line height Tahoma really has here and stretches the form by its ratio to the
 * design's 13 px.
 */
#include "shell/design_scaling.h"

#include "shell/controls/line_metrics.h"

#include <QFont>
#include <QWidget>

#include <cmath>

int windowFontTextHeight()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return windowsLineMetrics(font).height();
}

void scaleDesign(QWidget& form, int textHeight)
{
    // Dividing as double keeps the fraction: a textHeight of 16 gives about 1.23, so a width of
    // 839 becomes 1033.
    const double factor = static_cast<double>(textHeight) / kDesignTextHeight;
    const auto scaled = [factor](int length) {
        return static_cast<int>(std::lround(length * factor));
    };
    form.setFixedSize(scaled(form.width()), scaled(form.height()));
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = control->geometry();
        control->setGeometry(scaled(place.x()), scaled(place.y()), scaled(place.width()),
                             scaled(place.height()));
        QFont font = control->font();
        // A font sized in points reports -1 here and keeps its size.
        if (font.pixelSize() > 0) {
            font.setPixelSize(scaled(font.pixelSize()));
            control->setFont(font); // a label then fits itself to its caption again
        }
    }
}
