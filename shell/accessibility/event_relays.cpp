#include "shell/accessibility/event_relays.h"

#include "ui_main_window.h"

#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <utility>

namespace {

// A field selects its text as the focus comes in by Tab, and Qt tells of the selection before
// it tells of the focus: a screen reader reads the selection out as news, and then the field
// with its text once more. Told again after the focus, the selection is nothing new to the
// screen reader, which has read the field as it is by then; and Orca passes over the first
// telling, as it reads only the latest of such events of an object that it has received.
class SelectionRetelling : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            QMetaObject::invokeMethod(
                this, [watched] { tellSelection(*watched); }, Qt::QueuedConnection);
        return false;
    }

private:
    static void tellSelection(QObject& control)
    {
        if (!QAccessible::isActive())
            return;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
        QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
        if (!text)
            return;
        int start = -1;
        int end = -1;
        if (text->selectionCount() > 0)
            text->selection(0, &start, &end);
        QAccessibleTextSelectionEvent selection(&control, start, end);
        QAccessible::updateAccessibility(&selection);
    }
};

// Passes on the changes of a selector's field as the selector's own: its text, caret and
// selection.
class SelectorTextEvents : public QObject {
public:
    explicit SelectorTextEvents(QComboBox& selector)
        : QObject(&selector), m_selector(selector), m_text(selector.lineEdit()->text())
    {
        QLineEdit* field = selector.lineEdit();
        connect(field, &QLineEdit::textChanged, this, &SelectorTextEvents::textChanged);
        connect(field, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
            if (!QAccessible::isActive())
                return;
            QAccessibleTextCursorEvent event(&m_selector, position);
            QAccessible::updateAccessibility(&event);
        });
        connect(field, &QLineEdit::selectionChanged, this, [this, field] {
            if (!QAccessible::isActive())
                return;
            QAccessibleTextSelectionEvent event(&m_selector, field->selectionStart(),
                                                field->selectionEnd());
            QAccessible::updateAccessibility(&event);
        });
    }

private:
    // What changed between the text before and now: what lies between their common start
    // and their common end. The text before is kept while no one listens too (a copy of
    // Qt's shared string, not of its characters), so that a screen reader that comes later
    // is told the right change.
    void textChanged(const QString& text)
    {
        const QString before = std::exchange(m_text, text);
        if (!QAccessible::isActive())
            return;
        qsizetype start = 0;
        while (start < before.size() && start < text.size() && before[start] == text[start])
            ++start;
        qsizetype end = 0;
        while (end < before.size() - start && end < text.size() - start &&
               before[before.size() - 1 - end] == text[text.size() - 1 - end])
            ++end;
        const QString removed = before.mid(start, before.size() - start - end);
        const QString inserted = text.mid(start, text.size() - start - end);
        const int position = static_cast<int>(start);
        if (removed.isEmpty()) {
            QAccessibleTextInsertEvent event(&m_selector, position, inserted);
            QAccessible::updateAccessibility(&event);
        } else if (inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(&m_selector, position, removed);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(&m_selector, position, removed, inserted);
            QAccessible::updateAccessibility(&event);
        }
    }

    QComboBox& m_selector;
    QString m_text;
};

void retellSelectionAfterFocus(QWidget& control)
{
    control.installEventFilter(new SelectionRetelling(&control)); // owned by the control
}

} // namespace

void relayControlNews(Ui::TForm1& form)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.edt1, form.edt2, form.edt3, form.edt4, form.edt5, form.cbb1, form.cbb2})
        retellSelectionAfterFocus(*control);
    for (QComboBox* selector : {form.cbb1, form.cbb2})
        new SelectorTextEvents(*selector); // owned by the selector
}
