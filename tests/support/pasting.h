// Pasting into a field as the user does, through its context menu, and what a user may paste
// by mistake.
#pragma once

#include <QString>

#include <memory>

class QAction;
class QLineEdit;
class QMenu;

// The Paste action of a field's context menu, or null when the menu has none. It is found by
// Qt's own words for it, translated as the menu's are.
QAction* pasteAction(const QMenu& menu);

// The context menu a field opens for the mouse's right button, not shown.
std::unique_ptr<QMenu> contextMenu(QLineEdit& field);

// Pastes the clipboard into a field through Paste of the context menu it opens, over the
// field's selection; false when the menu offers no Paste.
bool pasteFromMenu(QLineEdit& field);

// Replaces a field's text by text, as the user does with Select All and Paste from the
// context menu (Ctrl+V is no shortcut in the entries); false when the field offers no Paste.
bool pasteInto(QLineEdit& field, const QString& text);

// About a megabyte of a document pasted by mistake: words, figures and punctuation, one line.
QString pastedDocument();
