// What a careless or hostile user can put into the window: a pasted megabyte, printf
// directives, characters outside the program's code page, very long numbers. Nothing of it
// may crash, hang or garble the window, and the error box quotes what was entered.
#include "shell/controls/selector_combo_box.h"
#include "shell/main_window.h"
#include "tests/support/heap_in_use.h"
#include "window_test.h"

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextLayout>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// Han characters, an emoji and a combining accent: none of them is in Windows-1251.
const QString kForeign = QString("中文😀e\u0301");

// Shown as the reason for the skip in the two tests that measure memory, when megabytesGrown
// returns nothing.
constexpr char kNoHeapCount[] = "the allocator tells nothing of the memory in use (a sanitizer's)";

// The full message for an entry that is no number, before any shortening: 1 character for the
// opening quote, the entry, then 38 for the closing quote and the words. Tests with long entries
// cut this text themselves.
QString failureText(const QString& entry)
{
    // Joined with + and not formatted, so a % in the entry comes out as it went in.
    return "'" + entry + "' is not a valid floating point value.";
}

} // namespace

class HostileInputTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:

    void pastedMegabyteGivesAShortErrorBoxAtOnce();
    void pastedTextIsQuotedVerbatim_data();
    void pastedTextIsQuotedVerbatim();
    void rightToLeftTextReordersNothingAroundIt_data();
    void rightToLeftTextReordersNothingAroundIt();
    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();
    void charactersOutsideTheCodePageInEveryField_data();
    void charactersOutsideTheCodePageInEveryField();
    void pastesKeepNoMemory_data();
    void pastesKeepNoMemory();
    void aPasteOverItselfKeepsNoMemory_data();
    void aPasteOverItselfKeepsNoMemory();
    void aPasteWithinTheBoundIsUndone();
    void aMillionPastedKeepsTheStepsOfOneEdit();
    void tariffOfFourThousandDigits_data();
    void tariffOfFourThousandDigits();
    void monthSelectorOfTenThousandCharacters_data();
    void monthSelectorOfTenThousandCharacters();

private:
    // Fails the run through qFatal in control() when the window has no such control, so callers
    // use the pointer unchecked.
    QLineEdit* field(const char* name) const;
    // Megabytes more in use after rounds() than before; none where the allocator tells nothing.
    static std::optional<double> megabytesGrown(const std::function<void()>& rounds);
    void calculateTheJanuaryPayment();
};

// An edit field, or the edit part of a combo box.
QLineEdit* HostileInputTest::field(const char* name) const
{
    // The selectors are combo boxes, and the text is in their inner line edit. Looking for a
    // QLineEdit of the selector's own name would find nothing and end the run.
    if (QString(name).startsWith("cbb"))
        return control<QComboBox>(*m_form, name)->lineEdit();
    return edit(*m_form, name);
}

// Takes the heap's size before and after the rounds. Whatever the caller wants left out of the
// growth, such as the first pastes, has to be done before the call.
std::optional<double> HostileInputTest::megabytesGrown(const std::function<void()>& rounds)
{
    const std::size_t before = heapInUse();
    // A count of 0 stands for "not known". The rounds are then not run at all, and the caller
    // skips its test.
    if (before == 0)
        return std::nullopt;
    rounds();
    // Both sizes become double before the subtraction: they are unsigned, and a heap that shrank
    // would otherwise wrap round to a huge growth instead of giving a negative one.
    return (static_cast<double>(heapInUse()) - static_cast<double>(before)) / 1e6;
}

// 208,14 / 54,9 / 2238 pasted, and calculated.
void HostileInputTest::calculateTheJanuaryPayment()
{
    // Most tests start here, so that the other entries are valid and the results filled before one
    // field is spoiled. An error box can then come from the spoiled field alone, and results that
    // a failed calculation wiped would be noticed.
    QVERIFY(pasteInto(*field("edt1"), kJanuaryPayment.consumption));
    QVERIFY(pasteInto(*field("edt2"), kJanuaryPayment.area));
    QVERIFY(pasteInto(*field("cbb2"), kJanuaryPayment.tariff));
    QTest::mouseClick(control<QPushButton>(*m_form, "btn1"), Qt::LeftButton);
    QCOMPARE(shownResults(*m_form), resultsOf(kJanuaryPayment));
}

