// The caret of the focused field: steady in an idle window, blinking while the user works,
// steady and shown again once they leave it alone.
#include "shell/controls/caret_blinking.h"
#include "shell/main_window.h"
#include "timer_event_counter.h"
#include "window_test.h"

#include <QStyleHints>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr auto kTimeout = 1500ms;
// How long the test watches the caret blink, within the timeout.
constexpr auto kWatch = 1200ms;

// Whether the field shows its caret now: a dark column where the caret stands, right of
// the text, where nothing else is drawn. Grabbing lays out the selectors' hidden lists, on
// a timer: count first, then look.
bool caretShown(QLineEdit* field)
{
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QImage image = field->grab().toImage();
    const int x = caret.left() + caret.width() / 2;
    for (int y = caret.top(); y <= caret.bottom(); ++y)
        if (qGray(image.pixel(x, y)) < 128)
            return true;
    return false;
}

} // namespace

class CaretBlinkingTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() {} // the window comes in startBlinking, after the blinking under test
    void cleanup();

    void steadyInAnIdleWindow();
    void blinksWhileTheUserWorksThenStops_data();
    void blinksWhileTheUserWorksThenStops();
    void neverBlinksWhereTheDesktopSaysSo();

private:
    QLineEdit* field() const { return edit(*m_form, "edt1"); }
    void startBlinking();

    int m_desktopFlashTime = 0;
    std::unique_ptr<CaretBlinking> m_blinking;
};

void CaretBlinkingTest::initTestCase()
{
    m_desktopFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QVERIFY(m_desktopFlashTime >= 2); // Qt's own default blinks
}

void CaretBlinkingTest::startBlinking()
{
    m_blinking = std::make_unique<CaretBlinking>(nullptr, kTimeout);
    QVERIFY(openWindow());
    QCOMPARE(QApplication::focusWidget(), field());
}

void CaretBlinkingTest::cleanup()
{
    closeWindow();
    m_blinking.reset();
    QGuiApplication::styleHints()->setCursorFlashTime(m_desktopFlashTime);
}

void CaretBlinkingTest::steadyInAnIdleWindow()
{
    startBlinking();
    QTest::qWait(200); // the first paint and whatever start-up leaves queued
    TimerEventCounter timers;
    QCOMPARE(timers.over(1500ms), 0);
    QVERIFY(caretShown(field()));
}

void CaretBlinkingTest::blinksWhileTheUserWorksThenStops_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a key press") << "key";
    QTest::newRow("a click in the field") << "click";
    QTest::newRow("input-method text") << "input method";
}

void CaretBlinkingTest::blinksWhileTheUserWorksThenStops()
{
    QFETCH(QString, how);
    startBlinking();
    if (how == "key") {
        QTest::keyClick(field(), Qt::Key_5, Qt::NoModifier);
    } else if (how == "click") {
        QTest::mouseClick(field(), Qt::LeftButton);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("5"));
        QApplication::sendEvent(field(), &commit);
    }

    // Blinking: the field's caret is redrawn, and at some moment it is off.
    TimerEventCounter timers;
    bool seenOff = false;
    QElapsedTimer watch;
    watch.start();
    int blinks = 0;
    while (watch.elapsed() < kWatch.count()) {
        blinks += timers.over(50ms, field());
        seenOff = seenOff || !caretShown(field());
    }
    QVERIFY2(blinks >= 2, qPrintable(QString::number(blinks)));
    QVERIFY(seenOff);

    // Left alone past the timeout: steady, shown, and no timed work at all.
    QTest::qWait(int((kTimeout - kWatch).count()) + 300);
    QCOMPARE(timers.over(1500ms), 0);
    QVERIFY(caretShown(field()));
}

void CaretBlinkingTest::neverBlinksWhereTheDesktopSaysSo()
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    startBlinking();
    QTest::keyClick(field(), Qt::Key_5, Qt::NoModifier);
    TimerEventCounter timers;
    QCOMPARE(timers.over(1200ms, field()), 0);
    QVERIFY(caretShown(field()));
}

QTEST_MAIN(CaretBlinkingTest)
#include "caret_blinking_test.moc"
