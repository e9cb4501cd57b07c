#include "host/ScriptRunner.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "host/DemoDatabase.h"
#include "host/HostSession.h"
#include "host/HostSettings.h"
#include "host/Loader.h"
#include "host/ResultTable.h"
#include "host/SessionState.h"
#include "platform/app/Settings.h"
#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdControls.h"

namespace vorda::host {
namespace {

using Kind = ScriptAction::Kind;

[[noreturn]] void Refuse(const ScriptAction& action, const std::string& what)
{
    throw ScriptError("line " + std::to_string(action.line) + ": " + what);
}

ui::ModalResult ButtonOf(const ScriptAction& action)
{
    try {
        return ui::ParseModalResult("mr" + action.target);
    } catch (const std::invalid_argument&) {
        Refuse(action, "unknown button \"" + action.target + "\"");
    }
}

ui::ShortCut KeyOf(const ScriptAction& action)
{
    try {
        const ui::ShortCut key = ui::ParseShortCut(action.target);
        if (key.Empty()) Refuse(action, "key needs a key");
        return key;
    } catch (const std::invalid_argument&) {
        Refuse(action, "unknown key \"" + action.target + "\"");
    }
}

// The script split at its show lines; actions before the first show line belong to it.
struct Showing {
    bool modal = true;
    double load = 0;  // "show carga N": the load the load screen opens the monitoring window on
    std::vector<ScriptAction> actions;
};

std::vector<Showing> SplitAtShows(const std::vector<ScriptAction>& actions)
{
    std::vector<Showing> showings;
    bool pending = false;  // actions seen before any show line
    for (const auto& action : actions) {
        if (action.kind == Kind::Show) {
            if (!showings.empty() && !pending) showings.push_back({});
            if (showings.empty()) showings.push_back({});
            showings.back().modal = action.target != "modeless";
            showings.back().load = action.target == "carga" ? std::stod(action.text) : 0;
            pending = false;
            continue;
        }
        if (showings.empty()) {
            showings.push_back({});
            pending = true;
        }
        showings.back().actions.push_back(action);
    }
    if (showings.empty()) showings.push_back({});
    return showings;
}

// A script is a few hundred lines: a bigger file is no script (a log, a device, /dev/zero).
constexpr std::uintmax_t kMaxScriptBytes = 1u << 20;

std::string ReadScript(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        throw ScriptError("cannot read the script " + path + ": there is no such file");
    // A folder, a device or a pipe is no script: it reads as nothing, or never ends.
    if (!std::filesystem::is_regular_file(path, error))
        throw ScriptError("cannot read the script " + path + ": it is not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError("cannot read the script " + path);
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes)
        throw ScriptError("the script " + path + " is larger than " + std::to_string(kMaxScriptBytes) +
                          " bytes, the most a script may have");
    return text;
}

// What a grid shows: its rows and the totals of its footer.
std::string GridSummary(ui::GridControl& grid)
{
    ui::GridTableView* view = grid.ActiveView();
    if (!view) return "grid " + grid.Name() + ": no view";
    std::string line = "grid " + grid.Name() + ": " + std::to_string(view->FilteredRecordCount()) + " rows";
    const char* separator = "; ";
    for (ui::GridColumn* column : view->VisibleColumns()) {
        if (column->FooterKind() == ui::SummaryKind::None) continue;
        line += separator + column->Caption() + " " + view->FooterText(*column);
        separator = ", ";
    }
    return line;
}

// The rows in the order the grid shows them, under the captions of its visible columns, each line
// on a line of its own after the summary; a group row shows its "Caption : value" in the first column.
std::string GridRows(ui::GridControl& grid)
{
    ui::GridTableView* view = grid.ActiveView();
    if (!view || view->VisibleColumns().empty()) return {};
    ResultTable table;
    const std::vector<ui::GridColumn*> columns = view->VisibleColumns();
    for (const ui::GridColumn* column : columns) table.columns.push_back(column->Caption());
    for (int r = 0; r < view->DisplayRowCount(); ++r) {
        std::vector<std::string> cells(columns.size());
        if (view->Row(r).group) {
            cells.front() = view->Row(r).groupText;
        } else {
            for (std::size_t c = 0; c < columns.size(); ++c) cells[c] = view->CellText(r, *columns[c]);
        }
        table.rows.push_back(std::move(cells));
    }
    std::ostringstream printed;
    table.Print(printed);
    std::istringstream lines(printed.str());
    std::string text;
    for (std::string line; std::getline(lines, line);) text += "\n  " + line;
    return text;
}

// What a memo shows: its lines, each after the memo's name, as they may reach a terminal (a
// provider's reply lands in a memo).
std::string MemoLines(ui::Memo& memo)
{
    std::string text = "memo " + memo.Name() + ": " + std::to_string(memo.Lines().Count()) + " lines";
    const auto lines = memo.Lines();
    for (std::size_t i = 0; i < lines.Count(); ++i) text += "\n  " + TerminalSafe(lines[i]);
    return text;
}

// A text of several lines as it may reach a terminal: each line escaped, the line breaks kept as
// they stand, and a carriage return alone (a memo's line break) shown as one, since on a terminal
// it would let the next line overwrite this one.
std::string TerminalSafeLines(std::string_view text)
{
    std::string shown;
    while (true) {
        const auto end = text.find_first_of("\r\n");
        shown += TerminalSafe(std::string(text.substr(0, end)));
        if (end == std::string_view::npos) return shown;
        const bool crlf = text.compare(end, 2, "\r\n") == 0;
        shown += crlf ? "\r\n" : "\n";
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
}

void PrintControl(ui::ScriptedUser& user, const ScriptAction& action)
{
    user.Do("print " + action.target, [&user, target = action.target, line = action.line](ui::Form& form) {
        ui::Component& control = ui::ResolvePath(form, target);
        std::string text;
        if (auto* grid = dynamic_cast<ui::GridControl*>(&control))
            text = GridSummary(*grid) + GridRows(*grid);
        else if (auto* memo = dynamic_cast<ui::Memo*>(&control))
            text = MemoLines(*memo);
        else
            throw ScriptError("line " + std::to_string(line) + ": " + target + " is not a grid or a memo");
        if (user.OnLog) user.OnLog(text);
    });
}

// The box's default button, else its first one.
std::optional<ui::ModalResult> DefaultAnswer(const ui::MessageBoxRequest& box)
{
    if (box.defaultButton != ui::mrNone) return box.defaultButton;
    if (!box.buttons.empty()) return box.buttons.front();
    return ui::mrOk;
}

// Deletes, when it goes, the hand-over rows that DBSync has not taken: they carry a one-time
// password, which must not stay in the file when loading the plug-in or DBSync fails.
class HandOverCleanup {
public:
    HandOverCleanup(sqlite3* session, std::span<const HandOverParameter> parameters)
        : session_(session), parameters_(parameters)
    {}
    HandOverCleanup(const HandOverCleanup&) = delete;
    HandOverCleanup& operator=(const HandOverCleanup&) = delete;
    ~HandOverCleanup()
    {
        try {
            for (const auto& parameter : parameters_)
                db::Statement(session_, "DELETE FROM main.\"VORDA.VORDA_SESSION\" WHERE NAME = ?1")
                    .Bind(1, "*BDE*" + parameter.name)
                    .Run();
        } catch (const std::exception&) {
            // The failure that brought us here is the one to report; the rows are dropped with
            // the session table's next hand-over.
        }
    }

private:
    sqlite3* session_;
    std::span<const HandOverParameter> parameters_;
};

}  // namespace

ScriptUser::ScriptUser(std::function<void(const std::string&)> print) : print_(std::move(print))
{
    // An action's line echoes the script's arguments (the typed text, the names): as they may
    // reach a terminal. What a grid or memo prints is escaped already, cell by cell.
    OnLog = [this](const std::string& line) { print_(line.starts_with("action: ") ? TerminalSafe(line) : line); };
}

void ScriptUser::FormShown(ui::Form& form)
{
    print_(std::string("form shown ") + (form.InModalLoop() ? "modally" : "modelessly") + ": " + form.Name() + " \"" +
           form.Caption() + "\"");
}

ui::ModalResult ScriptUser::AnswerMessageBox(const ui::MessageBoxRequest& request)
{
    ui::MessageBoxRequest shown = request;
    shown.text = TerminalSafeLines(request.text);
    shown.caption = TerminalSafeLines(request.caption);
    return ScriptedUser::AnswerMessageBox(shown);
}

void QueueAction(ui::ScriptedUser& user, const ScriptAction& action)
{
    switch (action.kind) {
        case Kind::Press:
            user.Click(action.target);
            break;
        case Kind::Type:
            user.Type(action.target, action.text);
            break;
        case Kind::Choose:
            user.Choose(action.target, action.text);
            break;
        case Kind::Answer:
            user.ExpectBoxContaining("", ButtonOf(action));
            break;
        case Kind::File:
            user.ExpectFileDialog(action.target == "cancel" ? std::nullopt : std::optional<std::string>(action.target));
            break;
        case Kind::Close:
            user.CloseForm(action.target);
            break;
        case Kind::Key: {
            const ui::ShortCut key = KeyOf(action);
            user.Key(action.text, key.key, key.shift);
            break;
        }
        case Kind::Tab:
            user.SelectTab(action.target, action.text);
            break;
        case Kind::Expand:
            user.ExpandAll(action.target);
            break;
        case Kind::Print:
            PrintControl(user, action);
            break;
        case Kind::Document:
            user.ExpectDocument(action.target == "fail" ? std::nullopt : std::optional<std::string>(action.target));
            break;
        case Kind::Show:
            Refuse(action, "show is played by the script, not queued");
        case Kind::Plugin:
            Refuse(action, "plugin is chosen by the host, not queued");
    }
}

namespace {

bool PlayShowings(const std::function<bool(const Showing&)>& showForm, const std::vector<ScriptAction>& actions,
                  ui::ScriptedUser& user)
{
    const std::vector<Showing> showings = SplitAtShows(actions);
    for (const auto& action : actions)
        if (action.kind == Kind::Answer)
            ButtonOf(action);
        else if (action.kind == Kind::Key)
            KeyOf(action);
    bool succeeded = true;
    for (const auto& showing : showings) {
        for (const auto& action : showing.actions) QueueAction(user, action);
        succeeded = showForm(showing) && succeeded;
        user.RunPending();
    }
    return succeeded;
}

}  // namespace

bool PlayScript(const std::function<bool(bool modal)>& showForm, const std::vector<ScriptAction>& actions,
                ui::ScriptedUser& user)
{
    return PlayShowings([&showForm](const Showing& showing) { return showForm(showing.modal); }, actions, user);
}

// The hand-over of the host's session: its database, account and a password for a session of the
// plug-in's own, the language and the company the host works for.
std::vector<HandOverParameter> HandOverOf(const HostSession& session, const std::string& file)
{
    const auto company = SessionOf(session.Handle()).company;
    return {
        {"SERVER NAME", std::filesystem::absolute(file).string()},
        {"USER NAME", session.User()},
        {"PASSWORD", session.IssuePluginPassword()},
        {"LANGUAGE", "1"},
        {"DEFAULT COMPANY", std::to_string(company > 0 ? company : 1)},
    };
}

void WriteHandOver(sqlite3* session, std::span<const HandOverParameter> parameters)
{
    std::int64_t position = 0;
    for (const auto& parameter : parameters) {
        db::Statement insert(session,
                             "INSERT INTO main.\"VORDA.VORDA_SESSION\" (NAME, N_VALUE, C_VALUE) VALUES (?1, ?2, ?3)");
        insert.Bind(1, "*BDE*" + parameter.name).Bind(2, ++position).Bind(3, parameter.value).Run();
    }
}

std::string ConnectionText(std::span<const HandOverParameter> parameters)
{
    std::string text;
    for (const auto& p : parameters) text += p.name + "=" + p.value + "\r\n";
    return text;
}

namespace {

std::string FormatLoad(double load)
{
    return std::to_string(static_cast<long long>(load));
}

// A library that takes the host's session in DBSync (the routing plug-in, the monitoring library)
// loaded, synchronised, shown as each show line says and let go.
template <class Library>
bool PlayAttached(HostSession& session, const std::string& file, const std::vector<ScriptAction>& actions,
                  ui::ScriptedUser& user, const std::function<bool(const Library&, const Showing&)>& show)
{
    const auto handOver = HandOverOf(session, file);
    std::optional<Library> library;
    bool succeeded = false;
    {
        // A library that fails to load or to take the hand-over leaves no session password behind.
        const HandOverCleanup cleanup(session.Handle(), handOver);
        WriteHandOver(session.Handle(), handOver);
        library.emplace(RoutingPlugin::Locate(Library::FileName));
        succeeded = library->DBSync(session.Handle());
    }
    succeeded =
        PlayShowings([&](const Showing& showing) { return show(*library, showing); }, actions, user) && succeeded;
    return library->LibExit() && succeeded;
}

bool PlayRouting(HostSession& session, const std::string& file, const std::vector<ScriptAction>& actions,
                 ui::ScriptedUser& user)
{
    return PlayAttached<RoutingPlugin>(session, file, actions, user, [](const RoutingPlugin& plugin, const Showing& s) {
        return plugin.ShowForm(s.modal);
    });
}

// The company whose load the load screen opens: the host's, whose load it must be; without one,
// the load's own.
int CompanyOfLoad(HostSession& session, double load)
{
    db::Statement query(session.Handle(),
                        "SELECT CODIGO_EMPRESA FROM main.\"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = ?1");
    query.Bind(1, load);
    const std::string number = FormatLoad(load);
    if (!query.Step()) throw ScriptError("there is no load " + number + " (VORDA_VEN.ROMANEIO)");
    const auto owner = query.Int(0);
    const auto company = SessionOf(session.Handle()).company;
    if (company > 0 && company != owner)
        throw ScriptError("load " + number + " is not a load of company " + std::to_string(company) +
                          " (VORDA_HOST_COMPANY), but of company " + std::to_string(owner));
    // As the load screen lists only the companies the user may work with.
    db::Statement permitted(session.Handle(), "SELECT \"VORDA.PERMISSAO_EMPRESA\"(?1)");
    permitted.Bind(1, owner);
    if (!permitted.Step() || permitted.Int(0) != 1)
        throw ScriptError("load " + number + " is a load of company " + std::to_string(owner) + ", which " +
                          session.User() + " may not work with");
    return static_cast<int>(owner);
}

// The host's load screen: each "show carga N" opens the monitoring window on load N.
bool PlayLoads(HostSession& session, const std::string& file, const std::vector<ScriptAction>& actions,
               ui::ScriptedUser& user)
{
    for (const auto& action : actions)
        if (action.kind == Kind::Show && action.target == "carga") CompanyOfLoad(session, std::stod(action.text));
    return PlayAttached<MonitoringLibrary>(session, file, actions, user,
                                           [&session](const MonitoringLibrary& library, const Showing& s) {
                                               return library.ShowLoad(CompanyOfLoad(session, s.load), s.load);
                                           });
}

bool PlayParameters(HostSession& session, const std::string& file, const std::vector<ScriptAction>& actions,
                    ui::ScriptedUser& user)
{
    const auto company = SessionOf(session.Handle()).company;
    ParametersPlugin plugin(RoutingPlugin::Locate(ParametersPlugin::FileName));
    // Without its own session the plug-in has nothing to show: the script is not played.
    bool succeeded = plugin.DBSyncXE(ConnectionText(HandOverOf(session, file))) &&
                     plugin.SetEmpresa(static_cast<double>(company > 0 ? company : 1)) &&
                     PlayScript([&plugin](bool modal) { return plugin.ShowForm(modal); }, actions, user);
    return plugin.LibExit() && succeeded;
}

// The company the host works for, when VORDA_HOST_COMPANY names one: the routing form starts on
// it, as it starts on the host's company in the host's session.
void WorkForHostCompany(HostSession& session)
{
    const std::optional<std::string> setting = app::SettingIfSet("VORDA_HOST_COMPANY");
    if (!setting) return;
    std::int64_t company = 0;
    const std::string_view text(*setting);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), company);
    if (error != std::errc{} || end != text.data() + text.size() || company <= 0)
        throw ScriptError("VORDA_HOST_COMPANY is not a company code: " + std::string(text));
    SessionOf(session.Handle()).company = company;
}

}  // namespace

