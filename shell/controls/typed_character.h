// The character a key press types, in the terms of the entry key rules.
#pragma once

#include <optional>

class QKeyEvent;

// The Windows-1251 code of the character the key types (Enter 13, Backspace 8, Escape 27,
// Ctrl+letter 1 to 26, Ctrl+Enter 10, Ctrl+Backspace 127), kForeignCharacter for a character
// the code page lacks, or nothing for a key that types no character (arrows, Home, End,
// Delete, Insert, function keys, Alt combinations), which keeps its ordinary effect.
std::optional<int> typedCharacter(const QKeyEvent& event);
