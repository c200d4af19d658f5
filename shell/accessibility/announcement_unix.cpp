#include "shell/accessibility/announcement.h"

#include <QAccessible>

// Qt's AT-SPI bridge passes the showing of a notification on, and Orca speaks its name.
void Announcement::tell()
{
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
