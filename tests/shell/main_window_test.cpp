// The main window as the user meets it: its controls, the calculation, notices and errors.
#include "shell/controls/picture_box.h"
#include "shell/handler_guard.h"
#include "shell/main_window.h"
#include "shell/platform/under_wine.h"
#include "timer_event_counter.h"
#include "window_test.h"

#include <QBuffer>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <optional>

namespace {

// Compared twice in startsAsDesigned: with the palette the window was given and with a pixel it
// really painted.
const QColor kSkyBlue(166, 202, 240);

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data only fills the table for the
// slot of the same name, which then runs once per row. Controls are reached through control() and
// edit(), which end the whole run with qFatal when the name or the type does not match, so their
// results are used without a null check.
class MainWindowTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:

    void startsAsDesigned();
    void waitsWithoutTimedWork();
    void leavesTheApplicationFontAsItWas();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void labelsMeasureTheirCaptions_data();
    void labelsMeasureTheirCaptions();
    void controlsAboveLabels();
    void calculatesOnClick();
    void resultFieldsShowTheirStart_data();
    void resultFieldsShowTheirStart();
    void refusalNotice_data();
    void refusalNotice();
    void failureErrorBox_data();
    void failureErrorBox();
    void noticeWrapsAtHalfTheScreen();
    void handlersShowWhatTheyThrow();
    void pictureDecodedOnceAtFirstPaint();
    void pictureDrawnUnscaledAndClipped();
    void separatorFollowsRegionalFormat();

private:
    // The one box the answerer saw: a notice or the error box as the program shows each, with
    // its text; afterwards the window is active again with the focus on «Рассчитать».
    void expectOneBox(const ModalDialogAnswerer& answerer, const QString& objectName,
                      const QString& text);
};

// A QVERIFY or QCOMPARE that fails in here returns from this helper only: the test is marked as
// failed, but its caller goes on with its next line.
void MainWindowTest::expectOneBox(const ModalDialogAnswerer& answerer, const QString& objectName,
                                  const QString& text)
{
    // Has to come first, since the lines below dereference what seen() returns.
    QVERIFY(answerer.seen());
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.seen()->objectName, objectName);
    QCOMPARE(answerer.seen()->title, QString("Гекалка"));
    QCOMPARE(answerer.seen()->text, text);
    QCOMPARE(answerer.seen()->hasIcon, objectName == "error"); // only the error box has one
    QCOMPARE(answerer.seen()->buttons, QStringList{"OK"});
    QVERIFY(answerer.seen()->appModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Activation comes back through the window system after the box has closed, hence the retrying
    // compare. The focus check must follow it, because an inactive application has no focus
    // widget.
    QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
    // Holds because the callers open the box by clicking btn1, which takes the focus. A box opened
    // in another way would leave the focus elsewhere and fail here.
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(*m_form, "btn1"));
}

