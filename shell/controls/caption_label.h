// A one-line label that takes the size of its caption, keeping its top-left corner.
#pragma once

#include <QLabel>

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    // Sets the caption and fits the label to it.
    void setCaption(const QString& caption);
    // Width: the caption's advance; height: the font's line height by its Windows ascent
    // and descent, with the text's baseline where that line puts it.
    void fitToCaption();

protected:
    void changeEvent(QEvent* event) override;
};
