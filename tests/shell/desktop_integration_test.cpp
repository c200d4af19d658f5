// What a desktop asks of the window: accessible names and alerts, the names that tie it to its
// desktop entry, a design that follows the screen's scale, and texts that read well in every
// scheme, Windows' high contrast too.
#include "shell/design_scaling.h"
#include "shell/handler_guard.h"
#include "shell/main_window.h"
#include "shell/platform/system_decimal_separator.h"
#include "shell/platform/under_wine.h"
#include "shell/readable_colours.h"
#include "tests/support/app_mode.h"
#include "tests/support/decimal_symbol.h"
#include "tests/support/dpi_change.h"
#include "tests/support/high_contrast.h"
#include "tests/support/window_menu.h"
#include "window_test.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include <map>
#include <optional>
#include <tuple>

namespace {

const QColor kSkyBlueOfTheDesign(166, 202, 240);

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

// A text as the user sees it in an area of the shown window: the colour most of the area has
// is what the text is drawn on; the pixel farthest from it in contrast is the text itself.
struct ShownText {
    QColor text;
    QColor ground;
    double contrast = 1;
};

ShownText shownText(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    ShownText shown;
    shown.ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                       return a.second < b.second;
                   })->first;
    for (const auto& [rgb, count] : counts)
        if (const double contrast = contrastRatio(QColor(rgb), shown.ground);
            contrast > shown.contrast)
            shown = {QColor(rgb), shown.ground, contrast};
    return shown;
}

// Where a control's text shows in the grabbed window, in its device pixels: a label's whole
// area, a field's or a button's inside its frame, a selector's text field.
QRect textArea(const QWidget& form, const char* name, qreal ratio)
{
    const QWidget* shown = control(form, name);
    QRect area = shown->geometry();
    if (const auto* combo = qobject_cast<const QComboBox*>(shown))
        area = combo->lineEdit()->geometry().translated(combo->pos());
    else if (!qobject_cast<const QLabel*>(shown))
        area = area.adjusted(3, 3, -3, -3);
    return QRect((QPointF(area.topLeft()) * ratio).toPoint(),
                 (QSizeF(area.size()) * ratio).toSize());
}

QPalette scheme(QColor windowText, QColor window, QColor text, QColor base, QColor buttonText,
                QColor button)
{
    QPalette palette(window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::ButtonText, buttonText);
    palette.setColor(QPalette::Button, button);
    return palette;
}

// Windows' two high-contrast schemes, and one a user set up: yellow text on navy, black on
// white buttons. Only there do the window's ground and its buttons' differ.
const HighContrastScheme kHighContrastBlack{.text = Qt::white,
                                            .background = Qt::black,
                                            .buttonText = Qt::white,
                                            .buttonFace = Qt::black,
                                            .selectedText = Qt::black,
                                            .selection = QColor(26, 235, 255),
                                            .disabledText = QColor(63, 242, 63),
                                            .hyperlink = QColor(255, 255, 0),
                                            .frames = Qt::white};
const HighContrastScheme kHighContrastWhite{.text = Qt::black,
                                            .background = Qt::white,
                                            .buttonText = Qt::black,
                                            .buttonFace = Qt::white,
                                            .selectedText = Qt::white,
                                            .selection = QColor(55, 0, 110),
                                            .disabledText = QColor(96, 0, 0),
                                            .hyperlink = QColor(0, 0, 159),
                                            .frames = Qt::black};
const HighContrastScheme kUsersOwnScheme{.text = QColor(255, 255, 0),
                                         .background = QColor(0, 0, 128),
                                         .buttonText = Qt::black,
                                         .buttonFace = Qt::white,
                                         .selectedText = Qt::black,
                                         .selection = QColor(0, 255, 255),
                                         .disabledText = QColor(192, 192, 192),
                                         .hyperlink = QColor(0, 255, 0),
                                         .frames = Qt::white};

// Restores the application's colours when a test has put a desktop's scheme in their place.
struct SchemeGuard {
    QPalette saved = QApplication::palette();
    ~SchemeGuard() { QApplication::setPalette(saved); }
};

} // namespace

