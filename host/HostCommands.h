#pragma once
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorda::host {

// Where a command writes: its results, and its messages (errors, passwords told once); and what
// it reads when it reads its standard input.
struct CommandOutput {
    std::ostream& out;
    std::ostream& err;
    std::istream& in = std::cin;
};

// What an argument of a command is, which tells how it is checked before the command runs.
enum class ArgumentKind {
    Database,  // an existing host database file
    File,      // a file name (one to create, or one the command reads itself)
    Text,      // any text, even one that starts with '-' (a statement)
    Count,     // a whole number above 0
    Folder,    // a folder
};

// An argument given by its place: `vorda-host sql FILE "STATEMENT"`.
struct PlacedArgument {
    std::string_view name;  // for the usage text: FILE
    ArgumentKind kind;
    bool required = true;
};

// An option with its value: `--orders N`.
struct OptionArgument {
    std::string_view name;   // --orders
    std::string_view value;  // N
    ArgumentKind kind;
    std::string_view meaning;
};

// A command's arguments once checked: the placed ones in order, and the options given.
struct CommandArguments {
    std::vector<std::string> placed;
    std::map<std::string, std::string, std::less<>> options;

    std::optional<std::string> Option(std::string_view name) const;
};

// A sub-command of vorda-host: `vorda-host NAME ARGS...`. Returns the process's exit code.
struct HostCommand {
    std::string_view name;
    std::span<const PlacedArgument> placed;
    std::span<const OptionArgument> options;
    std::string_view summary;
    int (*run)(const CommandArguments& args, CommandOutput& output);
};

// The table of sub-commands.
std::span<const HostCommand> HostCommands();
// Adds a sub-command that the host program has beyond the built-in ones (the window's).
void AddHostCommand(const HostCommand& command);
// What `vorda-host --version` prints: the program's version and the commit it was built from.
void SetHostVersion(std::string_view version);

// The sentence for a host database file that is not there, as every command says it.
std::string NoHostDatabase(const std::string& file);

// vorda-host init-demo FILE: creates a demo database; tells the passwords it drew, once.
int InitDemoCommand(const CommandArguments& args, CommandOutput& output);
// vorda-host role-password FILE: sets the role's password anew; tells a drawn one, once.
int RolePasswordCommand(const CommandArguments& args, CommandOutput& output);

// Runs the command line. --help (or -h) alone or after a command prints the usage and gives 0;
// --version prints the version and gives 0. Every argument is checked against the command's
// grammar before it runs: an unknown command or option, an argument that starts with '-' where a
// file name goes, a missing or extra argument or an option's bad value is named and gives 2; a
// host database that is not there gives 1 with NoHostDatabase; a failing command prints its
// message and gives 1.
int RunHostCommand(int argc, char** argv);
int RunHostCommand(std::span<const std::string> args, CommandOutput& output);

}  // namespace vorda::host