void MainWindowTest::startsAsDesigned()
{
    QCOMPARE(m_form->windowTitle(), QString("Гекалка"));
    // Size, minimum and maximum are all equal, which is what keeps the user from resizing the
    // window.
    QCOMPARE(m_form->size(), QSize(839, 590));
    QCOMPARE(m_form->minimumSize(), QSize(839, 590));
    QCOMPARE(m_form->maximumSize(), QSize(839, 590));
    // No maximise box and a close box, as the window manager or Windows is told; Windows' own
    // styles, the minimise box of the taskbar entry among them, are seen by the Windows
    // program's check (tests/windows/program_e2e.sh).
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_form->windowFlags() & Qt::WindowCloseButtonHint);
    // Under Wine an X window manager draws the frame, whose borders Qt does not know; the
    // check of the program under Wine finds the frame's corner on the X screen.
    if (!runsUnderWine())
        QCOMPARE(m_form->frameGeometry().topLeft(), QPoint(214, 158));
    QCOMPARE(m_form->palette().color(QPalette::Window), kSkyBlue);
    // The pixel at x = 5 lies left of all the controls listed in the geometry tables (the
    // leftmost, btn2, starts at 24), so it shows bare background.
    QCOMPARE(m_form->grab().toImage().pixelColor(5, 100), kSkyBlue);
    const QIcon icon = m_form->windowIcon();
    // The order counts too: the list compares equal only with the sizes ascending.
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    for (const int size : {16, 32, 48}) { // the very icons the desktop is given
        const QImage installed(QStringLiteral(GEKALKA_RESOURCES_DIR "/icon-%1.png").arg(size));
        // Tells a missing or unreadable file apart from an icon that differs.
        QVERIFY(!installed.isNull());
        // Images of different pixel formats compare unequal even when they look the same, so both
        // sides are converted to one format first.
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    QCOMPARE(QApplication::focusWidget(), edit(*m_form, "edt1"));
    for (const char* name : {"edt1", "edt2", "edt3", "edt4", "edt5"})
        QCOMPARE(edit(*m_form, name)->text(), QString());
    QVERIFY(edit(*m_form, "edt3")->isReadOnly());
    QVERIFY(edit(*m_form, "edt4")->isReadOnly());
    // The total is written to edt5, yet the user may edit it; refusalNotice relies on that when it
    // puts a text of its own there.
    QVERIFY(!edit(*m_form, "edt5")->isReadOnly());

    auto* months = control<QComboBox>(*m_form, "cbb1");
    QCOMPARE(months->currentText(), QString());
    // No month is picked at the start, although the list is already filled.
    QCOMPARE(months->currentIndex(), -1);
    QCOMPARE(months->count(), 5);
    auto* tariff = control<QComboBox>(*m_form, "cbb2");
    QCOMPARE(tariff->currentText(), QString("Тариф (руб/ГКал)"));
    // The prompt is mere edit text and no item of the list. Left in place it is read as the tariff
    // and fails to convert, as a row of failureErrorBox_data shows.
    QCOMPARE(tariff->currentIndex(), -1);
    QCOMPARE(tariff->itemText(0), QString("2238"));
    QCOMPARE(tariff->itemText(1), QString("2136"));
    QCOMPARE(tariff->lineEdit()->palette().color(QPalette::Text), QColor(255, 0, 0));

    auto* prompt = control<QLabel>(*m_form, "lbl12");
    QCOMPARE(prompt->text(), QString("Выберите месяц :"));
    // Compared with the window's own text colour and not with a fixed one, so the check holds
    // under any desktop palette.
    QCOMPARE(prompt->palette().color(QPalette::WindowText),
             m_form->palette().color(QPalette::WindowText));
    QCOMPARE(control<QLabel>(*m_form, "lbl13")->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
    auto* heading = control<QLabel>(*m_form, "lbl6");
    // The compare is exact, down to the two spaces in the middle of the caption.
    QCOMPARE(heading->text(), QString("Программа рассчёта оплаты  за отопление."));
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    QVERIFY(heading->font().bold() && heading->font().italic() && heading->font().underline());
    QCOMPARE(control<QPushButton>(*m_form, "btn1")->text(), QString("Рассчитать"));
    QCOMPARE(control<QPushButton>(*m_form, "btn2")->text(), QString("Выход"));
}

void MainWindowTest::waitsWithoutTimedWork()
{
    QTest::qWait(200); // the first paint and whatever start-up leaves queued
    TimerEventCounter timers;
    // A timer repeating every second, say, would fire at least once within these 1500 ms and fail
    // the test.
    QCOMPARE(timers.over(std::chrono::milliseconds(1500)), 0);
}

// The window's font stands in for the application's while the controls are made; the
// notice, the error box and other windows keep the desktop's.
void MainWindowTest::leavesTheApplicationFontAsItWas()
{
    const QFont saved = QGuiApplication::font();
    // Set up before the font is changed, so that the old font comes back even when the compare
    // below fails and returns early; otherwise the later tests would run under the wrong one.
    const auto restore = qScopeGuard([&] { QGuiApplication::setFont(saved); });
    // A family and size unlike the Tahoma of the window's controls, so that a font left behind by
    // the constructor would show in the compare.
    QFont desktops(QStringLiteral("DejaVu Sans"));
    desktops.setPixelSize(13);
    QGuiApplication::setFont(desktops);
    // Constructing the window is all that is tested, so it is never shown.
    const TForm1 another;
    QCOMPARE(QGuiApplication::font(), desktops);
}

void MainWindowTest::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("fontPixels");
    // A fontPixels of 0 means that the font is not checked, as for the picture, which has no
    // caption.
    QTest::newRow("img1") << "img1" << QRect(640, 40, 193, 193) << 0;
    QTest::newRow("edt1") << "edt1" << QRect(72, 224, 113, 41) << 27;
    QTest::newRow("edt2") << "edt2" << QRect(72, 272, 121, 41) << 27;
    QTest::newRow("edt3") << "edt3" << QRect(72, 320, 297, 41) << 27;
    QTest::newRow("edt4") << "edt4" << QRect(72, 368, 297, 41) << 27;
    QTest::newRow("edt5") << "edt5" << QRect(496, 520, 273, 41) << 27;
    QTest::newRow("btn1") << "btn1" << QRect(72, 440, 169, 33) << 27;
    QTest::newRow("btn2") << "btn2" << QRect(24, 520, 145, 49) << 27;
    QTest::newRow("cbb1") << "cbb1" << QRect(200, 176, 49, 32) << 20;
    QTest::newRow("cbb2") << "cbb2" << QRect(344, 144, 193, 32) << 20;
}

