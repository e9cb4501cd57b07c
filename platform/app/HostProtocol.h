#pragma once
#include <functional>

namespace vorda::app {

class Application;

// How a plug-in's export reports a failure to the host. The exports are C functions without a
// result, so an exception must never leave one: the export catches it and calls the host's
// failure function, a C function that the host process provides under this name and that the
// plug-in finds with dlsym:
//
//   extern "C" void vorda_host_export_failed(const char* exportName, const char* message);
//
// (both texts UTF-8, valid only during the call). The host shows the message as it shows its own
// errors and goes on; the export then returns normally. The silent abort is not a failure and is
// not reported. A host without the function gets the message shown by the plug-in's own
// application (its exception hook, else the standard error box).
inline constexpr const char* kHostFailureFunction = "vorda_host_export_failed";
using HostFailureFunction = void (*)(const char* exportName, const char* message);

// Runs the body of an export under that rule; true when the body ended normally.
bool RunExport(const char* exportName, const std::function<void()>& body, Application& application) noexcept;

}  // namespace vorda::app
