#pragma once
#include <string>
#include <string_view>

namespace vorda::text {

// Windows-1252, the workstation's ANSI code page that the files exchanged with outside systems use.
// Text is UTF-8 inside and is converted only where it crosses a file boundary.

// The code page's default character, written in place of anything the code page cannot hold.
inline constexpr char kCp1252DefaultChar = '?';

// Whether every byte is ASCII: such a text is the same in both encodings.
bool IsAscii(std::string_view text);

// UTF-8 to Windows-1252, one byte per character; a character that the code page cannot hold (and
// a byte that is not valid UTF-8) becomes the default character.
std::string Utf8ToCp1252(std::string_view utf8);

// Windows-1252 to UTF-8. The five byte values that the code page leaves undefined (81, 8D, 8F, 90,
// 9D) become the control characters of the same number, as Windows does, so nothing read is lost.
std::string Cp1252ToUtf8(std::string_view cp1252);

}  // namespace vorda::text
