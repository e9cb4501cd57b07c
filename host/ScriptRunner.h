#pragma once
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/HostCommands.h"
#include "host/UserScript.h"
#include "platform/ui/ScriptedUser.h"

struct sqlite3;

namespace vorda::host {

// The user in front of the plug-in's forms while a script plays: the scripted user, who also
// tells every form it sees shown.
class ScriptUser : public ui::ScriptedUser {
public:
    explicit ScriptUser(std::function<void(const std::string&)> print);
    void FormShown(ui::Form& form) override;
    // A box's text and caption may carry a provider's reply or a database error: they are
    // answered and printed as they may reach a terminal, each line escaped as a memo's lines are.
    ui::ModalResult AnswerMessageBox(const ui::MessageBoxRequest& request) override;

private:
    std::function<void(const std::string&)> print_;
};

// Queues one action of a script on the user (every kind but show); a button, key or answer it
// does not know raises ScriptError naming the line.
void QueueAction(ui::ScriptedUser& user, const ScriptAction& action);

// Plays a script against a loaded plug-in (its session already handed over): each show line calls
// the form export `showForm` (true: modal) with the actions up to the next show line queued, then
// lets what is left of them act on the modeless forms. Returns false when an export reported a
// failure.
bool PlayScript(const std::function<bool(bool modal)>& showForm, const std::vector<ScriptAction>& actions,
                ui::ScriptedUser& user);

// One session parameter that the host hands over to the plug-in.
struct HandOverParameter {
    std::string name;  // "SERVER NAME"
    std::string value;
};

class HostSession;

// What the host hands over to a plug-in for its session on FILE: the database, the account and a
// password for a session of the plug-in's own, the language and the company.
std::vector<HandOverParameter> HandOverOf(const HostSession& session, const std::string& file);

// Leaves the parameters in the session table as the rows the plug-in's DBSync reads: "*BDE*" +
// name, n_value the position (1, 2, ...), c_value the value.
void WriteHandOver(sqlite3* session, std::span<const HandOverParameter> parameters);

// The same parameters as the connection text the parameters plug-in's DBSyncXE reads: NAME=value
// lines.
std::string ConnectionText(std::span<const HandOverParameter> parameters);

// Who reads an advice: the installer, on the error output (in English, as the command line
// speaks), or the person at the host's window (in Portuguese, as the window speaks).
enum class AdviceReader { ErrorOutput, Window };

// What to do when an export's failure is the role's password refused or missing: which setting
// to set and where the value tried came from (the environment, or the password field of the
// host's window when `typed`); empty for any other failure.
std::string RolePasswordAdvice(const std::string& failure, const std::string& file, bool typed = false,
                               AdviceReader reader = AdviceReader::ErrorOutput);

// vorda-host run FILE SCRIPT: the host's session on FILE hands itself over to the plug-in the
// script names (the routing one by default: DBSync; the parameters one: DBSyncXE, then SetEmpresa
// with the host's company), which then runs the script's actions as its user; every message box, dialog and form
// the user is shown is printed. A box that the script gives no answer for gets its default
// button. Gives 0 when the script played to its end with every export succeeding. Each failure an
// export reports is written to the error output as well, with RolePasswordAdvice when it applies.
int RunCommand(const CommandArguments& args, CommandOutput& output);

}  // namespace vorda::host
