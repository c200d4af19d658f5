// What a screen reader learns of the window: what it is told after a calculation and a month's
// choice, what it finds in the selectors and the fields, and the order in which Qt's news of a
// focus and of a selection reach it. Qt's notifications are caught by an update handler, as
// the platform's bridge would get them.
#include "shell/main_window.h"
#include "window_test.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace {

struct Told {
    QAccessible::Event type;
    QObject* object;
    QString spoken;            // what is spoken at once, as it was when told
    QObject* window = nullptr; // whose it is told as
    int selectionStart = -1;
    int selectionEnd = -1;
};

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

std::vector<Told>& told()
{
    static std::vector<Told> events;
    return events;
}

// An object as a screen reader reads it: its role and its name, as "Button «OK»".
QString described(QAccessibleInterface* object)
{
    return QStringLiteral("%1 «%2»").arg(
        QLatin1String(QMetaEnum::fromType<QAccessible::Role>().valueToKey(object->role())),
        object->text(QAccessible::Name));
}

// What a screen reader meets in an object, walking down from it as the platforms' bridges do:
// the object, then each object below that shows. One that does not show, with all below it, is
// passed over: an invisible object is not showing to AT-SPI, and UI Automation's navigation
// leaves it out.
QStringList met(QAccessibleInterface* object)
{
    QStringList found{described(object)};
    for (int index = 0; index < object->childCount(); ++index)
        if (QAccessibleInterface* child = object->child(index); child && !child->state().invisible)
            found << met(child);
    return found;
}

// What a screen reader speaks at once, wherever the focus is: on Linux a notification shown, on
// Windows a text told as the window's value, which UI Automation raises as its notification.
void record(QAccessibleEvent* event)
{
    Told entry{event->type(), event->object(), {}};
    if (event->type() == QAccessible::ObjectShow)
        if (QAccessibleInterface* shown = event->accessibleInterface();
            shown && shown->role() == QAccessible::Notification) {
            entry.spoken = shown->text(QAccessible::Name);
            entry.window = shown->parent()->object();
        }
    if (event->type() == QAccessible::ValueChanged && event->object()->isWidgetType() &&
        static_cast<QWidget*>(event->object())->isWindow()) {
        entry.spoken = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
        entry.window = event->object();
    }
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        entry.selectionStart = selection->selectionStart();
        entry.selectionEnd = selection->selectionEnd();
    }
    told().push_back(entry);
}

// The notifications a screen reader speaks, in order.
QStringList announcements()
{
    QStringList spoken;
    for (const Told& event : told())
        if (!event.spoken.isEmpty())
            spoken << event.spoken;
    return spoken;
}

} // namespace

class AccessibilityTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void resultsAreToldAfterTheCalculation();
    void nothingIsToldWhenTheCalculationIsRefused();
    void selectorsSayWhatTheySelect_data();
    void selectorsSayWhatTheySelect();
    void aChosenMonthIsToldByName();
    void aFieldsTextIsOneRun_data();
    void aFieldsTextIsOneRun();
    void theSelectionIsToldAgainAfterTheFocus_data();
    void theSelectionIsToldAgainAfterTheFocus();
    void aSelectorsFieldIsItsOwnText();
    void theNoticeIsReadAsAnAlertWithItsText();
    void theEmblemIsPassedOver();

private:
    QAccessible::UpdateHandler m_previousHandler = nullptr;
};

void AccessibilityTest::initTestCase()
{
    prepare();
    // A screen reader is on, as the platform's bridge has it once one asks (the offscreen
    // platform has no bridge): only then does Qt pass its news on to the update handler.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void AccessibilityTest::init()
{
    QVERIFY(openWindow());
    told().clear();
    m_previousHandler = QAccessible::installUpdateHandler(record);
}

void AccessibilityTest::cleanup()
{
    QAccessible::installUpdateHandler(m_previousHandler);
    closeWindow();
}

void AccessibilityTest::resultsAreToldAfterTheCalculation()
{
    typeEntries(kJanuaryPayment.consumption, kJanuaryPayment.area, true);
    auto* calculate = control<QPushButton>(*m_form, "btn1");
    calculate->setFocus(Qt::TabFocusReason);
    told().clear();
    QTest::keyClick(calculate, Qt::Key_Return);
    QCOMPARE(announcements(),
             QStringList{QStringLiteral("ГКал на 1 кв метр %1, ГКал на всю квартиру %2, "
                                        "Итого(руб. за месяц): %3")
                             .arg(kJanuaryPayment.perSquareMetre, kJanuaryPayment.forTheFlat,
                                  kJanuaryPayment.total)});
    QCOMPARE(QApplication::focusWidget(), calculate);
    // Told as the window's, which a screen reader takes as its application's.
    for (const Told& event : told())
        if (!event.spoken.isEmpty())
            QCOMPARE(event.window, m_form.get());
}

void AccessibilityTest::nothingIsToldWhenTheCalculationIsRefused()
{
    // The area is missing: the notice says so, and no results are told.
    typeEntries(kJanuaryPayment.consumption, "", false);
    auto* calculate = control<QPushButton>(*m_form, "btn1");
    calculate->setFocus(Qt::TabFocusReason);
    ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Return));
    QTest::keyClick(calculate, Qt::Key_Return);
    QVERIFY(answerer.seen());
    QCOMPARE(announcements(), QStringList{});
}

