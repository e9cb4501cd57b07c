#pragma once
#include <filesystem>
#include <string_view>

#include "platform/report/Document.h"

// Printing without a printer: what would go to the printer is written as a PDF file into the
// print folder, where the user (or a test) finds it.
namespace vorda::report {

// The setting VORDA_PRINT_DIR (the process's environment); the system's temporary folder when
// it is not set. The folder is created when missing.
std::filesystem::path PrintFolder();

// A file of the print folder for a document called `name` that does not exist yet:
// "name-yyyymmdd-hhnnss.pdf", with "-2", "-3" ... before ".pdf" while the name is taken.
std::filesystem::path NewPrintFile(std::string_view name);

// Prints the pages: a new PDF file in the print folder; returns its path.
std::filesystem::path PrintDocument(const Document& document, std::string_view name);

// The report's Print: BeforePrint, then the pages to its device (the preview window shown
// modally, the printer, or the PDF file of TextFileName), then AfterPrint.
void PrintReport(Report& report);

}  // namespace vorda::report
