/*
 * Reads record files back into named values. The bytes are loaded whole under a size limit,
 * refused if they turn out to be UTF-8, converted from Windows-1252 and split into lines; a
 * RecordReader then slices a line by its layout into a Record, whose accessors look values up by
 * field name and check them when asked. Bad data ends in a RecordError that carries the line
 * number and, where known, the field. A Record points to its layout without owning it, so the
 * layout must outlive it.
 */
#include "platform/text/RecordReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/text/CodePage.h"
#include "platform/text/TextFile.h"
#include "platform/text/Utf8.h"

namespace vorda::text {
namespace {

// Gives "linha 3, campo X: reason"; an empty field name leaves the middle part out, for errors
// that concern a whole line.
std::string Describe(std::size_t line, const std::string& field, const std::string& reason)
{
    std::string text = "linha " + std::to_string(line);
    if (!field.empty()) text += ", campo " + field;
    return text + ": " + reason;
}

std::string Value(std::string_view slice, const Field& field)
{
    return std::string(field.trim ? Trim(slice) : slice);
}

// Tab is the one control character let through; the rest below 0x20, DEL and the range 0x80 to
// 0x9F are refused.
bool IsText(char32_t c)
{
    return c == U'\t' || (c >= 0x20 && c != 0x7F && (c < 0x80 || c > 0x9F));
}

// Every character of the line is text (ASCII bytes are checked as they are; the rest decoded).
bool AllText(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0x80) {
            // The bytes before `i` are ASCII and already checked, so `i` is the start of a
            // character and decoding can begin there.
            for (const char32_t c : CodePoints(line.substr(i)))
                if (!IsText(c)) return false;
            return true;
        }
        if (!IsText(byte)) return false;
    }
    return true;
}

// The descriptor of an open file, closed however the reading ends.
struct FileDescriptor {
    explicit FileDescriptor(int d) : fd(d) {}
    int fd;
    ~FileDescriptor() { ::close(fd); }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
};

// The length of a valid UTF-8 sequence at the start of `bytes` for a character outside ASCII;
// 0 when the bytes there are not one (overlong forms and surrogates are not).
std::size_t Utf8Sequence(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    const std::size_t size = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
    if (size == 0 || bytes.size() < size) return 0;
    for (std::size_t i = 1; i < size; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    // These four leads narrow the range of the second byte: 0xE0 and 0xF0 to keep out overlong
    // forms, 0xED surrogates, 0xF4 values above U+10FFFF.
    const unsigned char second = byte(1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return size;
}

// The line (from 1) of the first character outside ASCII when the whole of `bytes` is valid
// UTF-8 and holds one; 0 otherwise (ASCII reads the same in both, and anything else is not UTF-8).
std::size_t FirstUtf8LineOutsideAscii(std::string_view bytes)
{
    const auto isOutside = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    const auto outside = std::find_if(bytes.begin(), bytes.end(), isOutside);
    if (outside == bytes.end()) return 0;
    const auto start = static_cast<std::size_t>(outside - bytes.begin());
    for (std::size_t i = start; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t size = Utf8Sequence(bytes.substr(i));
        // One bad sequence settles it for the whole input: a Windows-1252 "é" (0xE9) before an
        // ASCII letter is no UTF-8, while 0xC3 0xA9 would be.
        if (size == 0) return 0;
        i += size;
    }
    std::size_t line = 1;
    for (std::size_t i = 0; i < start; ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && bytes.compare(i, 2, "\r\n") != 0)) ++line;
    return line;
}

}  // namespace

// The base class is built before the members, so Describe still sees `field` whole before it is
// moved into `field_`.
RecordError::RecordError(std::size_t line, std::string field, const std::string& reason)
    : std::runtime_error(Describe(line, field, reason)), line_(line), field_(std::move(field))
{}

Record::Record(const RecordLayout& layout, std::vector<std::string> values, std::size_t line, std::vector<bool> cut,
               std::size_t length)
    : layout_(&layout), values_(std::move(values)), line_(line), cut_(std::move(cut)), length_(length)
{}

