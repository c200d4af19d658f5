#include "shell/message_boxes.h"

#include "logic/failures.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QScreen* screenOfActiveWindow()
{
    if (const QWidget* active = QApplication::activeWindow())
        return active->screen();
    return QGuiApplication::primaryScreen();
}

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

} // namespace

void ShowNotice(QWidget* parent, const QString& text)
{
    QDialog notice(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    notice.setObjectName("notice");
    notice.setWindowTitle(QApplication::applicationDisplayName());

    QScreen* screen = screenOfActiveWindow();
    auto* label = new QLabel(text, &notice);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Wrap at word boundaries within half the screen; a longer single word widens the notice.
    const QRect wrapped = label->fontMetrics().boundingRect(
        QRect(0, 0, screen->geometry().width() / 2, 1 << 20), Qt::TextWordWrap, text);
    label->setFixedSize(wrapped.size());

    auto* ok = new QPushButton(QStringLiteral("OK"), &notice);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &notice, &QDialog::accept);

    auto* layout = new QVBoxLayout(&notice);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    notice.adjustSize();
    notice.move(screen->geometry().center() - notice.rect().center());
    ok->setFocus();
    runModal(notice); // Esc rejects, which closes it just as OK does
}

void ShowError(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    QString::fromStdString(errorBoxText(message.toStdString())), QMessageBox::Ok,
                    parent);
    box.setObjectName("error");
    box.setTextFormat(Qt::PlainText); // user text inside the quotes is never read as markup
    runModal(box);
}
