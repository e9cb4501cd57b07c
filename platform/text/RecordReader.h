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
    // `cut`: per field, whether the line ended before the field's end (its missing tail reads as
    // blanks); `length`: the line's length in characters.
    Record(const RecordLayout& layout, std::vector<std::string> values, std::size_t line, std::vector<bool> cut = {},
           std::size_t length = 0);

    std::size_t Line() const { return line_; }
    const std::string& Text(std::string_view name) const;
    // The same, where a value is required: a blank field is a RecordError.
    const std::string& Required(std::string_view name) const;
    // The field as a finite number with "." for decimals (digits on both sides of the point, when
    // it has one); anything else (a blank field too) is a RecordError.
    double Number(std::string_view name) const;
    // The same, with `blank` for a field that holds only blanks.
    double NumberOr(std::string_view name, double blank) const;

private:
    std::size_t IndexOf(std::string_view name) const;
    // The field is at fault: "the line ends before it" where the line was cut short inside or
    // before it, else `reason`.
    [[noreturn]] void Refuse(std::size_t index, const std::string& reason) const;

    const RecordLayout* layout_;
    std::vector<std::string> values_;
    std::size_t line_;
    std::vector<bool> cut_;
    std::size_t length_;
};

// Splits lines by a layout. Fixed width: each field takes its width in characters, fillers are
// skipped, a last field of width 0 takes the rest of the line; a line shorter than its layout (a
// planner that drops trailing blanks) reads its missing tail as blanks, and only a field that is
// then read where a value is required, or that holds no valid number where one is, is refused (as
// cut when the line ends before the field's end). Delimited: the fields between separators, in
// order; a line with fewer fields than the layout is refused, further fields are ignored. A field
// with `trim` loses its blanks at both ends.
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

// The largest file of records read: far above any return a planner writes.
inline constexpr std::size_t kRecordFileLimit = 64u * 1024 * 1024;

// The bytes of a file of records, as they stand. Only a regular file is read: a device, a FIFO or
// a folder is refused at once, as is a file above `limit` bytes (the message names the limit); a
// missing or unreadable file throws std::system_error naming it.
std::string ReadRecordFile(const std::filesystem::path& path, std::size_t limit = kRecordFileLimit);

// The lines of a Windows-1252 file's bytes as UTF-8, without their ends (CR LF, LF or a lone CR).
// A file with a byte that is not text there (NUL, other control characters than the tab, the
// bytes the code page leaves undefined) is refused naming the first such line; so is a file that
// is valid UTF-8 with characters outside ASCII (a planner that wrote UTF-8: read as Windows-1252
// its accents would turn into pairs of other letters and shift every later column).
std::vector<std::string> DecodeRecordLines(std::string_view bytes);
// ReadRecordFile, then DecodeRecordLines.
std::vector<std::string> ReadRecordLines(const std::filesystem::path& path);
// The lines of a text already converted to UTF-8 (ends and text checked as above).
std::vector<std::string> SplitRecordLines(std::string_view text);

}  // namespace vorda::text
