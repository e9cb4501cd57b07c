#pragma once
#include <filesystem>

#include "platform/report/Document.h"

using cairo_t = struct _cairo;

// Drawing laid-out pages with cairo: into a PDF file, or onto any cairo context (a renderer's
// window or picture) at its current scale.
namespace vorda::report {

// Draws page `index` (0-based) with the context's origin at the page's top left corner, one
// unit per point.
void DrawPage(cairo_t* cr, const Document& document, int index);

// Writes every page into a PDF file. The file appears whole or not at all: the pages are
// written beside it first and moved into place when complete.
void WritePdf(const Document& document, const std::filesystem::path& file);

}  // namespace vorda::report
