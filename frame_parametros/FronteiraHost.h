#pragma once
#include <functional>

namespace vorda::frame_parametros {

// Runs the body of an export: an exception never crosses into the host; its message is handed to
// the host as the plug-in protocol documents. Returns whether the body ended normally.
bool FronteiraHost(const char* exportacao, const std::function<void()>& corpo);

}  // namespace vorda::frame_parametros
