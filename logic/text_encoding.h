// The program's character set: which characters it knows, and their UTF-8 form.
#pragma once

#include <optional>
#include <string>

// The Windows-1251 code of a Unicode character, or nothing when the code page lacks it
// (every rule of the program treats such a character as one it does not admit).
//   U+0041 'A' -> 0x41,  U+0416 'Ж' -> 0xC6,  U+2116 '№' -> 0xB9,  U+4E2D -> nothing
std::optional<unsigned char> toWindows1251(char32_t character);

// The UTF-8 bytes of one character.
std::string toUtf8(char32_t character);
