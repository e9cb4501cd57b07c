// The sqlite3 shell works on a host database once it loads the host's extension.
#include <gtest/gtest.h>
#include "support/Command.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "support/BuildFolder.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

// Starts the sqlite3 shell as a separate process on a database file the host has made, loads the
// extension into it and compares what it prints. Output drops the exit code, so the commands send
// their errors to the same text with 2>&1.
std::string Output(const std::string& command)
{
    return test::RunShellCommand(command).output;
}

TEST(LoadableExtension, TheShellGetsTheHostFunctionsAndTheConversions)
{
    const std::filesystem::path module = BuildDir() / "host" / "vorda_host_sqlite.so";
    if (!std::filesystem::exists(module)) GTEST_SKIP() << "not built: " << module;
    if (Output("command -v sqlite3").empty()) GTEST_SKIP() << "the sqlite3 shell is not installed";
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sqlite3 shell cannot load a module built with AddressSanitizer";
#endif

    TempDir dir;
    const auto file = (dir / "host.db").string();
    {
        // The inner block closes the host before the shell starts; the file with its schema stays
        // for the shell to open.
        TestHost host(TestHost::Schema, file);
    }

    // The shell runs -cmd before the SQL argument, so the extension is loaded by the time the
    // statement needs it.
    const std::string shell = "sqlite3 -batch '" + file + "' -cmd '.load " + module.string() + "' ";
    EXPECT_EQ(Output(shell + "\"SELECT \\\"VORDA.SO_NUMERO\\\"('74.043-010');\" 2>&1"), "74043010\n");
    // The text '2,5' must come back as 2.5, which shows that the conversion on insert works in the
    // shell too.
    EXPECT_EQ(Output(shell + "\"INSERT INTO \\\"VORDA.CLAUSULA_IN\\\" (CHAVE, NUMERO) VALUES (1, '2,5'); "
                             "SELECT NUMERO FROM \\\"VORDA.CLAUSULA_IN\\\";\" 2>&1"),
              "2.5\n");
    // The shell with the host's extension is a session like any other.
    for (const char* statement :
         {"SELECT PASSWORD_HASH FROM \\\"VORDA.HOST_ACCOUNT\\\";",
          "UPDATE \\\"VORDA.HOST_ACCOUNT\\\" SET PASSWORD_ITERATIONS = 1;", "ATTACH ':memory:' AS outro;"}) {
        const std::string shown = Output(shell + "\"" + statement + "\" 2>&1");
        EXPECT_TRUE(shown.find("not authorized") != std::string::npos || shown.find("prohibited") != std::string::npos)
            << statement << "\n"
            << shown;
    }
}

}  // namespace
}  // namespace vorda::test
