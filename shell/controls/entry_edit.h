// An entry field whose typed characters pass a key rule before the field acts on them.
#pragma once

#include <QLineEdit>

#include <functional>

class EntryEdit : public QLineEdit {
    Q_OBJECT

public:
    // Sees each typed character's code (see typedCharacter) and may set it to 0 to discard it.
    using KeyPressHandler = std::function<void(int& key)>;

    explicit EntryEdit(QWidget* parent = nullptr);

    void setKeyPressHandler(KeyPressHandler handler) { m_keyPress = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    KeyPressHandler m_keyPress;
};