void AccessibilityTest::selectorsSayWhatTheySelect_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("description");

    QTest::newRow("cbb1 at the start") << "cbb1"
                                       << ""
                                       << "Выберите месяц"
                                       << ""
                                       << "Выберите месяц :";
    QTest::newRow("cbb1 with January") << "cbb1"
                                       << "1"
                                       << "Выберите месяц"
                                       << "1"
                                       << "Январь";
    QTest::newRow("cbb1 with no month") << "cbb1"
                                        << "7"
                                        << "Выберите месяц"
                                        << "7"
                                        << "Выберите месяц по номеру:";
    QTest::newRow("cbb2 at the start") << "cbb2"
                                       << ""
                                       << "Тариф (руб/ГКал)"
                                       << "Тариф (руб/ГКал)"
                                       << "Тариф до 1 декабря 2019 и после.";
    QTest::newRow("cbb2 with the first tariff") << "cbb2"
                                                << "2"
                                                << "Тариф (руб/ГКал)"
                                                << "2238"
                                                << "Тариф до 1 декабря 2019 и после.";
}

void AccessibilityTest::selectorsSayWhatTheySelect()
{
    QFETCH(QString, selector);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, description);
    auto* box = control<QComboBox>(*m_form, selector);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, typed);
    QAccessibleInterface* selectorAccessible = accessible(box);
    QCOMPARE(selectorAccessible->role(), QAccessible::ComboBox);
    QCOMPARE(selectorAccessible->text(QAccessible::Name), name);
    QCOMPARE(selectorAccessible->text(QAccessible::Value), value);
    QCOMPARE(selectorAccessible->text(QAccessible::Description), description);
    QVERIFY(selectorAccessible->state().editable);
    QVERIFY(selectorAccessible->state().expandable);
}

void AccessibilityTest::aChosenMonthIsToldByName()
{
    auto* month = control<QComboBox>(*m_form, "cbb1");
    month->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(month, "4");
    QCOMPARE(announcements(), QStringList{"Апрель"});
    told().clear();
    QTest::keyClicks(month, "9"); // 49, no month: the label shows the prompt, told by nothing
    QCOMPARE(announcements(), QStringList{});
}

void AccessibilityTest::aFieldsTextIsOneRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::newRow("edt1") << "edt1" << kJanuaryPayment.consumption;
    QTest::newRow("edt2") << "edt2" << kJanuaryPayment.area;
    QTest::newRow("cbb2") << "cbb2"
                          << "99";
}

void AccessibilityTest::aFieldsTextIsOneRun()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QWidget* widget = control(*m_form, name);
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(widget, typed);
    QAccessibleTextInterface* text = accessible(widget)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), typed);
    for (int offset = 0; offset < typed.size(); ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(text->attributes(offset, &start, &end), QString());
        QCOMPARE(std::pair(start, end), std::pair(0, int(typed.size())));
    }
    // The line at any offset is the whole text, as a screen reader reads it on arrival.
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(typed.size(), QAccessible::LineBoundary, &start, &end), typed);
}

void AccessibilityTest::theSelectionIsToldAgainAfterTheFocus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("an entry field") << "edt1" << kJanuaryPayment.consumption;
    QTest::newRow("a result field") << "edt5"
                                    << "3587,13";
    QTest::newRow("a selector") << "cbb2"
                                << "Тариф (руб/ГКал)";
}

