#pragma once
#include <iostream>
#include <span>
#include <string>
#include <string_view>

namespace vorda::host {

// Where a command writes: its results, and its messages (errors, passwords told once); and what
// it reads when it reads its standard input.
struct CommandOutput {
    std::ostream& out;
    std::ostream& err;
    std::istream& in = std::cin;
};

// A sub-command of vorda-host: `vorda-host NAME ARGS...`. Returns the process's exit code.
struct HostCommand {
    std::string_view name;
    std::string_view arguments;  // for the usage text
    std::string_view summary;
    int (*run)(std::span<const std::string> args, CommandOutput& output);
};

// The table of sub-commands.
std::span<const HostCommand> HostCommands();
// Adds a sub-command that the host program has beyond the built-in ones (the window's).
void AddHostCommand(const HostCommand& command);

// vorda-host init-demo FILE: creates a demo database; tells the passwords it drew, once.
int InitDemoCommand(std::span<const std::string> args, CommandOutput& output);
// Prints that the command's arguments are wrong, and the usage; gives the exit code for it.
int WrongArguments(std::string_view command, CommandOutput& output);

// Runs the command line; --help and -h print the usage and give 0, unknown commands and wrong
// arguments print it and give 2, a failing command prints its message and gives 1.
int RunHostCommand(int argc, char** argv);
int RunHostCommand(std::span<const std::string> args, CommandOutput& output);

}  // namespace vorda::host