namespace {

// The advice's sentences in one language: {variable}, {role} and {file} stand for the setting, the
// role and the database's file.
struct RolePasswordWords {
    const char* remedy;       // what the installer does
    const char* typed;        // the password typed into the window was refused
    const char* fromSetting;  // the setting's password was refused
    const char* unset;        // there is no password at all
};

constexpr RolePasswordWords kRolePasswordWords[] = {
    // The error output's, for the installer.
    {"set {variable} to the role's password that init-demo printed (or was given) when it created {file}, or give "
     "the role a new one with vorda-host role-password {file}",
     "the role {role} refused the password typed into the window's role password field: type the role's password "
     "that init-demo printed (or was given) when it created {file}, or {remedy}",
     "the role {role} refused the password taken from {variable} in the environment: {remedy}",
     "{variable} is not set in the environment, and the parameters plug-in needs it for the role {role}: {remedy}"},
    // The window's, for the person at it.
    {"defina {variable} com a senha que o init-demo mostrou (ou recebeu) quando criou {file}; se ninguém mais a "
     "tiver, dê ao papel uma senha nova com vorda-host role-password {file}",
     "O papel {role} recusou a senha digitada no campo \"Senha do papel {role}\". Digite a senha que o init-demo "
     "mostrou (ou recebeu) quando criou {file}; se ninguém mais a tiver, dê ao papel uma senha nova com vorda-host "
     "role-password {file}.",
     "O papel {role} recusou a senha lida de {variable} no ambiente. Digite a senha do papel no campo \"Senha do "
     "papel {role}\", ou {remedy}.",
     "A senha do papel {role} não foi dada, e o plug-in de parâmetros precisa dela para abrir a sua sessão "
     "({variable} não está definida no ambiente). Digite-a no campo \"Senha do papel {role}\", ou {remedy}."},
};

std::string FillRoleWords(std::string text, const std::string& file, const std::string& remedy)
{
    const std::pair<std::string_view, std::string> values[] = {
        {"{remedy}", remedy}, {"{variable}", kRolePasswordVariable}, {"{role}", kDemoRole}, {"{file}", file}};
    for (const auto& [name, value] : values)
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    return text;
}

}  // namespace

