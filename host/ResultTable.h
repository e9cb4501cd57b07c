#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace vorda::host {

// Rows printed as a text table: the column names, a rule, the rows with columns padded to their
// widest value (counted in characters), and the row count. NULL values print as empty; control
// characters print escaped (\n, \t, \r, \xHH, \u00HH) and a backslash doubled.
struct ResultTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    void Print(std::ostream& out) const;

    // The same, a batch of rows at a time (a result too long to hold): the column widths of the
    // first batch, the header printed with them, each batch's rows, and the count at the end.
    struct Layout {
        std::vector<std::size_t> widths;
    };
    Layout LayOut(std::ostream& out) const;
    void PrintRows(std::ostream& out, const Layout& layout) const;
    static void PrintCount(std::ostream& out, std::size_t count);
};

// The value as it may reach a terminal: a control character (C0, DEL, C1) would move the cursor,
// change colours or hide text, so it is shown escaped, and a backslash doubled to tell them apart.
std::string TerminalSafe(const std::string& value);

}  // namespace vorda::host
