// A line edit's caret and selection, kept while its text is set anew.
#pragma once

class QLineEdit;

// Taken from a line edit, and put back after setText, which leaves the caret at the end and
// selects nothing; a selection keeps the end the caret was at.
class CaretAndSelection {
public:
    explicit CaretAndSelection(const QLineEdit& edit);
    void restoreIn(QLineEdit& edit) const;

private:
    int m_cursor;
    int m_start;
    int m_length;
};
