#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/datasets/DataSet.h"

// Spreadsheet files written directly, without a spreadsheet program: XLSX (through libxlsxwriter)
// and the older XLS (BIFF8 in a compound file, written by our own small writer).
namespace vorda::sheet {

// A failure to build or save a workbook; the text names the cause.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Format { Xlsx, Xls };

// One cell: a number (shown through its number format; a date is a number with a date format)
// or a text.
struct Cell {
    bool text = false;
    double number = 0;
    std::string value;   // the text of a text cell
    std::string format;  // the number format of a number cell; empty: general
};

class Workbook;

// One sheet of a workbook; rows and columns count from 0.
class Worksheet {
public:
    const std::string& Name() const { return name_; }

    void WriteNumber(int row, int col, double value);
    // A number shown by a number format ("dd/mm/yyyy" makes it a date).
    void WriteNumber(int row, int col, double value, std::string_view numberFormat);
    void WriteText(int row, int col, std::string_view value);
    // A date-time (days since 1899-12-30, the time of day as the fraction) shown as a date, with
    // the time of day when it has one.
    void WriteDateTime(int row, int col, double days);
    // Widths in characters; a column never set has the sheet's standard width.
    double ColumnWidth(int col) const;
    void SetColumnWidth(int col, double width);

    // The cells by (row, column), in row order.
    const std::map<std::pair<int, int>, Cell>& Cells() const { return cells_; }
    const std::map<int, double>& Widths() const { return widths_; }

private:
    friend class Workbook;
    explicit Worksheet(std::string name) : name_(std::move(name)) {}
    void Put(int row, int col, Cell cell);
    std::string name_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, double> widths_;
};

// A workbook for `file`: built in memory and written by Save to a file beside it that is then
// moved into place, so that the file is either the old one or the whole new one, never a
// half-written sheet. Without Save (or when it fails) the file is left as it was.
class Workbook {
public:
    explicit Workbook(std::filesystem::path file, Format format = Format::Xlsx);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    Worksheet& AddSheet(std::string_view name);
    void Save();

    static constexpr double kStandardWidth = 8.43;

private:
    void SaveXlsx(const std::filesystem::path& work) const;
    std::filesystem::path file_;
    Format format_;
    std::vector<std::unique_ptr<Worksheet>> sheets_;
};

// The records of a dataset from its first: row 0 the fields' display labels in field order, then
// one row per record. Numbers stay numbers, dates and date-times are dates, every other field
// (text above all: codes with leading zeros, CNPJ, CEP) is its text as it stands.
void WriteDataSet(Worksheet& sheet, db::DataSet& data);

// The sheets as an XLS file (BIFF8 workbook stream in a compound document); throws SheetError.
void WriteXls(const std::filesystem::path& file, const std::vector<const Worksheet*>& sheets);

}  // namespace vorda::sheet
