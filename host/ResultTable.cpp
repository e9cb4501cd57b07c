#include "host/ResultTable.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace vorda::host {

namespace {

std::string Hex(unsigned value)
{
    constexpr char digits[] = "0123456789abcdef";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

void PrintLine(std::ostream& out, const std::vector<std::string>& cells, const std::vector<std::size_t>& widths)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out << " | ";
        out << cells[i];
        // The last column is not padded, so that lines carry no trailing blanks; a cell of a later
        // batch may be wider than its column.
        const std::size_t length = text::Length(cells[i]);
        if (i + 1 < cells.size() && length < widths[i]) out << std::string(widths[i] - length, ' ');
    }
    out << '\n';
}

}  // namespace

// The value as it may reach a terminal: a control character (C0, DEL, C1) would move the cursor,
// change colours or hide text, so it is shown escaped, and a backslash doubled to tell them apart.
std::string TerminalSafe(const std::string& value)
{
    std::string shown;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        const auto next = i + 1 < value.size() ? static_cast<unsigned char>(value[i + 1]) : 0u;
        if (byte == '\\')
            shown += "\\\\";
        else if (byte == '\n')
            shown += "\\n";
        else if (byte == '\r')
            shown += "\\r";
        else if (byte == '\t')
            shown += "\\t";
        else if (byte < 0x20 || byte == 0x7F)
            shown += "\\x" + Hex(byte);
        else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            shown += "\\u00" + Hex(next);
            ++i;
        } else
            shown += value[i];
    }
    return shown;
}

namespace {

std::vector<std::string> ShownAll(const std::vector<std::string>& cells)
{
    std::vector<std::string> shown;
    for (const auto& cell : cells) shown.push_back(TerminalSafe(cell));
    return shown;
}

}  // namespace

ResultTable::Layout ResultTable::LayOut(std::ostream& out) const
{
    const std::vector<std::string> header = ShownAll(columns);
    Layout layout;
    for (const auto& column : header) layout.widths.push_back(text::Length(column));
    for (const auto& row : rows) {
        const std::vector<std::string> shown = ShownAll(row);
        for (std::size_t i = 0; i < shown.size() && i < layout.widths.size(); ++i)
            layout.widths[i] = std::max(layout.widths[i], text::Length(shown[i]));
    }
    PrintLine(out, header, layout.widths);
    std::string rule;
    for (std::size_t i = 0; i < layout.widths.size(); ++i)
        rule += (i > 0 ? "-+-" : "") + std::string(layout.widths[i], '-');
    out << rule << '\n';
    return layout;
}

void ResultTable::PrintRows(std::ostream& out, const Layout& layout) const
{
    for (const auto& row : rows) PrintLine(out, ShownAll(row), layout.widths);
}

void ResultTable::PrintCount(std::ostream& out, std::size_t count)
{
    out << "(" << count << (count == 1 ? " row)" : " rows)") << '\n';
}

void ResultTable::Print(std::ostream& out) const
{
    PrintRows(out, LayOut(out));
    PrintCount(out, rows.size());
}

}  // namespace vorda::host
