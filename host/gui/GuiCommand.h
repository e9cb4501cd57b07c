#pragma once
#include <span>
#include <string>

#include "host/GuiLoader.h"

namespace vorda::gui {

// vorda-host gui FILE: the host's window on the host database FILE, its session logged on as the
// host's user; from it a person loads each plug-in and calls its exports as the host does, and
// the plug-ins' forms open as windows. Gives 0 when the window is closed.
int GuiCommand(std::span<const std::string> args, host::CommandOutput& output);

}  // namespace vorda::gui

// What vorda-host calls once it has loaded the renderer (see host/GuiLoader.h).
extern "C" int vorda_gui_run(const std::string* args, std::size_t count, vorda::host::CommandOutput* output);
