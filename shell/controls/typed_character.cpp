/*
 * Turns a key event into the code of the character it types, or nullopt when it types none. The
 * modifiers choose the path: Ctrl without Alt is judged mainly by the key, Alt alone types
 * nothing, and all else goes by a few fixed keys first, then by the event's text in Windows-1251.
 */
#include "shell/controls/typed_character.h"

#include "logic/entry_key_rules.h"
#include "logic/text_encoding.h"

#include <QKeyEvent>

namespace {

int codeOf(const QString& text)
{
    // Counted in code points, so a surrogate pair is one character; several at once, or one
    // without a Windows-1251 code, give kForeignCharacter.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() != 1)
        return kForeignCharacter;
    const std::optional<unsigned char> code = toWindows1251(characters.front());
    return code ? *code : kForeignCharacter;
}

// With Ctrl held a key types a control character, or nothing at all.
std::optional<int> controlCharacter(const QKeyEvent& event)
{
    const int key = event.key();
    // Ctrl+A gives 1, Ctrl+V 22, Ctrl+Z 26.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 10;
    case Qt::Key_Backspace:
        return 127;
    case Qt::Key_BracketLeft:
        return 27;
    case Qt::Key_Backslash:
        return 28;
    case Qt::Key_BracketRight:
        return 29;
    default:
        break;
    }
    // A letter of another layout: a control character too, though not one of the above.
    if (!event.text().isEmpty() && event.text().front().isLetter())
        return kForeignCharacter;
    return std::nullopt;
}

} // namespace

std::optional<int> typedCharacter(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    // Ctrl and Alt together, as AltGr may be reported, pass both tests and type their text.
    if (ctrl && !alt)
        return controlCharacter(event);
    if (alt && !ctrl)
        return std::nullopt; // menu keys type nothing
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || (text.size() == 1 && text.front().unicode() == 0x7F))
        return std::nullopt;
    return codeOf(text);
}
