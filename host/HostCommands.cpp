#include "host/HostCommands.h"

#include <charconv>
#include <exception>
#include <iostream>
#include <vector>

#include "host/DemoDatabase.h"
#include "host/HostSession.h"
#include "host/HostSettings.h"
#include "host/ScriptRunner.h"
#include "host/SqlCommand.h"

namespace vorda::host {

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

constexpr HostCommand kCommands[] = {
    {"init-demo", "FILE [--orders N]",
     "create a demo host database in FILE (which must not exist), with N generated orders more", InitDemoCommand},
    {"sql", "FILE [\"STATEMENT\"]",
     "run one Oracle statement in the host's session and print its rows; without one, run the statements of the "
     "standard input",
     SqlCommand},
    {"run", "FILE SCRIPT", "hand the host's session on FILE to the routing plug-in and play the user SCRIPT",
     RunCommand},
};

// The built-in commands and those the host program adds.
std::vector<HostCommand>& Table()
{
    static std::vector<HostCommand> table(std::begin(kCommands), std::end(kCommands));
    return table;
}

void PrintUsage(std::ostream& out)
{
    out << "usage: vorda-host COMMAND ARGUMENTS\n";
    for (const auto& command : Table())
        out << "  vorda-host " << command.name << ' ' << command.arguments << "\n      " << command.summary << '\n';
}

void TellPassword(std::ostream& out, std::string_view whose, const std::string& password, bool drawn,
                  const char* variable)
{
    if (drawn)
        out << "Password of " << whose << ": " << password << "\n  (shown only now; the database keeps only its "
            << "hash. Set " << variable << " to choose it.)\n";
    else
        out << "Password of " << whose << ": taken from " << variable << ".\n";
}

}  // namespace

std::span<const HostCommand> HostCommands()
{
    return Table();
}

int WrongArguments(std::string_view command, CommandOutput& output)
{
    output.err << "vorda-host " << command << ": wrong arguments\n";
    PrintUsage(output.err);
    return kUsageError;
}

void AddHostCommand(const HostCommand& command)
{
    Table().push_back(command);
}

int InitDemoCommand(std::span<const std::string> args, CommandOutput& output)
{
    DemoOptions options = DemoOptionsFromEnvironment();
    if (args.size() == 3 && args[1] == "--orders") {
        const auto [end, error] = std::from_chars(args[2].data(), args[2].data() + args[2].size(), options.orders);
        if (error != std::errc{} || end != args[2].data() + args[2].size() || options.orders < 0)
            return WrongArguments("init-demo", output);
    } else if (args.size() != 1) {
        return WrongArguments("init-demo", output);
    }
    const auto credentials = CreateDemoDatabaseFile(args[0], options);
    output.out << "Demo database created: " << args[0] << '\n'
               << "Accounts: " << kDemoUser << " (every right, every company; the host's user) and "
               << kDemoReadOnlyUser << " (no insert, update or delete; company 1 only)\n";
    TellPassword(output.out, "both accounts", credentials.password, credentials.passwordDrawn, kDemoPasswordVariable);
    TellPassword(output.out, std::string("the role ") + kDemoRole, credentials.rolePassword,
                 credentials.rolePasswordDrawn, kRolePasswordVariable);
    return 0;
}

int RunHostCommand(std::span<const std::string> args, CommandOutput& output)
{
    if (args.empty()) {
        PrintUsage(output.err);
        return kUsageError;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        PrintUsage(output.out);
        return 0;
    }
    for (const auto& command : Table()) {
        if (command.name != args[0]) continue;
        try {
            return command.run(args.subspan(1), output);
        } catch (const std::exception& e) {
            output.err << "vorda-host " << command.name << ": " << e.what() << '\n';
            return kFailure;
        }
    }
    output.err << "vorda-host: unknown command " << args[0] << '\n';
    PrintUsage(output.err);
    return kUsageError;
}

int RunHostCommand(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandOutput output{std::cout, std::cerr};
    return RunHostCommand(args, output);
}

}  // namespace vorda::host
