/*
 * Turns the command line of vorda-host into a call of one sub-command and an exit code.
 * RunHostCommand answers the general help and version itself, then looks the first word up in a
 * table that starts with the built-in commands and can be extended through AddHostCommand.
 * RunParsed checks the remaining words against the command's declared grammar and makes sure that
 * its database files exist, so a command's function starts with arguments of the right number and
 * form. Results go to the out stream of CommandOutput and complaints to err. The table and the
 * version text are shared by the whole process, so additions belong before the run.
 */
#include "host/HostCommands.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

#include "host/DemoDatabase.h"
#include "host/HostSession.h"
#include "host/HostSettings.h"
#include "host/ScriptRunner.h"
#include "host/SqlCommand.h"

namespace vorda::host {

namespace {

// Exit codes: 2 says that the command line was wrong and no command ran, 1 that a database file
// was not there or the command itself failed.
constexpr int kUsageError = 2;
constexpr int kFailure = 1;

using Kind = ArgumentKind;

constexpr PlacedArgument kInitDemoPlaced[] = {{"FILE", Kind::File}};
constexpr OptionArgument kInitDemoOptions[] = {
    {"--orders", "N", Kind::Count, "add N generated orders to the demo's own"},
    {"--files", "DIR", Kind::Folder,
     "make the companies' export and return folders under DIR (new or empty; default: FILE's name with "
     "-files, beside it)"},
};
// Parse fills places from left to right, so an optional argument such as STATEMENT has to come
// after the required ones.
constexpr PlacedArgument kSqlPlaced[] = {{"FILE", Kind::Database}, {"\"STATEMENT\"", Kind::Text, false}};
constexpr PlacedArgument kRunPlaced[] = {{"FILE", Kind::Database}, {"SCRIPT", Kind::File}};
constexpr PlacedArgument kRolePasswordPlaced[] = {{"FILE", Kind::Database}};

// The entries hold only views of the arrays above, which are static and so outlive the table
// copied from them.
constexpr HostCommand kCommands[] = {
    {"init-demo", kInitDemoPlaced, kInitDemoOptions,
     "create a demo host database in FILE (which must not exist), with the folders its companies write into",
     InitDemoCommand},
    {"sql",
     kSqlPlaced,
     {},
     "run one Oracle statement in the host's session and print its rows; without one, run the statements of the "
     "standard input",
     SqlCommand},
    {"run",
     kRunPlaced,
     {},
     "hand the host's session on FILE to the routing plug-in and play the user SCRIPT",
     RunCommand},
    {"role-password",
     kRolePasswordPlaced,
     {},
     "give the role VORDA_USER of FILE a new password: VORDA_ROLE_PASSWORD when set, else one drawn and printed "
     "once",
     RolePasswordCommand},
};

// A command line that does not fit the grammar: the message names the argument.
struct UsageError {
    // Without the "vorda-host NAME: " prefix, which RunParsed adds when it prints the message.
    std::string message;
};

// The built-in commands and those the host program adds.
std::vector<HostCommand>& Table()
{
    // Built on the first call, so a command can be added at any point of the program's start
    // without depending on the order of static initialisation.
    static std::vector<HostCommand> table(std::begin(kCommands), std::end(kCommands));
    return table;
}

std::string& Version()
{
    static std::string version = "unknown";
    return version;
}

std::string UsageLine(const HostCommand& command)
{
    // For sql the line becomes: vorda-host sql FILE ["STATEMENT"]. Square brackets mark what may
    // be left out, and so stand around every option.
    std::string line = "vorda-host " + std::string(command.name);
    for (const PlacedArgument& placed : command.placed)
        line += placed.required ? " " + std::string(placed.name) : " [" + std::string(placed.name) + "]";
    for (const OptionArgument& option : command.options)
        line += " [" + std::string(option.name) + " " + std::string(option.value) + "]";
    return line;
}

// The caller picks the stream: out when help was asked for, err when the usage follows a mistake.
void PrintUsage(std::ostream& out)
{
    out << "usage: vorda-host COMMAND ARGUMENTS\n";
    for (const auto& command : Table()) out << "  " << UsageLine(command) << "\n      " << command.summary << '\n';
    out << "  vorda-host COMMAND --help\n      what the command does and takes\n"
        << "  vorda-host --version\n      the version and the commit it was built from\n";
}

void PrintCommandUsage(const HostCommand& command, std::ostream& out)
{
    out << "usage: " << UsageLine(command) << "\n  " << command.summary << '\n';
    for (const OptionArgument& option : command.options)
        out << "  " << option.name << ' ' << option.value << "\n      " << option.meaning << '\n';
}

bool IsHelp(std::string_view argument)
{
    return argument == "--help" || argument == "-h";
}

// Only Count values are checked here; a folder name passes as it is. "12x" is refused because
// reading stops before its end, "0" because it is not above 0, and a number too large for int
// through the error code. InitDemoCommand relies on this when it converts the text again.
void CheckValue(const OptionArgument& option, const std::string& value)
{
    if (option.kind != Kind::Count) return;
    int count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (error != std::errc{} || end != value.data() + value.size() || count <= 0)
        throw UsageError{std::string(option.name) + " needs a whole number above 0, got '" + value + "'"};
}

// Names match in full, so "--orders=5" is not found and Parse reports it as an unknown option. The
// pointer leads into the command's own option array.
const OptionArgument* FindOption(const HostCommand& command, std::string_view name)
{
    const auto found = std::find_if(command.options.begin(), command.options.end(),
                                    [name](const OptionArgument& o) { return o.name == name; });
    return found == command.options.end() ? nullptr : &*found;
}

// Moves i on to the option's value, so that the loop in Parse goes on after it instead of taking
// the value for a placed argument.
void TakeOption(const HostCommand& command, const OptionArgument& option, std::span<const std::string> args,
                std::size_t& i, CommandArguments& parsed)
{
    if (i + 1 >= args.size())
        throw UsageError{std::string(option.name) + " needs its value " + std::string(option.value)};
    const std::string& value = args[++i];
    CheckValue(option, value);
    // emplace keeps the first value and reports false for a repeated name, which makes a
    // repetition an error rather than a silent override.
    if (!parsed.options.emplace(option.name, value).second)
        throw UsageError{std::string(option.name) + " is given twice to " + std::string(command.name)};
}

// The arguments checked against the command's grammar.
CommandArguments Parse(const HostCommand& command, std::span<const std::string> args)
{
    CommandArguments parsed;
    // Options may stand before, between or after the placed arguments, since only the latter
    // advance the place.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        if (const OptionArgument* option = FindOption(command, argument)) {
            TakeOption(command, *option, args, i, parsed);
            continue;
        }
        const std::size_t place = parsed.placed.size();
        // In sql FILE "-- note" the second word falls on a Text place and is accepted despite its
        // dash. On a FILE place the same word would be an unknown option.
        const bool text = place < command.placed.size() && command.placed[place].kind == Kind::Text;
        if (!text && argument.starts_with('-'))
            throw UsageError{"unknown option '" + argument + "' (a file whose name starts with '-' is written ./" +
                             argument + ")"};
        // Tested after the dash, so a mistyped option at the end of a complete line is called
        // unknown, not one argument too many.
        if (place >= command.placed.size()) throw UsageError{"one argument too many: '" + argument + "'"};
        parsed.placed.push_back(argument);
    }
    for (std::size_t place = parsed.placed.size(); place < command.placed.size(); ++place)
        if (command.placed[place].required) throw UsageError{"missing " + std::string(command.placed[place].name)};
    return parsed;
}

