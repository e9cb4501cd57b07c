#pragma once
// What a PDF file holds, read with poppler's tools: its text (pdftotext, in reading order) and
// its number of pages (pdfinfo).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include "support/Command.h"

namespace vorda::test {

inline std::string RunCommand(const std::string& command)
{
    return RunShellCommand(command).output;
}

inline std::string Quoted(const std::filesystem::path& file)
{
    return "'" + file.string() + "'";
}

// The text of every page (or of one page, from 1), lines as laid out.
inline std::string PdfText(const std::filesystem::path& file, int page = 0)
{
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return RunCommand("pdftotext -layout" + pages + " " + Quoted(file) + " - 2>&1");
}

// The page count that pdfinfo reports; -1 when it cannot read the file.
inline int PdfPages(const std::filesystem::path& file)
{
    const std::string info = RunCommand("pdfinfo " + Quoted(file) + " 2>&1");
    const auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

}  // namespace vorda::test
