#include "shell/message_boxes.h"

#include "logic/failures.h"
#include "shell/accessibility/announcement.h"
#include "shell/platform/error_sound.h"
#include "shell/platform/window_frame.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace {

QScreen* screenOfActiveWindow()
{
    if (const QWidget* active = QApplication::activeWindow())
        return active->screen();
    return QGuiApplication::primaryScreen();
}

// Puts the box's frame, caption included, at the centre of the screen; called as the box is
// shown. The window manager frames the box only once it is on screen, so the frame of the
// window it opens over stands for its own (without one, the box itself is centred), and Qt,
// knowing no frame yet, places the box's inner area: inside the frame to come.
void centreOnScreen(QWidget& box, const QScreen& screen)
{
    QMargins frame;
    if (const QWidget* framed = QApplication::activeWindow(); framed && framed != &box) {
        const QRect outer = framed->frameGeometry();
        const QRect inner = framed->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    const QSize outerSize = box.size().grownBy(frame);
    const QRect area = screen.geometry();
    box.move(area.x() + (area.width() - outerSize.width()) / 2 + frame.left(),
             area.y() + (area.height() - outerSize.height()) / 2 + frame.top());
}

// The boxes are in the desktop's font, as it is now. The application's font is no guide:
// the main window swaps it while it makes its controls (main_window.cpp), after which Qt
// counts it as set by the program and no longer renews it when the desktop's changes.
void takeDesktopFont(QWidget& box)
{
    box.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

// The error box takes its final size only as it is shown, and sounds then.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                      QMessageBox::Ok, parent)
    {
        frameBox(*this);
        takeDesktopFont(*this);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        showWithErrorSound(*this, [&] { QMessageBox::showEvent(event); });
        centreOnScreen(*this, *screenOfActiveWindow());
    }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::ThemeChange) // the desktop's font may have changed
            takeDesktopFont(*this);
        QMessageBox::changeEvent(event);
    }
};

// Shows the box modally, then gives the window that was active its activation and focused
// control back: not every window manager does that by itself, and without one nothing does.
void runModal(QDialog& box)
{
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    box.exec();
    if (!active)
        return;
    active->activateWindow();
    if (focused)
        focused->setFocus(Qt::ActiveWindowFocusReason);
}

// Characters of a message kept at each end when it is too long for the error box.
constexpr qsizetype kShownEnds = 200;

// A conversion failure quotes the whole entry, which may be a pasted document: shown whole,
// it would take seconds to lay out and make a box far taller than the screen. Such a message
// keeps its beginning and its end, the failure's own words, with " … " for the middle; no
// character is split.
QString shortenedForTheBox(const QString& text)
{
    if (text.size() <= 3 * kShownEnds)
        return text;
    const auto boundaryNear = [](const QString& part, qsizetype position, bool forward) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, part);
        graphemes.setPosition(position);
        if (!graphemes.isAtBoundary())
            forward ? graphemes.toNextBoundary() : graphemes.toPreviousBoundary();
        return graphemes.position();
    };
    // Only a few characters past each cut are looked at: the text may be long.
    const QString head = text.left(kShownEnds + 32);
    const QString tail = text.right(kShownEnds + 32);
    return head.left(boundaryNear(head, kShownEnds, false)) + QStringLiteral(" \u2026 ") +
           tail.mid(boundaryNear(tail, 32, true));
}

// Whether a text holds a directional formatting character or a right-to-left letter: either
// could reorder the words beside it, an override (U+202E) even the whole message.
bool holdsRightToLeft(const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        switch (QChar::direction(character)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

// A failure that quotes an entry starts with the quote, and the entry runs to the message's
// last quote (failures.h). Such an entry is set apart as a bidirectional isolate of its own,
// taking its direction from its first letter, so that it reorders nothing outside it and no
// right-to-left letter turns the message's direction: an isolate for each closing mark
// (PDI) it holds without an opening one, so none of them ends the outer isolate, and a
// closing mark after it for each isolate it leaves open. Overrides and embeddings end with
// the isolate by themselves. Other entries stay as they are, character for character.
QString withQuotedEntryIsolated(const QString& message)
{
    const qsizetype closingQuote = message.lastIndexOf(QLatin1Char('\''));
    if (!message.startsWith(QLatin1Char('\'')) || closingQuote < 1)
        return message;
    const QString entry = message.mid(1, closingQuote - 1);
    if (!holdsRightToLeft(entry))
        return message;
    constexpr QChar kFirstStrongIsolate(0x2068);
    constexpr QChar kPopDirectionalIsolate(0x2069);
    qsizetype open = 0;
    qsizetype unopened = 0;
    for (const QChar character : entry) {
        const QChar::Direction direction = character.direction();
        if (direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI)
            ++open;
        else if (direction == QChar::DirPDI && open > 0)
            --open;
        else if (direction == QChar::DirPDI)
            ++unopened;
    }
    return QLatin1Char('\'') + QString(1 + unopened, kFirstStrongIsolate) + entry +
           QString(open + 1, kPopDirectionalIsolate) + message.mid(closingQuote);
}

} // namespace

NoticeDialog::NoticeDialog(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    frameBox(*this);
    setObjectName("notice");
    setWindowTitle(QApplication::applicationDisplayName());
    takeDesktopFont(*this);
    m_text = new QLabel(text, this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    fitText();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_text);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    adjustSize();
    ok->setFocus();
}

void NoticeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this, *screenOfActiveWindow());
    announceAlert(*this);
}

void NoticeDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ThemeChange)
        takeDesktopFont(*this);
    if (event->type() == QEvent::FontChange && m_text)
        fitText();
    QDialog::changeEvent(event);
}

void NoticeDialog::fitText()
{
    const QRect wrapped = m_text->fontMetrics().boundingRect(
        QRect(0, 0, screenOfActiveWindow()->geometry().width() / 2, 1 << 20), Qt::TextWordWrap,
        m_text->text());
    m_text->setFixedSize(wrapped.size());
}

void ShowNotice(QWidget* parent, const QString& text)
{
    NoticeDialog notice(text, parent);
    runModal(notice); // Esc rejects, which closes it just as OK does
}

void ShowError(QWidget* parent, const QString& message)
{
    // The full stop follows the message's real end, before any shortening.
    ErrorBox box(withQuotedEntryIsolated(shortenedForTheBox(
                     QString::fromStdString(errorBoxText(message.toStdString())))),
                 parent);
    box.setObjectName("error");
    box.setTextFormat(Qt::PlainText); // user text inside the quotes is never read as markup
    runModal(box);
}
