#include "shell/accessibility/accessible_controls.h"

#include "shell/accessibility/announcement.h"
#include "shell/accessibility/line_edit_text.h"
#include "shell/controls/picture_box.h"
#include "shell/controls/selector_combo_box.h"
#include "shell/message_boxes.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace {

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
// its own (event_relays.cpp tells its news as the selector's). Qt raises the field's news
// about the field itself, and no interface can stop that: an invalid one is the way to keep
// them from the bridges, and each bridge takes it its own way (Qt 6.4's sources). A bridge
// finds an event's object through QAccessibleEvent::accessibleInterface(), which is null for
// an invalid interface, and the update handlers are passed over. UI Automation then drops
// every such event. AT-SPI drops the text changes, sends a selection change from its null
// object, which no screen reader takes as any object's, and for a caret move logs the
// warning "Sending TextCaretMoved from object that does not implement text interface" and
// sends nothing: the one trace of this, on standard error, while a screen reader listens.
// A valid interface would be an object in the tree, beside the selector that is already
// told of the same change, and each caret move would be read twice.
class SelectorFieldAccessible : public QAccessibleWidget {
public:
    explicit SelectorFieldAccessible(QWidget* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }
    bool isValid() const override { return false; }
};

// The emblem is a decoration, which screen readers pass over: an invisible object is not
// showing to AT-SPI, and UI Automation's navigation leaves it out.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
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

// Whether className, the name Qt asks about, is that of T: the names are taken from the classes
// themselves, so that a renamed class is still found.
template <typename T> bool isClass(const QString& className)
{
    return className == QLatin1String(T::staticMetaObject.className());
}

QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    if (isClass<Announcement>(className))
        return new AnnouncementAccessible(static_cast<Announcement*>(object));
    if (isClass<SelectorComboBox>(className))
        return new SelectorAccessible(static_cast<QComboBox*>(object));
    if (isClass<QLineEdit>(className)) {
        auto* field = static_cast<QLineEdit*>(object);
        if (qobject_cast<QComboBox*>(field->parentWidget()))
            return new SelectorFieldAccessible(field);
        return new FieldAccessible(field);
    }
    if (isClass<PictureBox>(className))
        return new DecorationAccessible(static_cast<QWidget*>(object));
    // The error box is a QMessageBox of no class of its own.
    if (isClass<NoticeDialog>(className) || isClass<QMessageBox>(className))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    QAccessible::installFactory(accessibleControl); // a second call adds nothing
}
