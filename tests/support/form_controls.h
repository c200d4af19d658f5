// The main window's controls found by their names, as the tests address them; its results as
// the user reads them; the window brought up as the user meets it.
#pragma once

#include "tests/support/payment_example.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

template <typename T = QWidget> T* control(const QWidget& form, const QString& name)
{
    T* found = form.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline QLineEdit* edit(const QWidget& form, const QString& name)
{
    return control<QLineEdit>(form, name);
}

// What the result fields show: per square metre, for the flat and the total, edt3 to edt5.
QStringList shownResults(const QWidget& form);

// The results a payment shows, as shownResults gives them.
QStringList resultsOf(const PaymentExample& payment);

// Shows the window and makes it the active one, as the start-up does; whether it became so.
[[nodiscard]] bool showActive(QWidget& window);