Q_DECLARE_METATYPE(HighContrastScheme)

class DesktopIntegrationTest : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void accessibleNames_data();
    void accessibleNames();
    void noticeAndErrorBoxAreAlerts();
    void contextMenusInRussian_data();
    void contextMenusInRussian();
    void designTextHeightOfTahoma();
    void designScalesWithTheTextHeight();
    void designLaidOutAgainFromItself();
    void largestScaleThatFits_data();
    void largestScaleThatFits();
    void sharpAtAHigherPixelRatio();
    void maximisedOrFullscreenIsUndone_data();
    void maximisedOrFullscreenIsUndone();
    void textsReadableUnderEveryScheme_data();
    void textsReadableUnderEveryScheme();
    void windowsDarkAppModeKeepsTheDesktopsColours();
    void highContrastTakesTheUsersColours_data();
    void highContrastTakesTheUsersColours();
    void keepsItsLogicalSizeAcrossAScaleChange_data();
    void keepsItsLogicalSizeAcrossAScaleChange();
    void fixedFramesOfferNoSizing_data();
    void fixedFramesOfferNoSizing();
    void documentedDecimalSymbolIsRead();

private:
    void showJanuary();
};

// January chosen: the month's name in its own blue and its figure in edt1. The focus goes on to
// «Рассчитать», whose frame stands still where a field's caret would blink.
void DesktopIntegrationTest::showJanuary()
{
    QTest::keyClicks(control(*m_form, "cbb1"), "1");
    QTRY_COMPARE(edit(*m_form, "edt1")->text(), QString("208,14"));
    control(*m_form, "btn1")->setFocus(Qt::TabFocusReason);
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
    DesignLayout(*m_form).layOut(*m_form, 26.0 / kDesignTextHeight);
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

// At a 15-pixel line on a screen of 120 dpi, then back at the design's own scale: each layout
// is the design's, so the second rounds no length the first had rounded.
void DesktopIntegrationTest::designLaidOutAgainFromItself()
{
    QWidget* label = control(*m_form, "lbl1");
    const QRect labelAsDesigned = label->geometry();
    const DesignLayout design(*m_form);
    design.layOut(*m_form, 15 / 16.25);
    QCOMPARE(m_form->size(), QSize(774, 545));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QCOMPARE(edit(*m_form, "edt1")->geometry(), QRect(66, 207, 104, 38));
    QCOMPARE(edit(*m_form, "edt1")->font().pixelSize(), 25);
    QCOMPARE(control(*m_form, "img1")->geometry(), QRect(591, 37, 178, 178));
    QCOMPARE(control(*m_form, "cbb2")->font().pixelSize(), 18);
    QCOMPARE(label->pos(), QPoint(207, 214));
    QCOMPARE(label->font().pixelSize(), 25);
    design.layOut(*m_form, 1);
    QCOMPARE(m_form->size(), QSize(839, 590));
    QCOMPARE(edit(*m_form, "edt1")->geometry(), QRect(72, 224, 113, 41));
    QCOMPARE(edit(*m_form, "edt1")->font().pixelSize(), 27);
    QCOMPARE(control(*m_form, "img1")->geometry(), QRect(640, 40, 193, 193));
    QCOMPARE(control(*m_form, "cbb2")->font().pixelSize(), 20);
    QCOMPARE(label->geometry(), labelAsDesigned); // at its caption's size again
    // A caption of another size than the design's, laid out where its font stays as it was.
    QWidget* month = control(*m_form, "lbl12");
    const QRect monthAsDesigned = month->geometry();
    QTest::keyClicks(control(*m_form, "cbb1"), "1");
    QTRY_COMPARE_NE(month->geometry().size(), monthAsDesigned.size());
    const QRect monthShown = month->geometry();
    design.layOut(*m_form, 1);
    QCOMPARE(month->geometry(), monthShown);
}

void DesktopIntegrationTest::largestScaleThatFits_data()
{
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("onScreen");
    // The rooms: 1366 x 768 less a panel of 40 px and Wine's frame at each dpi (3 px at the
    // sides and below, 19, 23 or 27 above), or openbox's (1 px at the sides and below, 20 above).
    QTest::newRow("96 dpi on 1366 x 768: it fits")
        << 13 << 1.0 << QSize(1360, 706) << QSize(839, 590);
    QTest::newRow("120 dpi on 1366 x 768: a line of 15 px")
        << 13 << 1.25 << QSize(1360, 702) << QSize(968, 681);
    QTest::newRow("144 dpi on 1366 x 768: a line of 15 px")
        << 13 << 1.5 << QSize(1360, 698) << QSize(968, 681);
    QTest::newRow("scale 2 on 1366 x 768 under openbox: a line of 15 px")
        << 13 << 2.0 << QSize(1364, 707) << QSize(968, 680);
    QTest::newRow("120 dpi on 1920 x 1080: its own scale")
        << 13 << 1.25 << QSize(1914, 1014) << QSize(1049, 738);
    QTest::newRow("a pixel short of its own scale: a line of 16 px")
        << 13 << 1.25 << QSize(1049, 737) << QSize(1033, 726);
    QTest::newRow("too narrow for 15 px at 144 dpi: a line of 14 px")
        << 13 << 1.5 << QSize(950, 1000) << QSize(903, 636);
    QTest::newRow("120 dpi on 1024 x 600: the design at 96 dpi, which does not fit")
        << 13 << 1.25 << QSize(1018, 530) << QSize(839, 590);
    QTest::newRow("96 dpi on 1024 x 600: nothing below the design")
        << 13 << 1.0 << QSize(1018, 530) << QSize(839, 590);
    QTest::newRow("the taller lines of another Tahoma, where they fit")
        << 14 << 1.0 << QSize(1360, 706) << QSize(904, 635);
    QTest::newRow("the taller lines of another Tahoma on a small screen: the design at 96 dpi")
        << 14 << 1.0 << QSize(1360, 600) << QSize(839, 590);
    QTest::newRow("the shorter lines of another Tahoma stay on a small screen")
        << 12 << 1.0 << QSize(800, 500) << QSize(774, 545);
}

// Where the design at the screen's scale does not fit the work area, the largest scale that
// does, in steps of a screen pixel of its 13-pixel line, never below the design at 96 dpi.
void DesktopIntegrationTest::largestScaleThatFits()
{
    QFETCH(int, textHeight);
    QFETCH(double, ratio);
    QFETCH(QSize, room);
    QFETCH(QSize, onScreen);
    const QSize design(839, 590);
    QCOMPARE(designOnScreen(design, fittingDesignFactor(design, textHeight, ratio, room), ratio),
             onScreen);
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

void DesktopIntegrationTest::maximisedOrFullscreenIsUndone_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("fullscreen") << Qt::WindowFullScreen;
}

void DesktopIntegrationTest::maximisedOrFullscreenIsUndone()
{
    QFETCH(Qt::WindowState, state);
    m_form->setWindowState(state); // as a window manager's request reaches the window
    QTRY_COMPARE(m_form->windowState(), Qt::WindowNoState);
    QTRY_COMPARE(m_form->size(), QSize(839, 590));
}

void DesktopIntegrationTest::textsReadableUnderEveryScheme_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<bool>("keptAsItIs");
    const QColor black(Qt::black), white(Qt::white);
    QTest::newRow("classic") << QApplication::style()->standardPalette() << true;
    const QColor adwaitaText(46, 52, 54), adwaitaButton(246, 245, 244);
    QTest::newRow("light, dark grey text")
        << scheme(adwaitaText, adwaitaButton, adwaitaText, white, adwaitaText, adwaitaButton)
        << true;
    QTest::newRow("high contrast, black on white")
        << scheme(black, white, black, white, black, white) << true;
    const QColor darkText(238, 238, 236), darkGround(53, 53, 53), darkField(45, 45, 45);
    QTest::newRow("dark") << scheme(darkText, darkGround, darkText, darkField, darkText, darkGround)
                          << false;
    QTest::newRow("high contrast, white on black")
        << scheme(white, black, white, black, white, black) << false;
    QTest::newRow("light fields, light window text")
        << scheme(QColor(240, 240, 240), darkGround, black, white, black, adwaitaButton) << false;
}

