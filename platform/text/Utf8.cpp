/*
 * Decodes, encodes, measures and cuts UTF-8 held in string views. NextCodePoint is the one
 * multi-byte decoder: the iterator, Length and ByteOffset reach it through NextAsciiOrCodePoint,
 * so they agree on what one character is, damaged bytes included. Substr and the padding functions
 * build on those counts, and each count walks the text from its start. Trimming, replacing and
 * case folding work on plain bytes instead, because every byte of a multi-byte character is 0x80
 * or above and cannot be mistaken for ASCII. The views returned point into the caller's bytes and
 * must not outlive them.
 */
#include "platform/text/Utf8.h"

#include <algorithm>

namespace vorda::text {
namespace {

// Bytes 0x80 to 0xBF: the top two bits are 10 and the low six carry data.
bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length of the sequence that a lead byte announces, and the bits it carries; 0 for a byte that
// cannot start a sequence.
struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t minimum;  // the smallest code point of that length (shorter forms are invalid)
};

// Each mask keeps the marker bits and the zero that ends them, so a byte fits one pattern at most.
// 0xE2 fails the two-byte test (0xE2 & 0xE0 is 0xE0) and gives length 3, bits 2, minimum 0x800.
// Continuation bytes and 0xF8 to 0xFF fit none.
Lead LeadOf(unsigned char byte)
{
    if (byte < 0x80) return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
    return {0, 0, 0};
}

bool IsValidScalar(char32_t c)
{
    // Four-byte forms can carry values up to 0x1FFFFF, hence the upper bound; 0xD800 to 0xDFFF are
    // UTF-16 surrogates, not characters.
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Takes an unsigned byte on purpose: as a signed char, the bytes of multi-byte characters would be
// negative and count as blanks.
bool IsTrimmed(unsigned char byte)
{
    return byte <= 0x20;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    // The caller must keep pos below text.size(); nothing here checks it.
    const auto first = static_cast<unsigned char>(text[pos]);
    const Lead lead = LeadOf(first);
    // The length test comes before the loop reads ahead, so a sequence cut off by the end of the
    // text is not read past it.
    if (lead.length == 0 || pos + lead.length > text.size()) {
        ++pos;
        return first;
    }
    char32_t value = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            // Only the lead byte is used up, so the byte that broke the sequence is read again as
            // a possible start: E2 41 gives 0xE2, then 'A'.
            ++pos;
            return first;
        }
        // Six more bits for each byte: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte & 0x3Fu);
    }
    // Refuses values written longer than needed: C0 80 decodes to 0, below the minimum of 0x80,
    // and so reads as two characters, 0xC0 and 0x80.
    if (value < lead.minimum || !IsValidScalar(value)) {
        ++pos;
        return first;
    }
    pos += lead.length;
    return value;
}

namespace {

// Most texts are ASCII: a byte below 0x80 is its own character, without the decoder's call.
char32_t NextAsciiOrCodePoint(std::string_view text, std::size_t& pos)
{
    const auto first = static_cast<unsigned char>(text[pos]);
    if (first < 0x80) {
        ++pos;
        return first;
    }
    return NextCodePoint(text, pos);
}

}  // namespace

// The reverse of NextCodePoint for valid text: 0x20AC becomes E2 82 AC. A damaged byte does not
// come back as it was: 0xE9 read alone is written as C3 A9. Code that must keep such bytes should
// copy the iterator's Bytes().
void AppendCodePoint(std::string& out, char32_t c)
{
    auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string FromCodePoint(char32_t codePoint)
{
    std::string out;
    AppendCodePoint(out, codePoint);
    return out;
}

// Decodes one character ahead, so that operator* only reads a field and operator++ already knows
// where to go. At the end next_ equals pos_ and current_ is 0: Bytes() is empty there and a
// further ++ stays put.
void CodePoints::Iterator::Load()
{
    next_ = pos_;
    current_ = pos_ < text_.size() ? NextAsciiOrCodePoint(text_, next_) : 0;
}

CodePoints::Iterator& CodePoints::Iterator::operator++()
{
    pos_ = next_;
    Load();
    return *this;
}

CodePoints::Iterator CodePoints::Iterator::operator++(int)
{
    Iterator before = *this;
    ++*this;
    return before;
}

std::size_t Length(std::string_view text)
{
    std::size_t count = 0;
    // The decoder moves pos and the loop header only counts.
    for (std::size_t pos = 0; pos < text.size(); ++count) NextAsciiOrCodePoint(text, pos);
    return count;
}

std::size_t ByteOffset(std::string_view text, std::size_t index)
{
    std::size_t pos = 0;
    for (std::size_t i = 0; i < index && pos < text.size(); ++i) NextAsciiOrCodePoint(text, pos);
    return pos;
}

std::string_view Substr(std::string_view text, std::size_t first, std::size_t count)
{
    // ByteOffset gives at most text.size(), so substr cannot throw. For "aéb" with first 1 and
    // count 1, begin is 1, the count covers 2 bytes of the rest, and the result is "é".
    const std::size_t begin = ByteOffset(text, first);
    const std::string_view rest = text.substr(begin);
    return count == std::string_view::npos ? rest : rest.substr(0, ByteOffset(rest, count));
}

std::string_view Left(std::string_view text, std::size_t count)
{
    return Substr(text, 0, count);
}

std::string PadRight(std::string_view text, std::size_t width, char32_t fill)
{
    std::string out(text);
    // Counts characters, not bytes: "é" padded to width 3 gets two fills although it already takes
    // two bytes.
    for (std::size_t n = Length(text); n < width; ++n) AppendCodePoint(out, fill);
    return out;
}

std::string PadLeft(std::string_view text, std::size_t width, char32_t fill)
{
    std::string out;
    for (std::size_t n = Length(text); n < width; ++n) AppendCodePoint(out, fill);
    out.append(text);
    return out;
}

std::string_view TrimLeft(std::string_view text)
{
    const auto it =
        std::find_if(text.begin(), text.end(), [](char c) { return !IsTrimmed(static_cast<unsigned char>(c)); });
    return text.substr(static_cast<std::size_t>(it - text.begin()));
}

std::string_view TrimRight(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && IsTrimmed(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text)
{
    return TrimRight(TrimLeft(text));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty piece would be found at start without moving it on, and the loop would not end.
    if (from.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    // The search resumes behind the hit in the source text, so hits do not overlap: "aa" to "b"
    // turns "aaa" into "ba".
    for (std::size_t hit; (hit = text.find(from, start)) != std::string_view::npos; start = hit + from.size()) {
        out.append(text.substr(start, hit - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

std::string AsciiUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string AsciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = LowerAsciiLetter(c);
    return out;
}

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view suffix)
{
    // The size test must come first, or the subtraction would wrap around for a suffix longer than
    // the text.
    return text.size() >= suffix.size() && EqualsIgnoringAsciiCase(text.substr(text.size() - suffix.size()), suffix);
}

int CompareIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = LowerAsciiLetter(a[i]), y = LowerAsciiLetter(b[i]);
        // Compared unsigned, so that bytes from 0x80 up sort after ASCII even where char is
        // signed. Lowering also decides where punctuation falls: "a_" comes before "aB", as '_' is
        // 0x5F and 'b' is 0x62.
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    // With the common part equal the shorter text comes first: "ab" before "ABC".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace vorda::text
