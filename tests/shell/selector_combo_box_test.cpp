// The month and tariff selectors as the user meets them in the window: what keys, the list
// and the mouse do to their text, selection and item, the changes they raise, and what the
// month selection then shows.
#include "shell/controls/selector_combo_box.h"
#include "shell/main_window.h"
#include "window_test.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>
#include <QtTest>

namespace {

// The caption that the month rows expect in lbl12 whenever the selector's text names no month, for
// example "0", "25" or an empty field.
const QString kPrompt = "Выберите месяц по номеру:";

// Tests that fetch a column named keys get a local that hides both overloads, so key lists are put
// together in the _data functions and only simulated in the tests.
QTestEventList keys(const QString& typed)
{
    QTestEventList list;
    list.addKeyClicks(typed);
    return list;
}

// Each key carries its own modifiers, so one list can mix plain keys with combinations such as
// Ctrl+C.
QTestEventList keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> clicks)
{
    QTestEventList list;
    for (const auto& [key, modifiers] : clicks)
        list.addKeyClick(key, modifiers);
    return list;
}

// The list owns its events, so the second list's are copied.
QTestEventList operator+(QTestEventList first, const QTestEventList& second)
{
    // Since first is the function's own copy, the shared constants are never extended, and in
    // kBackspace + kBackspace the list being walked is not the one that grows.
    for (const QTestEvent* event : second)
        first.append(event->clone());
    return first;
}

// A character as a Russian keyboard layout types it (QTest's key clicks know only Latin-1).
void typeCharacter(QWidget* widget, const QString& character)
{
    // The field inserts the event's text, not its key code, so Key_unknown is enough to enter a
    // Cyrillic letter.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
}

// Stands in the data rows for "no keys beforehand"; simulating it sends no event.
const QTestEventList kNothing;
const QTestEventList kBackspace = keys({{Qt::Key_Backspace, Qt::NoModifier}});
// Leaves the whole text selected, so that the next character replaces it and a copy or cut takes
// all of it.
const QTestEventList kSelectAll = keys({{Qt::Key_A, Qt::ControlModifier}});

// How many pixels of a grabbed widget have exactly this colour.
int pixelsOf(QWidget* widget, const QColor& colour)
{
    // Draws the widget into an image of its own, so the count does not depend on what else is on
    // the screen. Smoothed edges of letters are blends and do not match, which is why callers
    // compare with a low threshold and not an exact number.
    const QImage image = widget->grab().toImage();
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found += image.pixelColor(x, y) == colour;
    return found;
}

} // namespace

// Except for the completion test, which builds its own combo box, the cases drive the selectors of
// the window in m_form. A test brings the selector to its starting state, calls watch(), acts, and
// then compares m_changes with the texts it expects, so whatever happened before watch() is not
// counted.
class SelectorComboBoxTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void keysGiveTextSelectionAndChanges_data();
    void keysGiveTextSelectionAndChanges();
    void completionIgnoresCaseAndTakesTheFirstItem();
    void choosingWithTheMouse_data();
    void choosingWithTheMouse();
    void arrowsInTheOpenListChooseAtOnce_data();
    void arrowsInTheOpenListChooseAtOnce();
    void leavingTheFieldSelectsNothing();
    void monthSelectionInTheWindow_data();
    void monthSelectionInTheWindow();

private:
    SelectorComboBox* selector(const QString& name) const
    {
        return control<SelectorComboBox>(*m_form, name);
    }
    // Focuses the selector as Tab does and records the text at every change it raises.
    void watch(SelectorComboBox* combo);

    // Kept so that cleanup() can end the recording: the receiver is the test object itself, which
    // lives on through all the rows.
    QMetaObject::Connection m_watching;
    // The selector's text at the moment of each change, oldest first. A change raised before the
    // text was updated would therefore show up here as the old text.
    QStringList m_changes;
};

// Qt Test runs this after every data row, also after one that failed and returned early. The
// recording ends before the window closes, so nothing raised while closing can reach the next
// row's list. Where watch() was never reached, or its combo box is already gone, the disconnect
// simply does nothing.
void SelectorComboBoxTest::cleanup()
{
    QObject::disconnect(m_watching);
    m_changes.clear();
    closeWindow();
}