void AccessibilityTest::theSelectionIsToldAgainAfterTheFocus()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QWidget* widget = control(*m_form, name);
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->setText(shown);
    control<QPushButton>(*m_form, "btn2")->setFocus(Qt::TabFocusReason);
    told().clear();
    widget->setFocus(Qt::TabFocusReason); // selects the whole text
    QTRY_VERIFY(!told().empty() && told().back().type == QAccessible::TextSelectionChanged);
    // Of what a screen reader hears of the control, the last is its whole text selected,
    // after Qt's news of the focus.
    qsizetype focus = -1;
    qsizetype lastSelection = -1;
    for (qsizetype index = 0; index < qsizetype(told().size()); ++index) {
        if (told()[index].object != widget)
            continue;
        if (told()[index].type == QAccessible::Focus)
            focus = index;
        if (told()[index].type == QAccessible::TextSelectionChanged)
            lastSelection = index;
    }
    QVERIFY(focus >= 0);
    QVERIFY(lastSelection > focus);
    QCOMPARE(std::pair(told()[lastSelection].selectionStart, told()[lastSelection].selectionEnd),
             std::pair(0, int(shown.size())));
}

void AccessibilityTest::aSelectorsFieldIsItsOwnText()
{
    auto* tariff = control<QComboBox>(*m_form, "cbb2");
    // The field inside is no object of its own to a screen reader: the selector has no child
    // but its list, and Qt's news of the field reaches no screen reader.
    QCOMPARE(accessible(tariff)->childCount(), 1);
    QCOMPARE(accessible(tariff)->child(0)->object(), static_cast<QObject*>(tariff->view()));
    tariff->setFocus(Qt::TabFocusReason);
    told().clear();
    QTest::keyClicks(tariff, "99");
    for (const Told& event : told())
        QVERIFY2(event.object != tariff->lineEdit(),
                 qPrintable(QString("told of the selector's field: event %1").arg(event.type)));
    // What was typed is told as the selector's: the text, the caret after it.
    QStringList typed;
    int caret = -1;
    for (const Told& event : told()) {
        if (event.object != tariff)
            continue;
        if (event.type == QAccessible::TextInserted || event.type == QAccessible::TextUpdated)
            typed << "changed";
        if (event.type == QAccessible::TextCaretMoved)
            caret = accessible(tariff)->textInterface()->cursorPosition();
    }
    QCOMPARE(typed.size(), 2);
    QCOMPARE(caret, 2);
    QCOMPARE(accessible(tariff)->text(QAccessible::Value), QString("99"));
}

// The notice comes up as an alert, the focus on its OK, and a screen reader reads the alert's
// title and text with it (Orca: "тревога Гекалка." and the text; on Windows a dialog saying it).
// On Windows no alert is raised besides: Qt's bridge there would sound Windows' asterisk for it,
// though the notice plays no sound.
void AccessibilityTest::theNoticeIsReadAsAnAlertWithItsText()
{
    const QString text = QStringLiteral("значение ячейки не должно быть пустым!");
    // What a screen reader meets in the notice while it is up. Walked in the answer, not at the
    // notice's focus: under Wine the answer may come before the focus is told.
    const ModalDialogAnswerer::Answer pressReturn = ModalDialogAnswerer::pressKey(Qt::Key_Return);
    QStringList metInNotice;
    ModalDialogAnswerer answerer({[&](QDialog* notice) {
                                      metInNotice = met(accessible(notice));
                                      pressReturn.act(notice);
                                  },
                                  pressReturn.presses});
    m_form->ShowNotice(text.toStdString());
    QVERIFY(answerer.seen());
    // Joined, so that a failure shows what was met, not only how much.
    QCOMPARE(metInNotice.join(" | "),
             (QStringList{"AlertMessage «Гекалка»", "StaticText «" + text + "»", "Button «OK»"})
                 .join(" | "));
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        bool alerted = false;
        for (const Told& event : told())
            alerted |= event.type == QAccessible::Alert;
        QVERIFY2(!alerted, "an alert, which Windows would sound");
    }
}

// A screen reader walking the window meets every caption, field, button and selector by its
// name, and never the emblem, a decoration.
void AccessibilityTest::theEmblemIsPassedOver()
{
    QCOMPARE(
        met(accessible(m_form.get())),
        (QStringList{
            "Client «Гекалка»", "StaticText «Гигакалорий за месяц»",
            "StaticText «Площадь квартиры(пример: 54,9)»", "StaticText «ГКал на 1 кв метр»",
            "StaticText «ГКал на всю квартиру»", "StaticText «Итого(руб. за месяц):»",
            "StaticText «Программа рассчёта оплаты  за отопление.»",
            "StaticText «Выберите месяц :»", "StaticText «Тариф до 1 декабря 2019 и после.»",
            "EditableText «Гигакалорий за месяц»", "EditableText «Площадь квартиры(пример: 54,9)»",
            "EditableText «ГКал на 1 кв метр»", "EditableText «ГКал на всю квартиру»",
            "EditableText «Итого(руб. за месяц):»", "Button «Рассчитать»", "Button «Выход»",
            "ComboBox «Выберите месяц»", "ComboBox «Тариф (руб/ГКал)»"}));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
