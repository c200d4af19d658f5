// Something the user is told by a screen reader only: the window shows it already.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Wherever the focus is, a screen reader speaks the text at once: the results after a
// calculation, a month's name. Told as a notification of the window it belongs to
// (accessible_controls.cpp), the way the platform's screen readers take one
// (announcement_unix.cpp, announcement_windows.cpp). With no screen reader listening,
// nothing is done but keeping the text.
class Announcement : public QObject {
    Q_OBJECT

public:
    explicit Announcement(QObject* parent) : QObject(parent) {}

    // The same text again is spoken again.
    void announce(const QString& text);
    QString text() const { return m_text; }

private:
    // The platform's part: tells the screen reader of the text now in m_text.
    void tell();

    QString m_text;
};

// Tells screen readers that a box with something to tell has come up, the notice (the error box
// is a QMessageBox, which tells of itself): on Linux an alert, which Orca reads with the box's
// texts; on Windows nothing more, as the box's focus tells of it there
// (announcement_windows.cpp).
void announceAlert(QWidget& box);