void MainWindowTest::controlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, fontPixels);
    // findChild and not control(): a missing widget fails its own row, and the rest of the table
    // still runs.
    auto* widget = m_form->findChild<QWidget*>(name);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QCOMPARE(widget->geometry(), geometry);
    if (fontPixels) {
        // pixelSize() is -1 for a font sized in points, so this also requires the size to be set
        // in pixels, independent of the screen's resolution.
        QCOMPARE(widget->font().pixelSize(), fontPixels);
        // family() gives the name asked for, not the face found, so this passes on a machine
        // without Tahoma as well.
        QCOMPARE(widget->font().family(), QString("Tahoma"));
    }
}

void MainWindowTest::labelsMeasureTheirCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("lbl1") << "lbl1" << QRect(224, 232, 270, 33) << 27;
    QTest::newRow("lbl2") << "lbl2" << QRect(224, 272, 420, 33) << 27;
    QTest::newRow("lbl3") << "lbl3" << QRect(432, 328, 221, 33) << 27;
    QTest::newRow("lbl4") << "lbl4" << QRect(408, 368, 271, 33) << 27;
    QTest::newRow("lbl5") << "lbl5" << QRect(208, 528, 267, 33) << 27;
    QTest::newRow("lbl6") << "lbl6" << QRect(144, 0, 615, 33) << 27;
    QTest::newRow("lbl12") << "lbl12" << QRect(32, 184, 164, 24) << 20;
    QTest::newRow("lbl13") << "lbl13" << QRect(288, 184, 303, 23) << 19;
}

void MainWindowTest::labelsMeasureTheirCaptions()
{
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    QFETCH(int, fontPixels);
    auto* label = m_form->findChild<QLabel*>(name);
    QVERIFY(label);
    // Position and font size do not depend on the installed fonts, so they are checked before
    // either skip below.
    QCOMPARE(label->pos(), designed.topLeft());
    QCOMPARE(label->font().pixelSize(), fontPixels);
    // QFontInfo describes the font really in use, whereas QFont only repeats the request.
    if (QFontInfo(label->font()).family() != "Tahoma")
        QSKIP("no Tahoma on this machine: the substitute font measures differently");
    if (runsUnderWine())
        QSKIP("Wine's Tahoma is a face of its own, whose whole-pixel advances under GDI run "
              "wider than those of Windows' Tahoma, which the captions were designed in");
    // Four pixels of play either way: lbl1, designed 270 wide, passes from 266 to 274.
    QVERIFY2(qAbs(label->width() - designed.width()) <= 4,
             qPrintable(QString("width %1").arg(label->width())));
    QVERIFY2(qAbs(label->height() - designed.height()) <= 4,
             qPrintable(QString("height %1").arg(label->height())));
}

