#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Screen.h"

namespace vorda::ui {

class Component;
class Control;

// The user of the tests (and of the host's script runner). It answers message boxes and file
// dialogs from queues of expected ones, records everything it was shown, and acts inside modal
// loops from a queue of actions on components named as in the form's resource. Anything it
// was not told about fails at once with a ScriptFailure that names it: a message box nobody
// expected, a modal form left open with no action, a disabled button.
//
// Actions name a component of the form that is acting ("B_OK"), or of a named form
// ("F_PesquisaGlobal5.B_OK", which must then be the acting form). Inside a modal loop the acting
// form is the modal one; RunPending acts on the active (or named) modeless form.
class ScriptedUser : public User {
public:
    struct BoxRecord {
        MessageBoxRequest request;
        ModalResult answer = mrNone;
    };
    struct DialogRecord {
        FileDialogRequest request;
        std::optional<std::string> answer;
    };
    using BoxRule = std::function<std::optional<ModalResult>(const MessageBoxRequest&)>;

    ScriptedUser() = default;
    ~ScriptedUser() override;
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // ---- Message boxes and file dialogs, answered in the order expected.
    ScriptedUser& ExpectBox(std::string text, ModalResult answer);
    ScriptedUser& ExpectBoxContaining(std::string part, ModalResult answer);
    // Consulted for a box when no expected one is queued; no answer means it fails.
    ScriptedUser& SetBoxRule(BoxRule rule);
    ScriptedUser& AnswerEveryBox(ModalResult answer);
    // A file (or nothing: the user cancels) for the next open or save dialog.
    ScriptedUser& ExpectFileDialog(std::optional<std::string> file);
    // Documents handed to the desktop's program are recorded and "open" unless told otherwise.
    ScriptedUser& SetDocumentsOpen(bool open)
    {
        documentsOpen_ = open;
        return *this;
    }
    // The answer to the next document handed to the desktop's program: the program opens it and
    // keeps a copy of its bytes at `copy`, or (nothing) it fails to open. Unexpected documents
    // follow SetDocumentsOpen.
    ScriptedUser& ExpectDocument(std::optional<std::string> copy);

    // ---- Actions, run one per turn of a modal loop (or by RunPending).
    ScriptedUser& Click(std::string path);
    ScriptedUser& DblClick(std::string path);
    ScriptedUser& Focus(std::string path);
    // Typing into an edit; a path that names a vertical grid's row edits the row, and
    // "GRID:ROW:COLUMN" edits that cell of a grid (row counted from 0, column as UserInput says).
    ScriptedUser& Type(std::string path, std::string text);
    // A key on a control (focused first), or with an empty path on the focused control; on a
    // vertical grid's row, the row focused first.
    ScriptedUser& Key(std::string path, Word key, ShiftState shift = {});
    // An item of a combo box, look-up box or radio group by its text; a vertical grid's row by
    // its description; a look-up cell ("GRID:ROW:COLUMN") by its list's text.
    ScriptedUser& Choose(std::string path, std::string itemText);
    ScriptedUser& ChooseIndex(std::string path, int index);
    ScriptedUser& Check(std::string path, bool checked = true);
    // A page of a page control by its name, or a tab of a tab control by its text.
    ScriptedUser& SelectTab(std::string pageControlPath, std::string pageName);
    // Grids (a DBGrid, a GridControl or its GridTableView); rows and columns as UserInput says.
    ScriptedUser& SelectRow(std::string gridPath, int row);
    ScriptedUser& DblClickRow(std::string gridPath, int row);
    ScriptedUser& ClickTitle(std::string gridPath, std::string column);
    ScriptedUser& ToggleCheck(std::string gridPath, int row, std::string column);
    ScriptedUser& EditCell(std::string gridPath, int row, std::string column, std::string text);
    ScriptedUser& ChooseCell(std::string gridPath, int row, std::string column, std::string text);
    ScriptedUser& ClickCellButton(std::string gridPath, int row, std::string column, int index = 0);
    ScriptedUser& FilterColumn(std::string gridPath, std::string column, std::vector<std::string> values);
    ScriptedUser& ExpandAll(std::string gridPath);
    // Rows of a vertical grid, named by the row component.
    ScriptedUser& EditRow(std::string rowPath, std::string text);
    ScriptedUser& ToggleRow(std::string rowPath);
    ScriptedUser& ChooseRow(std::string rowPath, std::string description);
    ScriptedUser& ClickRowButton(std::string rowPath, int index = 0);
    // The close box of the acting form (or of the named form).
    ScriptedUser& CloseForm(std::string formName = {});
    // A step of the test's own: assertions or actions of a kind the queue does not know.
    ScriptedUser& Do(std::string description, std::function<void(Form&)> step, std::string formName = {});

    // Runs queued actions outside any modal loop (on modeless forms) until the queue is empty.
    void RunPending();
    // Throws the first failure (also one that an event handler swallowed), or a failure naming
    // what was expected and never happened (boxes, dialogs, actions left).
    void Verify() const;
    // Forgets the failures so far (a test that provoked them on purpose and caught them).
    void ClearFailures() { failures_.clear(); }

    const std::vector<BoxRecord>& Boxes() const { return boxes_; }
    const std::vector<DialogRecord>& Dialogs() const { return dialogs_; }
    int Beeps() const { return beeps_; }
    const std::vector<std::string>& OpenedDocuments() const { return documents_; }
    int PendingActions() const { return static_cast<int>(actions_.size()); }
    const std::vector<std::string>& Log() const { return log_; }
    // Each line of the log as it happens (the host prints them).
    std::function<void(const std::string&)> OnLog;

    // User
    ModalResult AnswerMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> AnswerFileDialog(const FileDialogRequest& request) override;
    void WaitModal(Form& form) override;
    void Beep() override { ++beeps_; }
    bool OpenDocument(const std::string& path) override;

private:
    struct ExpectedBox {
        std::string text;
        bool containing;
        ModalResult answer;
    };
    struct Action {
        std::string description;
        std::string formName;
        std::function<void(Form&)> run;
        // Typing: the description without the text and the target's path. The text of a password
        // edit is never logged, nor that of a target not resolved yet (a failure message).
        std::optional<std::string> hiddenDescription{};
        std::string path{};
    };
    static const std::string& Describe(const Action& action, Form* form);

    ScriptedUser& Queue(std::string description, const std::string& path, std::function<void(Form&, Component&)> run);
    void RunAction(Action action, Form& form);
    [[noreturn]] void Fail(const std::string& message) const;
    void Write(const std::string& line);

    std::deque<ExpectedBox> expectedBoxes_;
    BoxRule rule_;
    std::deque<std::optional<std::string>> expectedDialogs_;
    std::deque<std::optional<std::string>> expectedDocuments_;
    std::deque<Action> actions_;
    std::vector<BoxRecord> boxes_;
    std::vector<DialogRecord> dialogs_;
    std::vector<std::string> log_;
    mutable std::vector<std::string> failures_;
    bool TellsOwnFailure(const MessageBoxRequest& request) const;
    int beeps_ = 0;
    std::vector<std::string> documents_;
    bool documentsOpen_ = true;
};

// The component a path names on a form: "Name" on `form`, "Form.Name" on that form.
Component& ResolvePath(Form& form, const std::string& path);

// A grid's cell as a script names it: "GRID:ROW:COLUMN".
struct CellPath {
    std::string grid;
    int row = 0;
    std::string column;
};
std::optional<CellPath> ParseCellPath(const std::string& path);

}  // namespace vorda::ui
