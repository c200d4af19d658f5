// What a Linux desktop asks of the window: accessible names and alerts, the names that tie
// it to its desktop entry, and a design that follows the screen's scale.
#include "form_controls.h"
#include "modal_dialog_answerer.h"
#include "shell/design_scaling.h"
#include "shell/handler_guard.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

namespace {

bool hasFineDetail(const QImage& image, const QRect& area)
{
    // Scaled up in blocks, every aligned 2 x 2 square of device pixels would be one colour.
    int mixed = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2)
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner)
                ++mixed;
        }
    return mixed > 50;
}

} // namespace

class DesktopIntegrationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(*qobject_cast<QApplication*>(qApp)); }
    void init();
    void cleanup() { m_form.reset(); }

    void namesTieTheWindowToItsDesktopEntry();
    void accessibleNames_data();
    void accessibleNames();
    void noticeAndErrorBoxAreAlerts();
    void contextMenusInRussian_data();
    void contextMenusInRussian();
    void designTextHeightOfTahoma();
    void designScalesWithTheTextHeight();
    void sharpAtAHigherPixelRatio();

private:
    std::unique_ptr<TForm1> m_form;
};

void DesktopIntegrationTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void DesktopIntegrationTest::namesTieTheWindowToItsDesktopEntry()
{
    QCOMPARE(QApplication::applicationName(), QString("gekalka")); // WM_CLASS
    QCOMPARE(QGuiApplication::desktopFileName(), QString("ru.gekalka.Gekalka"));
}

void DesktopIntegrationTest::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("edt1") << "edt1"
                          << "Гигакалорий за месяц";
    QTest::newRow("edt2") << "edt2"
                          << "Площадь квартиры(пример: 54,9)";
    QTest::newRow("edt3") << "edt3"
                          << "ГКал на 1 кв метр";
    QTest::newRow("edt4") << "edt4"
                          << "ГКал на всю квартиру";
    QTest::newRow("edt5") << "edt5"
                          << "Итого(руб. за месяц):";
    QTest::newRow("btn1") << "btn1"
                          << "Рассчитать";
    QTest::newRow("btn2") << "btn2"
                          << "Выход";
    QTest::newRow("cbb1") << "cbb1"
                          << "Выберите месяц";
    QTest::newRow("cbb2") << "cbb2"
                          << "Тариф (руб/ГКал)";
}

void DesktopIntegrationTest::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(::control(*m_form, control.toLatin1().constData()));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void DesktopIntegrationTest::noticeAndErrorBoxAreAlerts()
{
    {
        ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Escape));
        m_form->ShowNotice("Не введена площадь квартиры! Повторить.");
        QVERIFY(answerer.seen());
        QCOMPARE(answerer.seen()->role, QAccessible::AlertMessage);
    }
    ModalDialogAnswerer answerer(ModalDialogAnswerer::pressKey(Qt::Key_Escape));
    runHandler(m_form.get(), [] { throw EOverflow(); });
    QVERIFY(answerer.seen());
    QCOMPARE(answerer.seen()->role, QAccessible::AlertMessage);
}

void DesktopIntegrationTest::contextMenusInRussian_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("edt2") << "edt2";
    QTest::newRow("edt5") << "edt5";
    QTest::newRow("cbb2") << "cbb2";
}

// Under any regional format and language: the test runs under an English one as well.
void DesktopIntegrationTest::contextMenusInRussian()
{
    QFETCH(QString, name);
    QLineEdit* field = name.startsWith("cbb")
                           ? control<QComboBox>(*m_form, name.toLatin1())->lineEdit()
                           : control<QLineEdit>(*m_form, name.toLatin1());
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section('\t', 0, 0).remove('&');
    QCOMPARE(items, (QStringList{"Отменить действие", "Повторить действие", "Вырезать",
                                 "Копировать", "Вставить", "Удалить", "Выделить всё"}));
}

void DesktopIntegrationTest::designTextHeightOfTahoma()
{
    if (QFontInfo(edit(*m_form, "edt1")->font()).family() != "Tahoma")
        QSKIP("no Tahoma on this machine");
    QCOMPARE(windowFontTextHeight(), kDesignTextHeight);
    QCOMPARE(m_form->size(), QSize(839, 590)); // nothing scaled
}

void DesktopIntegrationTest::designScalesWithTheTextHeight()
{
    scaleDesign(*m_form, 26);
    QCOMPARE(m_form->size(), QSize(1678, 1180));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QCOMPARE(edit(*m_form, "edt1")->geometry(), QRect(144, 448, 226, 82));
    QCOMPARE(edit(*m_form, "edt1")->font().pixelSize(), 54);
    QCOMPARE(control(*m_form, "img1")->geometry(), QRect(1280, 80, 386, 386));
    QCOMPARE(control(*m_form, "cbb2")->font().pixelSize(), 40);
    QWidget* label = control(*m_form, "lbl1");
    QCOMPARE(label->pos(), QPoint(448, 464));
    QCOMPARE(label->font().pixelSize(), 54);
}

void DesktopIntegrationTest::sharpAtAHigherPixelRatio()
{
    if (m_form->devicePixelRatioF() < 2)
        QSKIP("run with QT_SCALE_FACTOR=2 for this check");
    QCOMPARE(m_form->size(), QSize(839, 590)); // the design stays in logical pixels
    const QImage shown = m_form->grab().toImage();
    QCOMPARE(shown.size(), QSize(1678, 1180));
    QVERIFY(hasFineDetail(shown, QRect(1280, 80, 386, 386))); // the emblem, smoothly scaled
    QVERIFY(hasFineDetail(shown, QRect(448, 464, 540, 66)));  // lbl1's text, drawn at 2x
}

QTEST_MAIN(DesktopIntegrationTest)
#include "desktop_integration_test.moc"
