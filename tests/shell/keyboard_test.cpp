// The whole calculation from the keyboard: the entry key rules, the Enter chain, the buttons'
// keys and the window's focus rules, on real key events.
#include "shell/main_window.h"
#include "window_test.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

// The tests send key events to widgets and then look at the texts, the focus and the buttons'
// default state. They share the window that init opens anew, and many follow the focus with
// focused() instead of naming the next widget, so a wrong step shows up in the checks after it.
class KeyboardTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before each test and before each data row, so no text or focus carries
    // over from one to the next.
    void init();

    void typedCharacters_data();
    void typedCharacters();
    void keysWithoutCharactersKeepTheirEffect();
    void clipboardShortcutsDoNothingInEntries();
    void contextMenuPasteIsUnfiltered();
    void contextMenusNameOnlyWorkingShortcuts_data();
    void contextMenusNameOnlyWorkingShortcuts();
    void enterLeadsThroughTheCalculation();
    void enterInAnEmptyFieldWarns_data();
    void enterInAnEmptyFieldWarns();
    void buttonKeys();
    void enterOnExitCloses();
    void tabCycle();
    void tabWithCtrlOrAltStays();
    void arrowsOnButtons();
    void defaultLookFollowsTheFocus();
    void selectionFollowsHowTheFocusCame();
    void readOnlyFields();
    void focusReturnsAfterReactivation();
    void enterAndEscapeCloseAnOpenList();
    void escapeDoesNothing();

private:
    // Asked again at each use, so a run of key presses goes wherever the previous key moved the
    // focus.
    QWidget* focused() const { return QApplication::focusWidget(); }
    void pickFirstTariff();
};

void KeyboardTest::init()
{
    // The tests that start pressing keys at once, such as tabCycle, count on the focus being in
    // edt1.
    QVERIFY(openWindow());
    QCOMPARE(focused(), edit(*m_form, "edt1"));
}

// Down in the untouched selector picks the first entry of its list, which is January's tariff. The
// focus stays in the selector afterwards, so callers set it where they need it after this call,
// not before.
void KeyboardTest::pickFirstTariff()
{
    auto* tariff = control<QComboBox>(*m_form, "cbb2");
    tariff->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tariff, Qt::Key_Down);
    QCOMPARE(tariff->currentText(), QString(kJanuaryPayment.tariff));
}

// Types each character of text as a key press that produces it.
void typeCharacters(QWidget* widget, const QString& text)
{
    // Goes through whole characters. An emoji takes two UTF-16 units, and sending them one by one
    // would be two key presses of half a character.
    for (const char32_t character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        // Characters without a key code of their own, such as Cyrillic letters, keep this value
        // and reach the field through the event's text alone.
        Qt::Key key = Qt::Key_unknown;
        if (character == 0x1B)
            key = Qt::Key_Escape;
        else if (character == '\b')
            key = Qt::Key_Backspace;
        else if (character < 0x80 && QChar(character).isLetterOrNumber())
            key = static_cast<Qt::Key>(QChar(character).toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, typed, Qt::NoModifier);
    }
}

// Rows of typed text and of what is left of it. Digits and the comma stay; a discarded character
// neither moves the caret nor stops the ones after it, which is why most rows end with a digit.
void KeyboardTest::typedCharacters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits and the comma") << "edt2"
                                          << "54,9"
                                          << "54,9";
    // The point is dropped and not turned into a comma, so 54.9 ends up as 549.
    QTest::newRow("the point is discarded") << "edt2"
                                            << "54.9"
                                            << "549";
    QTest::newRow("Latin letters, signs and blanks") << "edt1"
                                                     << "1a Z-+e=/2"
                                                     << "12";
    QTest::newRow("Cyrillic letters and other Windows-1251 characters") << "edt1"
                                                                        << "1жЯё№«2"
                                                                        << "12";
    QTest::newRow("characters Windows-1251 lacks") << "edt2"
                                                   << "1中😀é\u03012"
                                                   << "12";
    QTest::newRow("Escape") << "edt1"
                            << "1\u001b2"
                            << "12";
    // Two Backspaces take the 3 and the 2 from 123, and the 4 then follows the 1.
    QTest::newRow("Backspace") << "edt2"
                               << "123\b\b4"
                               << "14";
}

void KeyboardTest::typedCharacters()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QLineEdit* entry = edit(*m_form, field.toLatin1().constData());
    entry->setFocus(Qt::TabFocusReason);
    typeCharacters(entry, typed);
    QCOMPARE(entry->text(), text);
}

