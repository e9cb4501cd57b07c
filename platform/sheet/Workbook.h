#pragma once
#include <filesystem>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DataSet.h"

typedef struct lxw_workbook lxw_workbook;
typedef struct lxw_worksheet lxw_worksheet;
typedef struct lxw_format lxw_format;

// Spreadsheet files (XLSX) written directly, without a spreadsheet program.
namespace vorda::sheet {

// A failure to build or save a workbook; the text names the cause.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Workbook;

// One sheet of a workbook; rows and columns count from 0.
class Worksheet {
public:
    void WriteNumber(int row, int col, double value);
    void WriteText(int row, int col, std::string_view value);
    // A date-time (days since 1899-12-30, the time of day as the fraction) shown as a date, with
    // the time of day when it has one.
    void WriteDateTime(int row, int col, double days);
    // Widths in characters; a column never set has the sheet's standard width.
    double ColumnWidth(int col) const;
    void SetColumnWidth(int col, double width);

private:
    friend class Workbook;
    Worksheet(Workbook& book, lxw_worksheet* sheet) : book_(&book), sheet_(sheet) {}
    Workbook* book_;
    lxw_worksheet* sheet_;
    std::map<int, double> widths_;
};

// A workbook for `file`: built in a file beside it and moved into place by Save, so that the
// file is either the old one or the whole new one, never a half-written sheet. Without Save
// (or when it fails) the file is left as it was.
class Workbook {
public:
    explicit Workbook(std::filesystem::path file);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    Worksheet& AddSheet(std::string_view name);
    void Save();

    static constexpr double kStandardWidth = 8.43;

private:
    friend class Worksheet;
    lxw_format* DateFormat(bool withTime);
    void Check(int error, std::string_view what) const;
    std::filesystem::path file_, work_;
    lxw_workbook* book_;
    std::vector<std::unique_ptr<Worksheet>> sheets_;
    lxw_format* date_ = nullptr;
    lxw_format* dateTime_ = nullptr;
};

// The records of a dataset from its first: row 0 the fields' display labels in field order, then
// one row per record. Numbers stay numbers, dates and date-times are dates, every other field
// (text above all: codes with leading zeros, CNPJ, CEP) is its text as it stands.
void WriteDataSet(Worksheet& sheet, db::DataSet& data);

}  // namespace vorda::sheet
