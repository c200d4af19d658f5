// The editable combo box of the month and tariff selectors, with a change signal of its own.
//
// Qt's completer and its currentIndexChanged/activated/editTextChanged signals follow other
// rules, so the completer is off and `changed` is raised as follows:
//   choosing an item from the list (mouse, arrow keys)  -> the item's text, then changed
//   a typed character that starts an item (case ignored, first in list order)
//       -> typed text + the rest of the item, the rest selected; changed if the item is new
//   a typed character that starts no item              -> typed as usual, changed
//   Backspace -> removes the selection or the character before the caret, no item is
//                selected, and changed once, even when there was nothing to remove
//   any other edit by the user (Delete, cut, paste)     -> changed after it
// With the list open, Up and Down choose as they do with it closed, the field and the
// highlighted item following at once; Enter chooses the highlighted item only when it is
// another, and Escape just closes the list.
// An edit other than a choice or a completion leaves no item selected. Setting the text
// from the program raises nothing. Typing never opens the list, and Enter adds no item.
// The wheel turns the items only while the selector has the focus, and gives it no focus.
#pragma once

#include <QComboBox>

class SelectorComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit SelectorComboBox(QWidget* parent = nullptr);

    void showPopup() override;

Q_SIGNALS:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typeText(const QString& typed);
    void removeBackwards();
    void editedByUser();
    // No item selected, with the text, caret and selection as they are.
    void deselectItem();
    // A key coming to the open list (pressed, or asked about as a shortcut first); whether it
    // was dealt with here.
    bool listKey(QKeyEvent* event);
    // The open list highlights the selected item, or none.
    void highlightSelectedItem();

    bool m_ownEdit = false;
    bool m_inKeyPress = false;
    bool m_editedInKeyPress = false;
};
