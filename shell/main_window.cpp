#include "shell/main_window.h"

#include "logic/entry_key_rules.h"
#include "logic/month_selection.h"
#include "shell/accessibility/accessible_controls.h"
#include "shell/accessibility/announcement.h"
#include "shell/accessibility/event_relays.h"
#include "shell/controls/bounded_undo.h"
#include "shell/controls/caption_label.h"
#include "shell/controls/first_line_validator.h"
#include "shell/design_scaling.h"
#include "shell/handler_guard.h"
#include "shell/message_boxes.h"
#include "shell/platform/desktop_scheme.h"
#include "shell/platform/high_contrast.h"
#include "shell/platform/screen_place.h"
#include "shell/platform/system_decimal_separator.h"
#include "shell/platform/window_frame.h"
#include "shell/readable_colours.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QResource>
#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

#include <limits>
#include <optional>

namespace {

constexpr QPoint kDesignedPlace(214, 158);
constexpr QSize kClientSize(839, 590);
// Most of the controls' text is in Tahoma at 27 px.
constexpr int kMainFontPixelSize = 27;

// The design gives font sizes in pixels, which a .ui font cannot hold.
void applyPixelFontSizes(QWidget* form)
{
    for (QWidget* child : form->findChildren<QWidget*>()) {
        const QVariant pixels = child->property("fontPixelSize");
        if (!pixels.isValid())
            continue;
        QFont font = child->font();
        font.setPixelSize(pixels.toInt());
        child->setFont(font);
    }
}

// The emblem's JPEG file, read in place where it is stored uncompressed, as it is; stored
// compressed, it is unpacked once. The picture keeps these bytes for the program's life.
QByteArrayView emblemJpeg()
{
    static const QByteArray jpeg = QResource(QStringLiteral(":/emblem.jpg")).uncompressedData();
    return jpeg;
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A result as a screen reader's user hears it: the caption of its label, then its text.
QString spokenResult(const QLabel& label, const QLineEdit& field)
{
    return label.text() + QLatin1Char(' ') + field.text();
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()),
      m_decimalSeparator(readSystemDecimalSeparator()), m_announcement(new Announcement(this))
{
    installAccessibleControls(); // before the controls are made

    // The controls are created in their parent's font and measure themselves in it; started
    // in the design's main font, they need no font that is never drawn.
    QFont mainFont(QStringLiteral("Tahoma"));
    mainFont.setPixelSize(kMainFontPixelSize);
    // The design's captions are laid out at the font's own advances. A desktop's hinting would
    // round them to whole pixels and widen every caption (a 615 px title to 625 with full
    // hinting), so the window's fonts take none, on any desktop; unhinted glyphs also load
    // without the auto-hinter's pass. Nor are they kerned, as the design's captions are laid
    // out: Latin and Cyrillic then need no shaper, only the font's advances. Every control
    // inherits both.
    mainFont.setHintingPreference(QFont::PreferNoHinting);
    mainFont.setStyleStrategy(QFont::PreferNoShaping);
    setFont(mainFont);
    // A line edit lays out its empty text in the application's font before it takes its own,
    // which would load the desktop's font for nothing: the window never draws in it. So the
    // window's font stands in while the controls are made, which saves some 5 % of the
    // instructions to the first frame. Only QGuiApplication's font is swapped:
    // QApplication::setFont would also drop the desktop's fonts for particular classes. The
    // swap and its undoing each send ApplicationFontChange to every top-level window, which
    // changes nothing here: the controls take the window's font. The application's font comes
    // back however setupUi ends, a thrown bad_alloc too, but Qt then counts it as set by the
    // program and no longer renews it when the desktop's font changes; the notice and the
    // error box take the desktop's font themselves (message_boxes.cpp).
    {
        const auto restore = qScopeGuard([applicationFont = QGuiApplication::font()] {
            QGuiApplication::setFont(applicationFont);
        });
        QGuiApplication::setFont(mainFont);
        ui->setupUi(this);
    }
    // The design sets the background alone: every other colour is the desktop's, but for the
    // few controls with a text colour of their own.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        m_designColours.setColor(group, QPalette::Window, palette().color(group, QPalette::Window));
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->testAttribute(Qt::WA_SetPalette))
            m_ownColours.insert(control, control->palette());
    takeReadableColours();
    // A top-level window with only a close button, fixed at its designed size.
    frameMainWindow(*this);
    setFixedSize(kClientSize);
    // The designed place is in screen pixels, Qt's positions in scaled ones: this is the
    // nearest, for the frame's outer corner as move() takes it, and once the window is shown
    // it is put exactly there (placeFrameOnScreen).
    move((QPointF(kDesignedPlace) / screen()->devicePixelRatio()).toPoint());

    applyPixelFontSizes(this);
    // Laid out with the Tahoma found here; at the screen's scale, or the largest that fits its
    // work area, once shown (fitToScreen).
    m_design = DesignLayout(*this);
    m_textHeight = windowFontTextHeight();
    if (m_textHeight != kDesignTextHeight) {
        m_layoutFactor = static_cast<double>(m_textHeight) / kDesignTextHeight;
        m_design.layOut(*this, m_layoutFactor);
    }
    m_designedSize = size();
    // The fields take texts of any length, a pasted one too (Qt would stop at 32767), but
    // only its first line: a line break would hide in a one-line field. Their undo history
    // stays within a bound of steps, however often text is pasted (bounded_undo.h tells the
    // memory it keeps).
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        field->setMaxLength(std::numeric_limits<int>::max());
        field->setValidator(new FirstLineValidator(field));
        boundUndoHistory(*field);
    }
    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->setEditText(combo->property("startText").toString());
    relayControlNews(*ui);