void MainWindowTest::controlsAboveLabels()
{
    // The long month prompt runs under the month selector, which covers it.
    m_form->setMonthLabel("Выберите месяц по номеру:", LabelColour::windowText);
    auto* prompt = control<QLabel>(*m_form, "lbl12");
    auto* months = control<QComboBox>(*m_form, "cbb1");
    // Makes sure that the two overlap at all, without which the stacking check would prove
    // nothing. The short prompt, 164 wide from x = 32, ends at 195, just left of the selector at
    // 200; only the long one reaches under it.
    QVERIFY(prompt->geometry().right() > months->geometry().left());
    // The longer caption may grow to the right only; the label's corner stays.
    QCOMPARE(prompt->pos(), QPoint(32, 184));
    // The point (205, 190) lies within both the selector and the label. childAt gives the topmost
    // widget there, which can be the selector's inner edit field, hence the check for an ancestor.
    QWidget* atOverlap = m_form->childAt(months->geometry().left() + 5, 190);
    QVERIFY(atOverlap == months || months->isAncestorOf(atOverlap));
}

void MainWindowTest::calculatesOnClick()
{
    // The last argument has the tariff picked from its selector as well; without it the prompt
    // would still stand there.
    typeEntries(kJanuaryPayment.consumption, kJanuaryPayment.area, true);
    QTest::mouseClick(control<QPushButton>(*m_form, "btn1"), Qt::LeftButton);
    QCOMPARE(shownResults(*m_form), resultsOf(kJanuaryPayment));
    // Calculating leaves the entry as it was typed.
    QCOMPARE(edit(*m_form, "edt1")->text(), QString(kJanuaryPayment.consumption));
}

void MainWindowTest::resultFieldsShowTheirStart_data()
{
    QTest::addColumn<QString>("consumption");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("tariff");
    QTest::addColumn<QStringList>("results");
    // Each result is the one before times the next entry: 1E20 times 1,40268192784604E-4 gives
    // 1,4E16, times 54,9 gives 7,7E17, times -2238 gives -1,72E21. A field scrolled to its end
    // would hide the minus sign and the leading digits.
    QTest::newRow("a negative total wider than edt5")
        << "100000000000000000000"
        << "54,9"
        << "-2238"
        << QStringList{"1,40268192784604E16", "7,70072378387477E17", "-1,72342198283117E21"};
    // The same chain downwards: 0,00001 gives 1,4E-9, times 0,001 gives 1,4E-12, times 2238 gives
    // 3,14E-9. Losing sight of the start is as misleading here, since the exponent alone looks
    // like a whole number.
    QTest::newRow("small results with exponents")
        << "0,00001"
        << "0,001"
        << "2238"
        << QStringList{"1,40268192784604E-9", "1,40268192784604E-12", "3,13920215451944E-9"};
}

void MainWindowTest::resultFieldsShowTheirStart()
{
    QFETCH(QString, consumption);
    QFETCH(QString, area);
    QFETCH(QString, tariff);
    QFETCH(QStringList, results);
    QTest::keyClicks(edit(*m_form, "edt1"), consumption);
    QTest::keyClicks(edit(*m_form, "edt2"), area);
    auto* tariffField = control<QComboBox>(*m_form, "cbb2");
    // Focus arriving by Tab selects the field's whole text, so the typed tariff replaces the
    // prompt and is not added to it.
    tariffField->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(tariffField, tariff);
    QTest::mouseClick(control<QPushButton>(*m_form, "btn1"), Qt::LeftButton);

    // In the order of the results column: per square metre, for the flat, total.
    const char* names[] = {"edt3", "edt4", "edt5"};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* field = edit(*m_form, names[i]);
        QCOMPARE(field->text(), results[i]);
        // A field beside it that shows only as much of the text as fits, so from its start.
        QLineEdit fitting(m_form.get());
        // Moved 600 pixels down, the copy lies below the 590-pixel window and covers no control;
        // grab() renders it all the same.
        fitting.setGeometry(field->geometry().translated(0, 600));
        fitting.setFont(field->font());
        // A style may paint a read-only field differently, which would spoil the compare of
        // pixels.
        fitting.setReadOnly(field->isReadOnly());
        QString start = results[i];
        // Shortens the text from its end until it fits, with 16 pixels left for the frame and
        // margins. A text that fits cannot be scrolled, so the copy surely shows its first
        // character.
        while (fitting.fontMetrics().horizontalAdvance(start) > field->width() - 16)
            start.chop(1);
        fitting.setText(start);
        fitting.show();
        // Only the left half is compared: towards the right edge the full text goes on where the
        // shortened one has ended.
        const QRect leftHalf(0, 0, field->width() / 2, field->height());
        QVERIFY2(field->grab(leftHalf).toImage() == fitting.grab(leftHalf).toImage(),
                 qPrintable(QString("%1 does not show %2 at its start").arg(names[i], start)));
    }
}

