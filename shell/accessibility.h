// What a screen reader is told of the window beyond what Qt tells it by itself.
//
//   an entry or result field -> its label, its role and its text, the whole text as one run
//                               of text attributes (Qt's own gives an empty run at the end,
//                               and Orca reads only to the end of the last run)
//   a selector (cbb1, cbb2)  -> its accessible name (the design's: what it selects), its text
//                               as the value, and the caption of the label its "describedBy"
//                               property names as the description; its field is its own text
//                               (Qt would name a selector by its text on Linux and give its
//                               field as an object of its own)
//   Announcement::announce   -> a notification that screen readers speak at once, wherever
//                               the focus is: the results after a calculation, a month's name
//   a control's focus        -> its selection told again once Qt has told of the focus, so
//                               that the text it selected on the way in is read once, with
//                               the control, and not first as a change of its own
// Nothing of this changes what the window shows.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QWidget;

// Makes the window's fields and selectors known to screen readers as above; once is enough,
// before the first of them is made.
void installAccessibleControls();

// Tells screen readers of a field's or selector's selection again after each focus (above).
void retellSelectionAfterFocus(QWidget& control);

// Passes on the changes of the selector's field, its text, caret and selection, as the
// selector's own (see above).
void passOnSelectorText(QComboBox& selector);

// Something the user is told by a screen reader only: the window shows it already.
class Announcement : public QObject {
    Q_OBJECT

public:
    explicit Announcement(QObject* parent) : QObject(parent) {}

    // A screen reader speaks the text now, as a notification; the same text again is spoken
    // again.
    void announce(const QString& text);
    QString text() const { return m_text; }

private:
    QString m_text;
};
