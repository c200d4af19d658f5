// The text of a one-line field as a screen reader reads and moves through it.
#pragma once

#include <QAccessible>

class QLineEdit;

// For an entry or result field, and for a selector, whose field is its own text. The fields
// take text only from the keyboard, through their key rules, so no editing interface is
// offered. The whole text is one run of attributes: Qt's own line edit answers with an empty
// run at the offset asked, and Orca reads such a text only to its last character. An offset
// of -2 stands for the caret's.
class LineEditText : public QAccessibleTextInterface {
public:
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    // The field whose text this is; null where there is none (a selector without its field).
    virtual QLineEdit* field() const = 0;

private:
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};
