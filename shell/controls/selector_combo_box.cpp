#include "shell/controls/selector_combo_box.h"

#include "shell/controls/caret_and_selection.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <utility>

namespace {

// The text a key types into the field, as the line edit itself would insert it: printable
// characters, not held with Ctrl alone or Ctrl+Shift (those are the edit shortcuts).
QString typedText(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    const QString text = event.text();
    for (const char32_t character : text.toUcs4()) {
        if (!QChar::isPrint(character))
            return {};
    }
    return text;
}

// QComboBox wires its line edit to select the item whose text equals the field's when editing
// ends: on editingFinished, which leaving the field and Enter raise, it selects the item and
// raises activated; on returnPressed it does the same unless the insert policy is NoInsert,
// as here. Only a choice from the list or a completion selects an item here, so both
// connections of the line edit to the box are cut; the rest of the box's wiring stays.
// Guarded by leavingTheFieldSelectsNothing and the row "cbb1: Enter on the text of an item
// selects nothing" (tests/shell/selector_combo_box_test.cpp), which fail with the wiring in
// place. A later Qt that wires it otherwise leaves nothing to cut: a warning says so.
void stopSelectingOnEditEnd(QComboBox& box)
{
    const bool leaving =
        QObject::disconnect(box.lineEdit(), &QLineEdit::editingFinished, &box, nullptr);
    const bool enter =
        QObject::disconnect(box.lineEdit(), &QLineEdit::returnPressed, &box, nullptr);
    if (!leaving || !enter)
        qWarning("gekalka: the selector found no selection on %s to stop; Qt's combo box "
                 "may select items the selector does not",
                 !leaving && !enter ? "leaving the field and Enter"
                 : leaving          ? "Enter"
                                    : "leaving the field");
}

bool isBackspace(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Backspace &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

SelectorComboBox::SelectorComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // A wheel turned with the pointer merely resting here would change the month or the
    // tariff behind the user's back, and the month empties the fields: no focus by the wheel.
    setFocusPolicy(Qt::StrongFocus);
    stopSelectingOnEditEnd(*this);

    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (m_ownEdit)
            return;
        if (m_inKeyPress)
            m_editedInKeyPress = true; // told once the key has done all its work
        else
            editedByUser();
    });
    // Keys in the open list reach its view, past the field.
    view()->installEventFilter(this);
    // A choice from the list or with the arrow keys; Qt has set the item's text already.
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_ownEdit)
            Q_EMIT changed();
    });
}

void SelectorComboBox::keyPressEvent(QKeyEvent* event)
{
    if (isBackspace(*event)) {
        event->accept();
        removeBackwards();
        return;
    }
    if (const QString typed = typedText(*event); !typed.isEmpty()) {
        event->accept();
        typeText(typed);
        return;
    }
    // Arrows, Delete, cut, paste and the rest: Qt's own handling.
    const bool outermost = !std::exchange(m_inKeyPress, true);
    QComboBox::keyPressEvent(event);
    if (!outermost)
        return;
    m_inKeyPress = false;
    if (std::exchange(m_editedInKeyPress, false))
        editedByUser();
}

void SelectorComboBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

void SelectorComboBox::showPopup()
{
    QComboBox::showPopup();
    highlightSelectedItem();
}

bool SelectorComboBox::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey =
        event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (watched == view() && isKey && listKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QComboBox::eventFilter(watched, event);
}

bool SelectorComboBox::listKey(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false; // Alt+Up and Alt+Down close the list
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (event->type() != QEvent::KeyPress)
            return false;
        // Qt would only move the highlight and leave the field as it was until Enter.
        keyPressEvent(event);
        highlightSelectedItem();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The list's container, QComboBox's own, chooses the highlighted item on the key's
        // ShortcutOverride, before the key is pressed; its filter on the view comes after this
        // one. Another item highlighted with the mouse is left to it, chosen as a click would;
        // the item the arrows chose already only closes the list. Guarded by the rows
        // "cbb1: 4, click, Down, Enter" and "cbb2: 2, click, Up, Enter" of
        // arrowsInTheOpenListChooseAtOnce (tests/shell/selector_combo_box_test.cpp).
        if (view()->currentIndex().row() != currentIndex())
            return false;
        hidePopup();
        event->accept();
        return true;
    default:
        return false;
    }
}

void SelectorComboBox::highlightSelectedItem()
{
    view()->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
}

void SelectorComboBox::typeText(const QString& typed)
{
    QLineEdit* edit = lineEdit();
    const QString candidate =
        (edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text()) +
        typed;
    for (int index = 0; index < count(); ++index) {
        const QString item = itemText(index);
        if (!item.startsWith(candidate, Qt::CaseInsensitive))
            continue;
        const int previous = currentIndex();
        {
            const QScopedValueRollback<bool> own(m_ownEdit, true);
            setCurrentIndex(index);
            // What was typed keeps its letter case; the completed rest is selected.
            const QString rest = item.mid(candidate.size());
            edit->setText(candidate + rest);
            if (!rest.isEmpty())
                edit->setSelection(candidate.size(), rest.size());
        }
        if (index != previous)
            Q_EMIT changed();
        return;
    }
    {
        const QScopedValueRollback<bool> own(m_ownEdit, true);
        edit->insert(typed);
    }
    editedByUser();
}

void SelectorComboBox::removeBackwards()
{
    {
        const QScopedValueRollback<bool> own(m_ownEdit, true);
        lineEdit()->backspace();
    }
    // Also when there was nothing to remove.
    editedByUser();
}

void SelectorComboBox::editedByUser()
{
    deselectItem();
    Q_EMIT changed();
}

void SelectorComboBox::deselectItem()
{
    if (currentIndex() < 0)
        return;
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const CaretAndSelection kept(*edit);

    const QScopedValueRollback<bool> own(m_ownEdit, true);
    setCurrentIndex(-1); // which empties the field
    edit->setText(text);
    kept.restoreIn(*edit);
}
