/*
 * Plays the person in front of the screen from a script written beforehand. Builder calls such as
 * Click, Type and ExpectBox only fill queues; actions run later, one per WaitModal call or one
 * after another from RunPending, while boxes, file dialogs and documents take their answers from
 * queues of their own. RunAction checks the acting form, and a step made by Queue then resolves
 * its component path and calls the matching input function. Failures are recorded as well as
 * thrown, so Verify, called at the end, still reports one that a handler caught, and after that
 * answers or actions left over.
 */
#include "platform/ui/ScriptedUser.h"

#include <algorithm>
#include <filesystem>

#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::ui {
namespace {

// Looks among the direct components first, then goes depth-first into each child, so a component
// directly on the form wins over a nested one of the same name.
Component* FindDeep(const Component& owner, std::string_view name)
{
    if (Component* c = owner.FindComponent(name)) return c;
    for (const Component* child : owner.Components())
        if (Component* c = FindDeep(*child, name)) return c;
    return nullptr;
}

// Cuts at the first dot only: "Main.Ok" gives "Main" and "Ok", and "Ok" alone gives an empty form
// name, which callers read as the acting form.
std::pair<std::string, std::string> SplitPath(const std::string& path)
{
    const auto dot = path.find('.');
    if (dot == std::string::npos) return {{}, path};
    return {path.substr(0, dot), path.substr(dot + 1)};
}

template <class T>
T& As(Component& c, const char* what)
{
    auto* typed = dynamic_cast<T*>(&c);
    if (!typed) throw ScriptFailure(c.ClassName() + " '" + c.Name() + "' is not " + what);
    return *typed;
}

// A grid path may name the grid control's view; the user acts on the control.
Control& GridOf(Component& c)
{
    if (auto* view = dynamic_cast<GridTableView*>(&c)) {
        if (!view->Grid()) throw ScriptFailure("the view '" + view->Name() + "' is on no grid");
        return *view->Grid();
    }
    return As<Control>(c, "a grid");
}

std::string ItemsText(const text::Strings& items)
{
    std::string out;
    // Each item adds at least its two quotes, so an empty out marks the first item reliably, even
    // if that item has no text.
    for (const auto& item : items) out += (out.empty() ? "\"" : ", \"") + item + "\"";
    return out;
}

}  // namespace