// An unknown name is a mistake in the calling code, not in the data, hence a logic_error instead
// of a RecordError.
std::size_t Record::IndexOf(std::string_view name) const
{
    const auto& fields = layout_->Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name) return i;
    throw std::logic_error("The record layout has no field " + std::string(name));
}

// Does not return. When the line ended inside or before the field, that replaces the caller's
// reason: with widths 10 and 5 and a line of 12 characters, the second field reports 12 characters
// where 15 were expected.
void Record::Refuse(std::size_t index, const std::string& reason) const
{
    const auto& fields = layout_->Fields();
    const std::string& name = fields[index].name;
    if (index < cut_.size() && cut_[index]) {
        // The character at which the field ends: what the line must reach for the field to be whole.
        std::size_t end = 0;
        for (std::size_t i = 0; i <= index; ++i) end += fields[i].width;
        throw RecordError(line_, name,
                          "a linha termina antes do campo (" + std::to_string(length_) + " caracteres, esperados " +
                              std::to_string(end) + ")");
    }
    throw RecordError(line_, name, reason);
}

const std::string& Record::Text(std::string_view name) const
{
    return values_[IndexOf(name)];
}

// Only the test ignores the blanks: the value comes back as it was stored, as a reference that
// lives no longer than the record.
const std::string& Record::Required(std::string_view name) const
{
    const std::size_t index = IndexOf(name);
    if (Trim(values_[index]).empty()) Refuse(index, "o campo está em branco");
    return values_[index];
}

double Record::Number(std::string_view name) const
{
    const std::size_t index = IndexOf(name);
    const std::string_view text = Trim(values_[index]);
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over first.
    if (!text.empty() && *first == '+') ++first;
    // Reads a point as the decimal separator whatever the locale, and no exponent. "+12.50" gives
    // 12.5; "12,5" and "1e5" stop before `last` and are refused below.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    // A number ends in a digit: "12." is one cut short, and "inf" or "nan" are none.
    const bool valid = !text.empty() && error == std::errc{} && end == last &&
                       std::isdigit(static_cast<unsigned char>(text.back())) && std::isfinite(value);
    if (!valid) Refuse(index, "\"" + std::string(text) + "\" não é um número");
    return value;
}

// Only a blank field gives `blank`; text that is no number is still refused by Number.
double Record::NumberOr(std::string_view name, double blank) const
{
    return Trim(Text(name)).empty() ? blank : Number(name);
}

RecordReader RecordReader::Fixed(const RecordLayout& layout)
{
    // '\0' is the mark by which Read tells fixed-width from delimited, so it cannot serve as a
    // separator.
    return RecordReader(layout, '\0');
}

RecordReader RecordReader::Delimited(const RecordLayout& layout, char separator)
{
    return RecordReader(layout, separator);
}

Record RecordReader::Read(std::string_view line, std::size_t lineNumber) const
{
    return separator_ == '\0' ? ReadFixed(line, lineNumber) : ReadDelimited(line, lineNumber);
}

// A line that is too short is not refused here: its missing fields are marked in `cut`, and Refuse
// uses the marks to explain a value that fails its check.
Record RecordReader::ReadFixed(std::string_view line, std::size_t lineNumber) const
{
    const auto& fields = layout_->Fields();
    std::vector<std::string> values(fields.size());
    std::vector<bool> cut(fields.size(), false);
    // In an ASCII line (the usual one) a character is a byte: the widths need no decoding.
    const bool ascii = IsAscii(line);
    std::size_t pos = 0;  // byte offset of the next field
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        const std::string_view rest = line.substr(pos);
        // A field without a width takes the rest of the line, so fields with a width after it find
        // nothing and are marked as cut.
        if (field.width == 0) {
            values[i] = Value(rest, field);
            pos = line.size();
            continue;
        }
        // Outside ASCII a width is turned into bytes: "São" is 3 characters but 4 bytes. The slice
        // is then counted again in characters to see whether it fills the field.
        const std::size_t size = ascii ? std::min(field.width, rest.size()) : ByteOffset(rest, field.width);
        cut[i] = (ascii ? size : Length(rest.substr(0, size))) < field.width;
        // A filler's text is not kept, but its width still moves `pos` and its cut mark is still
        // set.
        if (!field.IsFiller()) values[i] = Value(rest.substr(0, size), field);
        pos += size;
    }
    return Record(*layout_, std::move(values), lineNumber, std::move(cut), ascii ? line.size() : Length(line));
}