void DesktopIntegrationTest::textsReadableUnderEveryScheme()
{
    QFETCH(QPalette, desktop);
    QFETCH(bool, keptAsItIs);
    SchemeGuard guard;
    closeWindow();
    QApplication::setPalette(desktop); // the desktop's scheme, as the program starts under it
    QVERIFY(openWindow());
    QTest::keyClicks(control(*m_form, "cbb1"), "1"); // January: a text in edt1 and in cbb1
    QTRY_COMPARE(edit(*m_form, "edt1")->text(), QString("208,14"));
    const QImage shown = m_form->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const std::pair<const char*, QRect> areas[] = {
        {"lbl1", textArea(*m_form, "lbl1", ratio)},
        {"edt1", textArea(*m_form, "edt1", ratio)},
        {"btn1", textArea(*m_form, "btn1", ratio)},
        {"cbb1", textArea(*m_form, "cbb1", ratio)},
    };
    for (const auto& [name, area] : areas) {
        const ShownText text = shownText(shown, area);
        QVERIFY2(text.contrast >= kReadableContrast,
                 qPrintable(QString("%1: %2 on %3, %4 : 1")
                                .arg(name, text.text.name(), text.ground.name())
                                .arg(text.contrast, 0, 'f', 2)));
    }
    QCOMPARE(shownText(shown, areas[0].second).ground, kSkyBlueOfTheDesign);
    // The notice is a window of its own, in the desktop's colours whatever the main window's.
    QColor noticeGround;
    ModalDialogAnswerer answerer([&](QDialog* notice) {
        noticeGround = notice->palette().color(QPalette::Window);
        notice->reject();
    });
    m_form->ShowNotice("Не введена площадь квартиры! Повторить.");
    QVERIFY(answerer.seen());
    QCOMPARE(noticeGround, desktop.color(QPalette::Window));
    if (keptAsItIs) { // each kind of control in the desktop's own colours for it, as before
        QCOMPARE(shownText(shown, areas[0].second).text,
                 QApplication::palette(control(*m_form, "lbl1")).color(QPalette::WindowText));
        QCOMPARE(shownText(shown, areas[1].second).ground,
                 QApplication::palette(control(*m_form, "edt1")).color(QPalette::Base));
        QCOMPARE(shownText(shown, areas[2].second).ground,
                 QApplication::palette(control(*m_form, "btn1")).color(QPalette::Button));
    }
}

