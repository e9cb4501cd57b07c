#include "platform/sheet/Workbook.h"

#include <xlsxwriter.h>

#include <cmath>
#include <system_error>
#include <unistd.h>

#include "platform/db/Field.h"

namespace vorda::sheet {

namespace {

std::filesystem::path WorkFileBeside(const std::filesystem::path& file)
{
    return file.parent_path() / ("." + file.filename().string() + ".part-" + std::to_string(::getpid()));
}

}  // namespace

void Worksheet::WriteNumber(int row, int col, double value)
{
    book_->Check(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), value, nullptr),
                 "writing a number");
}

void Worksheet::WriteText(int row, int col, std::string_view value)
{
    const std::string texto(value);
    book_->Check(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), texto.c_str(), nullptr),
                 "writing a text");
}

void Worksheet::WriteDateTime(int row, int col, double days)
{
    const bool withTime = days != std::floor(days);
    book_->Check(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), days,
                                        book_->DateFormat(withTime)),
                 "writing a date");
}

double Worksheet::ColumnWidth(int col) const
{
    const auto found = widths_.find(col);
    return found == widths_.end() ? Workbook::kStandardWidth : found->second;
}

void Worksheet::SetColumnWidth(int col, double width)
{
    const auto c = static_cast<lxw_col_t>(col);
    book_->Check(worksheet_set_column(sheet_, c, c, width, nullptr), "setting a column's width");
    widths_[col] = width;
}

Workbook::Workbook(std::filesystem::path file)
    : file_(std::move(file)), work_(WorkFileBeside(file_)), book_(workbook_new(work_.c_str()))
{
    if (!book_) throw SheetError("could not start the workbook " + file_.string());
}

Workbook::~Workbook()
{
    if (book_) {
        // Nothing was saved: the work file is written by the close, then dropped.
        workbook_close(book_);
        std::error_code ignored;
        std::filesystem::remove(work_, ignored);
    }
}

Worksheet& Workbook::AddSheet(std::string_view name)
{
    const std::string nome(name);
    lxw_worksheet* sheet = workbook_add_worksheet(book_, nome.c_str());
    if (!sheet) throw SheetError("invalid or repeated sheet name \"" + nome + "\"");
    sheets_.push_back(std::unique_ptr<Worksheet>(new Worksheet(*this, sheet)));
    return *sheets_.back();
}

void Workbook::Save()
{
    const lxw_error error = workbook_close(book_);
    book_ = nullptr;
    std::error_code failure;
    if (error == LXW_NO_ERROR) std::filesystem::rename(work_, file_, failure);
    if (error != LXW_NO_ERROR || failure) {
        std::error_code ignored;
        std::filesystem::remove(work_, ignored);
        const std::string cause = error != LXW_NO_ERROR ? lxw_strerror(error) : failure.message();
        throw SheetError("could not save " + file_.string() + ": " + cause);
    }
}

lxw_format* Workbook::DateFormat(bool withTime)
{
    lxw_format*& format = withTime ? dateTime_ : date_;
    if (!format) {
        format = workbook_add_format(book_);
        format_set_num_format(format, withTime ? "dd/mm/yyyy hh:mm:ss" : "dd/mm/yyyy");
    }
    return format;
}

void Workbook::Check(int error, std::string_view what) const
{
    if (error != LXW_NO_ERROR)
        throw SheetError(std::string(what) + " in " + file_.string() + ": " + lxw_strerror(static_cast<lxw_error>(error)));
}

void WriteDataSet(Worksheet& sheet, db::DataSet& data)
{
    const int colunas = static_cast<int>(data.FieldCount());
    for (int c = 0; c < colunas; ++c) sheet.WriteText(0, c, data.Fields(static_cast<std::size_t>(c)).DisplayLabel());
    int linha = 1;
    for (data.First(); !data.Eof(); data.Next(), ++linha) {
        for (int c = 0; c < colunas; ++c) {
            const db::Field& campo = data.Fields(static_cast<std::size_t>(c));
            if (campo.IsNull()) continue;
            if (db::IsNumericType(campo.DataType())) sheet.WriteNumber(linha, c, campo.AsFloat());
            else if (campo.DataType() == db::FieldType::DateTime) sheet.WriteDateTime(linha, c, campo.AsDateTime());
            else sheet.WriteText(linha, c, campo.AsString());
        }
    }
}

}  // namespace vorda::sheet
