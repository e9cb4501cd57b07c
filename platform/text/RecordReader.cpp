#include "platform/text/RecordReader.h"

#include <charconv>

#include "platform/text/TextFile.h"
#include "platform/text/Utf8.h"

namespace vorda::text {
namespace {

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
            for (const char32_t c : CodePoints(line.substr(i)))
                if (!IsText(c)) return false;
            return true;
        }
        if (!IsText(byte)) return false;
    }
    return true;
}

}  // namespace

RecordError::RecordError(std::size_t line, std::string field, const std::string& reason)
    : std::runtime_error(Describe(line, field, reason)), line_(line), field_(std::move(field))
{}

Record::Record(const RecordLayout& layout, std::vector<std::string> values, std::size_t line)
    : layout_(&layout), values_(std::move(values)), line_(line)
{}

std::size_t Record::IndexOf(std::string_view name) const
{
    const auto& fields = layout_->Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name) return i;
    throw std::logic_error("The record layout has no field " + std::string(name));
}

const std::string& Record::Text(std::string_view name) const
{
    return values_[IndexOf(name)];
}

double Record::Number(std::string_view name) const
{
    const std::string_view text = Trim(Text(name));
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (!text.empty() && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc{} || end != last)
        throw RecordError(line_, std::string(name), "\"" + std::string(text) + "\" não é um número");
    return value;
}

double Record::NumberOr(std::string_view name, double blank) const
{
    return Trim(Text(name)).empty() ? blank : Number(name);
}

RecordReader RecordReader::Fixed(const RecordLayout& layout)
{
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

Record RecordReader::ReadFixed(std::string_view line, std::size_t lineNumber) const
{
    const auto& fields = layout_->Fields();
    std::vector<std::string> values(fields.size());
    std::size_t pos = 0;  // byte offset of the next field
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        if (field.width == 0) {
            values[i] = Value(line.substr(pos), field);
            pos = line.size();
            continue;
        }
        const std::string_view rest = line.substr(pos);
        const std::size_t size = ByteOffset(rest, field.width);
        if (Length(rest.substr(0, size)) < field.width)
            throw RecordError(lineNumber, field.IsFiller() ? std::string() : field.name,
                              "a linha termina antes do campo (" + std::to_string(Length(line)) +
                                  " caracteres, esperados " + std::to_string(layout_->Width()) + ")");
        if (!field.IsFiller()) values[i] = Value(rest.substr(0, size), field);
        pos += size;
    }
    return Record(*layout_, std::move(values), lineNumber);
}

Record RecordReader::ReadDelimited(std::string_view line, std::size_t lineNumber) const
{
    const auto& fields = layout_->Fields();
    std::vector<std::string> values(fields.size());
    std::size_t pos = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (pos > line.size())
            throw RecordError(
                lineNumber, fields[i].name,
                "a linha tem " + std::to_string(i) + " campos, esperados " + std::to_string(fields.size()));
        const std::size_t end = std::min(line.find(separator_, pos), line.size());
        values[i] = Value(line.substr(pos, end - pos), fields[i]);
        pos = end + 1;
    }
    return Record(*layout_, std::move(values), lineNumber);
}

std::vector<std::string> ReadRecordLines(const std::filesystem::path& path)
{
    return SplitRecordLines(ReadCp1252File(path));
}

std::vector<std::string> SplitRecordLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!AllText(line)) throw RecordError(lines.size() + 1, {}, "o arquivo não é um texto Windows-1252");
        lines.emplace_back(line);
        pos = end + 1;
    }
    return lines;
}

}  // namespace vorda::text
