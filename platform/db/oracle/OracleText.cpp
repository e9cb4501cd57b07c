#include "platform/db/oracle/OracleText.h"

namespace vorda::db::oracle_text {
namespace {

// Length of the valid UTF-8 sequence that starts at `pos`, 0 when there is none.
std::size_t SequenceLength(std::string_view s, std::size_t pos, char32_t& cp)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(pos);
    std::size_t n = 0;
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    if ((b & 0xE0) == 0xC0) {
        n = 2;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4;
        cp = b & 0x07;
    } else
        return 0;
    if (pos + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// A block of letters where upper and lower case are a fixed distance apart, or alternate
// (upper on even or on odd code points) as in Latin Extended-A.
struct CaseRange {
    char32_t first, last;  // upper-case code points of the range
    int offset;            // lower = upper + offset; 1 for alternating ranges
    bool alternating;
};

constexpr CaseRange kRanges[] = {
    {U'A', U'Z', 32, false},     {0x00C0, 0x00D6, 32, false},  // À..Ö
    {0x00D8, 0x00DE, 32, false},                               // Ø..Þ
    {0x0100, 0x012E, 1, true},                                 // Ā..Į
    {0x0132, 0x0136, 1, true},                                 // Ĳ..Ķ
    {0x0139, 0x0147, 1, true},                                 // Ĺ..Ň
    {0x014A, 0x0176, 1, true},                                 // Ŋ..Ŷ
    {0x0179, 0x017D, 1, true},                                 // Ź..Ž
    {0x0391, 0x03A1, 32, false},                               // Α..Ρ
    {0x03A3, 0x03AB, 32, false},                               // Σ..Ϋ
    {0x0400, 0x040F, 80, false},                               // Ѐ..Џ
    {0x0410, 0x042F, 32, false},                               // А..Я
};

struct CasePair {
    char32_t upper, lower;
};

constexpr CasePair kPairs[] = {
    {0x0178, 0x00FF},  // Ÿ ÿ
    {0x0130, U'i'},    // İ → i (lower only)
    {U'I', 0x0131},    // ı → I (upper only)
    {U'S', 0x017F},    // ſ → S (upper only)
    {0x0386, 0x03AC}, {0x0388, 0x03AD}, {0x0389, 0x03AE}, {0x038A, 0x03AF},
    {0x038C, 0x03CC}, {0x038E, 0x03CD}, {0x038F, 0x03CE}, {0x03A3, 0x03C2},  // final sigma → Σ (upper only)
};

}  // namespace

std::u32string Decode(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t n = SequenceLength(text, pos, cp);
        out += n ? cp : static_cast<char32_t>(static_cast<unsigned char>(text[pos]));
        pos += n ? n : 1;
    }
    return out;
}

std::string Encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

char32_t ToUpper(char32_t c)
{
    for (const CaseRange& r : kRanges) {
        if (r.alternating) {
            if (c > r.first && c <= r.last + 1 && (c - r.first) % 2 == 1) return c - 1;
        } else if (c >= r.first + static_cast<char32_t>(r.offset) && c <= r.last + static_cast<char32_t>(r.offset)) {
            return c - static_cast<char32_t>(r.offset);
        }
    }
    for (const CasePair& p : kPairs)
        if (p.lower == c) return p.upper;
    return c;
}

char32_t ToLower(char32_t c)
{
    for (const CaseRange& r : kRanges) {
        if (r.alternating) {
            if (c >= r.first && c <= r.last && (c - r.first) % 2 == 0) return c + 1;
        } else if (c >= r.first && c <= r.last) {
            return c + static_cast<char32_t>(r.offset);
        }
    }
    for (const CasePair& p : kPairs)
        if (p.upper == c) return p.lower;  // İ; the ASCII and Greek ranges answer before I, S, Σ
    return c;
}

std::string Upper(std::string_view text)
{
    std::u32string chars = Decode(text);
    for (char32_t& c : chars) c = ToUpper(c);
    return Encode(chars);
}

std::string Lower(std::string_view text)
{
    std::u32string chars = Decode(text);
    for (char32_t& c : chars) c = ToLower(c);
    return Encode(chars);
}

}  // namespace vorda::db::oracle_text
