#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/ReportModel.h"

using cairo_t = struct _cairo;

// Measuring and breaking text with the fonts that the PDF is drawn with (cairo's own font
// selection), so that what the layout measured is what the page shows.
namespace vorda::report {

// Selects the font on a cairo context: the family by its nearest installed match, its size
// in points, bold and italic.
void SelectFont(cairo_t* cr, const ReportFont& font);

class TextMetrics {
public:
    TextMetrics();
    ~TextMetrics();
    TextMetrics(const TextMetrics&) = delete;
    TextMetrics& operator=(const TextMetrics&) = delete;

    double Width(std::string_view text, const ReportFont& font);
    // The distance from one line's top to the next one's.
    double LineHeight(const ReportFont& font);
    double Ascent(const ReportFont& font);
    // The text's lines (its own line breaks first, CR LF or LF); with wrap each is broken
    // between words to fit `width`, a word longer than the width between characters.
    std::vector<std::string> Lines(std::string_view text, const ReportFont& font, double width, bool wrap);

private:
    void Wrap(std::string_view paragraph, const ReportFont& font, double width, std::vector<std::string>& out);
    void BreakWord(std::string_view word, const ReportFont& font, double width, std::vector<std::string>& out,
                   std::string& line);
    cairo_t* cr_ = nullptr;
};

}  // namespace vorda::report
