#pragma once
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/RecordLayout.h"

// Reading the records of files that come back from outside systems, split by the same layout
// tables that the writers use. Every failure names the line of the file and, where one is to
// blame, the field, so that a person can find the fault in the file.
namespace vorda::text {

class RecordError : public std::runtime_error {
public:
    RecordError(std::size_t line, std::string field, const std::string& reason);

    std::size_t Line() const { return line_; }
    const std::string& FieldName() const { return field_; }  // empty when the whole line is at fault

private:
    std::size_t line_;
    std::string field_;
};

// The values of one line, by the names of its layout's fields. The layout must outlive it.
class Record {
public:
    Record(const RecordLayout& layout, std::vector<std::string> values, std::size_t line);

    std::size_t Line() const { return line_; }
    const std::string& Text(std::string_view name) const;
    // The field as a number with "." for decimals; anything else (a blank field too) is a RecordError.
    double Number(std::string_view name) const;
    // The same, with `blank` for a field that holds only blanks.
    double NumberOr(std::string_view name, double blank) const;

private:
    std::size_t IndexOf(std::string_view name) const;

    const RecordLayout* layout_;
    std::vector<std::string> values_;
    std::size_t line_;
};

// Splits lines by a layout. Fixed width: each field takes its width in characters, fillers are
// skipped, a last field of width 0 takes the rest of the line, and a line that ends before its
// last field is refused. Delimited: the fields between separators, in order; a line with fewer
// fields than the layout is refused, further fields are ignored. A field with `trim` loses its
// blanks at both ends.
class RecordReader {
public:
    static RecordReader Fixed(const RecordLayout& layout);
    static RecordReader Delimited(const RecordLayout& layout, char separator);

    const RecordLayout& Layout() const { return *layout_; }
    Record Read(std::string_view line, std::size_t lineNumber) const;

private:
    RecordReader(const RecordLayout& layout, char separator) : layout_(&layout), separator_(separator) {}
    Record ReadFixed(std::string_view line, std::size_t lineNumber) const;
    Record ReadDelimited(std::string_view line, std::size_t lineNumber) const;

    const RecordLayout* layout_;
    char separator_;  // '\0' for fixed-width records
};

// The lines of a Windows-1252 text file as UTF-8, without their CR LF or LF ends. A file with a
// byte that is not text there (NUL, other control characters than the tab, the bytes the code page
// leaves undefined) is refused naming the first such line; a missing file throws std::system_error.
std::vector<std::string> ReadRecordLines(const std::filesystem::path& path);
// The same, of a text already converted to UTF-8.
std::vector<std::string> SplitRecordLines(std::string_view text);

}  // namespace vorda::text