// Connects only once the focus has arrived, so nothing raised by focusing is recorded. A selector
// that already has the focus must keep its caret and selection here: the row that types "2"
// beforehand and then "5" expects "25", whereas a fresh selection of the whole text would give
// "5".
void SelectorComboBoxTest::watch(SelectorComboBox* combo)
{
    combo->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), combo);
    m_watching = connect(combo, &SelectorComboBox::changed, this,
                         [this, combo] { m_changes << combo->currentText(); });
}

void SelectorComboBoxTest::keysGiveTextSelectionAndChanges_data()
{
    // The keys in "before" set up the field unrecorded; those in "keys" are the ones under test.
    // After them come the expected text, its selected part, the caret position, the current index
    // (-1 for no item) and the text at each change. Items count from 0, so "3" in cbb1 is item 2.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QTestEventList>("before");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("changes");

    const QTestEventList home = keys({{Qt::Key_Home, Qt::NoModifier}});
    const QTestEventList left = keys({{Qt::Key_Left, Qt::NoModifier}});
    const QTestEventList down = keys({{Qt::Key_Down, Qt::NoModifier}});
    const QTestEventList up = keys({{Qt::Key_Up, Qt::NoModifier}});

    // cbb1 holds "1" to "5" and starts empty.
    QTest::newRow("cbb1: 3 into the empty field selects item 3")
        << "cbb1" << kNothing << keys("3") << "3"
        << "" << 1 << 2 << QStringList{"3"};
    // Replacing the selected "3" by another "3" completes to item 2, which is already current, so
    // the change list stays empty.
    QTest::newRow("cbb1: 3 again over the selected 3 raises nothing")
        << "cbb1" << keys("3") + kSelectAll << keys("3") << "3"
        << "" << 1 << 2 << QStringList{};
    QTest::newRow("cbb1: 7 completes nothing and is typed")
        << "cbb1" << kNothing << keys("7") << "7"
        << "" << 1 << -1 << QStringList{"7"};
    // Backspace raises a change even when there is nothing to remove; the next row expects one for
    // each press.
    QTest::newRow("cbb1: Backspace in the empty field") << "cbb1" << kNothing << kBackspace << ""
                                                        << "" << 0 << -1 << QStringList{""};
    QTest::newRow("cbb1: Backspace twice in the empty field")
        << "cbb1" << kNothing << kBackspace + kBackspace << ""
        << "" << 0 << -1 << QStringList{"", ""};
    // "2" is a whole item, so its completion leaves nothing selected and "5" is appended instead
    // of replacing anything. No item begins with "25", hence index -1.
    QTest::newRow("cbb1: 5 after the completed 2 gives 25")
        << "cbb1" << keys("2") << keys("5") << "25"
        << "" << 2 << -1 << QStringList{"25"};
    QTest::newRow("cbb1: Backspace removes the completed 3 and deselects it")
        << "cbb1" << keys("3") << kBackspace << ""
        << "" << 0 << -1 << QStringList{""};
    // The counterpart of retyping over a selected "3": here Backspace has already dropped the
    // item, so choosing item 2 again counts as a change.
    QTest::newRow("cbb1: the same item again after Backspace is a change")
        << "cbb1" << keys("3") + kBackspace << keys("3") << "3"
        << "" << 1 << 2 << QStringList{"3"};
    // Left puts the caret between "7" and "1", and Backspace leaves "1". That is also the text of
    // item 0, yet the index must stay -1, because removing characters completes nothing.
    QTest::newRow("cbb1: Backspace removes the character before the caret")
        << "cbb1" << keys("71") + left << kBackspace << "1"
        << "" << 0 << -1 << QStringList{"1"};
    QTest::newRow("cbb1: Delete, then the change")
        << "cbb1" << keys("3") + home << keys({{Qt::Key_Delete, Qt::NoModifier}}) << ""
        << "" << 0 << -1 << QStringList{""};
    QTest::newRow("cbb1: Delete with nothing after the caret changes nothing")
        << "cbb1" << keys("3") << keys({{Qt::Key_Delete, Qt::NoModifier}}) << "3"
        << "" << 1 << 2 << QStringList{};
    QTest::newRow("cbb1: cut, then the change")
        << "cbb1" << keys("3") + kSelectAll << keys({{Qt::Key_X, Qt::ControlModifier}}) << ""
        << "" << 0 << -1 << QStringList{""};
    // The "4" is copied from the field itself and then removed. Pasting it back gives the text of
    // item 3, but the index stays -1: only typed characters complete.
    QTest::newRow("cbb1: paste, then the change")
        << "cbb1" << keys("4") + kSelectAll + keys({{Qt::Key_C, Qt::ControlModifier}}) + kBackspace
        << keys({{Qt::Key_V, Qt::ControlModifier}}) << "4"
        << "" << 1 << -1 << QStringList{"4"};
    QTest::newRow("cbb1: Enter adds no item and raises nothing")
        << "cbb1" << keys("7") << keys({{Qt::Key_Return, Qt::NoModifier}}) << "7"
        << "" << 1 << -1 << QStringList{};
    // Backspace turns "25" into "2", which equals the text of item 1 without that item being
    // current. Enter must not make it current.
    QTest::newRow("cbb1: Enter on the text of an item selects nothing")
        << "cbb1" << keys("25") + kBackspace << keys({{Qt::Key_Return, Qt::NoModifier}}) << "2"
        << "" << 1 << -1 << QStringList{};
    QTest::newRow("cbb1: Down after a typed text chooses the first item")
        << "cbb1" << keys("7") << down << "1"
        << "" << 1 << 0 << QStringList{"1"};
    QTest::newRow("cbb1: Up from the completed 3 chooses 2") << "cbb1" << keys("3") << up << "2"
                                                             << "" << 1 << 1 << QStringList{"2"};

    // cbb2 holds "2238" and "2136"; Tab selects its whole prompt "Тариф (руб/ГКал)".
    QTest::newRow("cbb2: 2 over the selected prompt completes 2238")
        << "cbb2" << kNothing << keys("2") << "2238"
        << "238" << 4 << 0 << QStringList{"2238"};
    QTest::newRow("cbb2: 2 into the empty field completes 2238")
        << "cbb2" << kBackspace << keys("2") << "2238"
        << "238" << 4 << 0 << QStringList{"2238"};
    // "2" gives "2238" with "238" selected; "1" replaces that selection, and the resulting "21"
    // completes to "2136". Both steps change the item, so both are recorded.
    QTest::newRow("cbb2: 2 then 1 completes 2136") << "cbb2" << kNothing << keys("21") << "2136"
                                                   << "36" << 4 << 1 << QStringList{"2238", "2136"};
    // After the first "2" each further digit agrees with the completed rest, which only shortens
    // the selection. Item 0 stays current throughout, so there is a single change.
    QTest::newRow("cbb2: 2238 typed out raises one change")
        << "cbb2" << kNothing << keys("2238") << "2238"
        << "" << 4 << 0 << QStringList{"2238"};
    QTest::newRow("cbb2: 9 after 2 replaces the completed rest")
        << "cbb2" << kNothing << keys("29") << "29"
        << "" << 2 << -1 << QStringList{"2238", "29"};
    // Only the selected "238" goes and the typed "2" stays. It is not completed again, otherwise
    // Backspace could never shorten the text.
    QTest::newRow("cbb2: Backspace removes the completed rest")
        << "cbb2" << keys("2") << kBackspace << "2"
        << "" << 1 << -1 << QStringList{"2"};
    QTest::newRow("cbb2: Down from the prompt chooses 2238") << "cbb2" << kNothing << down << "2238"
                                                             << "" << 4 << 0 << QStringList{"2238"};
    QTest::newRow("cbb2: Down, Down, Up") << "cbb2" << kNothing << down + down + up << "2238"
                                          << "" << 4 << 0 << QStringList{"2238", "2136", "2238"};
    QTest::newRow("cbb2: Down on the last item raises nothing")
        << "cbb2" << down + down << down << "2136"
        << "" << 4 << 1 << QStringList{};
}

