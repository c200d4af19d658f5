/*
 * Replays a saved caret and selection through the line edit's own setters.
 */
#include "shell/controls/caret_and_selection.h"

#include <QLineEdit>

CaretAndSelection::CaretAndSelection(const QLineEdit& edit)
    : m_cursor(edit.cursorPosition()), m_start(edit.selectionStart()),
      m_length(edit.selectionLength())
{
}

void CaretAndSelection::restoreIn(QLineEdit& edit) const
{
    // Caret 1, start 1, length 3: setSelection(4, -3) selects backwards, ending at 1.
    if (m_length == 0)
        edit.setCursorPosition(m_cursor);
    else if (m_cursor == m_start)
        edit.setSelection(m_start + m_length, -m_length);
    else
        edit.setSelection(m_start, m_length);
}
