/*
 * Turns laid-out pages into cairo drawing calls and, for a file, into a finished PDF. WritePdf
 * picks a temporary name, lets WritePages run DrawPage for each page on a PDF surface, and renames
 * the result into place. DrawPage passes each element to the drawing function of its kind. The
 * drawing functions report no errors themselves: cairo keeps a failure in its status, which
 * WritePages turns into an exception through Check.
 */
#include "platform/report/Pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/report/TextMetrics.h"

namespace vorda::report {

namespace {

struct Rgb {
    double r, g, b;
};

// System colours (negative values) are drawn as a light window theme shows them.
Rgb ToRgb(ui::Color color)
{
    // These system colours must be matched before the general test for negative values, which
    // would turn them black.
    if (color == ui::colors::Window || color == ui::colors::None || color == ui::colors::Default) return {1, 1, 1};
    if (color == ui::colors::BtnFace) return {0.94, 0.94, 0.94};
    if (color.value < 0) return {0, 0, 0};
    // The lowest byte is red: 0xFF8000 gives red 0, green 128/255 (about 0.5) and blue 1.
    const auto channel = [&](int shift) { return ((color.value >> shift) & 0xFF) / 255.0; };
    return {channel(0), channel(8), channel(16)};
}

void SetColor(cairo_t* cr, ui::Color color)
{
    const Rgb rgb = ToRgb(color);
    cairo_set_source_rgb(cr, rgb.r, rgb.g, rgb.b);
}

double LineX(cairo_t* cr, const Element& e, const std::string& line)
{
    if (e.alignment == ui::Alignment::Left) return e.x;
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    // With x 10, width 200 and a text advance of 50, 150 is free: right-aligned text starts at
    // 160, centred text at 85. Text wider than the element makes this negative and starts left of
    // x.
    const double free = e.width - extents.x_advance;
    return e.alignment == ui::Alignment::Right ? e.x + free : e.x + free / 2;
}

void DrawText(cairo_t* cr, const Element& e)
{
    // A cairo clip can only shrink, so the save and restore pair is what keeps this element's clip
    // from cutting off later ones.
    cairo_save(cr);
    if (e.clip) {
        cairo_rectangle(cr, e.x, e.y, e.width, e.height);
        cairo_clip(cr);
    }
    SelectFont(cr, e.font);
    SetColor(cr, e.font.color);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // cairo places text by its baseline, so the first line goes down by the ascent to keep its top
    // at e.y. The font must already be selected for the extents to be its own.
    double baseline = e.y + font.ascent;
    for (const std::string& line : e.lines) {
        cairo_move_to(cr, LineX(cr, e, line), baseline);
        cairo_show_text(cr, line.c_str());
        baseline += e.lineHeight;
    }
    cairo_restore(cr);
}

void DrawLine(cairo_t* cr, const Element& e)
{
    SetColor(cr, e.color);
    cairo_set_line_width(cr, e.lineWidth);
    cairo_move_to(cr, e.x, e.y);
    cairo_line_to(cr, e.x + e.width, e.y + e.height);
    cairo_stroke(cr);
}

void DrawBox(cairo_t* cr, const Element& e)
{
    SetColor(cr, e.color);
    cairo_rectangle(cr, e.x, e.y, e.width, e.height);
    cairo_fill(cr);
}

void Check(cairo_status_t status, const std::filesystem::path& file)
{
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write the PDF file " + file.string() + ": " + cairo_status_to_string(status));
}

std::filesystem::path PartFile(const std::filesystem::path& file)
{
    std::random_device random;
    // The part file stays in the target's folder so that the rename does not cross file systems.
    // "a.pdf" becomes ".a.pdf.<number>.part".
    return file.parent_path() / ("." + file.filename().string() + "." + std::to_string(random()) + ".part");
}

void WritePages(const Document& document, const std::filesystem::path& file)
{
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create(file.c_str(), document.width, document.height), cairo_surface_destroy);
    Check(cairo_surface_status(surface.get()), file);
    if (!document.title.empty())
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, document.title.c_str());
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    for (int page = 0; page < document.PageCount(); ++page) {
        DrawPage(cr.get(), document, page);
        cairo_show_page(cr.get());
    }
    // A cairo error sticks to the context, so one check after the loop covers the drawing of all
    // pages.
    Check(cairo_status(cr.get()), file);
    cr.reset();
    // Finishing writes out the rest of the PDF, so write errors may show only now and the surface
    // needs this last check.
    cairo_surface_finish(surface.get());
    Check(cairo_surface_status(surface.get()), file);
}

}  // namespace

void DrawPage(cairo_t* cr, const Document& document, int index)
{
    // at() throws for an index past the end, and also for a negative one, which the cast turns
    // into a huge number.
    const Page& page = document.pages.at(static_cast<std::size_t>(index));
    for (const Element& e : page.elements) {
        switch (e.kind) {
            case Element::Kind::Text:
                DrawText(cr, e);
                break;
            case Element::Kind::Line:
                DrawLine(cr, e);
                break;
            case Element::Kind::Box:
                DrawBox(cr, e);
                break;
        }
    }
}

void WritePdf(const Document& document, const std::filesystem::path& file)
{
    if (document.PageCount() == 0) throw std::runtime_error("the report has no pages to write");
    const std::filesystem::path part = PartFile(file);
    try {
        WritePages(document, part);
        std::filesystem::rename(part, file);
    } catch (...) {
        // The error_code overload does not throw for a failed removal, so the caller gets the
        // exception that stopped the writing.
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        throw;
    }
}

}  // namespace vorda::report
