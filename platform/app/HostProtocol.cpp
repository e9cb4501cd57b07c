/*
 * Keeps exceptions from crossing a plug-in's export. RunExport runs the body and turns its outcome
 * into a bool; a failure goes to the host's function if the process has one, else to the
 * application's handler, and as a last resort to stderr. The host's function is looked up anew for
 * each failure.
 */
#include "platform/app/HostProtocol.h"

#include <dlfcn.h>

#include <bit>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/app/Application.h"

namespace vorda::app {
namespace {

HostFailureFunction FindHostFailureFunction()
{
    void* symbol = dlsym(RTLD_DEFAULT, kHostFailureFunction);
    // dlsym gives an object pointer, and bit_cast reinterprets it as a function pointer of the
    // same size.
    return symbol ? std::bit_cast<HostFailureFunction>(symbol) : nullptr;
}

std::string MessageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// The last resort when even the report failed: the process's error stream.
void ReportUnreported(const char* exportName, const std::string& message) noexcept
{
    std::fprintf(stderr, "%s: %s\n", exportName, message.c_str());
}

void ReportFailure(const char* exportName, std::exception_ptr error, Application& application) noexcept
{
    const std::string message = MessageOf(error);
    if (HostFailureFunction host = FindHostFailureFunction()) {
        host(exportName, message.c_str());
        return;
    }
    // HandleException rethrows a script failure and a hook may throw too; either would end the
    // process if it left this noexcept function.
    try {
        application.HandleException(error, nullptr);
    } catch (...) {
        ReportUnreported(exportName, message);
    }
}

}  // namespace

bool RunExport(const char* exportName, const std::function<void()>& body, Application& application) noexcept
{
    try {
        body();
        return true;
    } catch (const EAbort&) {
        // The caller gets the same false as for a reported failure, so the result alone does not
        // tell the two apart.
        return false;
    } catch (...) {
        ReportFailure(exportName, std::current_exception(), application);
        return false;
    }
}

}  // namespace vorda::app
