#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFile.h"

// Records of the files exchanged with outside systems, fixed-width or delimited, described as
// data: a layout is a table of fields (what goes in, how wide, with which fill on which side, and
// the conversion applied first). Writers build their lines from a layout and a row of values;
// readers of the same files split lines by the same tables.
namespace vorda::text {

enum class Align {
    Left,   // the value first, the fill after it
    Right,  // the fill first, then the value
};

struct Field {
    // The name of the value (a column of the row the record is made from); empty for a filler.
    std::string name;
    std::size_t width = 0;  // characters; 0 in a delimited record: the value as it stands
    char32_t fill = U' ';
    Align align = Align::Left;
    // Applied to the value before it is padded and cut (accent removal, a decimal comma ...).
    std::function<std::string(std::string_view)> convert;
    // The text of a filler (a field without a name): written through the same padding.
    std::string literal;
    // Blanks and control characters at both ends dropped after the conversion.
    bool trim = false;

    bool IsFiller() const { return name.empty(); }
};

// A value made to fit its field: every control character inside it (CR and LF above all, which
// would break the record) becomes a blank, the field's conversion runs, the fill goes on the
// field's side up to its width, and a longer result keeps its first `width` characters.
// A width of 0 pads and cuts nothing.
std::string FitField(std::string_view value, const Field& field);
// The same, appended to a record.
void AppendField(std::string& record, std::string_view value, const Field& field);

class RecordLayout {
public:
    RecordLayout(std::initializer_list<Field> fields);
    explicit RecordLayout(std::vector<Field> fields);

    const std::vector<Field>& Fields() const { return fields_; }
    // Sum of the fields' widths: the length in characters of a fixed-width record.
    std::size_t Width() const;

    // The value of a field of this layout (called for every field with a name, in order).
    using Values = std::function<std::string_view(std::size_t fieldIndex)>;

    // Appends the fields one after another, each fitted to its width.
    void AppendFixed(std::string& line, const Values& values) const;
    // Appends the fields separated by `separator` (none after the last); a separator inside a
    // value becomes `replacement`, so that the record always has its number of fields.
    void AppendDelimited(std::string& line, char separator, char replacement, const Values& values) const;

private:
    std::vector<Field> fields_;
};

// A file of records: lines in Windows-1252 ended by CR LF, written under a temporary name in the
// target's folder and given the first free name (STEM.EXT, STEM_1.EXT, ...) only by Commit, when
// whole. Destroyed without Commit (after a failure), it leaves nothing behind.
class RecordFile {
public:
    RecordFile(const std::filesystem::path& folder, std::string_view stem, std::string_view extension);
    // The records written by `file`, known by `name` (the name the file takes later, when another
    // step gives the whole file its name).
    RecordFile(TextFileWriter file, std::filesystem::path name);

    const std::filesystem::path& Path() const { return name_.empty() ? file_.Path() : name_; }
    // Appends to the current line; EndLine ends it.
    void Append(std::string_view utf8) { line_.append(utf8); }
    std::string& Line() { return line_; }
    void EndLine();
    void Commit();

private:
    TextFileWriter file_;
    std::filesystem::path name_;
    std::string line_;
};

}  // namespace vorda::text