// Calculates once with good values, puts the huge text over the consumption and calculates again.
// The box has to come in time, fit the screen and quote a shortened text, and afterwards the same
// window has to calculate as before.
void HostileInputTest::pastedMegabyteGivesAShortErrorBoxAtOnce()
{
    calculateTheJanuaryPayment();
    const QString document = pastedDocument();
    QVERIFY(pasteInto(*field("edt1"), document));
    // The field itself cuts nothing; the shortening checked below belongs to the box.
    QCOMPARE(field("edt1")->text(), document);

    QElapsedTimer clock;
    // Stays -1 if no box ever comes, which the check of the time below rejects.
    qint64 untilTheBox = -1;
    QRect boxGeometry;
    // Set up before the click, because the box is answered while it is open. The time and the size
    // are taken first, as the Return key then closes the box.
    ModalDialogAnswerer answerer([&](QDialog* box) {
        untilTheBox = clock.elapsed();
        boxGeometry = box->frameGeometry();
        ModalDialogAnswerer::pressKey(Qt::Key_Return).act(box);
    });
    // The button is looked up before the clock starts, so the search is not part of the measured
    // time.
    auto* calculate = control<QPushButton>(*m_form, "btn1");
    clock.start();
    QTest::mouseClick(calculate, Qt::LeftButton);

    // A generous bound: it catches a hang, not a slow machine (bench/ measures the time).
    QVERIFY(answerer.seen());
    QVERIFY2(untilTheBox >= 0 && untilTheBox < 10000, qPrintable(QString::number(untilTheBox)));
    // The box quotes the beginning and the end, and its full stop follows the real end.
    const QString shown = answerer.seen()->text;
    // The message is cut as a whole, not the entry: the first 200 characters are the opening quote
    // and 199 of the document, the last 200 are 162 of the document and the 38 of the closing
    // quote and words. With the " … " between them the box shows 403 characters.
    const QString whole = failureText(document);
    QCOMPARE(shown, whole.left(200) + " … " + whole.right(200));
    const QSize screen = m_form->screen()->geometry().size();
    // The frame is measured, title bar and borders included, since a box larger than the screen
    // could put its button out of reach.
    QVERIFY2(boxGeometry.width() <= screen.width() && boxGeometry.height() <= screen.height(),
             qPrintable(QString("%1 x %2").arg(boxGeometry.width()).arg(boxGeometry.height())));

    // Nothing on screen is lost, and the window goes on working.
    QCOMPARE(field("edt1")->text(), document);
    QCOMPARE(field("edt2")->text(), QString(kJanuaryPayment.area));
    QCOMPARE(field("edt3")->text(), QString(kJanuaryPayment.perSquareMetre));
    QCOMPARE(field("edt5")->text(), QString(kJanuaryPayment.total));
    // The window becomes active again through events after the box has closed, so this waits for
    // it instead of checking once.
    QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
    QCOMPARE(QApplication::focusWidget(), calculate);
    // Emptied first, so that the old total cannot pass for the result of the second calculation.
    field("edt5")->clear();
    calculateTheJanuaryPayment();
}

// Rows for the three fields the calculation reads. The directives would show if the entry were
// ever used as a format: "%%" would shrink to one sign, and "%s" or "%n" would reach for arguments
// that are not there.
void HostileInputTest::pastedTextIsQuotedVerbatim_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("directives in edt1") << "edt1"
                                        << "%s%n%x";
    QTest::newRow("directives in edt2") << "edt2"
                                        << "54,9%n%n%s";
    QTest::newRow("directives in cbb2") << "cbb2"
                                        << "%x%p%d%%";
    QTest::newRow("CJK in edt1") << "edt1" << QString("二百八");
    QTest::newRow("emoji in edt2") << "edt2" << QString("54,9🏠😀");
    QTest::newRow("combining mark in cbb2") << "cbb2" << QString("2238\u0301");
    // A mark with no letter before it: on screen it may join the opening quote, but the message
    // still has to hold it as a character of its own.
    QTest::newRow("lone combining mark in edt1") << "edt1" << QString("\u0301");
}

