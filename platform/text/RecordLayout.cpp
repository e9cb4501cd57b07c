/*
 * Turns values into the text of records by a table of fields. AppendField does the work for a
 * single value: blanks for control characters, then the field's conversion, then trimming, then
 * the cut or the padding, and that order decides the result. FitField and both record builders go
 * through it. RecordFile collects a line in a buffer and hands it to the file writer at EndLine,
 * so the last record needs EndLine before Commit.
 */
#include "platform/text/RecordLayout.h"

#include <numeric>
#include <utility>

#include "platform/text/Utf8.h"

namespace vorda::text {
namespace {

bool HasControl(std::string_view value)
{
    for (unsigned char c : value)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

std::string WithoutControls(std::string_view value)
{
    std::string out(value);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return out;
}

}  // namespace

void AppendField(std::string& record, std::string_view value, const Field& field)
{
    std::string converted;
    if (HasControl(value)) {
        converted = WithoutControls(value);
        value = converted;
    }
    // The conversion may be reading `converted` through `value` while it runs. Its result is
    // assigned only afterwards, and `value` must then be pointed at the new contents, since the
    // old view no longer holds.
    if (field.convert) {
        converted = field.convert(value);
        value = converted;
    }
    if (field.trim) value = Trim(value);
    if (field.width == 0) {
        record.append(value);
        return;
    }
    // Counted in characters, not bytes, so that accented text keeps the columns. With width 5,
    // fill '0' and Align::Right, "12" misses 3 and gives "00012"; "123456" gives "12345".
    const std::size_t length = Length(value);
    if (length >= field.width) {
        record.append(Left(value, field.width));
        return;
    }
    const std::size_t missing = field.width - length;
    const auto pad = [&] {
        // A one-byte fill (the layouts' blank or zero) goes in at once.
        if (field.fill < 0x80) {
            record.append(missing, static_cast<char>(field.fill));
            return;
        }
        std::string fill;
        AppendCodePoint(fill, field.fill);
        for (std::size_t i = 0; i < missing; ++i) record.append(fill);
    };
    if (field.align == Align::Right) pad();
    record.append(value);
    if (field.align == Align::Left) pad();
}

std::string FitField(std::string_view value, const Field& field)
{
    std::string out;
    AppendField(out, value, field);
    return out;
}

RecordLayout::RecordLayout(std::initializer_list<Field> fields) : fields_(fields) {}

RecordLayout::RecordLayout(std::vector<Field> fields) : fields_(std::move(fields)) {}

std::size_t RecordLayout::Width() const
{
    return std::accumulate(fields_.begin(), fields_.end(), std::size_t{0},
                           [](std::size_t sum, const Field& f) { return sum + f.width; });
}

void RecordLayout::AppendFixed(std::string& line, const Values& values) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = fields_[i];
        AppendField(line, field.IsFiller() ? std::string_view(field.literal) : values(i), field);
    }
}

void RecordLayout::AppendDelimited(std::string& line, char separator, char replacement, const Values& values) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = fields_[i];
        if (i > 0) line += separator;
        // Fitted in a string of its own, so that the replacement below cannot touch the separators
        // already in the line.
        std::string value = FitField(field.IsFiller() ? std::string_view(field.literal) : values(i), field);
        for (char& c : value)
            if (c == separator) c = replacement;
        line += value;
    }
}

// `name_` stays empty here, which makes Path answer with the writer's path.
RecordFile::RecordFile(const std::filesystem::path& folder, std::string_view stem, std::string_view extension)
    : file_(TextFileWriter::CreateFirstFree(folder, stem, extension, LineEnd::CrLf))
{}

RecordFile::RecordFile(TextFileWriter file, std::filesystem::path name) : file_(std::move(file)), name_(std::move(name))
{}

void RecordFile::EndLine()
{
    file_.WriteLine(line_);
    line_.clear();
}

void RecordFile::Commit()
{
    file_.Commit();
}

}  // namespace vorda::text
