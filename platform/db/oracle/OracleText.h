#pragma once
#include <string>
#include <string_view>

// Character-level text routines of the Oracle functions: the database character set is UTF-8,
// and Oracle's positions and lengths count characters.
namespace vorda::db::oracle_text {

// The characters of a UTF-8 text. A byte that starts no valid sequence is one character of its
// own (its value as Latin-1), so damaged text is never merged or lost.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

// Oracle's UPPER and LOWER on a Unicode database map every cased letter, accented ones included.
// The mapping covers Latin-1, Latin Extended-A, Greek and Cyrillic, where the host's data lives;
// letters without a one-to-one case partner (ß, ŉ) stay as they are, as in Oracle.
char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

}  // namespace vorda::db::oracle_text
