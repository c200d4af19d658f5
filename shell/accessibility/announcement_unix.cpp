#include "shell/accessibility/announcement.h"

#include <QAccessible>
#include <QWidget>

// Qt's AT-SPI bridge passes the showing of a notification on, and Orca speaks its name.
void Announcement::tell()
{
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// Orca reads an alert with the texts it holds.
void announceAlert(QWidget& box)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent alert(&box, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
