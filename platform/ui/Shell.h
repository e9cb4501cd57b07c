#pragma once
#include <filesystem>
#include <string>

// Handing files to the desktop: the program associated with a file's kind opens it.
namespace vorda::ui {

// Asks the current user's desktop to open the file; false when nothing could open it.
bool OpenDocument(const std::filesystem::path& file);

// What a person's desktop does: xdg-open with the file as its one argument (started without a
// shell, so that no character of the name is interpreted); true when it reports success.
bool OpenWithDesktopProgram(const std::string& file);

}  // namespace vorda::ui
