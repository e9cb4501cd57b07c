#include "host/ResultTable.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace vorda::host {

namespace {

void PrintLine(std::ostream& out, const std::vector<std::string>& cells, const std::vector<std::size_t>& widths) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out << " | ";
        out << cells[i];
        // The last column is not padded, so that lines carry no trailing blanks.
        if (i + 1 < cells.size()) out << std::string(widths[i] - text::Length(cells[i]), ' ');
    }
    out << '\n';
}

}  // namespace

void ResultTable::Print(std::ostream& out) const {
    std::vector<std::size_t> widths;
    for (const auto& column : columns) widths.push_back(text::Length(column));
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], text::Length(row[i]));
    PrintLine(out, columns, widths);
    std::string rule;
    for (std::size_t i = 0; i < widths.size(); ++i) rule += (i > 0 ? "-+-" : "") + std::string(widths[i], '-');
    out << rule << '\n';
    for (const auto& row : rows) PrintLine(out, row, widths);
    out << "(" << rows.size() << (rows.size() == 1 ? " row)" : " rows)") << '\n';
}

}  // namespace vorda::host
