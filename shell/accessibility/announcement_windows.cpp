#include "shell/accessibility/announcement.h"

#include <QAccessible>
#include <QWidget>

// Qt 6.4's UI Automation bridge passes no showing of an object on, but raises a UI Automation
// notification for a change of value that carries a text (UiaRaiseNotificationEvent, Windows
// 10 1709 and later): told as the window's, whose element screen readers take as the
// program's, it is spoken at once wherever the focus is, and a newer one takes the place of
// one not yet spoken (NotificationProcessing_ImportantMostRecent): a month's name that of the
// selector's own value, say. Where Windows lacks the call, Qt raises a change of the window's
// value instead, which screen readers do not speak; the results and the month's name are then
// read where they are shown.
void Announcement::tell()
{
    QAccessibleValueChangeEvent changed(parent(), m_text);
    QAccessible::updateAccessibility(&changed);
}

// The box takes the focus as a dialog, whose texts screen readers read with it; and Qt's bridge
// plays Windows' asterisk sound for an alert of anything but a QMessageBox.
void announceAlert(QWidget&) {}