// Runs in two phases around watch(): "before" is simulated with the focus already set, so that it
// meets the prompt selected as Tab leaves it, and only then does the recording start.
void SelectorComboBoxTest::keysGiveTextSelectionAndChanges()
{
    QFETCH(QString, name);
    QFETCH(QTestEventList, before);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(int, caret);
    QFETCH(int, item);
    QFETCH(QStringList, changes);
    SelectorComboBox* combo = selector(name);
    // An editable combo box can add the entered text to its list on Enter. The count is compared
    // again at the end to show that no key did so.
    const int items = combo->count();
    // The month selection shows an error box for a text that is no number.
    ModalDialogAnswerer errors(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    combo->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), combo);
    before.simulate(combo);
    watch(combo);

    keys.simulate(combo);
    QCOMPARE(combo->currentText(), text);
    QCOMPARE(combo->lineEdit()->selectedText(), selected);
    QCOMPARE(combo->lineEdit()->cursorPosition(), caret);
    QCOMPARE(combo->currentIndex(), item);
    QCOMPARE(m_changes, changes);
    QVERIFY(!combo->view()->isVisible()); // typing never opens the list
    QCOMPARE(combo->count(), items);
}

// The window's selectors hold only digits, so case is tried on a separate combo box with month
// names, two of which differ only in case.
void SelectorComboBoxTest::completionIgnoresCaseAndTakesTheFirstItem()
{
    QWidget parent;
    // Declared after its parent and so destroyed before it; the parent never tries to delete this
    // stack object.
    SelectorComboBox combo(&parent);
    combo.addItems({"Март", "май", "Май"});
    // Adding items to an empty combo box makes the first one current; this restores the state
    // without a choice.
    combo.setCurrentIndex(-1);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    watch(&combo);

    typeCharacter(&combo, "М");
    QCOMPARE(combo.currentText(), QString("Март"));
    QCOMPARE(combo.lineEdit()->selectedText(), QString("арт"));
    typeCharacter(&combo, "А");
    QCOMPARE(combo.currentText(), QString("МАрт")); // the typed letters keep their case
    QCOMPARE(combo.lineEdit()->selectedText(), QString("рт"));
    QCOMPARE(combo.currentIndex(), 0);
    typeCharacter(&combo, "Й");
    QCOMPARE(combo.currentText(), QString("МАЙ"));
    QCOMPARE(combo.currentIndex(), 1); // "май" comes before "Май"
    // There are three letters but two changes: "А" alters the text from "Март" to "МАрт" while
    // item 0 stays current, which raises nothing.
    QCOMPARE(m_changes, (QStringList{"Март", "МАЙ"}));
}

