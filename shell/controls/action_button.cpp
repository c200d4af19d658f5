#include "shell/controls/action_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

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
        if (event->modifiers() & kBlocking)
            event->ignore();
        else
            click();
        return;
    default: // the arrow keys too: Qt's buttons move the focus along the tab order with them
        QPushButton::keyPressEvent(event);
    }
}

void ActionButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Qt keeps a pixel free on every side of a button that may become the default one, and
    // draws the default frame a pixel short of the right and bottom edges.
    option.features &= ~QStyleOptionButton::AutoDefaultButton;
    if (option.features & QStyleOptionButton::DefaultButton) {
        const QColor frame = option.palette.shadow().color();
        const QRect edges = rect();
        painter.fillRect(edges.left(), edges.top(), edges.width(), 1, frame);
        painter.fillRect(edges.left(), edges.bottom(), edges.width(), 1, frame);
        painter.fillRect(edges.left(), edges.top(), 1, edges.height(), frame);
        painter.fillRect(edges.right(), edges.top(), 1, edges.height(), frame);
        option.rect = edges.adjusted(1, 1, -1, -1); // the bevel covers Qt's own frame
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}
