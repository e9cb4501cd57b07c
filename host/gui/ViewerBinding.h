#pragma once
#include <memory>

#include "host/gui/Binding.h"

namespace vorda::report {
class ReportViewer;
}

// The report viewer: the page it shows drawn at its zoom and scroll, in the dead space around it.
namespace vorda::gui {

std::unique_ptr<Binding> BindReportViewer(FormWindow& window, report::ReportViewer& viewer);

}  // namespace vorda::gui
