// A library the host loads when it needs it: a missing one, or one without the function asked
// for, fails saying what was to be loaded and why it could not be.
#include <gtest/gtest.h>

#include <string>

#include "host/SharedLibrary.h"

namespace vorda::test {
namespace {

TEST(SharedLibrary, AMissingLibraryOrFunctionIsNamed)
{
    try {
        host::SharedLibrary missing("libvorda-absent.so.7", "the absent library (for a test)");
        ADD_FAILURE() << "a missing library loaded";
    } catch (const host::LoaderError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("cannot load the absent library (for a test): libvorda-absent.so.7: ", 0),
                  0u)
            << e.what();
    }
    const host::SharedLibrary c("libc.so.6", "the C library");
    EXPECT_NE(c.Resolve<int (*)(const char*)>("puts"), nullptr);
    try {
        c.Resolve<void (*)()>("vorda_no_such_function");
        ADD_FAILURE() << "a missing function was found";
    } catch (const host::LoaderError& e) {
        EXPECT_STREQ(e.what(), "libc.so.6 does not export vorda_no_such_function");
    }
}

}  // namespace
}  // namespace vorda::test