void MainWindowTest::refusalNotice_data()
{
    QTest::addColumn<QString>("consumption");
    QTest::addColumn<QString>("area");
    // An index into the answers array of refusalNotice: 0 Enter, 1 Esc, 2 a click on OK, 3 the
    // close box.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    const QString noConsumption = "Не введены Гигакалории за месяц! Повторить.";
    const QString noArea = "Не введена площадь квартиры! Повторить.";
    // With both entries empty only the consumption is complained of, so it is checked before the
    // area, and one click gives one notice.
    QTest::newRow("both empty, Enter") << ""
                                       << "" << 0 << noConsumption;
    QTest::newRow("consumption empty, Esc") << ""
                                            << "54,9" << 1 << noConsumption;
    QTest::newRow("area empty, OK clicked") << "208,14"
                                            << "" << 2 << noArea;
    QTest::newRow("area empty, close box") << "208,14"
                                           << "" << 3 << noArea;
}

void MainWindowTest::refusalNotice()
{
    QFETCH(QString, consumption);
    QFETCH(QString, area);
    QFETCH(int, answer);
    QFETCH(QString, text);
    typeEntries(consumption, area, true);
    // A text no calculation would give, to show that a refused click leaves edt5 alone.
    edit(*m_form, "edt5")->setText("own text");
    const ModalDialogAnswerer::Answer answers[] = {ModalDialogAnswerer::pressKey(Qt::Key_Return),
                                                   ModalDialogAnswerer::pressKey(Qt::Key_Escape),
                                                   ModalDialogAnswerer::clickOk(),
                                                   ModalDialogAnswerer::closeBox()};
    // Must exist before the click: the box is opened, answered and closed while mouseClick runs,
    // and nobody else would close it.
    ModalDialogAnswerer answerer(answers[answer]);
    QTest::mouseClick(control<QPushButton>(*m_form, "btn1"), Qt::LeftButton);

    expectOneBox(answerer, "notice", text);
    QCOMPARE(shownResults(*m_form), QStringList({"", "", "own text"}));
}

void MainWindowTest::failureErrorBox_data()
{
    QTest::addColumn<QString>("consumption");
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("pickTariff");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("results");
    // The consumption is read first, so when it fails no result is written.
    QTest::newRow("consumption does not convert")
        << "1,2,3"
        << "54,9" << true << "'1,2,3' is not a valid floating point value."
        << QStringList{"", "", ""};
    // Results are written as they are reached: the one per square metre needs only the consumption
    // and stays on screen when the area then fails.
    QTest::newRow("area does not convert") << kJanuaryPayment.consumption << "5,4,9" << true
                                           << "'5,4,9' is not a valid floating point value."
                                           << QStringList{kJanuaryPayment.perSquareMetre, "", ""};
    QTest::newRow("tariff is still the prompt")
        << kJanuaryPayment.consumption << kJanuaryPayment.area << false
        << "'Тариф (руб/ГКал)' is not a valid floating point value."
        << QStringList{kJanuaryPayment.perSquareMetre, kJanuaryPayment.forTheFlat, ""};
    // 1E312 is itself beyond the range of a double (about 1,8E308), yet it is accepted, and times
    // 1,4E-4 it gives 1,4E308, which still fits and is shown. Times the tariff of 2238 it would be
    // about 3,1E311, so only the total fails.
    QTest::newRow("payment overflows")
        << "1" + QString(312, '0') << "1" << true << "Floating point overflow."
        << QStringList{"1,40268192784604E308", "1,40268192784604E308", ""};
}

void MainWindowTest::failureErrorBox()
{
    QFETCH(QString, consumption);
    QFETCH(QString, area);
    QFETCH(bool, pickTariff);
    QFETCH(QString, text);
    QFETCH(QStringList, results);
    typeEntries(consumption, area, pickTariff);
    auto* calculate = control<QPushButton>(*m_form, "btn1");
    ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    QTest::mouseClick(calculate, Qt::LeftButton);

    expectOneBox(answerer, "error", text);
    QCOMPARE(shownResults(*m_form), results);

    // The window goes on working: the same click after a fix calculates.
    if (pickTariff && consumption == kJanuaryPayment.consumption) {
        // Only the row with the wrong area gets here: two rows have another consumption and one
        // leaves the tariff unpicked. Correcting the area is therefore enough for a full
        // calculation.
        edit(*m_form, "edt2")->setText(kJanuaryPayment.area);
        QTest::mouseClick(calculate, Qt::LeftButton);
        QCOMPARE(shownResults(*m_form), resultsOf(kJanuaryPayment));
    }
}