Record RecordReader::ReadDelimited(std::string_view line, std::size_t lineNumber) const
{
    const auto& fields = layout_->Fields();
    std::vector<std::string> values(fields.size());
    std::size_t pos = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // `pos` passes the end only once the last piece is taken. "a;b;" has three fields, the
        // third empty with `pos` equal to the size; a fourth finds 5 > 4 and is refused.
        if (pos > line.size())
            throw RecordError(
                lineNumber, fields[i].name,
                "a linha tem " + std::to_string(i) + " campos, esperados " + std::to_string(fields.size()));
        // Without a further separator, find gives npos, and the minimum makes the field end with
        // the line.
        const std::size_t end = std::min(line.find(separator_, pos), line.size());
        values[i] = Value(line.substr(pos, end - pos), fields[i]);
        pos = end + 1;
    }
    return Record(*layout_, std::move(values), lineNumber);
}

std::string ReadRecordFile(const std::filesystem::path& path, std::size_t limit)
{
    // Takes its cause from errno, so it must be called straight after the failed system call.
    auto fail = [&](const std::string& what) {
        throw std::system_error(errno, std::generic_category(), what + " \"" + path.string() + "\"");
    };
    // Opened without waiting, so that a FIFO cannot hold the reader up before it is refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fail("Cannot open file");
    const FileDescriptor file{fd};
    struct stat st {};
    // Asked of the open descriptor, not the path, so the file checked is the one read even if the
    // path is given to another meanwhile.
    if (::fstat(fd, &st) != 0) fail("Cannot read file");
    if (!S_ISREG(st.st_mode))
        throw std::runtime_error("\"" + path.string() +
                                 "\" não é um arquivo comum (é uma pasta, um dispositivo ou um FIFO)");
    auto tooLarge = [&](std::uintmax_t size) {
        throw std::runtime_error("O arquivo \"" + path.string() + "\" tem " + std::to_string(size) +
                                 " bytes, mais do que o limite de " + std::to_string(limit) + " bytes");
    };
    // A file of exactly `limit` bytes passes; a larger one is refused before its contents take up
    // memory.
    if (static_cast<std::uintmax_t>(st.st_size) > limit) tooLarge(static_cast<std::uintmax_t>(st.st_size));
    std::string bytes;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before it read anything; the read is simply tried
            // again.
            if (errno == EINTR) continue;
            fail("Cannot read file");
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
        if (bytes.size() > limit) tooLarge(bytes.size());  // it grew while being read
    }
    return bytes;
}

std::vector<std::string> DecodeRecordLines(std::string_view bytes)
{
    // Must look at the raw bytes: the conversion would turn a UTF-8 "é" into the two characters
    // "Ã©" without an error.
    if (const std::size_t line = FirstUtf8LineOutsideAscii(bytes); line > 0)
        throw RecordError(line, {}, "o arquivo não está em Windows-1252");
    return SplitRecordLines(Cp1252ToUtf8(bytes));
}

std::vector<std::string> ReadRecordLines(const std::filesystem::path& path)
{
    return DecodeRecordLines(ReadRecordFile(path));
}

// Blank lines are kept, so index plus one is the line number: "a\r\n\nb" gives "a", "" and "b". A
// break at the very end adds no empty line.
std::vector<std::string> SplitRecordLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
        const std::size_t end = static_cast<std::size_t>(
            std::find_if(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(), isBreak) - text.begin());
        const std::string_view line = text.substr(pos, end - pos);
        if (!AllText(line)) throw RecordError(lines.size() + 1, {}, "o arquivo não é um texto Windows-1252");
        lines.emplace_back(line);
        // CR LF is stepped over as one break. On a last line without a break, `end` is the size,
        // the comparison fails and `pos` goes one past it, which ends the loop.
        pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace vorda::text
