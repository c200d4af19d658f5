// The window on a Wayland compositor with no X display, on Qt's own Wayland platform: it
// shows, calculates, and its notice and error box come up and close. Run by the Wayland
// end-to-end check inside weston; elsewhere it is skipped.
#include "shell/main_window.h"
#include "window_test.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

class WaylandSessionTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void calculates();
    void refusesWithANotice();
    void showsTheErrorBox();
};

void WaylandSessionTest::initTestCase()
{
    if (QGuiApplication::platformName() != "wayland")
        QSKIP("runs inside a Wayland compositor (tests/e2e/wayland_e2e.sh)");
    prepare();
}

void WaylandSessionTest::calculates()
{
    QTest::keyClicks(edit(*m_form, "edt1"), kJanuaryPayment.consumption);
    QTest::keyClicks(edit(*m_form, "edt2"), kJanuaryPayment.area);
    auto* tariff = control<QComboBox>(*m_form, "cbb2");
    QTest::keyClick(tariff, Qt::Key_Down); // the first tariff, 2238
    QTest::mouseClick(control<QPushButton>(*m_form, "btn1"), Qt::LeftButton);
    QCOMPARE(shownResults(*m_form), resultsOf(kJanuaryPayment));
}

void WaylandSessionTest::refusesWithANotice()
{
    ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    QTest::keyClick(edit(*m_form, "edt1"), Qt::Key_Return);
    QVERIFY(answerer.seen());
    QCOMPARE(answerer.seen()->objectName, QString("notice"));
    QCOMPARE(answerer.seen()->text, QString("значение ячейки не должно быть пустым!"));
    QTRY_VERIFY(!QApplication::activeModalWidget()); // closed by Enter
}

void WaylandSessionTest::showsTheErrorBox()
{
    ModalDialogAnswerer answerer(ModalDialogAnswerer::clickOk());
    QTest::keyClicks(control(*m_form, "cbb1"), "a");
    QVERIFY(answerer.seen());
    QCOMPARE(answerer.seen()->objectName, QString("error"));
    QCOMPARE(answerer.seen()->text, QString("'a' is not a valid integer value."));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(edit(*m_form, "edt1")->text(), QString());
}

QTEST_MAIN(WaylandSessionTest)
#include "wayland_session_test.moc"