// Windows' dark app mode, which Qt 6.4 counts as a dark appearance while it keeps handing out
// the light palette: the desktop's colours read as well as before, and the window keeps them.
void DesktopIntegrationTest::windowsDarkAppModeKeepsTheDesktopsColours()
{
    SchemeGuard guard;
    const QColor adwaitaText(46, 52, 54), adwaitaButton(246, 245, 244);
    QApplication::setPalette(scheme(adwaitaText, adwaitaButton, adwaitaText, Qt::white, adwaitaText,
                                    adwaitaButton)); // not the classic colours
    if (!setWindowsDarkAppMode(true))
        QSKIP("no app mode of Windows to switch here");
    const auto backToLight = qScopeGuard([] { setWindowsDarkAppMode(false); });
    QTRY_VERIFY(QGuiApplicationPrivate::platformTheme()->appearance() ==
                QPlatformTheme::Appearance::Dark);
    closeWindow();
    QVERIFY(openWindow());
    for (const auto& [name, role] :
         {std::pair("lbl1", QPalette::WindowText), std::pair("edt1", QPalette::Base),
          std::pair("btn1", QPalette::Button)}) {
        QWidget* shown = control(*m_form, name);
        QCOMPARE(shown->palette().color(role), QApplication::palette(shown).color(role));
    }
}