void SelectorComboBoxTest::choosingWithTheMouse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QTestEventList>("before");
    // The row to click in the list, counted from 0: row 3 of cbb1 holds "4".
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("text");
    QTest::newRow("cbb1: 4 from the empty field") << "cbb1" << kNothing << 3 << "4";
    QTest::newRow("cbb1: 1 over a typed 7") << "cbb1" << keys("7") << 0 << "1";
    QTest::newRow("cbb2: 2136 over the prompt") << "cbb2" << kNothing << 1 << "2136";
}

void SelectorComboBoxTest::choosingWithTheMouse()
{
    QFETCH(QString, name);
    QFETCH(QTestEventList, before);
    QFETCH(int, item);
    QFETCH(QString, text);
    SelectorComboBox* combo = selector(name);
    ModalDialogAnswerer errors(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    combo->setFocus(Qt::TabFocusReason);
    before.simulate(combo);
    watch(combo);

    // The arrow button at the right end opens the list.
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // Opening the list alone must not count as a choice.
    QVERIFY(m_changes.isEmpty());
    // A release this soon after the opening click would be taken as part of it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The item's rectangle is in the viewport's coordinates, so the click has to go to the
    // viewport and not to the list widget.
    const QPoint itemCentre = list->visualRect(combo->model()->index(item, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre);

    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(m_changes, QStringList{text}); // the text was the item's when the change came
    QCOMPARE(combo->currentText(), text);
    QCOMPARE(combo->currentIndex(), item);
}

void SelectorComboBoxTest::arrowsInTheOpenListChooseAtOnce_data()
{
    // "typed" is entered before the list opens and is not part of "changes", which holds only what
    // the moves raise. An empty caption marks the cbb2 rows and makes the test check the area
    // field instead.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("openByClick"); // else Alt+Down
    QTest::addColumn<QList<int>>("moves"); // Qt::Key_Up or Qt::Key_Down
    QTest::addColumn<int>("closeKey");     // Qt::Key_Escape or Qt::Key_Return
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("caption"); // of lbl12, for cbb1
    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    const int escape = Qt::Key_Escape;
    const int enter = Qt::Key_Return;
    QTest::newRow("cbb1: 4, Alt+Down, Down, Escape")
        << "cbb1"
        << "4" << false << QList<int>{down} << escape << QStringList{"5"} << "Май";
    QTest::newRow("cbb1: 4, Alt+Down, Up, Enter")
        << "cbb1"
        << "4" << false << QList<int>{up} << enter << QStringList{"3"} << "Март";
    QTest::newRow("cbb1: 4, click, Down, Enter")
        << "cbb1"
        << "4" << true << QList<int>{down} << enter << QStringList{"5"} << "Май";
    // From item 1 the first Up chooses "1"; the second has nowhere to go and raises nothing, so
    // one change is expected for two moves.
    QTest::newRow("cbb1: 2, click, Up, Up, Escape")
        << "cbb1"
        << "2" << true << QList<int>{up, up} << escape << QStringList{"1"} << "Январь";
    QTest::newRow("cbb2: Alt+Down, Down, Escape")
        << "cbb2"
        << "" << false << QList<int>{down} << escape << QStringList{"2238"} << "";
    QTest::newRow("cbb2: Alt+Down, Down, Down, Up, Enter")
        << "cbb2"
        << "" << false << QList<int>{down, down, up} << enter << QStringList{"2238", "2136", "2238"}
        << "";
    QTest::newRow("cbb2: click, Down, Down, Escape")
        << "cbb2"
        << "" << true << QList<int>{down, down} << escape << QStringList{"2238", "2136"} << "";
    QTest::newRow("cbb2: Alt+Down, Enter")
        << "cbb2"
        << "" << false << QList<int>{} << enter << QStringList{} << "";
    // "2" has already completed to "2238", the first item, so Up changes nothing and Enter merely
    // closes the list.
    QTest::newRow("cbb2: 2, click, Up, Enter")
        << "cbb2"
        << "2" << true << QList<int>{up} << enter << QStringList{} << "";
}

// Checks that a move in the open list takes effect at once, in the field and in the window, and
// that closing the list adds nothing to it. The area field serves as a marker: choosing a month
// empties it, choosing a tariff leaves it alone.
void SelectorComboBoxTest::arrowsInTheOpenListChooseAtOnce()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(bool, openByClick);
    QFETCH(QList<int>, moves);
    QFETCH(int, closeKey);
    QFETCH(QStringList, changes);
    QFETCH(QString, caption);
    SelectorComboBox* combo = selector(name);
    auto* area = control<QLineEdit>(*m_form, "edt2");
    QTest::keyClicks(area, "11");
    ModalDialogAnswerer errors(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    watch(combo);
    QTest::keyClicks(combo, typed);
    // Read after the typing, so that the later comparison covers only what the moves in the list
    // do.
    const QString areaBefore = area->text();
    m_changes.clear();

    if (openByClick) {
        QTest::mouseClick(combo, Qt::LeftButton, {},
                          QPoint(combo->width() - 6, combo->height() / 2));
    } else {
        QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    }
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // The open list is a window of its own, and the keys are sent to that window as the system
    // would deliver them. Its handle is sure to exist only once the list has been shown, hence the
    // wait before this.
    QWindow* popup = list->window()->windowHandle();
    QVERIFY(popup);
    QCOMPARE(list->currentIndex().row(), combo->currentIndex()); // or none, when none is
    for (const int key : moves) {
        QTest::keyClick(popup, Qt::Key(key));
        // What the field, the list and the window show after each move.
        QCOMPARE(list->currentIndex().row(), combo->currentIndex());
        QCOMPARE(combo->currentText(), combo->itemText(combo->currentIndex()));
    }
    QVERIFY(list->isVisible());
    // Compared while the list is still open, which proves that the moves raised the changes; the
    // same comparison after closing proves that Escape and Enter raised none.
    QCOMPARE(m_changes, changes);
    const QString text = combo->currentText();
    if (!caption.isEmpty()) {
        QCOMPARE(control<QLabel>(*m_form, "lbl12")->text(), caption);
        QCOMPARE(area->text(), QString());
    } else {
        QCOMPARE(area->text(), areaBefore);
    }

    QTest::keyClick(popup, Qt::Key(closeKey));
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentText(), text); // Escape throws nothing away, Enter adds nothing
    QCOMPARE(m_changes, changes);
    QVERIFY(!errors.seen());
}

void SelectorComboBoxTest::leavingTheFieldSelectsNothing()
{
    // Qt would pick the item equal to the text when the field loses the focus.
    SelectorComboBox* months = selector("cbb1");
    ModalDialogAnswerer errors(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    watch(months);
    // "25" and then Backspace leave "2", the text of item 1, with no item current. Only in such a
    // state could losing the focus pick an item.
    QTest::keyClicks(months, "25");
    QTest::keyClick(months, Qt::Key_Backspace);
    QCOMPARE(months->currentText(), QString("2"));
    QCOMPARE(months->currentIndex(), -1);
    m_changes.clear();

    auto* area = control<QLineEdit>(*m_form, "edt2");
    area->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), area);
    QCOMPARE(months->currentIndex(), -1);
    QCOMPARE(m_changes, QStringList{});
    QVERIFY(!errors.seen());
}