// Reads "Grid:2:Name" as grid "Grid", row 2, column "Name". A path that does not fit gives
// nullopt, and Click, Type and Choose then treat it as a component path. A form name stays in the
// grid part, so "Main.Grid:2:Name" yields "Main.Grid", which Queue splits later.
std::optional<CellPath> ParseCellPath(const std::string& path)
{
    const auto first = path.find(':');
    if (first == std::string::npos) return std::nullopt;
    const auto second = path.find(':', first + 1);
    // Both colons, a grid name and a column name are required; later colons belong to the column,
    // so "Grid:2:A:B" names the column "A:B".
    if (second == std::string::npos || first == 0 || second + 1 >= path.size()) return std::nullopt;
    const std::string row = path.substr(first + 1, second - first - 1);
    if (row.empty() || row.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return CellPath{path.substr(0, first), std::stoi(row), path.substr(second + 1)};
}

Component& ResolvePath(Form& form, const std::string& path)
{
    const auto [formName, name] = SplitPath(path);
    // A path that names another form fails here instead of finding a component of the same name on
    // the acting form.
    if (!formName.empty() && !text::EqualsIgnoringAsciiCase(formName, form.Name()))
        throw ScriptFailure("'" + path + "' names the form '" + formName + "', but the acting form is '" + form.Name() +
                            "'");
    if (text::EqualsIgnoringAsciiCase(name, form.Name())) return form;
    if (Component* c = FindDeep(form, name)) return *c;
    throw ScriptFailure("the form '" + form.Name() + "' has no component '" + name + "'");
}

ScriptedUser::~ScriptedUser()
{
    // Leaves the screen without a pointer to a destroyed user, but does not take out a different
    // user installed since.
    if (TheScreen().InstalledUser() == this) TheScreen().SetUser(nullptr);
}

void ScriptedUser::Write(const std::string& line)
{
    log_.push_back(line);
    if (OnLog) OnLog(line);
}

void ScriptedUser::Fail(const std::string& message) const
{
    // Recorded before the throw: a handler may catch the exception and show its text in a box, and
    // TellsOwnFailure and Verify both need the message then.
    failures_.push_back(message);
    throw ScriptFailure(message);
}

// ---- Boxes and dialogs

ScriptedUser& ScriptedUser::ExpectBox(std::string text, ModalResult answer)
{
    expectedBoxes_.push_back({std::move(text), false, answer});
    return *this;
}

ScriptedUser& ScriptedUser::ExpectBoxContaining(std::string part, ModalResult answer)
{
    expectedBoxes_.push_back({std::move(part), true, answer});
    return *this;
}

ScriptedUser& ScriptedUser::SetBoxRule(BoxRule rule)
{
    rule_ = std::move(rule);
    return *this;
}

ScriptedUser& ScriptedUser::AnswerEveryBox(ModalResult answer)
{
    // This is a rule like any other, so it replaces one set before, and boxes matching the front
    // of expectedBoxes_ are still answered from there.
    return SetBoxRule([answer](const MessageBoxRequest&) { return std::optional<ModalResult>(answer); });
}

ScriptedUser& ScriptedUser::ExpectFileDialog(std::optional<std::string> file)
{
    expectedDialogs_.push_back(std::move(file));
    return *this;
}

// A box that tells one of the script's own failures (a form that shows what its handler caught)
// is none of the product's: it takes its default button, and the queued answers stay for theirs.
bool ScriptedUser::TellsOwnFailure(const MessageBoxRequest& request) const
{
    return std::any_of(failures_.begin(), failures_.end(), [&request](const std::string& failure) {
        // An empty failure text would be found in every box, so it must not count.
        return !failure.empty() && request.text.find(failure) != std::string::npos;
    });
}

ModalResult ScriptedUser::AnswerMessageBox(const MessageBoxRequest& request)
{
    std::optional<ModalResult> answer;
    // A box about the script's own failure takes its default button, else the first one listed,
    // else OK when it lists no buttons.
    if (TellsOwnFailure(request))
        answer = request.defaultButton != mrNone ? request.defaultButton
                 : request.buttons.empty()       ? mrOk
                                                 : request.buttons.front();
    else if (!expectedBoxes_.empty()) {
        // Only the front entry is compared, so boxes must come in the order they were expected.
        // With "Saved" expected and "Delete?" shown, a rule gets to answer "Delete?" and "Saved"
        // stays queued; without a rule, Fail throws.
        const ExpectedBox& expected = expectedBoxes_.front();
        const bool match =
            expected.containing ? request.text.find(expected.text) != std::string::npos : request.text == expected.text;
        if (match) {
            answer = expected.answer;
            expectedBoxes_.pop_front();
        } else if (!rule_) {
            Write("message box: " + request.Describe());
            Fail("unexpected message box " + request.Describe() + "; the next expected one is \"" + expected.text +
                 "\"");
        }
    }
    if (!answer && rule_) answer = rule_(request);
    if (!answer) {
        Write("message box: " + request.Describe());
        Fail("unexpected message box " + request.Describe());
    }
    boxes_.push_back({request, *answer});
    Write("message box: " + request.Describe() + " -> " + ModalResultName(*answer));
    return *answer;
}

std::optional<std::string> ScriptedUser::AnswerFileDialog(const FileDialogRequest& request)
{
    if (expectedDialogs_.empty()) {
        Write("file dialog: " + request.Describe());
        Fail("unexpected file dialog " + request.Describe());
    }
    // Taken strictly in order without looking at the request; an entry holding nullopt is a real
    // answer and means cancel.
    auto answer = expectedDialogs_.front();
    expectedDialogs_.pop_front();
    dialogs_.push_back({request, answer});
    Write("file dialog: " + request.Describe() + " -> " + (answer ? "\"" + *answer + "\"" : std::string("cancel")));
    return answer;
}

ScriptedUser& ScriptedUser::ExpectDocument(std::optional<std::string> copy)
{
    expectedDocuments_.push_back(std::move(copy));
    return *this;
}

bool ScriptedUser::OpenDocument(const std::string& path)
{
    documents_.push_back(path);
    // With no expected document the fixed documentsOpen_ decides the result; otherwise the front
    // entry does, where nullopt means the open fails.
    if (expectedDocuments_.empty()) {
        Write("open document: \"" + path + "\"" + (documentsOpen_ ? "" : " -> fails"));
        return documentsOpen_;
    }
    const std::optional<std::string> copy = expectedDocuments_.front();
    expectedDocuments_.pop_front();
    Write("open document: \"" + path + "\" -> " + (copy ? "copy kept at \"" + *copy + "\"" : std::string("fails")));
    if (copy) std::filesystem::copy_file(path, *copy, std::filesystem::copy_options::overwrite_existing);
    return copy.has_value();
}

// ---- Actions

ScriptedUser& ScriptedUser::Queue(std::string description, const std::string& path,
                                  std::function<void(Form&, Component&)> run)
{
    // The form name is fixed now because it selects the form, while the path is resolved when the
    // action runs, as the form and its components may not exist yet.
    const auto formName = SplitPath(path).first;
    actions_.push_back({std::move(description), formName,
                        [path, run = std::move(run)](Form& form) { run(form, ResolvePath(form, path)); }});
    return *this;
}

ScriptedUser& ScriptedUser::Click(std::string path)
{
    // Queue gets the grid's path rather than the whole one, since the row and column are no part
    // of a component path.
    if (auto cell = ParseCellPath(path))
        return Queue("click " + path, cell->grid, [row = cell->row, column = cell->column](Form&, Component& c) {
            input::ClickCell(GridOf(c), row, column);
        });
    return Queue("click " + path, path, [](Form&, Component& c) {
        if (auto* row = dynamic_cast<VerticalGridRow*>(&c)) return input::ClickRowButton(*row, 0);
        input::Click(c);
    });
}

ScriptedUser& ScriptedUser::DblClick(std::string path)
{
    return Queue("double-click " + path, path,
                 [](Form&, Component& c) { input::DblClick(As<Control>(c, "a control")); });
}

ScriptedUser& ScriptedUser::Focus(std::string path)
{
    return Queue("focus " + path, path, [](Form&, Component& c) { input::Focus(As<Control>(c, "a control")); });
}

ScriptedUser& ScriptedUser::Type(std::string path, std::string text)
{
    if (auto cell = ParseCellPath(path)) return EditCell(cell->grid, cell->row, cell->column, text);
    Queue("type \"" + text + "\" into " + path, path, [text](Form&, Component& c) {
        if (auto* row = dynamic_cast<VerticalGridRow*>(&c)) return input::EditRow(*row, text);
        input::Type(As<Control>(c, "a control"), text);
    });
    // Queue has just appended the action, so back() is it. Describe uses path to find the target
    // and shows the typed text only for an edit that masks nothing.
    actions_.back().hiddenDescription = "type hidden text into " + path;
    actions_.back().path = path;
    return *this;
}

ScriptedUser& ScriptedUser::Key(std::string path, Word key, ShiftState shift)
{
    const std::string description = "press " + ShortCutText({key, shift}) + (path.empty() ? "" : " on " + path);
    if (!path.empty())
        return Queue(description, path, [key, shift](Form&, Component& c) {
            if (auto* row = dynamic_cast<VerticalGridRow*>(&c)) return input::KeyRow(*row, key, shift);
            input::Key(As<Control>(c, "a control"), key, shift);
        });
    // With no path the target is chosen at run time: the control focused then, or the form itself
    // when none is. The empty form name lets the action run on whichever form is acting.
    actions_.push_back({description, {}, [key, shift](Form& form) {
                            Control* focused = form.ActiveControl();
                            input::Key(focused ? *focused : static_cast<Control&>(form), key, shift);
                        }});
    return *this;
}

ScriptedUser& ScriptedUser::Choose(std::string path, std::string itemText)
{
    if (auto cell = ParseCellPath(path)) return ChooseCell(cell->grid, cell->row, cell->column, itemText);
    return Queue("choose \"" + itemText + "\" in " + path, path, [itemText](Form&, Component& c) {
        if (auto* row = dynamic_cast<VerticalGridRow*>(&c)) return input::ChooseRow(*row, itemText);
        if (auto* group = dynamic_cast<RadioGroup*>(&c)) {
            const int index = group->Items().IndexOf(itemText);
            if (index < 0)
                throw ScriptFailure("the radio group '" + group->Name() + "' has no item \"" + itemText +
                                    "\" (items: " + ItemsText(group->Items()) + ")");
            return input::ChooseItem(*group, index);
        }
        if (auto* lookup = dynamic_cast<DBLookupComboBox*>(&c)) {
            const int row = lookup->IndexOfText(itemText);
            if (row < 0) throw ScriptFailure("the look-up box '" + lookup->Name() + "' lists no \"" + itemText + "\"");
            return input::ChooseLookup(*lookup, row);
        }
        auto& combo = As<ComboBox>(c, "a combo box");
        const int index = combo.Items().IndexOf(itemText);
        if (index < 0)
            throw ScriptFailure("the combo box '" + combo.Name() + "' has no item \"" + itemText +
                                "\" (items: " + ItemsText(combo.Items()) + ")");
        input::Choose(combo, index);
    });
}

ScriptedUser& ScriptedUser::ChooseIndex(std::string path, int index)
{
    return Queue("choose item " + std::to_string(index) + " in " + path, path,
                 [index](Form&, Component& c) { input::Choose(As<ComboBox>(c, "a combo box"), index); });
}

ScriptedUser& ScriptedUser::Check(std::string path, bool checked)
{
    return Queue(std::string(checked ? "check " : "uncheck ") + path, path,
                 [checked](Form&, Component& c) { input::Check(As<Control>(c, "a control"), checked); });
}

ScriptedUser& ScriptedUser::SelectTab(std::string pageControlPath, std::string pageName)
{
    return Queue("select the tab " + pageName + " of " + pageControlPath, pageControlPath,
                 [pageName](Form& form, Component& c) {
                     // A tab control's tabs are mere texts found by IndexOf; the pages of a page
                     // control are components, resolved by name within the acting form and
                     // required to be tab sheets.
                     if (auto* tabs = dynamic_cast<TabControl*>(&c)) {
                         const int index = tabs->Tabs().IndexOf(pageName);
                         if (index < 0)
                             throw ScriptFailure("the tab control '" + tabs->Name() + "' has no tab \"" + pageName +
                                                 "\" (tabs: " + ItemsText(tabs->Tabs()) + ")");
                         return input::SelectTab(*tabs, index);
                     }
                     auto& pages = As<PageControl>(c, "a page control");
                     input::SelectTab(pages, As<TabSheet>(ResolvePath(form, pageName), "a tab sheet"));
                 });
}

ScriptedUser& ScriptedUser::SelectRow(std::string gridPath, int row)
{
    // GridOf runs with the action, so the path may name either the view or the grid control.
    return Queue("select row " + std::to_string(row) + " of " + gridPath, gridPath,
                 [row](Form&, Component& c) { input::SelectRow(GridOf(c), row); });
}

ScriptedUser& ScriptedUser::DblClickRow(std::string gridPath, int row)
{
    return Queue("double-click row " + std::to_string(row) + " of " + gridPath, gridPath,
                 [row](Form&, Component& c) { input::DblClickRow(GridOf(c), row); });
}

ScriptedUser& ScriptedUser::ClickTitle(std::string gridPath, std::string column)
{
    return Queue("click the title " + column + " of " + gridPath, gridPath,
                 [column](Form&, Component& c) { input::ClickTitle(GridOf(c), column); });
}

ScriptedUser& ScriptedUser::ToggleCheck(std::string gridPath, int row, std::string column)
{
    return Queue("click the check box " + column + " of row " + std::to_string(row) + " of " + gridPath, gridPath,
                 [row, column](Form&, Component& c) { input::ToggleCheck(GridOf(c), row, column); });
}

ScriptedUser& ScriptedUser::EditCell(std::string gridPath, int row, std::string column, std::string text)
{
    return Queue("type \"" + text + "\" into " + column + " of row " + std::to_string(row) + " of " + gridPath,
                 gridPath, [row, column, text](Form&, Component& c) { input::EditCell(GridOf(c), row, column, text); });
}

ScriptedUser& ScriptedUser::ChooseCell(std::string gridPath, int row, std::string column, std::string text)
{
    return Queue("choose \"" + text + "\" in " + column + " of row " + std::to_string(row) + " of " + gridPath,
                 gridPath,
                 [row, column, text](Form&, Component& c) { input::ChooseCell(GridOf(c), row, column, text); });
}

ScriptedUser& ScriptedUser::ClickCellButton(std::string gridPath, int row, std::string column, int index)
{
    return Queue("click button " + std::to_string(index) + " of " + column + " of row " + std::to_string(row) + " of " +
                     gridPath,
                 gridPath,
                 [row, column, index](Form&, Component& c) { input::ClickCellButton(GridOf(c), row, column, index); });
}

ScriptedUser& ScriptedUser::FilterColumn(std::string gridPath, std::string column, std::vector<std::string> values)
{
    return Queue("filter " + column + " of " + gridPath, gridPath,
                 [column, values](Form&, Component& c) { input::FilterColumn(GridOf(c), column, values); });
}

ScriptedUser& ScriptedUser::ExpandAll(std::string gridPath)
{
    return Queue("expand every group of " + gridPath, gridPath,
                 [](Form&, Component& c) { input::ExpandAll(GridOf(c)); });
}

ScriptedUser& ScriptedUser::EditRow(std::string rowPath, std::string text)
{
    // Stricter than Type, which also takes row paths: a component that is no vertical grid row
    // fails here instead of being typed into as a control.
    return Queue("type \"" + text + "\" into the row " + rowPath, rowPath,
                 [text](Form&, Component& c) { input::EditRow(As<VerticalGridRow>(c, "a vertical grid row"), text); });
}

ScriptedUser& ScriptedUser::ToggleRow(std::string rowPath)
{
    return Queue("switch the row " + rowPath, rowPath,
                 [](Form&, Component& c) { input::ToggleRow(As<VerticalGridRow>(c, "a vertical grid row")); });
}

ScriptedUser& ScriptedUser::ChooseRow(std::string rowPath, std::string description)
{
    return Queue("choose \"" + description + "\" in the row " + rowPath, rowPath, [description](Form&, Component& c) {
        input::ChooseRow(As<VerticalGridRow>(c, "a vertical grid row"), description);
    });
}

ScriptedUser& ScriptedUser::ClickRowButton(std::string rowPath, int index)
{
    return Queue(
        "click button " + std::to_string(index) + " of the row " + rowPath, rowPath,
        [index](Form&, Component& c) { input::ClickRowButton(As<VerticalGridRow>(c, "a vertical grid row"), index); });
}

ScriptedUser& ScriptedUser::CloseForm(std::string formName)
{
    // Pushed directly because there is no component to resolve. An empty name closes whichever
    // form is acting when the action's turn comes.
    actions_.push_back({"close the form" + (formName.empty() ? "" : " " + formName), formName,
                        [](Form& form) { input::CloseForm(form); }});
    return *this;
}

ScriptedUser& ScriptedUser::Do(std::string description, std::function<void(Form&)> step, std::string formName)
{
    actions_.push_back({std::move(description), std::move(formName), std::move(step)});
    return *this;
}

// Returns a reference into action, so the result must not outlive it. Typed text is shown only
// once the target proves to be an edit whose PasswordChar is 0; with no form given, as in the
// message about a form mismatch, the hidden wording is used.
const std::string& ScriptedUser::Describe(const Action& action, Form* form)
{
    if (!action.hiddenDescription) return action.description;
    if (!form) return *action.hiddenDescription;
    try {
        const auto* edit = dynamic_cast<const CustomEdit*>(&ResolvePath(*form, action.path));
        return edit && edit->PasswordChar() == 0 ? action.description : *action.hiddenDescription;
    } catch (const ScriptFailure&) {
        // An unresolved path is no failure yet: the hidden wording goes to the log, and action.run
        // reports the path when it resolves it again.
        return *action.hiddenDescription;
    }
}

void ScriptedUser::RunAction(Action action, Form& form)
{
    // An action naming another form fails rather than waits, so the script's order has to match
    // the order in which forms come to act.
    if (!action.formName.empty() && !text::EqualsIgnoringAsciiCase(action.formName, form.Name()))
        Fail("the next action (" + Describe(action, nullptr) + ") is for the form '" + action.formName +
             "', but the acting form is '" + form.Name() + "'");
    Write("action: " + Describe(action, &form) + " on " + form.Name());
    try {
        action.run(form);
    } catch (const ScriptFailure& e) {
        // Steps can throw ScriptFailure without going through Fail, so it is recorded here. One
        // that Fail raised further in is recorded a second time, and Verify reports just the first
        // entry.
        failures_.push_back(e.what());
        throw;
    }
}

void ScriptedUser::WaitModal(Form& form)
{
    if (actions_.empty())
        Fail("the modal form '" + form.Name() + "' (\"" + form.Caption() +
             "\") is still open and the script has no action left");
    // Popped before it runs, because the action may open another modal form whose WaitModal takes
    // the next entry from the same queue.
    Action action = std::move(actions_.front());
    actions_.pop_front();
    RunAction(std::move(action), form);
}

void ScriptedUser::RunPending()
{
    // Tested anew each time, since modal loops inside an action also take from the queue. With
    // Click("Open") and Click("Dialog.Ok") queued, the first may open the modal form Dialog, whose
    // WaitModal runs the second, and on return the queue is empty.
    while (!actions_.empty()) {
        Action action = std::move(actions_.front());
        actions_.pop_front();
        // A named form needs only to exist, not to be active; an unnamed action goes to the active
        // form as it is at this moment.
        Form* form = action.formName.empty() ? TheScreen().ActiveForm() : TheScreen().FindForm(action.formName);
        if (!form) Fail("no form is open to " + Describe(action, nullptr));
        RunAction(std::move(action), *form);
    }
}

void ScriptedUser::Verify() const
{
    // The first recorded failure comes before the leftovers, which may merely follow from it.
    if (!failures_.empty()) throw ScriptFailure(failures_.front());
    if (!expectedBoxes_.empty()) {
        const ExpectedBox& box = expectedBoxes_.front();
        // An answer that names no text of its box answers whichever box comes next.
        if (box.containing && box.text.empty())
            throw ScriptFailure("the answer " + ModalResultName(box.answer).substr(2) +
                                " waits for a message box, but no message box was shown after it");
        throw ScriptFailure("the expected message box \"" + box.text + "\" was never shown");
    }
    if (!expectedDialogs_.empty()) throw ScriptFailure("an expected file dialog was never shown");
    if (!expectedDocuments_.empty()) throw ScriptFailure("an expected document was never opened");
    // Describe gets no form here, so an action that Type queued for a component is reported in its
    // hidden wording.
    if (!actions_.empty())
        throw ScriptFailure("the script's action \"" + Describe(actions_.front(), nullptr) + "\" never ran (" +
                            std::to_string(actions_.size()) + " left)");
}

}  // namespace vorda::ui
