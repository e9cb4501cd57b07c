#pragma once
#include <bit>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorda::host {

// A failure in loading a shared library (a plug-in, a library the host loads when it needs it)
// or in finding one of its functions.
class LoaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A shared library loaded by the host while the object lives (dlopen, unloaded when the object
// is destroyed), and its functions found by name.
class SharedLibrary {
public:
    // Loads the file, a path or a library name that the dynamic loader looks up; a failure says
    // "cannot load WHAT: " and the loader's reason.
    SharedLibrary(const std::string& file, std::string_view what);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The library's function of that name, as a pointer of the type the caller declares it with;
    // a library without it fails naming the file and the function.
    template <class Function>
    Function Resolve(const char* name) const
    {
        return std::bit_cast<Function>(Symbol(name));
    }

private:
    void* Symbol(const char* name) const;

    std::string file_;
    void* handle_ = nullptr;
};

}  // namespace vorda::host