void SelectorComboBoxTest::monthSelectionInTheWindow_data()
{
    // The keys are followed by what the window should then show: the selector's text, the
    // consumption in edt1, and the caption of lbl12 with its colour.
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("selectorText");
    QTest::addColumn<QString>("consumption");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour"); // invalid: the window's text colour
    QTest::addColumn<QString>("error"); // the last error box, if any

    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    // A default-constructed QColor is invalid, which the test replaces by the window's own text
    // colour.
    const QColor windowText;
    const QTestEventList down = keys({{Qt::Key_Down, Qt::NoModifier}});
    QTest::newRow("1 typed") << keys("1") << "1"
                             << "208,14"
                             << "Январь" << blue << "";
    QTest::newRow("2 chosen with Down, Down") << down + down << "2"
                                              << "178,01"
                                              << "Февраль" << blue << "";
    QTest::newRow("4 typed") << keys("4") << "4"
                             << "0,0"
                             << "Апрель" << red << "";
    QTest::newRow("5 typed") << keys("5") << "5"
                             << "0,0"
                             << "Май" << red << "";
    // The window passes through February at "2" and must drop its consumption and caption again at
    // "25". No box is expected, since "25" is a number, though not that of a month.
    QTest::newRow("2 then 5 gives 25") << keys("25") << "25"
                                       << "" << kPrompt << windowText << "";
    QTest::newRow("0 typed") << keys("0") << "0"
                             << "" << kPrompt << windowText << "";
    // "$" alone is refused with a box, while "$3" is then accepted as month 3. The error column
    // names the first key's box although the final state is a valid March.
    QTest::newRow("$ then 3 gives March") << keys("$3") << "$3"
                                          << "144,89"
                                          << "Март" << blue << "'$' is not a valid integer value.";
    QTest::newRow("a typed") << keys("a") << "a"
                             << "" << kPrompt << windowText << "'a' is not a valid integer value.";
    QTest::newRow("3 and a blank")
        << keys("3 ") << "3 "
        << "" << kPrompt << windowText << "'3 ' is not a valid integer value.";
    QTest::newRow("Backspace in the empty selector")
        << kBackspace << ""
        << "" << kPrompt << windowText << "'' is not a valid integer value.";
}

