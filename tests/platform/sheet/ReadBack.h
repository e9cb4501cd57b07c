#pragma once
// Reads an XLSX file back with the system's python3-openpyxl, and an XLS file with python3-xlrd,
// as another program would see them.
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "support/Command.h"

namespace vorda::test {

struct SheetCell {
    std::string kind;    // "number", "date" or "text"
    std::string value;   // as Python prints it (dates as ISO text)
    std::string format;  // the cell's number format
};

struct ReadWorkbook {
    std::vector<std::string> sheets;
    // The first sheet's cells by (row, column), both from 1.
    std::map<std::pair<int, int>, SheetCell> cells;
    const SheetCell& At(int row, int col) const { return cells.at({row, col}); }
    bool Has(int row, int col) const { return cells.count({row, col}) != 0; }
    // The first sheet's column widths as stored (the writer adds a little padding), by column from 1.
    std::map<int, double> widths;
};

// Runs a reader script over the file and collects what it prints: "S name" per sheet, "W col
// width" per set column width and "C row col kind format value" per cell of the first sheet.
inline ReadWorkbook ReadWith(const std::string& script, const std::filesystem::path& file)
{
    const std::filesystem::path scriptFile = file.parent_path() / "readback.py";
    {
        std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(scriptFile.c_str(), "w"), std::fclose);
        std::fputs(script.c_str(), out.get());
    }
    const std::string output =
        test::RunShellCommand("/usr/bin/python3 '" + scriptFile.string() + "' '" + file.string() + "'").output;
    ReadWorkbook book;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> parts;
        std::istringstream fields(line);
        for (std::string part; std::getline(fields, part, '\t');) parts.push_back(part);
        if (parts.size() == 2 && parts[0] == "S") book.sheets.push_back(parts[1]);
        if (parts.size() == 3 && parts[0] == "W") book.widths[std::stoi(parts[1])] = std::stod(parts[2]);
        if (parts.size() >= 5 && parts[0] == "C")
            book.cells[{std::stoi(parts[1]), std::stoi(parts[2])}] = {parts[3], parts.size() > 5 ? parts[5] : "",
                                                                      parts[4]};
    }
    return book;
}

inline ReadWorkbook ReadXlsx(const std::filesystem::path& file)
{
    return ReadWith(
        "import sys, openpyxl\n"
        "wb = openpyxl.load_workbook(sys.argv[1])\n"
        "for n in wb.sheetnames: print('S\\t' + n)\n"
        "for k, d in wb.worksheets[0].column_dimensions.items():\n"
        "  if d.customWidth:\n"
        "    for c in range(d.min, d.max + 1): print('W\\t%d\\t%r' % (c, d.width))\n"
        "for row in wb.worksheets[0].iter_rows():\n"
        "  for c in row:\n"
        "    if c.value is None: continue\n"
        "    k = 'date' if c.is_date else ('number' if c.data_type == 'n' else 'text')\n"
        "    v = c.value.isoformat() if c.is_date else repr(c.value) if k == 'number' else c.value\n"
        "    print('C\\t%d\\t%d\\t%s\\t%s\\t%s' % (c.row, c.column, k, c.number_format, v))\n",
        file);
}

// The same from an XLS file, read with the system's python3-xlrd. Whole numbers print without
// a decimal part, as openpyxl prints them.
inline ReadWorkbook ReadXls(const std::filesystem::path& file)
{
    return ReadWith(
        "import sys, xlrd\n"
        "wb = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
        "for n in wb.sheet_names(): print('S\\t' + n)\n"
        "sh = wb.sheet_by_index(0)\n"
        "for c, info in sorted(sh.colinfo_map.items()): print('W\\t%d\\t%r' % (c + 1, info.width / 256.0))\n"
        "for r in range(sh.nrows):\n"
        "  for c in range(sh.ncols):\n"
        "    cell = sh.cell(r, c)\n"
        "    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK): continue\n"
        "    fmt = wb.format_map[wb.xf_list[cell.xf_index].format_key].format_str\n"
        "    if cell.ctype == xlrd.XL_CELL_DATE:\n"
        "      k, v = 'date', xlrd.xldate.xldate_as_datetime(cell.value, wb.datemode).isoformat()\n"
        "    elif cell.ctype == xlrd.XL_CELL_NUMBER:\n"
        "      k, v = 'number', repr(int(cell.value)) if cell.value == int(cell.value) else repr(cell.value)\n"
        "    else:\n"
        "      k, v = 'text', cell.value\n"
        "    print('C\\t%d\\t%d\\t%s\\t%s\\t%s' % (r + 1, c + 1, k, fmt, v))\n",
        file);
}

}  // namespace vorda::test
