#pragma once
#include <span>
#include <string>

#include "host/HostCommands.h"

namespace vorda::gui {

// vorda-host gui FILE: the host's window on the host database FILE, its session logged on as the
// host's user; from it a person loads each plug-in and calls its exports as the host does, and
// the plug-ins' forms open as windows. Gives 0 when the window is closed.
int GuiCommand(std::span<const std::string> args, host::CommandOutput& output);

// The command's entry in the host's table.
inline constexpr host::HostCommand kGuiCommand{
    "gui", "FILE", "open the host's window on FILE: load the plug-ins, call their exports, use their forms", GuiCommand};

}  // namespace vorda::gui
