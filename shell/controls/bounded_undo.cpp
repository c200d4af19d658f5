#include "shell/controls/bounded_undo.h"

#include "shell/controls/caret_and_selection.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QString>

namespace {

constexpr qsizetype kMostEditedCharacters = 65536;

// The characters an edit from before to after removed and inserted, as Qt keeps an undo step
// for each: an edit replaces the selection it met (selected characters) or, with none,
// inserts or removes at one place. A paste over a selection counts whole, however much of it
// the pasted text repeats: the same 100 000 characters pasted over themselves are 200 000.
qsizetype editedCharacters(qsizetype before, qsizetype selected, qsizetype after)
{
    const qsizetype kept = before - selected;
    return selected + (after > kept ? after - kept : kept - after);
}

class UndoHistoryBound : public QObject {
public:
    explicit UndoHistoryBound(QLineEdit& field)
        : QObject(&field), m_field(field), m_length(field.text().size()),
          m_selected(field.selectionLength())
    {
        // The user's edits raise textEdited, then textChanged, then selectionChanged when the
        // selection they met is gone; the program's only the latter two. So the selection an
        // edit met is the one last seen before it.
        connect(&field, &QLineEdit::selectionChanged, this,
                [this] { m_selected = m_field.selectionLength(); });
        connect(&field, &QLineEdit::textEdited, this, [this](const QString& text) {
            m_edited += editedCharacters(m_length, m_selected, text.size());
            m_byUser = true;
        });
        connect(&field, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!m_byUser)
                m_edited = 0; // set from the program: Qt has cleared the history
            m_byUser = false;
            m_length = text.size();
            m_selected = m_field.selectionLength();
            // Once the edit is done: the field is still at work on it now.
            if (m_edited > kMostEditedCharacters)
                QMetaObject::invokeMethod(this, &UndoHistoryBound::clearHistory,
                                          Qt::QueuedConnection);
        });
        // The queued clearing may come too late: a busy program is handed all the keys that
        // waited meanwhile (pastes held down, say) before its queued calls, and each paste
        // would add its steps. So the event that starts the next edit clears first. A
        // selector's field gets its keys through the selector, which hands them on directly,
        // past the field's event filters.
        field.installEventFilter(this);
        if (QWidget* keysFrom = field.focusProxy())
            keysFrom->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonRelease: // the middle button pastes X's selection
        case QEvent::Drop:
            clearHistory();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void clearHistory()
    {
        if (m_edited <= kMostEditedCharacters)
            return; // cleared since
        const CaretAndSelection kept(m_field);
        // The same text again changes no text, but clears the history. It drops the selection
        // and puts the caret at the end, which kept then brings back: the field raises
        // selectionChanged and cursorPositionChanged for both, and a screen reader may hear
        // of them.
        m_field.setText(m_field.text());
        kept.restoreIn(m_field);
        m_edited = 0;
    }

    QLineEdit& m_field;
    qsizetype m_length;   // of the text
    qsizetype m_selected; // characters, as the user left them
    qsizetype m_edited = 0;
    bool m_byUser = false;
};

} // namespace

void boundUndoHistory(QLineEdit& field)
{
    new UndoHistoryBound(field); // owned by the field
}
