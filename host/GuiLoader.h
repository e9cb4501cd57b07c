#pragma once
#include <cstddef>
#include <span>
#include <string>

#include "host/HostCommands.h"

namespace vorda::host {

// The window renderer (Qt) is loaded only when `vorda-host gui` runs, so that every other command
// starts without it. The renderer library exports this entry, which runs the window's command.
using GuiEntry = int(const std::string* args, std::size_t count, CommandOutput* output);
inline constexpr const char* kGuiEntryName = "vorda_gui_run";
inline constexpr const char* kGuiLibraryName = "libvorda_qt_renderer.so";

// vorda-host gui FILE: loads the renderer from beside the program (or its gui/ folder) and runs
// the window there; a renderer that cannot be loaded is a failure with the loader's message.
int GuiCommandThroughRenderer(const CommandArguments& args, CommandOutput& output);

inline constexpr PlacedArgument kGuiPlaced[] = {{"FILE", ArgumentKind::Database}};
inline constexpr HostCommand kGuiCommand{
    "gui",
    kGuiPlaced,
    {},
    "open the host's window on FILE: load the plug-ins, call their exports, use their forms",
    GuiCommandThroughRenderer};

}  // namespace vorda::host
