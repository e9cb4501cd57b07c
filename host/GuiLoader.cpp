/*
 * Finds the window renderer's shared library near the running program, loads it on first use and
 * passes the command's arguments to its entry function.
 */
#include "host/GuiLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace vorda::host {
namespace {

namespace fs = std::filesystem;

fs::path RendererFile()
{
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& candidate : {folder / kGuiLibraryName, folder / "gui" / kGuiLibraryName})
        if (fs::exists(candidate, error)) return candidate;
    // Neither place has the file: this path is returned all the same, so that dlopen fails and
    // supplies the error message.
    return folder / "gui" / kGuiLibraryName;
}

// The renderer stays loaded until the process ends: the window's objects live as long as it.
void* LoadRenderer()
{
    const fs::path file = RendererFile();
    // RTLD_NOW resolves the functions at load time, so a missing one fails here and not while the
    // window is open.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(std::string("cannot load the window renderer: ") + dlerror());
    return handle;
}

}  // namespace

int GuiCommandThroughRenderer(const CommandArguments& arguments, CommandOutput& output)
{
    const std::vector<std::string>& args = arguments.placed;
    // Loaded once per process; if loading throws, the static stays uninitialized and the next call
    // tries again.
    static void* const renderer = LoadRenderer();
    auto* entry = reinterpret_cast<GuiEntry*>(dlsym(renderer, kGuiEntryName));
    if (!entry) throw std::runtime_error(std::string("the window renderer has no ") + kGuiEntryName);
    return entry(args.data(), args.size(), &output);
}

}  // namespace vorda::host