// The text goes 123, then 23 after Home and Delete. End and Left put the caret between 2 and 3,
// where the 0 makes 203, and Right moves it to the end. The three Ctrl combinations after that
// have to leave both the text and the focus alone.
void KeyboardTest::keysWithoutCharactersKeepTheirEffect()
{
    QLineEdit* entry = edit(*m_form, "edt1");
    QTestEventList keys;
    keys.addKeyClicks("123");
    keys.addKeyClick(Qt::Key_Home);
    keys.addKeyClick(Qt::Key_Delete);
    keys.addKeyClick(Qt::Key_End);
    keys.addKeyClick(Qt::Key_Left);
    keys.addKeyClicks("0");
    keys.addKeyClick(Qt::Key_Right);
    keys.addKeyClick(Qt::Key_Backspace, Qt::ControlModifier); // types 127: discarded
    // If this undid anything, the text would no longer be 203.
    keys.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    keys.addKeyClick(Qt::Key_Return, Qt::ControlModifier); // types 10: no Enter step
    keys.simulate(entry);
    QCOMPARE(entry->text(), QString("203"));
    QCOMPARE(focused(), entry);
}

// Tries paste, select all, cut and copy in turn. The clipboard holds a text different from the
// field's, so a working shortcut would show in one of the two.
void KeyboardTest::clipboardShortcutsDoNothingInEntries()
{
    QApplication::clipboard()->setText("777");
    QLineEdit* entry = edit(*m_form, "edt1");
    QTest::keyClicks(entry, "12");
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(entry->text(), QString("12"));
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!entry->hasSelectedText());
    // Cut and copy need a selection to act on, and Ctrl+A has just been shown to make none, so it
    // is made with Shift+Home.
    QTest::keyClick(entry, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(entry, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(entry, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(entry->text(), QString("12"));
    QCOMPARE(QApplication::clipboard()->text(), QString("777"));
}

// The key rules apply to typed keys alone. The letter and the point, which typing would discard,
// come through the menu's Paste.
void KeyboardTest::contextMenuPasteIsUnfiltered()
{
    QApplication::clipboard()->setText("5a.7");
    QLineEdit* entry = edit(*m_form, "edt2");
    QVERIFY(pasteFromMenu(*entry));
    QCOMPARE(entry->text(), QString("5a.7"));
}

// In a menu text, a tab separates the name from the shortcut. The expected text is therefore the
// bare name where the shortcut does nothing, and name, tab and shortcut where it works.
void KeyboardTest::contextMenusNameOnlyWorkingShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("paste");
    // Taken from Qt's own translation, so the row fits whatever language the menu is shown in.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    const QString ctrlV = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    // The key rules discard Ctrl+V in the entries; the selectors take it.
    QTest::newRow("edt1") << "edt1" << paste;
    QTest::newRow("edt2") << "edt2" << paste;
    QTest::newRow("cbb2") << "cbb2" << paste + '\t' + ctrlV;
}

void KeyboardTest::contextMenusNameOnlyWorkingShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, paste);
    QApplication::clipboard()->setText("777");
    QLineEdit* field = name.startsWith("cbb") ? control<QComboBox>(*m_form, name)->lineEdit()
                                              : edit(*m_form, name);
    const std::unique_ptr<QMenu> menu = contextMenu(*field);
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    // Compares whole texts, so an entry's Paste that still carried its shortcut would not match.
    QVERIFY2(texts.contains(paste), qPrintable(texts.join(" | ")));
    // For the entries the rule covers the whole menu: no action may name a shortcut, not just
    // Paste.
    if (!paste.contains('\t'))
        for (const QString& text : texts)
            QVERIFY2(!text.contains('\t'), qPrintable(text));
}

// Follows Enter from edt1 to edt2 to the button btn1 and through two calculations. The tariff is
// picked first because picking it moves the focus.
void KeyboardTest::enterLeadsThroughTheCalculation()
{
    const PaymentExample& january = kJanuaryPayment;
    pickFirstTariff();
    edit(*m_form, "edt1")->setFocus(Qt::TabFocusReason);
    // Filled before Enter arrives there, so that the arrival can be seen to select the text
    // already in the field.
    edit(*m_form, "edt2")->setText(january.area);

    QTest::keyClicks(focused(), january.consumption);
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(focused(), edit(*m_form, "edt2"));
    // The whole area is selected, so typing would replace it; the next Enter must nevertheless
    // leave it as it is.
    QCOMPARE(edit(*m_form, "edt2")->selectedText(), QString(january.area));
    QCOMPARE(edit(*m_form, "edt1")->text(), QString(january.consumption));

    QTest::keyClick(focused(), Qt::Key_Return);
    auto* calculate = control<QPushButton>(*m_form, "btn1");
    QCOMPARE(focused(), calculate);
    QVERIFY(calculate->isDefault());
    QCOMPARE(edit(*m_form, "edt2")->text(), QString(january.area));

    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(shownResults(*m_form), resultsOf(january));
    // The focus stays on the button, which is what lets a further Enter calculate again.
    QCOMPARE(focused(), calculate);

    // Each further Enter calculates again.
    edit(*m_form, "edt5")->setText("my note");
    // The Enter of the number pad is a key of its own in Qt and has to work like Return. The note
    // in edt5 has to give way to the total.
    QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(shownResults(*m_form), resultsOf(january));
}

