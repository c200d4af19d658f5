// The two ways the program tells the user something: a notice and the error box.
#pragma once

#include <QString>

class QWidget;

// Makes screen readers take the notice and the error box as alerts; once, at start-up.
void announceBoxesAsAlerts();

// Both boxes are in the desktop's font as it is when they open, and follow it while open.

// A modal notice captioned with the program's title: the text, word-wrapped at half the
// screen's width, and one OK button that Enter, Esc and the close box also press. No icon,
// no sound. Returns when it is closed; the window that was active gets its focus back.
void ShowNotice(QWidget* parent, const QString& text);

// The modal error box for a failure's message: the program's title, the stop icon, the
// message with the full stop rule applied, and an OK button. A message of more than 600
// characters shows its first and last 200 with " … " between them.
void ShowError(QWidget* parent, const QString& message);
