// The desktop's font changes while the calculator runs: the notice and the error box are in
// the new font, whether they open afterwards or are up at the time, and the window keeps its
// Tahoma. The desktop is a platform theme of the test's own (changing_desktop_font.h).
#include "changing_desktop_font.h"
#include "logic/failures.h"
#include "shell/handler_guard.h"
#include "shell/main_window.h"
#include "window_test.h"

#include <QFontInfo>
#include <QLabel>
#include <QtPlugin>
#include <QtTest>

#include <functional>

Q_IMPORT_PLUGIN(ChangingFontThemePlugin)

namespace {

const QFont kDesktopFont(QStringLiteral("DejaVu Sans"), 9);
const QFont kChosenFont(QStringLiteral("DejaVu Serif"), 14);

// The box's text as drawn: the family it is found in, its size in points, and its extent.
struct BoxText {
    QString family;
    int points = 0;
    QSize size;
};

BoxText textOf(QDialog* box)
{
    for (QLabel* label : box->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            return {QFontInfo(label->font()).family(), label->font().pointSize(), label->size()};
    return {};
}

// The text of the box that open brings up, which Enter then closes.
BoxText textOfTheBoxOpenedBy(const std::function<void()>& open)
{
    BoxText text;
    ModalDialogAnswerer answerer([&text](QDialog* dialog) {
        text = textOf(dialog);
        ModalDialogAnswerer::pressKey(Qt::Key_Return).act(dialog);
    });
    open();
    return text;
}

} // namespace

class DesktopFontTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void boxesOpenedAfterAChange_data();
    void boxesOpenedAfterAChange();
    void aNoticeUpDuringAChange();

private:
    std::function<void()> opener(const QString& box);
};

void DesktopFontTest::cleanup()
{
    setDesktopFont(kDesktopFont);
    closeWindow();
}

std::function<void()> DesktopFontTest::opener(const QString& box)
{
    if (box == "notice")
        return [this] { m_form->ShowNotice("Не введена площадь квартиры! Повторить."); };
    return [this] { runHandler(m_form.get(), [] { throw EOverflow(); }); };
}

void DesktopFontTest::boxesOpenedAfterAChange_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("notice") << "notice";
    QTest::newRow("error box") << "error";
}

void DesktopFontTest::boxesOpenedAfterAChange()
{
    QFETCH(QString, box);
    const BoxText before = textOfTheBoxOpenedBy(opener(box));
    setDesktopFont(kChosenFont);
    const BoxText after = textOfTheBoxOpenedBy(opener(box));
    QCOMPARE(before.family, kDesktopFont.family());
    QCOMPARE(after.family, kChosenFont.family());
    QCOMPARE(after.points, kChosenFont.pointSize());
    QCOMPARE(QFontInfo(control<QLabel>(*m_form, "lbl1")->font()).family(), QString("Tahoma"));
}

void DesktopFontTest::aNoticeUpDuringAChange()
{
    BoxText before;
    BoxText after;
    ModalDialogAnswerer answerer([&](QDialog* dialog) {
        before = textOf(dialog);
        setDesktopFont(kChosenFont);
        after = textOf(dialog);
        ModalDialogAnswerer::pressKey(Qt::Key_Return).act(dialog);
    });
    opener("notice")();
    QCOMPARE(before.family, kDesktopFont.family());
    QCOMPARE(after.family, kChosenFont.family());
    // The text keeps its whole extent in the larger font.
    QVERIFY2(after.size.height() > before.size.height() && after.size.width() > before.size.width(),
             qPrintable(QString("%1 x %2 after %3 x %4")
                            .arg(after.size.width())
                            .arg(after.size.height())
                            .arg(before.size.width())
                            .arg(before.size.height())));
}

QTEST_MAIN(DesktopFontTest)
#include "desktop_font_test.moc"
