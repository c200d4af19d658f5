// A field's undo history kept within a bound.
#pragma once

class QLineEdit;

// Qt's line edit keeps an undo step for every character an edit inserts or removes, for as
// long as the field lives: each paste of 32 767 characters over as many kept about 1 MB for
// good. Once the user's edits since the history was last cleared have inserted and removed
// more than 65 536 characters in all, the history is cleared, text, caret and selection kept,
// so that it holds the steps of those characters, about 1 MB, and of the last edit at most.
// An edit within the bound, a page pasted by mistake say, is undone as before. Setting the
// text from the program clears the history too, as Qt does.
void boundUndoHistory(QLineEdit& field);
