// A push button as the keyboard meets it: Enter without Shift, Ctrl or Alt clicks it when it
// has the focus; the arrow keys move the focus along the tab order, as on any Qt button. It is
// drawn over its whole rectangle: the "Windows" style's bevel up to its edges, or, while it has
// the focus, the default button's frame along them and the bevel inside.
#pragma once

#include <QPushButton>

class ActionButton : public QPushButton {
    Q_OBJECT

public:
    // The button takes the default-button look while it has the focus.
    explicit ActionButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
