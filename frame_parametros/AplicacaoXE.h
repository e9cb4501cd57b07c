#pragma once
#include "platform/app/Application.h"

namespace vorda::frame_parametros {

// The parameters library's application object: it owns the library's global instances and
// shows, in the standard error box, the exceptions that escape the library's event handlers.
app::Application& Application();

}  // namespace vorda::frame_parametros
