#pragma once
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace vorda::text {

// Text is UTF-8 everywhere inside the libraries; widths, positions and lengths that the business
// rules talk about are characters (code points), never bytes. A byte that does not start a valid
// UTF-8 sequence counts as one character of its own, so that damaged text is never lost or merged.

// The code point that starts at `pos`; `pos` moves past it. An invalid byte gives the byte's value
// (as if the text were Latin-1) and moves one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

void AppendCodePoint(std::string& out, char32_t codePoint);
std::string FromCodePoint(char32_t codePoint);

// The code points of a text, for range-for loops: `for (char32_t c : CodePoints(text))`.
class CodePoints {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const char32_t*;
        using reference = char32_t;

        Iterator() = default;
        Iterator(std::string_view text, std::size_t pos) : text_(text), pos_(pos) { Load(); }
        char32_t operator*() const { return current_; }
        // The bytes of the current character inside the text.
        std::string_view Bytes() const { return text_.substr(pos_, next_ - pos_); }
        std::size_t BytePosition() const { return pos_; }
        // False for a byte that does not start a valid sequence (its value stands as the code point).
        bool Valid() const { return current_ < 0x80 || next_ - pos_ > 1; }
        Iterator& operator++();
        Iterator operator++(int);
        bool operator==(const Iterator& other) const { return pos_ == other.pos_; }

    private:
        void Load();
        std::string_view text_;
        std::size_t pos_ = 0;
        std::size_t next_ = 0;
        char32_t current_ = 0;
    };

    explicit CodePoints(std::string_view text) : text_(text) {}
    Iterator begin() const { return Iterator(text_, 0); }
    Iterator end() const { return Iterator(text_, text_.size()); }

private:
    std::string_view text_;
};

// Number of characters.
std::size_t Length(std::string_view text);

// Byte offset of character `index` (the text's size when index is past the end).
std::size_t ByteOffset(std::string_view text, std::size_t index);

// `count` characters from character `first` (0-based), clipped to the text.
std::string_view Substr(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

// The first `count` characters (the whole text when shorter).
std::string_view Left(std::string_view text, std::size_t count);

// Padded with `fill` up to `width` characters; a longer text is returned whole.
std::string PadRight(std::string_view text, std::size_t width, char32_t fill = U' ');
std::string PadLeft(std::string_view text, std::size_t width, char32_t fill = U' ');

// Without the leading and/or trailing blanks and control characters (every character up to and
// including the blank, U+0000..U+0020), the way the host's Trim works.
std::string_view Trim(std::string_view text);
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);

// Every occurrence of `from` replaced by `to`, left to right, not rescanning what was put in.
// An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// ASCII letters upper- and lower-cased, everything else as it stands.
std::string AsciiUpper(std::string_view text);
std::string AsciiLower(std::string_view text);
// The lower case of an ASCII capital; any other byte as it stands.
constexpr char LowerAsciiLetter(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// The one comparison of names without regard to case (identifiers, field, parameter, header and
// component names): ASCII letters only, every other byte as it stands. Inline: most look-ups by
// name try many names of another length, and those fail without a call.
inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAsciiLetter(a[i]) != LowerAsciiLetter(b[i])) return false;
    return true;
}
// Whether the text begins or ends with the piece, compared the same way.
bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view suffix);
// Order of two texts compared the same way, byte by byte after the ASCII capitals are lowered:
// negative, zero or positive.
int CompareIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace vorda::text
