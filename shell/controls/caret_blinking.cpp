#include "shell/controls/caret_blinking.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace {

QStyleHints& styleHints()
{
    return *QGuiApplication::styleHints();
}

} // namespace

CaretBlinking::CaretBlinking(QObject* parent, std::chrono::milliseconds timeout)
    : QObject(parent), m_desktopFlashTime(styleHints().cursorFlashTime())
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(timeout);
    connect(&m_timeout, &QTimer::timeout, this, [this] { setBlinking(false); });
    // A window that has just opened is idle too: steady until the user does something.
    setBlinking(false);
    QCoreApplication::instance()->installEventFilter(this);
}

CaretBlinking::~CaretBlinking()
{
    // While the application goes down nothing needs the desktop's rate back, and its style
    // hints may be gone already.
    if (!QCoreApplication::closingDown())
        styleHints().setCursorFlashTime(m_desktopFlashTime);
}

bool CaretBlinking::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
        // Set before the field sees the event, so that it starts its caret on this press.
        setBlinking(true);
        m_timeout.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CaretBlinking::setBlinking(bool blinking)
{
    // Fields restart their caret on the change, and show it, when the flash time changes.
    const int flashTime = blinking ? m_desktopFlashTime : 0;
    if (styleHints().cursorFlashTime() != flashTime)
        styleHints().setCursorFlashTime(flashTime);
}