// The text is compared three times: in the field after the paste, in the box, and in the field
// after the box has closed. None of these steps may replace or drop a character.
void HostileInputTest::pastedTextIsQuotedVerbatim()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    calculateTheJanuaryPayment();
    QVERIFY(pasteInto(*field(name.toLatin1()), text));
    QCOMPARE(field(name.toLatin1())->text(), text);

    ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    QTest::mouseClick(control<QPushButton>(*m_form, "btn1"), Qt::LeftButton);
    QVERIFY(answerer.seen());
    QCOMPARE(answerer.seen()->objectName, QString("error"));
    QCOMPARE(answerer.seen()->text, failureText(text));
    QCOMPARE(field(name.toLatin1())->text(), text);
    // The total of the earlier calculation stays when a later one fails.
    QCOMPARE(field("edt5")->text(), QString(kJanuaryPayment.total));
}

// Rows of entries that would turn the text around them. An override, embedding or isolate left
// open lasts to the end of the paragraph, so without a counter-measure it would also take in the
// closing quote and the words behind it.
void HostileInputTest::rightToLeftTextReordersNothingAroundIt_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("an override at the end") << QString("54,9\u202E");
    QTest::newRow("an override at the start") << QString("\u202E54,9");
    QTest::newRow("an embedding left open") << QString("\u202B54,9");
    QTest::newRow("an isolate left open") << QString("\u206754,9");
    // U+2069 closes an isolate. If the message wraps the entry in one, this character ends the
    // wrapping early, and the override after it would act on the words outside.
    QTest::newRow("a closing isolate mark, then an override") << QString("\u2069\u202E54,9");
    // The second and third characters from the left open an isolate and an override inside it, and
    // the fourth closes the isolate again. The fifth is then a closing mark too many, so counting
    // the marks without pairing them would give a wrong answer.
    QTest::newRow("two closing marks around an isolate")
        << QString("\u2069\u2067\u202E\u2069\u2069\u202E54,9");
    QTest::newRow("Hebrew letters") << QString("\u05E9\u05DC\u05D5\u05DD");
    QTest::newRow("Arabic digits and a right-to-left mark") << QString("\u0665\u0664,\u0669\u200F");
}

// However its characters are ordered, the entry stays between its quotes and the words after
// it read left to right after it, as the box's label lays out its line.
void HostileInputTest::rightToLeftTextReordersNothingAroundIt()
{
    QFETCH(QString, entry);
    calculateTheJanuaryPayment();
    QVERIFY(pasteInto(*field("edt1"), entry));
    ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    QTest::mouseClick(control<QPushButton>(*m_form, "btn1"), Qt::LeftButton);
    QVERIFY(answerer.seen());
    const QString shown = answerer.seen()->text;
    // Looks for the entry inside the message and does not compare the whole, so the message may
    // hold further characters between the quotes, but the entry itself has to be there in one
    // unchanged piece.
    QVERIFY2(shown.contains(entry), qPrintable(shown));
    const QString words = "' is not a valid floating point value.";
    QVERIFY2(shown.startsWith('\'') && shown.endsWith(words), qPrintable(shown));

    // The direction is set by hand. Left to itself, the layout could take it from the text, and a
    // Hebrew entry would turn the whole line.
    QTextOption leftToRight;
    leftToRight.setTextDirection(Qt::LeftToRight);
    QTextLayout layout(shown, QApplication::font());
    layout.setTextOption(leftToRight);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough for the whole message to stay on one line, as positions on different lines could
    // not be compared.
    line.setLineWidth(1e6);
    layout.endLayout();
    // The index of the closing quote. With the entry "54,9" and an override, 5 characters, and
    // nothing else added, the message has 1 + 5 + 38 = 44 characters, and the quote is at 44 - 38
    // = 6.
    const qsizetype wordsStart = shown.size() - words.size();
    // Position 0 is the left edge of the opening quote. No later character may begin at or before
    // it.
    for (qsizetype i = 1; i < shown.size(); ++i) {
        QVERIFY2(line.cursorToX(i) > line.cursorToX(0),
                 qPrintable(QString("character %1 stands left of the opening quote").arg(i)));
    }
    // Starts at the right edge of the closing quote and goes on to the position after the last
    // character. The positions have to grow strictly: an equal or smaller one means that a piece
    // of the words runs right to left.
    for (qsizetype i = wordsStart + 1; i <= shown.size(); ++i) {
        QVERIFY2(line.cursorToX(i) > line.cursorToX(i - 1),
                 qPrintable(QString("the words after the entry turn at %1").arg(i)));
    }
    // The other side of the entry: nothing up to its end may reach past the right edge of the
    // closing quote.
    for (qsizetype i = 0; i < wordsStart; ++i) {
        QVERIFY2(line.cursorToX(i) <= line.cursorToX(wordsStart + 1),
                 qPrintable(QString("character %1 stands right of the closing quote").arg(i)));
    }
}

