/*
 * Builds a workbook in memory and saves it so that the target file changes only once the whole new
 * one is written. Worksheet keeps cells and widths in ordered maps; nothing touches the disk until
 * Workbook::Save, which writes a work file through SaveXlsx or WriteXls and then renames it over
 * the target. A failure on the way removes the work file and surfaces as a SheetError.
 * WriteDataSet fills a sheet from a dataset through the same Write methods that callers use.
 */
#include "platform/sheet/Workbook.h"

#include <xlsxwriter.h>

#include <unistd.h>
#include <cmath>
#include <system_error>

#include "platform/db/datasets/Field.h"
#include "platform/text/Utf8.h"

namespace vorda::sheet {

namespace {

// Staying in the target's own directory lets the later rename replace the file without copying
// between file systems. The process id keeps two processes apart: report.xls saved by process 4210
// goes through .report.xls.part-4210.
std::filesystem::path WorkFileBeside(const std::filesystem::path& file)
{
    return file.parent_path() / ("." + file.filename().string() + ".part-" + std::to_string(::getpid()));
}

// What both formats accept as a sheet name.
void CheckSheetName(const std::string& name, const std::vector<std::unique_ptr<Worksheet>>& sheets)
{
    // The empty test must come first, since front() and back() need at least one character.
    const bool valid = !name.empty() && text::Length(name) <= 31 &&
                       name.find_first_of("[]:*?/\\") == std::string::npos && name.front() != '\'' &&
                       name.back() != '\'';
    if (!valid) throw SheetError("invalid sheet name \"" + name + "\"");
    // Names differing only in ASCII case count as repeated, so "Total" and "TOTAL" cannot share a
    // workbook.
    for (const auto& sheet : sheets)
        if (text::EqualsIgnoringAsciiCase(sheet->Name(), name))
            throw SheetError("repeated sheet name \"" + name + "\"");
}

// A libxlsxwriter workbook closed (and so written) however the save ends.
class XlsxFile {
public:
    explicit XlsxFile(const std::filesystem::path& work) : book_(workbook_new(work.c_str()))
    {
        if (!book_) throw SheetError("could not start the workbook " + work.string());
    }
    // Runs with the book still open only when an exception cuts the save short. The close result
    // is dropped because Save is already reporting the first error and deletes the work file.
    ~XlsxFile()
    {
        if (book_) workbook_close(book_);
    }
    // A copy would close the same book twice.
    XlsxFile(const XlsxFile&) = delete;
    XlsxFile& operator=(const XlsxFile&) = delete;