void DesktopIntegrationTest::highContrastTakesTheUsersColours_data()
{
    QTest::addColumn<HighContrastScheme>("scheme");
    QTest::addColumn<bool>("openedUnderIt");
    QTest::newRow("High Contrast Black, switched on while the window is up")
        << kHighContrastBlack << false;
    QTest::newRow("High Contrast White, switched on while the window is up")
        << kHighContrastWhite << false;
    QTest::newRow("a user's own scheme, the window opened under it") << kUsersOwnScheme << true;
}

// With Windows' high contrast on, every text and ground of the window is the user's: each text
// on its own ground, the design's sky blue, teal heading and red notes given up; the emblem
// stays as it is. Switched off, the window is again as it was, to the pixel.
void DesktopIntegrationTest::highContrastTakesTheUsersColours()
{
    QFETCH(HighContrastScheme, scheme);
    QFETCH(bool, openedUnderIt);
    showJanuary();
    const QImage designed = m_form->grab().toImage();
    const qreal ratio = designed.devicePixelRatio();
    const QRect emblem = textArea(*m_form, "img1", ratio);
    if (openedUnderIt)
        closeWindow();
    if (!setWindowsHighContrast(scheme))
        QSKIP("no high contrast of Windows' to switch here");
    const auto switchedOff = qScopeGuard([] { setWindowsHighContrast(std::nullopt); });
    if (openedUnderIt) {
        QVERIFY(openWindow());
        showJanuary();
    }
    QTRY_COMPARE(m_form->palette().color(QPalette::Window), scheme.background);
    const QImage shown = m_form->grab().toImage();
    const std::tuple<const char*, QColor, QColor> texts[] = {
        {"lbl6", scheme.text, scheme.background},  // the teal heading
        {"lbl13", scheme.text, scheme.background}, // the red note on the tariffs
        {"lbl12", scheme.text, scheme.background}, // «Январь», in blue
        {"lbl1", scheme.text, scheme.background},
        {"cbb2", scheme.text, scheme.background}, // the red prompt
        {"edt1", scheme.text, scheme.background},
        {"btn1", scheme.buttonText, scheme.buttonFace},
    };
    for (const auto& [name, text, ground] : texts) {
        const ShownText seen = shownText(shown, textArea(*m_form, name, ratio));
        const QString what = QString("%1: %2 on %3, %4 : 1")
                                 .arg(name, seen.text.name(), seen.ground.name())
                                 .arg(seen.contrast, 0, 'f', 2);
        QVERIFY2(seen.text == text && seen.ground == ground, qPrintable(what));
        QVERIFY2(seen.contrast >= kReadableContrast, qPrintable(what));
    }
    QCOMPARE(shown.copy(emblem), designed.copy(emblem));

    QVERIFY(setWindowsHighContrast(std::nullopt));
    QTRY_VERIFY2(m_form->grab().toImage() == designed,
                 "switched off, the window does not look as before");
}

void DesktopIntegrationTest::keepsItsLogicalSizeAcrossAScaleChange_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("outer");
    // The client area of 839 x 590 times the scale in the frame Wine gives the window's tool
    // caption at that dpi: 3 px at each side and below, and above 23 px at 120 dpi, 27 at 144.
    QTest::newRow("120 dpi") << 120 << QSize(1049 + 6, 738 + 26);
    QTest::newRow("144 dpi") << 144 << QSize(1259 + 6, 885 + 30);
}

