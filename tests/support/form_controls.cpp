/*
 * Lists shown and expected results in one order, edt3 to edt5, so that tests compare them whole.
 */
#include "tests/support/form_controls.h"

#include <QTest>

QStringList shownResults(const QWidget& form)
{
    return {edit(form, "edt3")->text(), edit(form, "edt4")->text(), edit(form, "edt5")->text()};
}

QStringList resultsOf(const PaymentExample& payment)
{
    return {payment.perSquareMetre, payment.forTheFlat, payment.total};
}

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    // Activation arrives through the event loop, hence the wait; false if it times out.
    return QTest::qWaitForWindowActive(&window);
}
