#include "shell/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

// The text of a one-line field as a screen reader reads and moves through it: for a field,
// and for a selector, whose field is its own text. The fields take text only from the
// keyboard, through their key rules, so no editing interface is offered.
class LineEditText : public QAccessibleTextInterface {
public:
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    // An offset of -2 stands for the caret's.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset,
                                                      endOffset);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    // On the screen. The caret's rectangle is the one place in the text Qt tells; a
    // character lies as far from it as the advances of the text between them (the window's
    // fonts take no kerning).
    QRect characterRect(int offset) const override
    {
        const QLineEdit* edit = field();
        const QString text = edit->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(edit->font());
        const int x = caret.x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(edit->cursorPosition()));
        const QRect character(x, caret.y(), metrics.horizontalAdvance(text.mid(offset, 1)),
                              caret.height());
        return {edit->mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The field scrolls to show its caret: to the end, then back to the start.
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }
    // The text has no attributes: one run over all of it. Qt's own line edit answers with an
    // empty run at the offset asked, and Orca reads such a text only to its last character.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    virtual QLineEdit* field() const = 0;

private:
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// An entry or result field: its label (the buddy's caption), its role and its text.
class FieldAccessible : public QAccessibleWidget, public LineEditText {
public:
    explicit FieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    using LineEditText::text;
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

protected:
    QLineEdit* field() const override { return static_cast<QLineEdit*>(widget()); }
};

// The caption of the label that the control's "describedBy" property names, in its window.
QString describingCaption(const QWidget& control)
{
    const QString name = control.property("describedBy").toString();
    if (name.isEmpty())
        return {};
    const QLabel* label = control.window()->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

// A selector: its accessible name says what it selects, its text is its value, and its list is
// its one child. Its field is no object of its own (SelectorFieldAccessible).
class SelectorAccessible : public QAccessibleWidget, public LineEditText {
public:
    explicit SelectorAccessible(QComboBox* selector)
        : QAccessibleWidget(selector, QAccessible::ComboBox)
    {
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(selector()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == selector()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    using LineEditText::text;
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return field() ? field()->text() : QString();
        const QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Description && text.isEmpty())
            return describingCaption(*selector());
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = selector()->view()->isVisible();
        state.editable = true;
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && field())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (selector()->view()->isVisible())
            selector()->hidePopup();
        else
            selector()->showPopup();
    }

protected:
    QLineEdit* field() const override { return selector()->lineEdit(); }

private:
    QComboBox* selector() const { return static_cast<QComboBox*>(widget()); }
};

// The field inside a selector is the selector's own text to a screen reader, not an object of
// its own: no interface stands for it, so the events Qt raises for it are not passed on
// (passOnSelectorText passes them on as the selector's).
class SelectorFieldAccessible : public QAccessibleWidget {
public:
    explicit SelectorFieldAccessible(QWidget* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }
    bool isValid() const override { return false; }
};

// A notification, read out when shown, that names what it tells.
class AnnouncementAccessible : public QAccessibleObject {
public:
    explicit AnnouncementAccessible(Announcement* announcement) : QAccessibleObject(announcement) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<Announcement*>(object())->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    if (className == QLatin1String("Announcement"))
        return new AnnouncementAccessible(static_cast<Announcement*>(object));
    if (className == QLatin1String("SelectorComboBox"))
        return new SelectorAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String("QLineEdit")) {
        auto* field = static_cast<QLineEdit*>(object);
        if (qobject_cast<QComboBox*>(field->parentWidget()))
            return new SelectorFieldAccessible(field);
        return new FieldAccessible(field);
    }
    return nullptr;
}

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
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                this, [watched] { tellSelection(*watched); }, Qt::QueuedConnection);
        return false;
    }

private:
    static void tellSelection(QObject& control)
    {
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
            QAccessibleTextCursorEvent event(&m_selector, position);
            QAccessible::updateAccessibility(&event);
        });
        connect(field, &QLineEdit::selectionChanged, this, [this, field] {
            QAccessibleTextSelectionEvent event(&m_selector, field->selectionStart(),
                                                field->selectionEnd());
            QAccessible::updateAccessibility(&event);
        });
    }

private:
    // What changed between the text before and now: what lies between their common start
    // and their common end.
    void textChanged(const QString& text)
    {
        const QString before = std::exchange(m_text, text);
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

} // namespace

void installAccessibleControls()
{
    QAccessible::installFactory(accessibleControl); // a second call adds nothing
}

void retellSelectionAfterFocus(QWidget& control)
{
    control.installEventFilter(new SelectionRetelling(&control)); // owned by the control
}

void passOnSelectorText(QComboBox& selector)
{
    new SelectorTextEvents(selector); // owned by the selector
}

void Announcement::announce(const QString& text)
{
    m_text = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