void MainWindowTest::noticeWrapsAtHalfTheScreen()
{
    const int half = m_form->screen()->geometry().width() / 2;
    // Trimmed of its last blank, so that the text quoted by the box can be compared whole.
    const QString words = QString("слово ").repeated(60).trimmed();
    const QString oneWord = QString("а").repeated(200);
    {
        // Lives in a block of its own, so that it is gone before the second answerer is set up and
        // each sees only its own notice.
        ModalDialogAnswerer wrapped(ModalDialogAnswerer::pressKey(Qt::Key_Escape));
        m_form->ShowNotice(words.toStdString());
        QVERIFY(wrapped.seen());
        QCOMPARE(wrapped.seen()->text, words);
        QVERIFY(wrapped.seen()->textSize.width() <= half);
        // More than two lines of the box's font, the desktop's.
        const QFontMetrics boxFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        // Guards against a text cut off at half the screen, which would pass the width check
        // alone.
        QVERIFY(wrapped.seen()->textSize.height() > 2 * boxFont.height());
    }
    ModalDialogAnswerer widened(ModalDialogAnswerer::pressKey(Qt::Key_Escape));
    m_form->ShowNotice(oneWord.toStdString());
    QVERIFY(widened.seen());
    QCOMPARE(widened.seen()->text, oneWord);
    // A single word offers no place to break, so the box grows past the half and does not cut the
    // word.
    QVERIFY(widened.seen()->textSize.width() > half);
}

void MainWindowTest::handlersShowWhatTheyThrow()
{
    ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    bool ranToTheAbort = false;
    // An EAbort ends a handler silently. The flag proves that the handler ran as far as the throw;
    // without it, the absence of a box would also fit a handler that never ran.
    runHandler(m_form.get(), [&] {
        ranToTheAbort = true;
        throw EAbort("never shown");
    });
    // Gives a box opened late, from the event queue, time to appear before its absence is checked.
    QTest::qWait(50);
    QVERIFY(ranToTheAbort);
    QVERIFY(!answerer.seen());

    runHandler(m_form.get(), [] { throw Exception("Готово!"); });
    QVERIFY(answerer.seen());
    QCOMPARE(answerer.seen()->text, QString("Готово!"));
    // Not even an exception of the standard library's: still told, never lost.
    runHandler(m_form.get(), [] { throw 42; });
    // The same answerer serves all three handlers: two boxes for the Exception and the int, none
    // for the EAbort, and seen() now tells of the latest.
    QCOMPARE(answerer.count(), 2);
    QCOMPARE(answerer.seen()->text, QString("Unknown exception."));
}

void MainWindowTest::pictureDecodedOnceAtFirstPaint()
{
    // A window of its own, because the picture has to be examined before the first paint.
    TForm1 hidden;
    const JpegPicture* picture = control<PictureBox>(hidden, "img1")->picture();
    QVERIFY(picture);
    // One column wider than the 193 pixels of img1, so the last one is cut off;
    // pictureDrawnUnscaledAndClipped checks that with a picture of this size.
    QCOMPARE(picture->size(), QSize(194, 193));
    QCOMPARE(picture->components(), 3);
    // Comes after the size and the components were asked for, and so shows that neither needs the
    // picture decoded.
    QCOMPARE(picture->decodeCount(), 0);

    hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden));
    // The window can count as exposed slightly before it has painted, hence the retry.
    QTRY_COMPARE(picture->decodeCount(), 1);
    // This and the grab below force two more paints, which have to reuse the picture already
    // decoded.
    control<PictureBox>(hidden, "img1")->repaint();
    hidden.grab();
    QCOMPARE(picture->decodeCount(), 1);
}

