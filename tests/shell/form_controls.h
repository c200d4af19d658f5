// Finding the main window's controls by their names, as the tests address them.
#pragma once

#include <QLineEdit>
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
