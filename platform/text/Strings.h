#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorda::text {

// A list of text lines, as the host's string lists: statement texts, NAME=value parameter lists,
// combo items. Names of NAME=value lines match without regard to case.
// Copies share their lines until one of them changes: a form's queries take their statements
// from the form's resource at every creation without copying each line.
class Strings {
public:
    Strings() = default;
    Strings(std::initializer_list<std::string> lines);

    std::size_t Count() const { return Lines().size(); }
    bool Empty() const { return Lines().empty(); }
    const std::string& operator[](std::size_t index) const { return Lines().at(index); }
    void Set(std::size_t index, std::string line);
    auto begin() const { return Lines().begin(); }
    auto end() const { return Lines().end(); }

    void Clear();
    void Add(std::string line);
    void Insert(std::size_t index, std::string line);
    void Delete(std::size_t index);
    void Assign(const Strings& other);
    void Assign(Strings&& other);  // takes the lines, not the OnChange
    // First line equal to the text without regard to case, or -1.
    int IndexOf(std::string_view line) const;

    // All lines, each ended by a carriage return and line feed.
    std::string Text() const;
    // Replaces the lines with those of the text (CR LF, LF or CR line ends).
    void SetText(std::string_view text);

    // NAME=value lines.
    int IndexOfName(std::string_view name) const;
    std::string Values(std::string_view name) const;               // empty when the name is missing
    void SetValue(std::string_view name, std::string_view value);  // an empty value removes the line
    std::string Names(std::size_t index) const;
    std::string ValueFromIndex(std::size_t index) const;

    bool operator==(const Strings& other) const { return lines_ == other.lines_ || Lines() == other.Lines(); }

    // Called after every change of the lines.
    std::function<void()> OnChange;

private:
    using LineList = std::vector<std::string>;
    const LineList& Lines() const;
    // The lines to change, copied first when another list shares them.
    LineList& OwnLines();
    void Changed();
    std::shared_ptr<LineList> lines_;  // null when there are no lines
};

}  // namespace vorda::text
