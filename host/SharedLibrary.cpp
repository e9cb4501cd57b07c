/*
 * Ties a dlopen handle to an object's life and turns null results from dlopen and dlsym into
 * LoaderError.
 */
#include "host/SharedLibrary.h"

#include <dlfcn.h>

namespace vorda::host {

SharedLibrary::SharedLibrary(const std::string& file, std::string_view what)
    : file_(file), handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    // A throwing constructor skips the destructor, so dlclose never gets a null handle.
    if (!handle_) throw LoaderError("cannot load " + std::string(what) + ": " + dlerror());
}

SharedLibrary::~SharedLibrary()
{
    dlclose(handle_);
}

void* SharedLibrary::Symbol(const char* name) const
{
    void* symbol = dlsym(handle_, name);
    if (!symbol) throw LoaderError(file_ + " does not export " + name);
    return symbol;
}

}  // namespace vorda::host
