#include "shell/controls/entry_edit.h"

#include "shell/controls/typed_character.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

EntryEdit::EntryEdit(QWidget* parent) : QLineEdit(parent) {}

void EntryEdit::keyPressEvent(QKeyEvent* event)
{
    const std::optional<int> typed = typedCharacter(*event);
    if (!typed || !m_keyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int key = *typed;
    const QPointer<EntryEdit> self(this);
    m_keyPress(key); // may show a notice or move the focus
    if (!self)
        return;
    if (key == 0) {
        event->accept(); // discarded: shortcuts such as Ctrl+V never run either
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Characters composed by an input method are typed characters as well.
void EntryEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!m_keyPress || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString admitted;
    const QPointer<EntryEdit> self(this);
    for (const char32_t character : event->commitString().toUcs4()) {
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&character, 1));
        int key = typedCharacter(typed).value_or(0);
        m_keyPress(key); // may show a notice or move the focus
        if (!self)
            return;
        if (key != 0)
            admitted += typed.text();
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(admitted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

QMenu* EntryEdit::createContextMenu()
{
    QMenu* menu = createStandardContextMenu();
    // Qt writes an entry's shortcut after a tab in its text.
    for (QAction* action : menu->actions())
        action->setText(action->text().section(QLatin1Char('\t'), 0, 0));
    return menu;
}

void EntryEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
