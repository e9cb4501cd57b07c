#include "platform/text/CodePage.h"

#include <algorithm>

#include "platform/text/Utf8.h"

#include <iconv.h>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace vorda::text {
namespace {

// The byte values that Windows-1252 leaves undefined; Windows maps each to the control character
// of the same number, and so do we, in both directions.
constexpr std::array<unsigned char, 5> kUndefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool IsUndefinedByte(char32_t value)
{
    for (unsigned char b : kUndefined)
        if (value == b) return true;
    return false;
}

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle OpenConverter(const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("Cannot convert from ") + from + " to " + to + ": " +
                                 std::strerror(errno));
    return IconvHandle(cd);
}

// Runs the converter over `in`; at each position it cannot convert, `onStuck` appends a
// replacement and returns how many input bytes it stands for.
template <typename OnStuck>
std::string Convert(iconv_t cd, std::string_view in, std::size_t bytesPerInputByte, OnStuck onStuck)
{
    std::string out(in.size() * bytesPerInputByte + 4, '\0');
    std::size_t done = 0;  // input bytes consumed
    std::size_t written = 0;
    while (done < in.size()) {
        char* src = const_cast<char*>(in.data() + done);  // iconv's prototype is not const-correct
        std::size_t srcLeft = in.size() - done;
        char* dst = out.data() + written;
        std::size_t dstLeft = out.size() - written;
        const std::size_t result = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        done = in.size() - srcLeft;
        written = out.size() - dstLeft;
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        std::string replacement;
        done += onStuck(in.substr(done), replacement);
        if (written + replacement.size() > out.size()) out.resize((written + replacement.size()) * 2);
        out.replace(written, replacement.size(), replacement);
        written += replacement.size();
    }
    out.resize(written);
    return out;
}

// One converter per direction and thread, opened on first use: the file writers convert line by
// line. Each conversion starts from the initial state.
iconv_t Converter(const char* to, const char* from, IconvHandle& slot)
{
    if (!slot) slot = OpenConverter(to, from);
    iconv(static_cast<iconv_t>(slot.get()), nullptr, nullptr, nullptr, nullptr);
    return static_cast<iconv_t>(slot.get());
}

}  // namespace

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    if (IsAscii(utf8)) return std::string(utf8);
    thread_local IconvHandle slot;
    return Convert(Converter("WINDOWS-1252", "UTF-8", slot), utf8, 1, [](std::string_view rest, std::string& put) {
        std::size_t length = 0;
        const char32_t c = NextCodePoint(rest, length);
        const bool wellFormed = length > 1 || c < 0x80;
        put = wellFormed && IsUndefinedByte(c) ? std::string(1, static_cast<char>(c))
                                               : std::string(1, kCp1252DefaultChar);
        return length;
    });
}

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    if (IsAscii(cp1252)) return std::string(cp1252);
    thread_local IconvHandle slot;
    return Convert(Converter("UTF-8", "WINDOWS-1252", slot), cp1252, 3, [](std::string_view rest, std::string& put) {
        const auto byte = static_cast<unsigned char>(rest.front());
        put = IsUndefinedByte(byte) ? FromCodePoint(byte) : std::string(1, kCp1252DefaultChar);
        return std::size_t{1};
    });
}

}  // namespace vorda::text