// Moved to a screen of another scale, or with the scale of its screen changed, the window keeps
// its logical size, the design's, fixed as it is (on Windows by Qt::MSWindowsFixedSizeDialogHint,
// which Qt's scale handling does not read): the outer size it asks Windows for is the client
// area of the design times the scale in its frame at that scale, and with WM_DPICHANGED it takes
// the frame Windows then suggests, at the place Windows chose, rather than keep its size in
// pixels. Asked from a screen of 96 dpi at Qt's scale 1: Wine hands no QT_ variable on to a
// program, QT_SCALE_FACTOR neither, and its screen keeps the scale it started at, so Qt's own
// scale, which on Windows makes the new frame's client area the design's 839 x 590 again, stays
// 1 here.
void DesktopIntegrationTest::keepsItsLogicalSizeAcrossAScaleChange()
{
    QFETCH(int, dpi);
    QFETCH(QSize, outer);
    const QSize answered = sizeAtDpi(*m_form, dpi);
    if (answered.isEmpty())
        QSKIP("no scale change message of Windows here");
    if (!runsUnderWine())
        QSKIP("the frame's sizes written here are Wine's");
    if (m_form->devicePixelRatio() != 1)
        QSKIP("the sizes written here are those from Qt's scale 1");
    QVERIFY(m_form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(answered, outer);
    // Windows puts the window where its place on the new screen is, which need not be the old.
    const QRect suggested(windowsFrame(*m_form).topLeft() + QPoint(40, 30), answered);
    QCOMPARE(frameAfterDpiChange(*m_form, dpi, suggested), suggested);
}

void DesktopIntegrationTest::fixedFramesOfferNoSizing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("menu");
    // Restore is greyed for a window that is not maximised, and only the main window minimises.
    QTest::newRow("the main window")
        << "window" << QStringList{"restore greyed",  "move", "size greyed", "minimize",
                                   "maximize greyed", "close"};
    for (const char* box : {"notice", "error"})
        QTest::newRow(qPrintable(QStringLiteral("the %1 box").arg(box)))
            << box << QStringList{"restore greyed",  "move", "size greyed", "minimize greyed",
                                  "maximize greyed", "close"};
}

// The main window and both boxes have one size each, and their window menu, which Alt+Space
// brings up, offers no other: «Размер» is greyed in it (the frames' styles, no sizing border
// among them, are the Windows program check's).
void DesktopIntegrationTest::fixedFramesOfferNoSizing()
{
    QFETCH(QString, window);
    QFETCH(QStringList, menu);
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        QSKIP("the window menu is Windows' (elsewhere the window manager's, from the fixed size)");
    std::optional<QStringList> shown;
    if (window == QLatin1String("window")) {
        shown = windowMenuOnAltSpace(*m_form);
    } else {
        const ModalDialogAnswerer::Answer escape = ModalDialogAnswerer::pressKey(Qt::Key_Escape);
        ModalDialogAnswerer answerer({[&](QDialog* box) {
                                          shown = windowMenuOnAltSpace(*box);
                                          escape.act(box);
                                      },
                                      escape.presses});
        if (window == QLatin1String("notice"))
            m_form->ShowNotice("Не введена площадь квартиры! Повторить.");
        else
            runHandler(m_form.get(), [] { throw EOverflow(); });
        QVERIFY(answerer.seen());
        QCOMPARE(answerer.seen()->objectName, window);
    }
    QVERIFY2(shown, "no window menu");
    QCOMPARE(shown->join(", "), menu.join(", "));
}

// What Windows documents a program is to read for the user's decimal symbol (GetLocaleInfoEx),
// as the program reads it on Windows itself: the symbol last set in the regional settings.
// Under Wine, whose answer goes stale, the program reads the registry instead, and the check
// of the Windows program (program_e2e.sh) changes the symbol while it runs.
void DesktopIntegrationTest::documentedDecimalSymbolIsRead()
{
    const std::optional<QString> replaced = setWindowsDecimalSymbol(".");
    if (!replaced)
        QSKIP("only Windows keeps a decimal symbol of its own; elsewhere the regional format's "
              "is read (main_window_test's separatorFollowsRegionalFormat)");
    const auto restore = qScopeGuard([&] { setWindowsDecimalSymbol(*replaced); });
    QCOMPARE(documentedSystemDecimalSeparator(), std::string("."));
    QVERIFY(setWindowsDecimalSymbol(","));
    QCOMPARE(documentedSystemDecimalSeparator(), std::string(","));
}

QTEST_MAIN(DesktopIntegrationTest)
#include "desktop_integration_test.moc"