// A host database that is not there is said before any command opens it (SQLite would say it in
// its own words, or create it).
bool DatabasesAreThere(const HostCommand& command, const CommandArguments& args, CommandOutput& output)
{
    // Parse has already refused surplus arguments, so each index here also exists in
    // command.placed.
    for (std::size_t place = 0; place < args.placed.size(); ++place) {
        if (command.placed[place].kind != Kind::Database) continue;
        // With an error code, a path that cannot be examined counts as not there instead of
        // throwing; this runs outside RunParsed's try block.
        std::error_code error;
        if (std::filesystem::is_regular_file(args.placed[place], error)) continue;
        output.err << "vorda-host " << command.name << ": " << NoHostDatabase(args.placed[place]) << '\n';
        return false;
    }
    return true;
}

int RunParsed(const HostCommand& command, std::span<const std::string> args, CommandOutput& output)
{
    // Looked for before parsing, so help works at any position and on an incomplete line.
    if (std::any_of(args.begin(), args.end(), IsHelp)) {
        PrintCommandUsage(command, output.out);
        return 0;
    }
    CommandArguments parsed;
    try {
        // UsageError does not derive from std::exception, so it needs this handler of its own; the
        // one around command.run would not catch it.
        parsed = Parse(command, args);
    } catch (const UsageError& wrong) {
        output.err << "vorda-host " << command.name << ": " << wrong.message << "\nusage: " << UsageLine(command)
                   << "\n(vorda-host " << command.name << " --help tells more)\n";
        return kUsageError;
    }
    if (!DatabasesAreThere(command, parsed, output)) return kFailure;
    try {
        // A command reports failure by throwing a std::exception, whose text is printed here, or
        // by returning its own exit code.
        return command.run(parsed, output);
    } catch (const std::exception& e) {
        output.err << "vorda-host " << command.name << ": " << e.what() << '\n';
        return kFailure;
    }
}

