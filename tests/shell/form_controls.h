// Finding the main window's controls by their names, as the tests address them, and
// bringing the window up as the user meets it.
#pragma once

#include <QLineEdit>
#include <QTest>
#include <QWidget>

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

// Shows the window and makes it the active one, as the start-up does; whether it became so.
[[nodiscard]] inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