void KeyboardTest::enterInAnEmptyFieldWarns_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("edt1") << "edt1";
    QTest::newRow("edt2") << "edt2";
}

// Enter in an empty entry shows a warning and leaves the focus there, instead of leading on to the
// next field.
void KeyboardTest::enterInAnEmptyFieldWarns()
{
    QFETCH(QString, field);
    QLineEdit* entry = edit(*m_form, field.toLatin1().constData());
    entry->setFocus(Qt::TabFocusReason);
    ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    QTest::keyClick(entry, Qt::Key_Return);
    QVERIFY(answerer.seen());
    // The Return that closes the box must not reach the field as a new Enter and bring up a second
    // warning.
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.seen()->title, QString("Гекалка"));
    QCOMPARE(answerer.seen()->text, QString("значение ячейки не должно быть пустым!"));
    QCOMPARE(entry->text(), QString());
    // The focus comes back through events once the box has closed, hence the waiting comparison.
    QTRY_COMPARE(focused(), entry);
}

// All three entries are valid, so any press of the button would fill edt5. Its staying empty shows
// that Enter with Shift, Ctrl or Alt does not press the button; Space then does.
void KeyboardTest::buttonKeys()
{
    pickFirstTariff();
    edit(*m_form, "edt1")->setText(kJanuaryPayment.consumption);
    edit(*m_form, "edt2")->setText(kJanuaryPayment.area);
    auto* calculate = control<QPushButton>(*m_form, "btn1");
    calculate->setFocus(Qt::TabFocusReason);

    QTest::keyClick(calculate, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(calculate, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(calculate, Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(edit(*m_form, "edt5")->text(), QString());

    QTest::keyClick(calculate, Qt::Key_Space);
    QCOMPARE(shownResults(*m_form), resultsOf(kJanuaryPayment));
}

void KeyboardTest::enterOnExitCloses()
{
    auto* exit = control<QPushButton>(*m_form, "btn2");
    exit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(exit, Qt::Key_Return);
    // The form is hidden, not destroyed, as m_form can still be asked.
    QVERIFY(!m_form->isVisible());
}

void KeyboardTest::tabCycle()
{
    // The order begins after edt1, where init leaves the focus, and ends there, so nine presses
    // make a full round. The read-only fields edt3 and edt4 are part of it.
    const QStringList order = {"edt2", "edt3", "edt4", "edt5", "btn1",
                               "btn2", "cbb1", "cbb2", "edt1"};
    for (const QString& name : order) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        QWidget* expected = m_form->findChild<QWidget*>(name);
        // With a selector the focus may lie on the combo box or on a widget inside it; both count.
        QVERIFY2(focused() == expected || expected->isAncestorOf(focused()), qPrintable(name));
    }
    QStringList back = order;
    std::reverse(back.begin(), back.end());
    // The reversed list begins with edt1, where the focus already is. It is moved from the front
    // to the end, so the way back is again nine steps and closes the round.
    back.removeFirst();
    back << "edt1";
    for (const QString& name : back) {
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* expected = m_form->findChild<QWidget*>(name);
        QVERIFY2(focused() == expected || expected->isAncestorOf(focused()), qPrintable(name));
    }
}

void KeyboardTest::tabWithCtrlOrAltStays()
{
    // One of each kind: an entry, a read-only field and a button. The casts give the items of the
    // braced list one common type.
    for (QWidget* start :
         {static_cast<QWidget*>(edit(*m_form, "edt1")),
          static_cast<QWidget*>(edit(*m_form, "edt4")), control(*m_form, "btn1")}) {
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(start, Qt::Key_Tab, Qt::AltModifier);
        QTest::keyClick(start, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(focused(), start);
    }
}

// Right and Down lead to the next button, Left and Up to the previous one. Left on btn1 leaves the
// buttons for edt5, the field before it in the Tab order.
void KeyboardTest::arrowsOnButtons()
{
    auto* calculate = control<QPushButton>(*m_form, "btn1");
    auto* exit = control<QPushButton>(*m_form, "btn2");
    calculate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(calculate, Qt::Key_Right);
    QCOMPARE(focused(), exit);
    QTest::keyClick(exit, Qt::Key_Up);
    QCOMPARE(focused(), calculate);
    QTest::keyClick(calculate, Qt::Key_Down);
    QCOMPARE(focused(), exit);
    QTest::keyClick(exit, Qt::Key_Left);
    QTest::keyClick(calculate, Qt::Key_Left);
    QCOMPARE(focused(), edit(*m_form, "edt5"));
}

// A button is the default one just as long as it has the focus. Tab from btn2 goes on to a
// selector, so neither is the default at the end.
void KeyboardTest::defaultLookFollowsTheFocus()
{
    auto* calculate = control<QPushButton>(*m_form, "btn1");
    auto* exit = control<QPushButton>(*m_form, "btn2");
    QVERIFY(!calculate->isDefault() && !exit->isDefault());
    calculate->setFocus(Qt::TabFocusReason);
    QVERIFY(calculate->isDefault());
    QTest::keyClick(calculate, Qt::Key_Tab);
    QVERIFY(!calculate->isDefault());
    QVERIFY(exit->isDefault());
    QTest::keyClick(exit, Qt::Key_Tab);
    QVERIFY(!exit->isDefault());
}

// Arriving by Tab selects the whole text, while a click sets the caret and selects nothing.
void KeyboardTest::selectionFollowsHowTheFocusCame()
{
    QLineEdit* total = edit(*m_form, "edt5");
    total->setText("3587,13");
    edit(*m_form, "edt4")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), total);
    QCOMPARE(total->selectedText(), QString("3587,13"));
    QTest::keyClicks(total, "9");
    QCOMPARE(total->text(), QString("9")); // the typed character replaces the selection

    // The focus is taken elsewhere first, so that the click is what brings it back.
    edit(*m_form, "edt1")->setFocus(Qt::TabFocusReason);
    total->setText("3587,13");
    // Clicks 4 pixels from the left edge, before the first character. setText had left the caret
    // at the end, so position 0 can only come from the click.
    QTest::mouseClick(total, Qt::LeftButton, {}, QPoint(4, total->height() / 2));
    QCOMPARE(focused(), total);
    QVERIFY(!total->hasSelectedText());
    QCOMPARE(total->cursorPosition(), 0);
}

void KeyboardTest::readOnlyFields()
{
    for (const char* name : {"edt3", "edt4"}) {
        QLineEdit* result = edit(*m_form, name);
        result->setText("0,5");
        // Set anew for each field: the pass before ends with 0,5 on the clipboard, and the last
        // check would then succeed even if nothing were copied.
        QApplication::clipboard()->setText("777");
        edit(*m_form, "edt2")->setFocus(Qt::TabFocusReason);
        // Goes there by Tab, because that way of arriving is what selects the text; from edt2 it
        // takes one press to edt3 and two to edt4.
        while (focused() != result)
            QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(result->selectedText(), QString("0,5"));
        QTest::keyClicks(result, "9");
        QTest::keyClick(result, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(result, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(result, Qt::Key_Backspace);
        QTest::keyClick(result, Qt::Key_Delete);
        QCOMPARE(result->text(), QString("0,5"));
        // Unlike the entries, the read-only fields do take Ctrl+A and Ctrl+C, so a result can be
        // copied.
        QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("0,5"));
    }
}

// A second window takes the activation away and gives it back. The focus has to return to edt2,
// not to the first field. Both switches are waited for, as the window system makes them in its own
// time.
void KeyboardTest::focusReturnsAfterReactivation()
{
    edit(*m_form, "edt2")->setFocus(Qt::TabFocusReason);
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCOMPARE(focused(), edit(*m_form, "edt2"));
}

// Either key has to be used up by the open list. If it went on to the window, Escape or Enter
// could act there as well.
void KeyboardTest::enterAndEscapeCloseAnOpenList()
{
    auto* months = control<QComboBox>(*m_form, "cbb1");
    months->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        months->showPopup();
        QTRY_VERIFY(months->view()->isVisible());
        // Sent to the list, which takes the keys while it is open, and not to the combo box.
        QTest::keyClick(months->view(), key);
        QTRY_VERIFY(!months->view()->isVisible());
        QVERIFY(m_form->isVisible());
    }
}

void KeyboardTest::escapeDoesNothing()
{
    // A text in the field lets the last check notice an Escape that clears it.
    edit(*m_form, "edt5")->setText("5");
    for (const char* name : {"edt1", "edt3", "edt5", "btn1", "btn2", "cbb1", "cbb2"}) {
        QWidget* widget = control(*m_form, name);
        widget->setFocus(Qt::TabFocusReason);
        // setFocus on a widget with a focus proxy gives the focus to the proxy, so the key and the
        // comparison have to use that one.
        QWidget* const holder = widget->focusProxy() ? widget->focusProxy() : widget;
        QCOMPARE(focused(), holder);
        QTest::keyClick(holder, Qt::Key_Escape);
        QCOMPARE(focused(), holder); // Escape leaves the focus where it was
        QVERIFY(m_form->isVisible());
    }
    QCOMPARE(edit(*m_form, "edt5")->text(), QString("5"));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