    ui->img1->setPicture(emblemJpeg());

    connect(ui->btn1, &QPushButton::clicked, this,
            [this] { runHandler(this, [this] { btn1Click(); }); });
    connect(ui->btn2, &QPushButton::clicked, this,
            [this] { runHandler(this, [this] { btn2Click(); }); });
    ui->edt1->setKeyPressHandler(
        [this](int& key) { runHandler(this, [&] { edt1KeyPress(key); }); });
    ui->edt2->setKeyPressHandler(
        [this](int& key) { runHandler(this, [&] { edt2KeyPress(key); }); });
    connect(ui->cbb1, &SelectorComboBox::changed, this,
            [this] { runHandler(this, [this] { cbb1Change(); }); });
    ui->edt1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::btn1Click()
{
    m_totalWritten = false;
    calculatePayment(*this, m_results);
    // The focus stays on the button, so a screen reader would find the results only by going
    // through the window; a refusal or a failure is told by its box.
    if (m_totalWritten)
        m_announcement->announce(QStringList{spokenResult(*ui->lbl3, *ui->edt3),
                                             spokenResult(*ui->lbl4, *ui->edt4),
                                             spokenResult(*ui->lbl5, *ui->edt5)}
                                     .join(QStringLiteral(", ")));
}

void TForm1::btn2Click()
{
    close();
}

void TForm1::edt1KeyPress(int& key)
{
    entryKeyPress(*this, Control::edt1, key);
}

void TForm1::edt2KeyPress(int& key)
{
    entryKeyPress(*this, Control::edt2, key);
}

void TForm1::cbb1Change()
{
    selectMonth(*this);
}

QWidget* TForm1::widget(Control control) const
{
    switch (control) {
    case Control::edt1:
        return ui->edt1;
    case Control::edt2:
        return ui->edt2;
    case Control::edt3:
        return ui->edt3;
    case Control::edt4:
        return ui->edt4;
    case Control::edt5:
        return ui->edt5;
    case Control::btn1:
        return ui->btn1;
    case Control::cbb1:
        return ui->cbb1;
    case Control::cbb2:
        return ui->cbb2;
    }
    return nullptr;
}

std::string TForm1::text(Control control) const
{
    QWidget* control_ = widget(control);
    if (auto* edit = qobject_cast<QLineEdit*>(control_))
        return edit->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(control_))
        return combo->currentText().toStdString();
    return {};
}

void TForm1::setText(Control control, std::string_view text)
{
    auto* edit = qobject_cast<QLineEdit*>(widget(control));
    if (!edit)
        return;
    edit->setText(toQString(text));
    if (control == Control::edt5)
        m_totalWritten = true; // the last of the results
    // A written text shows from its start, sign and first digits, however long it is; Qt would
    // leave the caret at its end and the field scrolled there.
    edit->setCursorPosition(0);
}

void TForm1::setMonthLabel(std::string_view caption, LabelColour colour)
{
    // Only a colour of its own is set; the window text follows the window's colours.
    QPalette palette;
    switch (colour) {
    case LabelColour::windowText:
        break;
    case LabelColour::blue:
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        break;
    case LabelColour::red:
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        break;
    }
    m_ownColours.insert(ui->lbl12, palette);
    takeOwnColours(ui->lbl12);
    ui->lbl12->setCaption(toQString(caption));
    // A month's name is seen as it comes up beside the selector, which has the focus; the
    // prompt comes and goes with every change and tells nothing new.
    if (caption != monthPrompt)
        m_announcement->announce(toQString(caption));
}

void TForm1::moveFocus(Control control)
{
    // As a Tab would: an edit field that gets the focus this way selects its whole text.
    widget(control)->setFocus(Qt::TabFocusReason);
}

void TForm1::ShowNotice(std::string_view text)
{
    ::ShowNotice(this, toQString(text));
}

