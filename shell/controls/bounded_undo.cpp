#include "shell/controls/bounded_undo.h"

#include "shell/controls/caret_and_selection.h"

#include <QLineEdit>
#include <QObject>
#include <QString>

#include <algorithm>

namespace {

constexpr qsizetype kMostEditedCharacters = 65536;

// The characters an edit from before to after removed and inserted, past what both share at
// their start and their end.
qsizetype editedCharacters(const QString& before, const QString& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return (before.size() - start - end) + (after.size() - start - end);
}

class UndoHistoryBound : public QObject {
public:
    explicit UndoHistoryBound(QLineEdit& field)
        : QObject(&field), m_field(field), m_text(field.text())
    {
        // The user's edits raise textEdited, then textChanged; the program's only the latter.
        connect(&field, &QLineEdit::textEdited, this, [this](const QString& text) {
            m_edited += editedCharacters(m_text, text);
            m_byUser = true;
        });
        connect(&field, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!m_byUser)
                m_edited = 0; // set from the program: Qt has cleared the history
            m_byUser = false;
            m_text = text;
            // Once the edit is done: the field is still at work on it now.
            if (m_edited > kMostEditedCharacters)
                QMetaObject::invokeMethod(this, &UndoHistoryBound::clearHistory,
                                          Qt::QueuedConnection);
        });
    }

private:
    void clearHistory()
    {
        if (m_edited <= kMostEditedCharacters)
            return; // cleared since
        const CaretAndSelection kept(m_field);
        // The same text again changes nothing and raises nothing, but clears the history.
        m_field.setText(m_field.text());
        kept.restoreIn(m_field);
        m_edited = 0;
    }

    QLineEdit& m_field;
    QString m_text;
    qsizetype m_edited = 0;
    bool m_byUser = false;
};

} // namespace

void boundUndoHistory(QLineEdit& field)
{
    new UndoHistoryBound(field); // owned by the field
}
