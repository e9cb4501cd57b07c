#pragma once
// The vorda-host program on a demo database of its own, run as a person at a terminal runs it:
//
//   HardeningHost h;                          // init-demo, passwords known to the test
//   h.Sql("CONSULTA", "SELECT ...;\n");       // the statements on standard input, as that account
//   h.Program("run '" + h.Demo() + "' ...");   // any command line, its errors with its output
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/BuildFolder.h"
#include "support/Command.h"
#include "support/TestHost.h"

namespace vorda::test {

class HardeningHost {
public:
    static constexpr const char* kDemoPassword = "senha-demo-do-teste";
    static constexpr const char* kRolePassword = "PAPEL0DO0TESTE0COM029LETRAS0";

    HardeningHost()
    {
        const auto made = Program("init-demo '" + Demo() + "'");
        EXPECT_EQ(made.code, 0) << made.output;
    }

    std::string Demo() const { return (dir / "demo.db").string(); }

    // The program with the arguments (quoted for the shell), under the demo's passwords and an
    // optional prefix of the shell (limits, more settings); its errors come with its output.
    static CommandResult Program(const std::string& arguments, const std::string& prefix = "")
    {
        const std::string program = (BuildDir() / "host" / "vorda-host").string();
        return RunShellCommand(prefix + " VORDA_DEMO_PASSWORD='" + kDemoPassword + "' VORDA_ROLE_PASSWORD='" +
                               kRolePassword + "' '" + program + "' " + arguments + " 2>&1");
    }

    // The statements of `script` on the standard input of `sql`, as the account `user`.
    CommandResult Sql(const std::string& user, const std::string& script, const std::string& prefix = "") const
    {
        const std::filesystem::path input = dir / "input.sql";
        std::ofstream(input, std::ios::binary) << script;
        return Program("sql '" + Demo() + "' < '" + input.string() + "'", prefix + " VORDA_HOST_USER=" + user);
    }

    TempDir dir;
};

}  // namespace vorda::test
