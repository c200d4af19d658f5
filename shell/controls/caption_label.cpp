#include "shell/controls/caption_label.h"

#include "shell/controls/line_metrics.h"

#include <QEvent>
#include <QFontMetrics>

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CaptionLabel::setCaption(const QString& caption)
{
    setText(caption);
    fitToCaption();
}

void CaptionLabel::fitToCaption()
{
    const QFontMetrics qtMetrics(font());
    const LineMetrics line = windowsLineMetrics(font());
    setContentsMargins(0, qMax(0, line.ascent - qtMetrics.ascent()), 0, 0);
    resize(qtMetrics.horizontalAdvance(text()), qMax(line.height(), qtMetrics.height()));
}

void CaptionLabel::changeEvent(QEvent* event)
{
    // The form's fonts in points stand in only until the design's pixel sizes are applied;
    // measuring an empty label in one would load a font that is never drawn.
    if (event->type() == QEvent::FontChange && (!text().isEmpty() || font().pixelSize() > 0))
        fitToCaption();
    QLabel::changeEvent(event);
}
