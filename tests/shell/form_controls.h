// Finding the main window's controls by their names, as the tests address them, and pasting
// through a field's Paste; bringing the window up as the user meets it.
#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <memory>

template <typename T = QWidget> T* control(const QWidget& form, const char* name)
{
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline QLineEdit* edit(const QWidget& form, const char* name)
{
    return control<QLineEdit>(form, name);
}

// The Paste action of a field's context menu, or null when the menu has none. It is found by
// its shortcut, which reads the same in every language.
inline QAction* pasteAction(const QMenu& menu)
{
    const QString shortcut =
        '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu.actions())
        if (action->text().endsWith(shortcut))
            return action;
    return nullptr;
}

// Pastes the clipboard into a field through Paste of its context menu, as the user does,
// over the field's selection; false when the menu offers no Paste.
inline bool pasteFromMenu(QLineEdit& field)
{
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QAction* paste = pasteAction(*menu);
    if (!paste)
        return false;
    paste->trigger();
    return true;
}

// Shows the window and makes it the active one, as the start-up does; whether it became so.
[[nodiscard]] inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
