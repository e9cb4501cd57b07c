#pragma once
#include <memory>

#include "host/gui/Binding.h"

namespace vorda::ui {
class DBGrid;
class GridControl;
class DBVerticalGrid;
}  // namespace vorda::ui

// The grids: table views over the model's rows, with their titles, check boxes, colours, groups
// and footer; the vertical grid as a tree of its rows.
namespace vorda::gui {

std::unique_ptr<Binding> BindDBGrid(FormWindow& window, ui::DBGrid& grid);
std::unique_ptr<Binding> BindGridControl(FormWindow& window, ui::GridControl& grid);
std::unique_ptr<Binding> BindVerticalGrid(FormWindow& window, ui::DBVerticalGrid& grid);

}  // namespace vorda::gui
