#include "platform/text/Strings.h"

#include "platform/text/Utf8.h"

#include <algorithm>

namespace vorda::text {

Strings::Strings(std::initializer_list<std::string> lines) : lines_(lines) {}

void Strings::Changed()
{
    if (OnChange) OnChange();
}

void Strings::Set(std::size_t index, std::string line)
{
    lines_.at(index) = std::move(line);
    Changed();
}

void Strings::Clear()
{
    lines_.clear();
    Changed();
}

void Strings::Add(std::string line)
{
    lines_.push_back(std::move(line));
    Changed();
}

void Strings::Insert(std::size_t index, std::string line)
{
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(std::min(index, lines_.size())), std::move(line));
    Changed();
}

void Strings::Delete(std::size_t index)
{
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
    Changed();
}

void Strings::Assign(const Strings& other)
{
    lines_ = other.lines_;
    Changed();
}

void Strings::Assign(Strings&& other)
{
    lines_ = std::move(other.lines_);
    Changed();
}

int Strings::IndexOf(std::string_view line) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (EqualsIgnoringAsciiCase(lines_[i], line)) return static_cast<int>(i);
    return -1;
}

std::string Strings::Text() const
{
    std::size_t size = 0;
    for (const std::string& line : lines_) size += line.size() + 2;
    std::string text;
    text.reserve(size);  // a statement of hundreds of lines is joined without growing
    for (const std::string& line : lines_) text.append(line).append("\r\n");
    return text;
}

void Strings::SetText(std::string_view text)
{
    lines_.clear();
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        lines_.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    Changed();
}

int Strings::IndexOfName(std::string_view name) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto eq = lines_[i].find('=');
        if (eq != std::string::npos && EqualsIgnoringAsciiCase(std::string_view(lines_[i]).substr(0, eq), name))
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
    const std::string& line = lines_.at(index);
    const auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

std::string Strings::ValueFromIndex(std::size_t index) const
{
    const std::string& line = lines_.at(index);
    const auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

}  // namespace vorda::text
