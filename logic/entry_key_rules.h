// What a typed character does in the two entry fields, edt1 and edt2.
#pragma once

#include "logic/calculator_window.h"

// A typed character as the rules see it: its Windows-1251 code, 1 to 255 (Enter 13,
// Backspace 8, Ctrl+V 22 ...), or kForeignCharacter for one the code page lacks.
// A rule that sets it to 0 discards it: the field never receives it.
inline constexpr int kForeignCharacter = 256;

// Digits, the comma, Backspace and Enter pass; everything else is discarded.
//   '7' -> true, ',' -> true, 8 -> true, 13 -> true
//   '.' -> false, '-' -> false, ' ' -> false, 'a' -> false, 0xC6 'Ж' -> false, 27 -> false,
//   22 (Ctrl+V) -> false, kForeignCharacter -> false
bool entryFieldAdmits(int key);

// The key rule of an entry field (edt1 or edt2). A discarded character becomes 0. Enter (13)
// also leads on: a field with text moves the focus along edt1 -> edt2 -> btn1; an empty one
// shows the notice "значение ячейки не должно быть пустым!" and keeps the focus. Enter
// itself stays 13 either way, for the field's own handling.
void entryKeyPress(CalculatorWindow& window, Control field, int& key);