std::string RolePasswordAdvice(const std::string& failure, const std::string& file, bool typed, AdviceReader reader)
{
    if (failure.find("ORA-01979") == std::string::npos && failure.find(kRolePasswordVariable) == std::string::npos)
        return {};
    const RolePasswordWords& words = kRolePasswordWords[reader == AdviceReader::Window ? 1 : 0];
    // The database keeps only the password's hash: when nobody has it any more, a new one is set.
    const std::string remedy = FillRoleWords(words.remedy, file, {});
    const char* sentence = typed                                      ? words.typed
                           : app::SettingIfSet(kRolePasswordVariable) ? words.fromSetting
                                                                      : words.unset;
    return FillRoleWords(sentence, file, remedy);
}

namespace {

// Whether the script plays the host's load screen: its show lines are all "show carga N".
bool OpensLoads(const std::vector<ScriptAction>& actions)
{
    bool loads = false, forms = false;
    for (const auto& action : actions)
        if (action.kind == Kind::Show) (action.target == "carga" ? loads : forms) = true;
    if (loads && forms)
        throw ScriptError(
            "a script either opens loads (show carga N) or shows the plug-in's form (show modal, "
            "show modeless), not both");
    return loads;
}

int PlayCommand(const CommandArguments& arguments, CommandOutput& output)
{
    const std::vector<std::string>& args = arguments.placed;
    std::vector<ScriptAction> actions = ParseUserScript(ReadScript(args[1]));
    const bool parameters =
        !actions.empty() && actions.front().kind == Kind::Plugin && actions.front().target == "parametros";
    if (!actions.empty() && actions.front().kind == Kind::Plugin) actions.erase(actions.begin());
    HostSession session(args[0]);
    WorkForHostCompany(session);
    if (!HoldsThisDemoData(session.Handle()))
        output.err << "vorda-host run: note: " << TerminalSafeLines(args[0])
                   << " was filled with other demo data than this program's (an earlier init-demo): the host "
                      "brought its tables up to date, not its rows, so a step that needs rows it lacks can be "
                      "refused; vorda-host init-demo makes a new one"
                   << std::endl;

    // Line by line, even into a pipe or a file: a run that is stopped keeps what it played.
    ScriptUser user([&output](const std::string& line) { output.out << line << std::endl; });
    user.SetBoxRule(DefaultAnswer);
    ui::ScopedUser installed(user);
    const ExportFailureListener toErrors([&output, &file = args[0]](const std::string& failure) {
        output.err << "vorda-host run: " << TerminalSafeLines(failure) << std::endl;
        if (const std::string advice = RolePasswordAdvice(failure, file); !advice.empty())
            output.err << "vorda-host run: " << advice << std::endl;
    });
    const bool loads = OpensLoads(actions);
    if (loads && parameters) throw ScriptError("the load screen (show carga) drives no plug-in: drop the plugin line");
    const bool succeeded = parameters ? PlayParameters(session, args[0], actions, user)
                           : loads    ? PlayLoads(session, args[0], actions, user)
                                      : PlayRouting(session, args[0], actions, user);
    user.Verify();
    return succeeded ? 0 : 1;
}

}  // namespace

int RunCommand(const CommandArguments& arguments, CommandOutput& output)
{
    try {
        return PlayCommand(arguments, output);
    } catch (const std::exception& e) {
        // A failure names the script's arguments, and the file's: as they may reach a terminal.
        throw ScriptError(TerminalSafeLines(e.what()));
    }
}

}  // namespace vorda::host