    lxw_workbook* Book() const { return book_; }
    // One format object per code, however many cells use it. The reference points into the map, so
    // filling it also stores it. The formats belong to the book and die with it.
    lxw_format* NumberFormat(const std::string& code)
    {
        if (code.empty()) return nullptr;
        lxw_format*& format = formats_[code];
        if (!format) {
            format = workbook_add_format(book_);
            format_set_num_format(format, code.c_str());
        }
        return format;
    }
    lxw_error Close()
    {
        const lxw_error error = workbook_close(book_);
        // workbook_close frees the book even when it reports an error, so the destructor must not
        // see it again.
        book_ = nullptr;
        return error;
    }

private:
    lxw_workbook* book_;
    std::map<std::string, lxw_format*> formats_;
};

void Check(lxw_error error, std::string_view what, const std::filesystem::path& file)
{
    if (error != LXW_NO_ERROR)
        throw SheetError(std::string(what) + " in " + file.string() + ": " + lxw_strerror(error));
}

}  // namespace

// A second write to a cell replaces all of it, its format included. Upper limits are left to the
// save, as they depend on the file format.
void Worksheet::Put(int row, int col, Cell cell)
{
    if (row < 0 || col < 0)
        throw SheetError("cell (" + std::to_string(row) + ", " + std::to_string(col) + ") out of the sheet");
    cells_[{row, col}] = std::move(cell);
}

void Worksheet::WriteNumber(int row, int col, double value)
{
    Put(row, col, {false, value, {}, {}});
}

void Worksheet::WriteNumber(int row, int col, double value, std::string_view numberFormat)
{
    Put(row, col, {false, value, {}, std::string(numberFormat)});
}

void Worksheet::WriteText(int row, int col, std::string_view value)
{
    Put(row, col, {true, 0, std::string(value), {}});
}

void Worksheet::WriteDateTime(int row, int col, double days)
{
    // 45000.5 has a fraction and shows its time; 45000.0, an exact midnight, shows the date alone.
    WriteNumber(row, col, days, days != std::floor(days) ? "dd/mm/yyyy hh:mm:ss" : "dd/mm/yyyy");
}

double Worksheet::ColumnWidth(int col) const
{
    const auto found = widths_.find(col);
    return found == widths_.end() ? Workbook::kStandardWidth : found->second;
}

void Worksheet::SetColumnWidth(int col, double width)
{
    if (col < 0) throw SheetError("column " + std::to_string(col) + " out of the sheet");
    widths_[col] = width;
}

Workbook::Workbook(std::filesystem::path file, Format format) : file_(std::move(file)), format_(format) {}

Workbook::~Workbook() = default;

Worksheet& Workbook::AddSheet(std::string_view name)
{
    std::string nome(name);
    CheckSheetName(nome, sheets_);
    // The constructor is private and open only to this friend class, which std::make_unique could
    // not use. Holding sheets by pointer keeps returned references valid as the vector grows.
    sheets_.push_back(std::unique_ptr<Worksheet>(new Worksheet(std::move(nome))));
    return *sheets_.back();
}

void Workbook::SaveXlsx(const std::filesystem::path& work) const
{
    XlsxFile book(work);
    for (const auto& sheet : sheets_) {
        lxw_worksheet* out = workbook_add_worksheet(book.Book(), sheet->Name().c_str());
        if (!out) throw SheetError("invalid sheet name \"" + sheet->Name() + "\"");
        for (const auto& [col, width] : sheet->Widths()) {
            const auto c = static_cast<lxw_col_t>(col);
            Check(worksheet_set_column(out, c, c, width, nullptr), "setting a column's width", file_);
        }
        for (const auto& [at, cell] : sheet->Cells()) {
            const auto row = static_cast<lxw_row_t>(at.first);
            const auto col = static_cast<lxw_col_t>(at.second);
            Check(cell.text ? worksheet_write_string(out, row, col, cell.value.c_str(), nullptr)
                            : worksheet_write_number(out, row, col, cell.number, book.NumberFormat(cell.format)),
                  "writing a cell", file_);
        }
    }
    // The library writes the file on closing, so a full disk shows up only here; the destructor
    // would swallow it.
    Check(book.Close(), "saving", file_);
}

void Workbook::Save()
{
    const std::filesystem::path work = WorkFileBeside(file_);
    std::error_code failure;
    try {
        if (format_ == Format::Xls) {
            std::vector<const Worksheet*> sheets;
            for (const auto& sheet : sheets_) sheets.push_back(sheet.get());
            WriteXls(work, sheets);
        } else {
            SaveXlsx(work);
        }
        // The error code form does not throw on a failed rename, which is handled after the try
        // block.
        std::filesystem::rename(work, file_, failure);
    } catch (const std::exception& error) {
        std::error_code ignored;
        std::filesystem::remove(work, ignored);
        throw SheetError("could not save " + file_.string() + ": " + error.what());
    }
    if (failure) {
        std::error_code ignored;
        std::filesystem::remove(work, ignored);
        throw SheetError("could not save " + file_.string() + ": " + failure.message());
    }
}

// Moves the dataset's cursor and leaves it at the end. With no records only the label row is
// written.
void WriteDataSet(Worksheet& sheet, db::DataSet& data)
{
    const int colunas = static_cast<int>(data.FieldCount());
    for (int c = 0; c < colunas; ++c) sheet.WriteText(0, c, data.Fields(static_cast<std::size_t>(c)).DisplayLabel());
    int linha = 1;
    for (data.First(); !data.Eof(); data.Next(), ++linha) {
        for (int c = 0; c < colunas; ++c) {
            const db::Field& campo = data.Fields(static_cast<std::size_t>(c));
            // A null leaves no cell at all, unlike an empty text or a zero.
            if (campo.IsNull()) continue;
            if (db::IsNumericType(campo.DataType()))
                sheet.WriteNumber(linha, c, campo.AsFloat());
            else if (campo.DataType() == db::FieldType::DateTime)
                sheet.WriteDateTime(linha, c, campo.AsDateTime());
            else
                sheet.WriteText(linha, c, campo.AsString());
        }
    }
}

}  // namespace vorda::sheet
