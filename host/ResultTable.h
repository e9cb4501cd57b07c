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
};

}  // namespace vorda::host