void TForm1::takeReadableColours()
{
    // Under high contrast every text and ground is the user's, the sky blue and the controls'
    // own colours too: only the emblem keeps its own.
    const std::optional<QPalette> highContrast = highContrastColours();
    m_highContrast = highContrast.has_value();
    for (auto own = m_ownColours.cbegin(); own != m_ownColours.cend(); ++own)
        takeOwnColours(own.key());
    if (highContrast) {
        setPalette(*highContrast);
        return;
    }
    const QColor skyBlue = m_designColours.color(QPalette::Active, QPalette::Window);
    if (!desktopSchemeIsDark() &&
        readsWellOn(QApplication::palette(ui->lbl1), QApplication::palette(ui->edt1),
                    QApplication::palette(ui->btn1), skyBlue)) {
        setPalette(m_designColours);
        return;
    }
    // A dark or inverted scheme would draw light text on the sky blue: the window then takes
    // the classic scheme, black on white fields and grey buttons, as where the desktop sets
    // no colours. The notice and the error box are windows of their own and keep the desktop's.
    // A switch to a dark scheme while the window is up is known by the theme's word alone.
    QPalette classic = style()->standardPalette();
    classic.setColor(QPalette::Window, skyBlue);
    setPalette(classic);
}

void TForm1::takeOwnColours(QWidget* control)
{
    // An empty palette sets nothing: the control takes the window's colours.
    control->setPalette(m_highContrast ? QPalette() : m_ownColours.value(control));
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // Laid out for the screen before it is first drawn, though on X without the frame yet.
    layOutToFit();
    // Placed once the window is mapped, so that the window manager takes it as a move.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_frameUnknown = frameGeometry() == geometry();
            fitToScreen(kDesignedPlace);
            connect(windowHandle(), &QWindow::screenChanged, this, &TForm1::followScreen,
                    Qt::UniqueConnection);
            followScreen(screen());
        },
        Qt::QueuedConnection);
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager frames the window only after it is mapped, after its place was asked
    // for: once Qt knows the frame, the place is reckoned again with it, once.
    if (m_frameUnknown && frameGeometry() != geometry()) {
        m_frameUnknown = false;
        fitToScreen(kDesignedPlace);
    }
}

double TForm1::fittingFactor()
{
    const std::optional<QSize> room = clientRoomOnScreen(*this);
    if (!room) // a compositor's screen, whose work area Qt is not told
        return static_cast<double>(m_textHeight) / kDesignTextHeight;
    return fittingDesignFactor(kClientSize, m_textHeight, devicePixelRatioF(), *room);
}

void TForm1::layOutToFit()
{
    if (const double factor = fittingFactor(); factor != m_layoutFactor) {
        m_design.layOut(*this, factor);
        m_layoutFactor = factor;
        m_designedSize = size();
    }
}

void TForm1::fitToScreen(const QPoint& corner)
{
    layOutToFit();
    placeFrameOnScreen(*this, corner, m_designedSize);
    m_placedRatio = devicePixelRatioF();
}

void TForm1::followScreen(QScreen* screen)
{
    disconnect(m_scaleChange);
    disconnect(m_workAreaChange);
    if (screen) {
        m_scaleChange =
            connect(screen, &QScreen::logicalDotsPerInchChanged, this, &TForm1::refitSoon);
        m_workAreaChange =
            connect(screen, &QScreen::availableGeometryChanged, this, &TForm1::refitSoon);
    }
    refitSoon();
}

void TForm1::refitSoon()
{
    // Qt tells of one change in several signals; the window follows once they are all in.
    if (m_refitPending)
        return;
    m_refitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refitPending = false;
            refit();
        },
        Qt::QueuedConnection);
}

void TForm1::refit()
{
    // A minimised window follows once it is back.
    if (!isVisible() || isMinimized())
        return;
    if (fittingFactor() == m_layoutFactor && devicePixelRatioF() == m_placedRatio)
        return;
    fitToScreen(frameCornerOnScreen(*this));
}

void TForm1::keepDesignedSize()
{
    // Window managers that offer maximising or fullscreen for any window (fluxbox's Alt+F10,
    // Alt+F11 in icewm and fluxbox, a pager's request in openbox, xfwm4 and icewm) would show
    // the design in the corner of a screen-sized window; the window takes back its size and
    // place instead.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    fitToScreen(kDesignedPlace);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        m_decimalSeparator = readSystemDecimalSeparator();
    // The desktop changed its colours, or its scheme: Qt 6.4 sends no palette change when the
    // palette it hands out stays the same, as it does after a switch of the GTK scheme. A
    // switch of Windows' high contrast comes as a theme change too (followHighContrast).
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange)
        takeReadableColours();
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        QMetaObject::invokeMethod(this, &TForm1::keepDesignedSize, Qt::QueuedConnection);
    else if (event->type() == QEvent::WindowStateChange && !isMinimized() && m_placedRatio != 0)
        refitSoon(); // what changed while it was minimised
    QWidget::changeEvent(event);
}
