// The two ways the program tells the user something: a notice and the error box.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// Both boxes are in the desktop's font as it is when they open. While one is open, it takes
// the desktop's font again when Qt tells of a change of the theme: on Linux a change of the
// desktop's font comes as one; on Windows only a change of the visual theme does, and a font
// changed alone shows from the next box on. Screen readers take both boxes as alerts
// (accessibility/accessible_controls.cpp).

// A modal notice captioned with the program's title: the text, word-wrapped at half the
// screen's width, and one OK button that Enter, Esc and the close box also press. No icon,
// no sound. Returns when it is closed; the window that was active gets its focus back.
void ShowNotice(QWidget* parent, const QString& text);

// The modal error box for a failure's message: the program's title, the stop icon, the
// message with the full stop rule applied, and an OK button; on Windows the system's error
// sound as it shows, once (platform/error_sound.h). A message of more than 600 characters
// shows its first and last 200 with " … " between them.
void ShowError(QWidget* parent, const QString& message);

// The notice's own box: the text above one OK button, the default.
class NoticeDialog : public QDialog {
    Q_OBJECT

public:
    NoticeDialog(const QString& text, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Wraps at word boundaries within half the screen; a longer single word widens the notice.
    void fitText();

    QLabel* m_text = nullptr;
};