// Fills the other fields first, so that a month selection which failed to empty them would be
// noticed, then types into the selector and checks everything that depends on it.
void SelectorComboBoxTest::monthSelectionInTheWindow()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, selectorText);
    QFETCH(QString, consumption);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(QString, error);
    // The area is typed before the month, and there are results of an earlier calculation.
    QTest::keyClicks(control<QLineEdit>(*m_form, "edt2"), "54,9");
    for (const char* name : {"edt3", "edt4", "edt5"})
        control<QLineEdit>(*m_form, name)->setText("1");
    SelectorComboBox* months = selector("cbb1");
    auto* label = control<QLabel>(*m_form, "lbl12");
    const QPoint labelPlace = label->pos();

    // Must exist before the keys are sent: in the "$3" row the box for "$" has to be closed before
    // "3" can reach the selector.
    ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    months->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), months);
    keys.simulate(months);

    QCOMPARE(months->currentText(), selectorText);
    QCOMPARE(control<QLineEdit>(*m_form, "edt1")->text(), consumption);
    for (const char* name : {"edt2", "edt3", "edt4", "edt5"})
        QCOMPARE(control<QLineEdit>(*m_form, name)->text(), QString());
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), labelPlace);
    // The label is resized to fit each caption exactly, while its position, compared just before,
    // stays where it was.
    QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(caption));
    const QColor shown = colour.isValid() ? colour : m_form->palette().color(QPalette::WindowText);
    QCOMPARE(label->palette().color(QPalette::WindowText), shown);
    // The palette only says which colour is set; counting pixels shows that the caption is really
    // drawn in it. Rows with the window's text colour skip this.
    if (colour.isValid())
        QVERIFY(pixelsOf(label, colour) > 20);
    QCOMPARE(answerer.seen() ? answerer.seen()->text : QString(), error);
    if (answerer.seen()) {
        QCOMPARE(answerer.seen()->objectName, QString("error"));
        // One box for the whole key sequence: in the "$3" row the second key must not raise
        // another.
        QCOMPARE(answerer.count(), 1);
    }
}

QTEST_MAIN(SelectorComboBoxTest)
#include "selector_combo_box_test.moc"
