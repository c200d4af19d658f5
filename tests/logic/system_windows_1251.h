// The system's own converter from Windows-1251, the oracle of the program's table: the C
// library's iconv on Linux, Windows' code page 1251 on Windows.
#pragma once

#include <optional>

// The Unicode character of a Windows-1251 code, or nothing where the code page assigns none.
std::optional<char32_t> systemDecodeWindows1251(unsigned char code);
