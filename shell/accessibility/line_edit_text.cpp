/*
 * Answers a screen reader's questions about a one-line text, and its requests to move the caret or
 * selection, straight from the QLineEdit that field() returns. No text or position is kept here,
 * so each answer is the field's present state. Most methods use field() without a null check, so a
 * subclass may offer this interface only while it has a field, as
 * SelectorAccessible::interface_cast does.
 */
#include "shell/accessibility/line_edit_text.h"

#include <QFontMetrics>
#include <QLineEdit>

void LineEditText::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Without a selection selectionStart() would give -1, so both offsets stay 0 then.
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
}

int LineEditText::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void LineEditText::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection at most, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void LineEditText::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void LineEditText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length, not an end: offsets 2 and 5 select the three
    // characters 2 to 4.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditText::cursorPosition() const
{
    return field()->cursorPosition();
}

void LineEditText::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString LineEditText::text(int startOffset, int endOffset) const
{
    // A reversed range must stop here: offsets 3 and 2 would give mid() a length of -1, which
    // means the rest of the text.
    if (startOffset > endOffset)
        return {};
    return field()->text().mid(startOffset, endOffset - startOffset);
}

QString LineEditText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                       int* startOffset, int* endOffset) const
{
    // Qt's base class finds the boundaries, but the -2 that stands for the caret has to become a
    // real offset first.
    return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset,
                                                      endOffset);
}

QString LineEditText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                      int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset,
                                                     endOffset);
}

QString LineEditText::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                   int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset,
                                                  endOffset);
}

int LineEditText::characterCount() const
{
    return static_cast<int>(field()->text().size());
}

// On the screen. The caret's rectangle is the one place in the text Qt tells; a character lies
// as far from it as the advances of the text between them (the window's fonts take no kerning).
QRect LineEditText::characterRect(int offset) const
{
    const QLineEdit* edit = field();
    const QString text = edit->text();
    if (offset < 0 || offset >= text.size())
        return {};
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(edit->font());
    // The caret's x already includes any scrolling of the field. With the caret at 5, offset 2 and
    // digits 8 pixels wide, this is caret.x() + 16 - 40, so 24 pixels left of the caret.
    const int x = caret.x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(edit->cursorPosition()));
    const QRect character(x, caret.y(), metrics.horizontalAdvance(text.mid(offset, 1)),
                          caret.height());
    return {edit->mapToGlobal(character.topLeft()), character.size()};
}

int LineEditText::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void LineEditText::scrollToSubstring(int startIndex, int endIndex)
{
    // The field scrolls to show its caret: to the end, then back to the start.
    field()->setCursorPosition(endIndex);
    // The start comes last so that it is in view even when the substring is wider than the field;
    // the caret stays there.
    field()->setCursorPosition(startIndex);
}

QString LineEditText::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
