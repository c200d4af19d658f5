#include "shell/accessibility/announcement.h"

#include <QAccessible>

// As on Linux, the showing of a notification.
void Announcement::tell()
{
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