// Rows with different line ends: \n, \r\n, \r and the paragraph separator U+2029. What follows the
// first of them is dropped, and so is the line end itself.
void HostileInputTest::pasteKeepsTheFirstLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byMenu");    // else Shift+Insert
    QTest::addColumn<QString>("before"); // the field's text, the caret at | in it
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::newRow("edt2: a copied cell, Shift+Insert") << "edt2" << false << "|"
                                                       << "54,9\n"
                                                       << "54,9";
    QTest::newRow("edt2: a copied cell, menu") << "edt2" << true << "|"
                                               << "54,9\r\n"
                                               << "54,9";
    // The caret is between 5 and 9. Of "4,\r\n1\n2" the first line "4," goes in there, which gives
    // "54,9"; the 9 behind the caret must survive the cut.
    QTest::newRow("edt2: into the middle of the text, menu") << "edt2" << true << "5|9"
                                                             << "4,\r\n1\n2"
                                                             << "54,9";
    QTest::newRow("edt1: two lines, Shift+Insert") << "edt1" << false << "|"
                                                   << "208,14\n54,9\n"
                                                   << "208,14";
    QTest::newRow("edt5: a paragraph separator, menu") << "edt5" << true << "|"
                                                       << "1\u2029 2"
                                                       << "1";
    QTest::newRow("cbb2: a copied cell, Shift+Insert") << "cbb2" << false << "|"
                                                       << "2238\n"
                                                       << "2238";
    QTest::newRow("cbb2: a copied cell, menu") << "cbb2" << true << "|"
                                               << "2238\r"
                                               << "2238";
}

