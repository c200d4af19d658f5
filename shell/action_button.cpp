/*
 * Clicks on a plain Enter and turns the arrow keys into steps along the tab order, leaving other
 * keys to QPushButton.
 */
#include "shell/action_button.h"

#include <QKeyEvent>

ActionButton::ActionButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(true);
}

void ActionButton::keyPressEvent(QKeyEvent* event)
{
    constexpr Qt::KeyboardModifiers kBlocking =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The keypad's own modifier is not in kBlocking, so keypad Enter clicks too.
        if (event->modifiers() & kBlocking)
            event->ignore();
        else
            click();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextChild();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}