void MainWindowTest::pictureDrawnUnscaledAndClipped()
{
    // A fixture the size of the emblem: green, with a red last column and a blue marker.
    if (!QImageWriter::supportedImageFormats().contains("jpg"))
        QSKIP("this Qt writes no JPEG to make the picture of (the Windows build's has no image "
              "plugins)");
    QImage fixture(194, 193, QImage::Format_RGB888);
    fixture.fill(QColor(0, 160, 0));
    // Column 193 is the first one outside a box 193 wide, so red must never appear.
    for (int y = 0; y < 193; ++y)
        fixture.setPixelColor(193, y, QColor(255, 0, 0));
    // The marker covers x from 40 to 47 and y from 100 to 107.
    for (int y = 100; y < 108; ++y)
        for (int x = 40; x < 48; ++x)
            fixture.setPixelColor(x, y, QColor(0, 0, 255));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // JPEG loses detail even at quality 100, so the colours of the picture are later checked
    // against thresholds and not for equality.
    QVERIFY(fixture.save(&buffer, "JPG", 100));

    QWidget ground;
    ground.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    ground.setPalette(palette);
    // Wider than the box, so that at x = 193 the white ground shows whether the picture spills
    // over.
    ground.resize(240, 200);
    PictureBox box(&ground);
    box.setGeometry(0, 0, 193, 193);
    box.setPicture(jpeg);
    const QImage shown = ground.grab().toImage();

    const auto isBlue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    // (43, 103) lies inside the marker, while 39 is just left of it and 49 just right: a picture
    // drawn noticeably shifted or scaled would miss one of the three.
    QVERIFY(isBlue(shown.pixelColor(43, 103)));
    QVERIFY(!isBlue(shown.pixelColor(39, 103)));
    QVERIFY(!isBlue(shown.pixelColor(49, 103)));
    for (int y = 0; y < 193; y += 16) {
        // The last column the box covers, still green. Squeezing 194 columns into 193 would bring
        // the red one here; the loose threshold allows for red that JPEG smears into its
        // neighbour.
        QVERIFY(shown.pixelColor(192, y).green() > 100);
        QCOMPARE(shown.pixelColor(193, y), QColor(Qt::white)); // the red column never shows
    }
}

void MainWindowTest::separatorFollowsRegionalFormat()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps the regional format in its settings, not in LC_ALL; the check of the "
          "Windows program under Wine changes them while it runs");
#endif
    // The regional format the test started under, unset where LC_ALL was unset.
    const std::optional<QByteArray> saved =
        qEnvironmentVariableIsSet("LC_ALL") ? std::optional(qgetenv("LC_ALL")) : std::nullopt;
    // The month's total under a regional format. The entry fields take no point from the
    // keyboard, so the entries are set as whole texts.
    const auto totalUnder = [this](const std::optional<QByteArray>& locale, const char* consumption,
                                   const char* area) {
        // An empty optional means unset, which is not the same as set to an empty value.
        if (locale)
            qputenv("LC_ALL", *locale);
        else
            qunsetenv("LC_ALL");
        // Changing the environment tells the window nothing, so the event is sent by hand.
        // sendEvent returns once it is handled, so the entries below are already read under the
        // new format.
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(m_form.get(), &change);
        edit(*m_form, "edt1")->setText(consumption);
        edit(*m_form, "edt2")->setText(area);
        QTest::mouseClick(control<QPushButton>(*m_form, "btn1"), Qt::LeftButton);
        return edit(*m_form, "edt5")->text();
    };
    // Types no entries and only picks the tariff, which then stays for all the calls of
    // totalUnder.
    typeEntries("", "", true);
    const PaymentExample& january = kJanuaryPayment;

    // Both directions at once: the entries are read with a point and the total is written with
    // one.
    QCOMPARE(totalUnder("en_US.UTF-8", "208.14", "54.9"), QString("3587.1305150648"));
    // A regional format with the comma, read afresh (the process started under another one).
    QCOMPARE(totalUnder("de_DE.UTF-8", january.consumption, january.area), QString(january.total));
    // The January entries and total are written with a comma, so the format the tests are started
    // under has to use one too.
    QCOMPARE(totalUnder(saved, january.consumption, january.area), QString(january.total));
}

// The class with Q_OBJECT is defined in this source file, so moc's output for it is included after
// it; without that the program would not link.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
