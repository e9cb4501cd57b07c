/*
 * Sends a report to its chosen device and names the files that stand in for printed paper.
 * PrintReport branches on the device: the preview window, a new file in the print folder through
 * PrintDocument, or the report's own output file through WriteToFile. Both file paths lay the
 * report out, write it with WritePdf and record the file in the report only after the writing
 * succeeded.
 */
#include "platform/report/Printing.h"

#include <stdexcept>
#include <string>

#include "platform/app/Settings.h"
#include "platform/report/Pdf.h"
#include "platform/report/Preview.h"
#include "platform/text/DateTime.h"

namespace vorda::report {

namespace {

// The name without the characters that a file name cannot hold.
std::string FileStem(std::string_view name)
{
    // Works byte by byte: "A/B: 1" becomes "A_B_ 1". The cast to unsigned char keeps the bytes of
    // accented UTF-8 letters, which would count as below a space where char is signed.
    std::string stem;
    for (char c : name)
        stem += (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
                 c == '|' || static_cast<unsigned char>(c) < ' ')
                    ? '_'
                    : c;
    // Only an empty name gets the fallback; a name made up of forbidden characters becomes
    // underscores.
    return stem.empty() ? std::string("relatorio") : stem;
}

std::string DocumentName(const Report& report)
{
    return report.Title().empty() ? report.Name() : report.Title();
}

void WriteToFile(Report& report, const std::string& file)
{
    // Checked before the layout, so a missing file name fails without doing that work.
    if (file.empty()) throw std::runtime_error("the report has no output file (TextFileName) for its PDF device");
    WritePdf(LayOut(report), file);
    report.SetLastOutputFile(file);
}

}  // namespace

std::filesystem::path PrintFolder()
{
    const auto setting = app::SettingIfSet("VORDA_PRINT_DIR");
    std::filesystem::path folder = setting ? std::filesystem::path(*setting) : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path NewPrintFile(std::string_view name)
{
    const std::filesystem::path folder = PrintFolder();
    const std::string base = FileStem(name) + "-" + text::FormatDateTime("yyyymmdd-hhnnss", text::Now());
    std::filesystem::path file = folder / (base + ".pdf");
    // The first file has no number, so counting starts at 2 for the second one of the same name
    // and second.
    for (int n = 2; std::filesystem::exists(file); ++n) file = folder / (base + "-" + std::to_string(n) + ".pdf");
    return file;
}

std::filesystem::path PrintDocument(const Document& document, std::string_view name)
{
    std::filesystem::path file = NewPrintFile(name);
    WritePdf(document, file);
    return file;
}

void PrintReport(Report& report)
{
    if (report.BeforePrint) report.BeforePrint(&report);
    switch (report.Device()) {
        case DeviceType::Screen:
            ShowPreview(report);
            break;
        case DeviceType::Printer:
            report.SetLastOutputFile(PrintDocument(LayOut(report), DocumentName(report)));
            break;
        case DeviceType::PdfFile:
            WriteToFile(report, report.TextFileName());
            break;
    }
    if (report.AfterPrint) report.AfterPrint(&report);
}

}  // namespace vorda::report
