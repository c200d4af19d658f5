// A field's undo history kept within a bound.
#pragma once

class QLineEdit;

// Qt's line edit keeps an undo step for every character an edit inserts or removes, for as
// long as the field lives: twenty pastes of 32 767 characters, each over the last, kept about
// 20 MB. Once the user's edits since the history was last cleared have inserted and removed
// more than 65 536 characters in all, the history is cleared, text, caret and selection kept,
// when that edit is done or at the latest when the next one starts. So it holds the steps of
// those 65 536 characters and of one edit more, however large that one is.
// The memory of the steps is not given back: Qt keeps them in a vector that keeps its size
// when cleared. A field therefore keeps, for as long as it lives, up to 40 bytes for every
// character of the largest edit it was given (a million characters pasted at once, or removed:
// 17 MB on Linux, 21 MB on Windows), and reuses them for every later edit.
// An edit within the bound, a page pasted by mistake say, is undone as before. Setting the
// text from the program clears the history too, as Qt does.
void boundUndoHistory(QLineEdit& field);
