#pragma once
#include <string>
#include <vector>

#include "platform/report/ReportModel.h"

// The laid-out pages of a report: what the PDF writer draws and the preview shows. Positions
// are in points (1/72 inch) from the page's top left corner.
namespace vorda::report {

inline constexpr double kPointsPerMm = 72.0 / 25.4;
inline double MmToPoints(double mm)
{
    return mm * kPointsPerMm;
}

struct Element {
    enum class Kind { Text, Line, Box };
    Kind kind = Kind::Text;
    double x = 0, y = 0, width = 0, height = 0;  // the box; a text's first line starts at y
    // Text: one line per entry, already broken to the width.
    std::vector<std::string> lines;
    double lineHeight = 0;
    ReportFont font;
    ui::Alignment alignment = ui::Alignment::Left;
    bool clip = true;  // a text that does not wrap is cut at its box
    // Line: from (x, y) to (x + width, y + height); Box: filled with fill.
    double lineWidth = 0.75;
    ui::Color color = ui::colors::Black;
};

struct Page {
    std::vector<Element> elements;
};

struct Document {
    double width = 0, height = 0;  // of every page, in points
    std::vector<Page> pages;
    std::string title;
    int PageCount() const { return static_cast<int>(pages.size()); }
    // Every text of a page (or of all pages), line by line, in drawing order.
    std::vector<std::string> Texts(int page) const;
    std::vector<std::string> AllTexts() const;
};

// Lays the report out: every band in its place, the detail band once per record of the
// dataset (walked from the first record; the current record is restored afterwards), pages
// broken where the next band does not fit above the page footer, a band taller than a whole
// page cut between its lines. Runs the bands' BeforePrint handlers, not the report's.
Document LayOut(Report& report);

}  // namespace vorda::report