void TellPassword(std::ostream& out, std::string_view whose, const std::string& password, bool drawn,
                  const char* variable)
{
    // A drawn password is printed because nobody else knows it. One taken from the environment is
    // not repeated; only the variable's name is shown.
    if (drawn)
        out << "Password of " << whose << ": " << password << "\n  (shown only now; the database keeps only its "
            << "hash. Set " << variable << " to choose it.)\n";
    else
        out << "Password of " << whose << ": taken from " << variable << ".\n";
}

// "1, 2, 3, 4 and 5"
std::string CompanyList(std::span<const std::int64_t> companies)
{
    std::string list;
    for (std::size_t i = 0; i < companies.size(); ++i) {
        // For 1, 2 and 3 the separators are ", " and then " and ", giving "1, 2 and 3". A single
        // company gets no separator and an empty list gives an empty text.
        if (i > 0) list += i + 1 == companies.size() ? " and " : ", ";
        list += std::to_string(companies[i]);
    }
    return list;
}

}  // namespace

std::optional<std::string> CommandArguments::Option(std::string_view name) const
{
    // The map's std::less<> compares the view directly, without building a string for the lookup.
    const auto found = options.find(name);
    if (found == options.end()) return std::nullopt;
    return found->second;
}

// The span looks into the table's vector; a later AddHostCommand may move the elements and leave
// it dangling.
std::span<const HostCommand> HostCommands()
{
    return Table();
}

// Copies the entry but not what its views point to: names, argument arrays and summary must live
// as long as the table. Lookup takes the first match, so an added command cannot replace a
// built-in one of the same name.
void AddHostCommand(const HostCommand& command)
{
    Table().push_back(command);
}

void SetHostVersion(std::string_view version)
{
    Version() = version;
}

std::string NoHostDatabase(const std::string& file)
{
    return "no host database " + file + " (vorda-host init-demo creates one)";
}

int InitDemoCommand(const CommandArguments& args, CommandOutput& output)
{
    // The environment gives the starting values; what the command line says is then laid over
    // them.
    DemoOptions options = DemoOptionsFromEnvironment();
    if (const auto orders = args.Option("--orders")) options.orders = std::stoi(*orders);
    options.files = args.Option("--files").value_or("");
    // Progress goes to err, leaving out to the results, and std::endl flushes so that each line
    // shows while the work is still running.
    options.progress = [&output](int written, int orders) {
        output.err << "init-demo: " << written << " of " << orders << " generated orders written" << std::endl;
    };
    const std::string& file = args.placed[0];
    const auto credentials = CreateDemoDatabaseFile(file, options);
    output.out << "Demo database created: " << file << '\n'
               << "Its companies' export and return folders: under " << credentials.files << '\n'
               << "Accounts: " << kDemoUser << " (every right; companies " << CompanyList(kDemoUserCompanies)
               << "; the host's user) and " << kDemoReadOnlyUser << " (no insert, update or delete; company 1 only)\n";
    // Reached only when the creation did not throw, so no password is told for a database that
    // failed.
    TellPassword(output.out, "both accounts", credentials.password, credentials.passwordDrawn, kDemoPasswordVariable);
    TellPassword(output.out, std::string("the role ") + kDemoRole, credentials.rolePassword,
                 credentials.rolePasswordDrawn, kRolePasswordVariable);
    return 0;
}

int RolePasswordCommand(const CommandArguments& args, CommandOutput& output)
{
    const std::string& file = args.placed[0];
    // The answer's drawn flag tells whether the password came from the variable or was made up,
    // and so whether TellPassword shows it.
    const NewRolePassword role = SetRolePassword(file, EnvironmentSetting(kRolePasswordVariable));
    output.out << "The role " << kDemoRole << " of " << file << " has a new password.\n";
    TellPassword(output.out, std::string("the role ") + kDemoRole, role.password, role.drawn, kRolePasswordVariable);
    return 0;
}

int RunHostCommand(std::span<const std::string> args, CommandOutput& output)
{
    if (args.empty()) {
        PrintUsage(output.err);
        return kUsageError;
    }
    if (IsHelp(args[0])) {
        PrintUsage(output.out);
        return 0;
    }
    if (args[0] == "--version") {
        output.out << "vorda-host " << Version() << '\n';
        return 0;
    }
    for (const auto& command : Table())
        if (command.name == args[0]) return RunParsed(command, args.subspan(1), output);
    output.err << "vorda-host: unknown command '" << args[0] << "'\n";
    PrintUsage(output.err);
    return kUsageError;
}

int RunHostCommand(int argc, char** argv)
{
    // Skips the program's name, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandOutput output{std::cout, std::cerr};
    return RunHostCommand(args, output);
}

}  // namespace vorda::host
