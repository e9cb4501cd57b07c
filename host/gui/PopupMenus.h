#pragma once
#include <QPoint>
#include <functional>

namespace vorda::ui {
class PopupMenu;
}

namespace vorda::gui {

// Shows a popup menu of the model as a Qt menu at `where` (global position): its visible items
// and sub-menus with their captions, checks, enabled state and shortcuts written beside them.
// The model's OnPopup runs first; a chosen item is clicked through `act`. The shortcuts stay the
// model's: they work from the keyboard through the model's key routing, menu shown or not.
void ShowPopupMenu(ui::PopupMenu& menu, QPoint where, const std::function<void(const std::function<void()>&)>& act);

}  // namespace vorda::gui
