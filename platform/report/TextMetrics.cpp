/*
 * Measures text with cairo and breaks it into lines. Lines splits a text into paragraphs and, when
 * wrapping, hands each to Wrap, which measures growing candidates with Width and passes a word too
 * wide for a line to BreakWord. One cairo context serves all measuring, and each measurement
 * selects its font first, so calls may come in any order. Results are in the unit of the font
 * size, so the width given to Lines must be in points too.
 */
#include "platform/report/TextMetrics.h"

#include <cairo.h>

#include <stdexcept>

#include "platform/text/Utf8.h"

namespace vorda::report {

namespace {

bool Contains(const std::string& text, std::string_view part)
{
    return text::AsciiUpper(text).find(text::AsciiUpper(part)) != std::string::npos;
}

// The host's font names mapped to the three generic families every installation has.
const char* GenericFamily(const std::string& name)
{
    if (Contains(name, "Courier") || Contains(name, "Mono")) return "Monospace";
    // "MS Sans Serif" contains "Serif" but must stay sans, hence the exclusion; a name such as
    // "DejaVu Sans Mono" has already been taken by the test above.
    if ((Contains(name, "Times") || Contains(name, "Serif")) && !Contains(name, "Sans")) return "Serif";
    return "Sans";
}

// Paragraphs of a text, split at CR LF, CR or LF.
std::vector<std::string_view> Paragraphs(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        out.push_back(text.substr(start, i - start));
        // Skips the LF of a CR LF pair, which would otherwise add an empty paragraph.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // The rest is added even when empty: "" gives one empty paragraph, and "a\n" gives "a" and "".
    // The views point into the caller's text.
    out.push_back(text.substr(start));
    return out;
}

std::vector<std::string_view> Words(std::string_view paragraph)
{
    // Only spaces separate words and runs of them vanish, so wrapped text loses indentation and
    // double spacing; a tab stays inside its word.
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        while (i < paragraph.size() && paragraph[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < paragraph.size() && paragraph[i] != ' ') ++i;
        if (i > start) words.push_back(paragraph.substr(start, i - start));
    }
    return words;
}

}  // namespace

void SelectFont(cairo_t* cr, const ReportFont& font)
{
    cairo_select_font_face(cr, GenericFamily(font.name),
                           font.style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.size);
}

TextMetrics::TextMetrics()
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cr_ = cairo_create(surface);
    cairo_surface_destroy(surface);  // the context keeps its own reference
    // cairo_create reports failure through the context's status, not a null pointer. The
    // destructor doesn't run when a constructor throws, so the context is released here.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr_);
        throw std::runtime_error("cannot create a text measuring context");
    }
    // Unhinted metrics, as the PDF surface uses.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
}

TextMetrics::~TextMetrics()
{
    cairo_destroy(cr_);
}

double TextMetrics::Width(std::string_view text, const ReportFont& font)
{
    SelectFont(cr_, font);
    // cairo needs a terminated string, which a view doesn't guarantee.
    const std::string copy(text);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, copy.c_str(), &extents);
    // The advance, unlike the ink width, counts trailing spaces.
    return extents.x_advance;
}

double TextMetrics::LineHeight(const ReportFont& font)
{
    SelectFont(cr_, font);
    cairo_font_extents_t extents;
    cairo_font_extents(cr_, &extents);
    return extents.height;
}

double TextMetrics::Ascent(const ReportFont& font)
{
    SelectFont(cr_, font);
    cairo_font_extents_t extents;
    cairo_font_extents(cr_, &extents);
    return extents.ascent;
}

std::vector<std::string> TextMetrics::Lines(std::string_view text, const ReportFont& font, double width, bool wrap)
{
    std::vector<std::string> out;
    for (std::string_view paragraph : Paragraphs(text)) {
        if (wrap && width > 0)
            Wrap(paragraph, font, width, out);
        else
            out.emplace_back(paragraph);
    }
    return out;
}

void TextMetrics::Wrap(std::string_view paragraph, const ReportFont& font, double width, std::vector<std::string>& out)
{
    std::string line;
    for (std::string_view word : Words(paragraph)) {
        // `line` holds text not yet output. If "aa bb" fits but "aa bb cc" doesn't, "aa bb" is
        // output and "cc" starts the next line.
        const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (Width(candidate, font) <= width) {
            line = candidate;
            continue;
        }
        if (!line.empty()) out.push_back(line);
        line.clear();
        if (Width(word, font) <= width)
            line = std::string(word);
        else
            BreakWord(word, font, width, out, line);
    }
    // Outputs the last line, and keeps an empty paragraph as one blank line.
    out.push_back(line);
}

void TextMetrics::BreakWord(std::string_view word, const ReportFont& font, double width, std::vector<std::string>& out,
                            std::string& line)
{
    const text::CodePoints characters(word);
    for (auto it = characters.begin(); it != characters.end(); ++it) {
        const std::string candidate = line + std::string(it.Bytes());
        // With characters 4 wide and a width of 10, "abcde" outputs "ab" and "cd" and leaves "e"
        // in `line`, where Wrap may add the next word. The empty check gives each line at least
        // one character, even one wider than the width.
        if (!line.empty() && Width(candidate, font) > width) {
            out.push_back(line);
            line = std::string(it.Bytes());
        } else {
            line = candidate;
        }
    }
}

}  // namespace vorda::report
