/*
 * Keeps the latest text, and tells it only while accessibility is active.
 */
#include "shell/accessibility/announcement.h"

#include <QAccessible>

void Announcement::announce(const QString& text)
{
    m_text = text;
    if (QAccessible::isActive())
        tell();
}