// Prepares the text and the caret, pastes by menu or by key, and compares. The rows for edt2 go on
// to a calculation, since a field can look right and still hold a character that does not show.
void HostileInputTest::pasteKeepsTheFirstLine()
{
    QFETCH(QString, name);
    QFETCH(bool, byMenu);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QLineEdit* target = field(name.toLatin1());
    // A selector keeps the focus itself and hands keys on to its line edit, so both the focus
    // check and the key press have to address the combo box.
    QWidget* focused = name.startsWith("cbb") ? target->parentWidget() : target;
    focused->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    // The bar is taken out of the text, but its index still fits the caret, as nothing before it
    // moves: "5|9" becomes "59" with the caret at 1. Setting the caret also drops the selection,
    // so the paste inserts and replaces nothing.
    target->setText(QString(before).remove('|'));
    target->setCursorPosition(before.indexOf('|'));
    QApplication::clipboard()->setText(pasted);
    auto* selector = qobject_cast<SelectorComboBox*>(focused);
    QSignalSpy changes(selector, &SelectorComboBox::changed);
    if (byMenu) {
        QVERIFY(pasteFromMenu(*target));
    } else {
        QTest::keyClick(focused, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(target->text(), text);
    // The cut is part of the paste: listeners hear of one change, not of the full text first and
    // the shortened one after it.
    if (selector)
        QCOMPARE(changes.count(), 1);
    // The rows for edt2 all end in 54,9, January's area, so the total below must be January's too.
    if (name != "edt2")
        return;
    // The area reads as it shows.
    QVERIFY(pasteInto(*field("edt1"), kJanuaryPayment.consumption));
    QVERIFY(pasteInto(*field("cbb2"), kJanuaryPayment.tariff));
    QTest::mouseClick(control<QPushButton>(*m_form, "btn1"), Qt::LeftButton);
    QCOMPARE(field("edt5")->text(), QString(kJanuaryPayment.total));
}

// An empty box column means that the calculation goes through without a message, as with the
// fields it does not read its numbers from.
void HostileInputTest::charactersOutsideTheCodePageInEveryField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("takesPaste");
    QTest::addColumn<QString>("box");
    const QString quoted = failureText(kForeign);
    QTest::newRow("edt1") << "edt1" << true << quoted;
    QTest::newRow("edt2") << "edt2" << true << quoted;
    QTest::newRow("cbb2") << "cbb2" << true << quoted;
    QTest::newRow("edt5, the user's own") << "edt5" << true << QString();
    QTest::newRow("edt3, read-only") << "edt3" << false << QString();
    QTest::newRow("edt4, read-only") << "edt4" << false << QString();
}

void HostileInputTest::charactersOutsideTheCodePageInEveryField()
{
    QFETCH(QString, name);
    QFETCH(bool, takesPaste);
    QFETCH(QString, box);
    calculateTheJanuaryPayment();
    QLineEdit* target = field(name.toLatin1());
    const QString before = target->text();
    // pasteInto reports whether the field let the paste happen, so a read-only field has to answer
    // false.
    QCOMPARE(pasteInto(*target, kForeign), takesPaste);
    if (!takesPaste) {
        // Nor do the paste keys of a read-only field.
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(target->text(), takesPaste ? kForeign : before);

    ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    QTest::mouseClick(control<QPushButton>(*m_form, "btn1"), Qt::LeftButton);
    // Where no box came, an empty string stands in for its text. One comparison thus covers rows
    // that expect a message and rows that expect none.
    QCOMPARE(answerer.seen() ? answerer.seen()->text : QString(), box);
    // Left out for the other rows, because a calculation that succeeds writes its total over the
    // text in edt5.
    if (!box.isEmpty())
        QCOMPARE(target->text(), kForeign);
}

void HostileInputTest::pastesKeepNoMemory_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("edt1") << "edt1";
    QTest::newRow("edt5") << "edt5";
    QTest::newRow("cbb2") << "cbb2";
}

// Twenty texts of 32 767 characters pasted one over another, as random input found them, once
// the first two have shown what a paste takes: the memory in use grows by far less than the
// megabyte that each paste kept for good in a line edit's undo history.
void HostileInputTest::pastesKeepNoMemory()
{
    QFETCH(QString, name);
    QLineEdit* target = field(name.toLatin1());
    // Neighbouring numbers give different digits, so each paste really changes the text.
    const auto pasteNumber = [&](int number) {
        QVERIFY(pasteInto(*target, QString(32767, QChar('0' + number % 10))));
        QApplication::processEvents(); // as between the user's pastes
    };
    // Pastes 0 and 1 are outside the measurement: buffers that are allocated once and then reused
    // would otherwise count as growth.
    pasteNumber(0);
    pasteNumber(1);
    const std::optional<double> grown = megabytesGrown([&] {
        // Numbers 2 to 21 make twenty pastes. The last one types 21 % 10 = 1, which is the digit
        // compared at the end.
        for (int number = 2; number < 22; ++number)
            pasteNumber(number);
    });
    if (!grown)
        QSKIP(kNoHeapCount);
    // Twenty kept megabytes would read as about 20, well above the bound of 4, while small changes
    // in the heap stay below it.
    QVERIFY2(*grown < 4, qPrintable(QString("%1 MB more in use").arg(*grown)));
    QCOMPARE(target->text(), QString(32767, '1'));
}

void HostileInputTest::aPasteOverItselfKeepsNoMemory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("heldDown");
    // Each field gets two rows: one lets queued work run after each paste, the other lets it pile
    // up until all pastes are done.
    for (const char* name : {"edt1", "edt5", "cbb2"}) {
        QTest::addRow("%s", name) << name << false;
        QTest::addRow("%s held down", name) << name << true;
    }
}

