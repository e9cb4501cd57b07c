/*
 * Keeps a list of lines behind a shared pointer, so that reading costs no copy and a change copies
 * the lines only while another list shares them. Readers go through Lines; a change to single
 * lines goes through OwnLines, a change of the whole list swaps the pointer, and both call Changed
 * once the new lines are in place. The NAME=value methods split a line at its first '=' and are
 * built on the same calls.
 */
#include "platform/text/Strings.h"

#include "platform/text/Utf8.h"

#include <algorithm>

namespace vorda::text {

Strings::Strings(std::initializer_list<std::string> lines)
    : lines_(lines.size() ? std::make_shared<LineList>(lines) : nullptr)
{}

const Strings::LineList& Strings::Lines() const
{
    // One empty list for the whole program, so that the reference returned stays valid when there
    // are no lines.
    static const LineList none;
    return lines_ ? *lines_ : none;
}

Strings::LineList& Strings::OwnLines()
{
    // A count above 1 means that another list would see the change, so this one moves to its own
    // copy first.
    if (!lines_)
        lines_ = std::make_shared<LineList>();
    else if (lines_.use_count() > 1)
        lines_ = std::make_shared<LineList>(*lines_);
    return *lines_;
}

void Strings::Changed()
{
    if (OnChange) OnChange();
}

void Strings::Set(std::size_t index, std::string line)
{
    // An index past the end throws std::out_of_range, and OnChange is then not called.
    OwnLines().at(index) = std::move(line);
    Changed();
}

void Strings::Clear()
{
    lines_.reset();
    Changed();
}

void Strings::Add(std::string line)
{
    OwnLines().push_back(std::move(line));
    Changed();
}

void Strings::Insert(std::size_t index, std::string line)
{
    LineList& lines = OwnLines();
    // An index past the end adds the line at the end: 9 in a list of 3 lines becomes 3.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(std::min(index, lines.size())), std::move(line));
    Changed();
}

void Strings::Delete(std::size_t index)
{
    LineList& lines = OwnLines();
    // Nothing checks the index here: it must be below Count().
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
    Changed();
}

void Strings::Assign(const Strings& other)
{
    lines_ = other.lines_;
    Changed();
}

void Strings::Assign(Strings&& other)
{
    // The other list is left without lines, and its OnChange is not called.
    lines_ = std::move(other.lines_);
    Changed();
}

int Strings::IndexOf(std::string_view line) const
{
    const LineList& lines = Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (EqualsIgnoringAsciiCase(lines[i], line)) return static_cast<int>(i);
    return -1;
}

std::string Strings::Text() const
{
    std::size_t size = 0;
    for (const std::string& line : Lines()) size += line.size() + 2;
    std::string text;
    text.reserve(size);  // a statement of hundreds of lines is joined without growing
    for (const std::string& line : Lines()) text.append(line).append("\r\n");
    return text;
}

void Strings::SetText(std::string_view text)
{
    LineList lines;
    // "A\r\n\nB" gives "A", "" and "B": CR LF is one end, and the LF after it ends an empty line.
    // A line end that closes the text adds no empty line after it.
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    lines_ = lines.empty() ? nullptr : std::make_shared<LineList>(std::move(lines));
    Changed();
}

int Strings::IndexOfName(std::string_view name) const
{
    const LineList& lines = Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto eq = lines[i].find('=');
        if (eq != std::string::npos && EqualsIgnoringAsciiCase(std::string_view(lines[i]).substr(0, eq), name))
            return static_cast<int>(i);
    }
    return -1;
}

std::string Strings::Values(std::string_view name) const
{
    const int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(static_cast<std::size_t>(i));
}

void Strings::SetValue(std::string_view name, std::string_view value)
{
    const int i = IndexOfName(name);
    if (value.empty()) {
        // Only the first line of that name goes. When there is none, nothing changes and OnChange
        // stays silent.
        if (i >= 0) Delete(static_cast<std::size_t>(i));
        return;
    }
    std::string line = std::string(name) + "=" + std::string(value);
    if (i >= 0)
        Set(static_cast<std::size_t>(i), std::move(line));
    else
        Add(std::move(line));
}

std::string Strings::Names(std::size_t index) const
{
    const std::string& line = Lines().at(index);
    const auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

std::string Strings::ValueFromIndex(std::size_t index) const
{
    const std::string& line = Lines().at(index);
    const auto eq = line.find('=');
    // "A=B=C" gives "B=C"; a line without '=' has no value.
    return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

}  // namespace vorda::text
