// An entry field whose typed characters pass a key rule before the field acts on them. Its
// context menu names no shortcuts: the key rule discards the Ctrl keys its entries would name
// (Ctrl+V, Ctrl+C, Ctrl+A), and the menu's entries work by the mouse and their underlined
// letters, as in Windows' own edit menu.
#pragma once

#include <QLineEdit>

class QMenu;

#include <functional>

class EntryEdit : public QLineEdit {
    Q_OBJECT

public:
    // Sees each typed character's code (see typedCharacter) and may set it to 0 to discard it.
    using KeyPressHandler = std::function<void(int& key)>;

    explicit EntryEdit(QWidget* parent = nullptr);

    void setKeyPressHandler(KeyPressHandler handler) { m_keyPress = std::move(handler); }

    // The context menu the field opens: Qt's, without the shortcuts. The caller owns it.
    QMenu* createContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    KeyPressHandler m_keyPress;
};
