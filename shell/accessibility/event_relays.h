// Qt's news of the window's controls, told to screen readers again or in another's name.
//
//   a control's focus      -> its selection told again once Qt has told of the focus, so that
//                             the text it selected on the way in is read once, with the
//                             control, and not first as a change of its own
//   a selector's field     -> its changes of text, caret and selection told as the
//                             selector's, whose text the field is (accessible_controls.h)
// Only while a screen reader is listening; otherwise nothing is done at all.
#pragma once

namespace Ui {
class TForm1;
}

// Relays the news of the form's fields and selectors as above; once, when they are made.
void relayControlNews(Ui::TForm1& form);