// The same 100 000 characters pasted over themselves twenty times, as random input found it
// (End, Shift+Home, Shift+Insert): each paste removes and inserts them all, though the text
// stays the same, and each kept about 4 MB for good. Held down on a busy machine, the keys
// that waited are all handed to the window before any of its queued work, and each paste
// kept its 3 MB of steps. Once the first two have shown what a paste takes, the memory in use
// stays flat, and no paste is left to undo. The keys go where the keyboard's go, to the
// selector for its field.
void HostileInputTest::aPasteOverItselfKeepsNoMemory()
{
    QFETCH(QString, name);
    QFETCH(bool, heldDown);
    QLineEdit* target = field(name.toLatin1());
    const QString text(100000, '5');
    QGuiApplication::clipboard()->setText(text);
    target->setFocus(Qt::TabFocusReason);
    // Asks who really has the focus: for cbb2 that is the combo box, not the line edit that
    // setFocus was called on.
    QWidget* keys = QApplication::focusWidget();
    QVERIFY(keys);
    // End and Shift+Home select the whole text, so Shift+Insert replaces it and the length stays
    // at 100 000.
    const auto pasteOverItself = [&](bool queuedWorkRuns) {
        QTest::keyClick(keys, Qt::Key_End);
        QTest::keyClick(keys, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(keys, Qt::Key_Insert, Qt::ShiftModifier);
        if (queuedWorkRuns)
            QApplication::processEvents(); // as between the user's pastes
    };
    pasteOverItself(true);
    pasteOverItself(true);
    QCOMPARE(target->text(), text);
    const std::optional<double> grown = megabytesGrown([&] {
        for (int round = 0; round < 20; ++round)
            pasteOverItself(!heldDown);
    });
    if (!grown)
        QSKIP(kNoHeapCount);
    QVERIFY2(*grown < 4, qPrintable(QString("%1 MB more in use").arg(*grown)));
    // With the keys held down, the window's queued work has not run yet. It has to finish before
    // the text and the undo history are looked at.
    QApplication::processEvents();
    QCOMPARE(target->text(), text);
    QVERIFY(!target->isUndoAvailable());
}

// The counterpart of the two memory tests: keeping the history small must not cost the user the
// undo of a paste of 32 767 characters.
void HostileInputTest::aPasteWithinTheBoundIsUndone()
{
    QLineEdit* area = field("edt2");
    area->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(area, kJanuaryPayment.area);
    QVERIFY(pasteInto(*area, QString(32767, '7')));
    // Lets the window's queued work run first, so the undo is tried on the history as that work
    // leaves it.
    QApplication::processEvents();
    area->undo(); // as Undo in the context menu does
    QCOMPARE(area->text(), QString(kJanuaryPayment.area));
}

// A million characters pasted at once, then removed as a user does, twice: the field keeps
// the memory of its largest edit's undo steps, 17 MB on Linux and 21 MB on Windows, for as long
// as it lives, and no more however often that edit is repeated; a paste's removal counts as an
// edit of its own. Without the bound, the first round alone keeps twice as much.
void HostileInputTest::aMillionPastedKeepsTheStepsOfOneEdit()
{
    QLineEdit* target = field("edt1");
    const QString million(1000000, '3');
    QGuiApplication::clipboard()->setText(million);
    const auto pasteAndRemove = [&] {
        QVERIFY(pasteInto(*target, million));
        QApplication::processEvents(); // as between the user's edits
        target->setFocus(Qt::TabFocusReason);
        target->selectAll();
        QTest::keyClick(target, Qt::Key_Delete);
        QApplication::processEvents();
        QCOMPARE(target->text(), QString());
    };
    const std::optional<double> first = megabytesGrown(pasteAndRemove);
    if (!first)
        QSKIP(kNoHeapCount);
    QVERIFY2(*first < 25, qPrintable(QString("%1 MB kept").arg(*first)));
    const std::optional<double> again = megabytesGrown(pasteAndRemove);
    QVERIFY2(*again < 1, qPrintable(QString("%1 MB more kept").arg(*again)));
}

// A double ends near 1.8e308, so 4000 nines cannot be held. The second row has as many characters,
// 4 + 1 + 3995, but its value is plain 2238, so length alone must not cause an error.
void HostileInputTest::tariffOfFourThousandDigits_data()
{
    QTest::addColumn<QString>("tariff");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("total");
    QTest::newRow("nines overflow the payment")
        << QString(4000, '9') << "Floating point overflow." << QString();
    QTest::newRow("trailing zeros read as 2238")
        << "2238," + QString(3995, '0') << QString() << kJanuaryPayment.total;
}

void HostileInputTest::tariffOfFourThousandDigits()
{
    QFETCH(QString, tariff);
    QFETCH(QString, error);
    QFETCH(QString, total);
    QVERIFY(pasteInto(*field("edt1"), kJanuaryPayment.consumption));
    QVERIFY(pasteInto(*field("edt2"), kJanuaryPayment.area));
    auto* combo = control<QComboBox>(*m_form, "cbb2");
    combo->setFocus(Qt::TabFocusReason);
    // Selected so that the first typed key replaces whatever the selector holds. The tariff is
    // typed here, not pasted, and the check below shows that no key was lost.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, tariff);
    QCOMPARE(combo->currentText(), tariff);

    ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    QTest::mouseClick(control<QPushButton>(*m_form, "btn1"), Qt::LeftButton);
    QCOMPARE(answerer.seen() ? answerer.seen()->text : QString(), error);
    // The same in both rows: the figure for the flat does not depend on the tariff and is shown
    // even when the payment overflows after it.
    QCOMPARE(field("edt4")->text(), QString(kJanuaryPayment.forTheFlat));
    QCOMPARE(field("edt5")->text(), total);
    QCOMPARE(combo->currentText(), tariff);
}

// An entry of 9999 blanks or zeros and a 3 still counts as month 3. In the failing rows the
// consumption stays empty and the label shows the prompt.
void HostileInputTest::monthSelectorOfTenThousandCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("consumption");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    const QString prompt = "Выберите месяц по номеру:";
    const QString digits(10000, '1');
    const QString whole = "'" + digits + "' is not a valid integer value.";
    QTest::newRow("blanks before 3 pick March") << QString(9999, ' ') + "3"
                                                << "144,89"
                                                << "Март" << QString();
    QTest::newRow("zeros before 3 pick March") << QString(9999, '0') + "3"
                                               << "144,89"
                                               << "Март" << QString();
    // The message has 1 + 10 000 + 31 = 10 032 characters. The box shows the quote and 199 digits,
    // the " … ", then 169 digits and the 31 characters of the closing quote and words.
    QTest::newRow("ten thousand digits fail")
        << digits << QString() << prompt << whole.left(200) + " … " + whole.right(200);
    // The month selector among the fields that get characters outside the code page.
    QTest::newRow("characters outside the code page fail")
        << kForeign << QString() << prompt << "'" + kForeign + "' is not a valid integer value.";
}

void HostileInputTest::monthSelectorOfTenThousandCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, consumption);
    QFETCH(QString, label);
    QFETCH(QString, box);
    // Filled beforehand, so that the check for an empty area below proves that the selector
    // cleared it.
    QVERIFY(pasteInto(*field("edt2"), kJanuaryPayment.area));
    // Set up before the paste: this selector reacts to the change of its text, with no click on a
    // button, so the box can open during the paste.
    ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    QVERIFY(pasteInto(*field("cbb1"), text));
    QCOMPARE(answerer.seen() ? answerer.seen()->text : QString(), box);
    QCOMPARE(field("cbb1")->text(), text);
    QCOMPARE(field("edt1")->text(), consumption);
    // The area is emptied whether a month was found or not.
    QCOMPARE(field("edt2")->text(), QString());
    QCOMPARE(control<QLabel>(*m_form, "lbl12")->text(), label);
}

// Supplies main with a QApplication and runs the slots. The class is declared in a .cpp file, so
// the generated moc code has to be included after it.
QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
