#pragma once
// What the data grid (Grids.cpp) and the table view (GridTableView.cpp) share inside the platform;
// no part of the grids' interface.
#include <string>
#include <string_view>

#include "platform/ui/Component.h"

namespace vorda::ui::grids {

// The text as an input mask fills it: its characters go into the mask's places in order. A text
// that leaves a place the mask requires empty is refused naming `caption`, `note` first.
std::string MaskedText(const std::string& mask, const std::string& typed, std::string_view caption,
                       std::string_view note = {});

// Whether the component or its owner is being destroyed: a change then tells no renderer.
inline bool Going(const Component& c)
{
    return c.Destroying() || (c.Owner() && c.Owner()->Destroying());
}

}  // namespace vorda::ui::grids
