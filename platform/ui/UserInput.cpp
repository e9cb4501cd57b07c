/*
 * Performs user actions on controls, such as clicks, typing, choices and grid edits, and throws
 * ScriptFailure when the interface would not let a user do them. An action typically checks that
 * its target is visible and enabled, moves the focus there, checks the row, column or index, and
 * then hands the change to the screen's Deliver. The order matters, because moving the focus can
 * run exit handlers that keep it or change what is shown. Keys take a longer path through
 * PressKey, where shortcuts and dialog keys come before the form's preview and the control's own
 * handlers. Grid actions serve two families, DBGrid and GridControl with its active view, and
 * vertical grids have their own row functions at the end.
 */
#include "platform/ui/UserInput.h"

#include <algorithm>

#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::ui::input {
namespace {

std::string Describe(const Component& c)
{
    return c.ClassName() + " '" + c.Name() + "'";
}

// The verb is set into the message after "cannot", so callers pass a phrase that reads on into the
// control's description, such as "select a row of". Visibility is tested first, so a control that
// is both hidden and disabled is reported as not visible.
void RequireReachable(const Control& c, const char* verb)
{
    if (!c.Showing()) throw ScriptFailure(std::string("cannot ") + verb + " " + Describe(c) + ": it is not visible");
    if (!c.EnabledChain()) throw ScriptFailure(std::string("cannot ") + verb + " " + Describe(c) + ": it is disabled");
}

// Events and changes go through the screen together with the component they concern. Callers test
// the focus straight after this returns, so they count on the action having run by then.
void Deliver(Component& target, const std::function<void()>& action)
{
    TheScreen().Deliver(target, action);
}

// Gives the control the focus as a mouse click would; the focus may be kept elsewhere by an
// exit handler that refuses to let go.
void FocusForInput(Control& c, const char* verb)
{
    RequireReachable(c, verb);
    // A control without a window cannot take the focus, and one that has it already must not be
    // given it again. Whether the focus really arrived is left for the caller to test.
    if (!c.IsWindowed() || c.Focused()) return;
    Deliver(c, [&c] { c.SetFocus(); });
}

// Finds the key that would produce a character, with letters mapped to their upper-case code: 'a'
// is 97, and 97 - 32 = 65, the key A. The character travels separately, so its case is not lost.
Word KeyOfChar(char32_t c)
{
    if (c >= U'a' && c <= U'z') return Word(c - 32);
    if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U' ') return Word(c);
    switch (c) {
        case U',':
            return 188;
        case U'-':
            return 189;
        case U'.':
            return 190;
        case U'\r':
            return VK_RETURN;
        case U'\t':
            return VK_TAB;
        case 8:
            return VK_BACK;
        case 27:
            return VK_ESCAPE;
        default:
            // The value must not be zero, since PressKey takes a zero key as swallowed and would
            // then drop the character too.
            return 0xE5;  // a key the host's keyboard reports as processed
    }
}

// Asks the popup menus of the control and then of each parent outwards. The first menu that
// answers true ends the search, and the key goes no further.
bool TryShortCut(Control& c, ShortCut shortCut)
{
    for (Control* p = &c; p; p = p->Parent())
        if (PopupMenu* menu = p->GetPopupMenu(); menu && menu->IsShortCut(shortCut)) return true;
    return false;
}

// The outermost page control that holds the control: the one Ctrl+Tab turns, as the desktop's.
PageControl* PagesAround(Control& c)
{
    PageControl* outermost = nullptr;
    // The walk does not stop at the first hit. Each page control farther out replaces the one
    // before, and null remains when there is none.
    for (Control* p = &c; p; p = p->Parent())
        if (auto* pages = dynamic_cast<PageControl*>(p)) outermost = pages;
    return outermost;
}

// Handles the keys that steer a form: Tab, Ctrl+Tab, Enter and Esc. True means the key is used up
// and no key event follows.
bool TryDialogKey(Control& c, Form& form, Word key, ShiftState shift)
{
    // This test comes first so that a control can keep such a key for itself, for instance Enter
    // or Tab as input.
    if (c.WantsKey(key)) return false;
    if (key == VK_TAB && !shift.ctrl && !shift.alt) {
        form.SelectNext(&c, !shift.shift, true);
        return true;
    }
    if (key == VK_TAB && shift.ctrl && !shift.alt) {
        PageControl* pages = PagesAround(c);
        if (pages) pages->SelectNextPage(!shift.shift);
        // Outside a page control there is nothing to turn, so the key carries on as an ordinary
        // one.
        return pages != nullptr;
    }
    // Enter and Esc press buttons only without modifiers, so Ctrl+Enter still reaches the control.
    if (shift != ShiftState{}) return false;
    if (key == VK_RETURN) {
        // A focused button takes Enter itself, ahead of the form's default button. With neither,
        // the function returns false and the control receives the key.
        Button* b = dynamic_cast<Button*>(&c);
        if (!b) b = form.DefaultButton();
        if (b) {
            b->Click();
            return true;
        }
    }
    if (key == VK_ESCAPE) {
        if (Button* b = form.CancelButton()) {
            b->Click();
            return true;
        }
    }
    return false;
}

// One key through the whole chain; the character, when the key makes one, follows its key-down.
void PressKey(Control& c, Word key, ShiftState shift, char32_t character)
{
    Form* form = c.ParentForm();
    if (!form) throw ScriptFailure("cannot press a key on " + Describe(c) + ": it is on no form");
    if (TryShortCut(c, {key, shift})) return;
    if (TryDialogKey(c, *form, key, shift)) return;
    // When the form itself is the target, preview is off, otherwise it would receive each event
    // twice.
    const bool preview = form->KeyPreview() && form != &c;
    // Handlers may change the key or set it to zero. The control sees what the form left, and zero
    // ends the whole press, including the character and the key-up.
    Word down = key;
    if (preview) {
        form->KeyDown(down, shift);
        if (down == 0) return;
    }
    c.KeyDown(down, shift);
    if (down == 0) return;
    if (character != 0) {
        // The form's handler may replace the character, and the control's may do so again.
        // CharInput receives the final one, and zero stops it before it is entered.
        char32_t typed = character;
        if (preview) {
            form->KeyPress(typed);
            if (typed == 0) return;
        }
        c.KeyPress(typed);
        if (typed == 0) return;
        c.CharInput(typed);
    }
    // Key-up starts again from the original key, because the copy used for key-down may have been
    // replaced by a handler.
    Word up = key;
    if (preview) form->KeyUp(up, shift);
    if (up != 0) c.KeyUp(up, shift);
}

}  // namespace

// Gives the character a key press produces, or 0 for none, in which case PressKey sends only
// key-down and key-up. Alt suppresses the character even together with Ctrl.
char32_t CharOfKey(Word key, ShiftState shift)
{
    if (shift.alt) return 0;
    // Ctrl with a letter gives the control characters 1 to 26: for Ctrl+C, 67 - 65 + 1 = 3.
    if (shift.ctrl) return key >= 'A' && key <= 'Z' ? char32_t(key - 'A' + 1) : 0;
    if (key >= 'A' && key <= 'Z') return shift.shift ? char32_t(key) : char32_t(key + 32);
    if ((key >= '0' && key <= '9') || key == VK_SPACE) return char32_t(key);
    switch (key) {
        case VK_RETURN:
            return U'\r';
        case VK_ESCAPE:
            return 27;
        case VK_BACK:
            return 8;
        case VK_TAB:
            return U'\t';
        default:
            return 0;
    }
}

void Click(Component& target)
{
    // Menu items are handled apart because the visibility and focus checks are for controls. An
    // item needs only to be enabled itself.
    if (auto* item = dynamic_cast<MenuItem*>(&target)) {
        if (!item->Enabled()) throw ScriptFailure("cannot click " + Describe(*item) + ": it is disabled");
        Deliver(*item, [item] { item->Click(); });
        return;
    }
    auto* control = dynamic_cast<Control*>(&target);
    if (!control) throw ScriptFailure("cannot click " + Describe(target) + ": it is not a control");
    FocusForInput(*control, "click");
    // An exit handler that keeps the focus (or fails) stops the click, as the mouse-down would.
    if (control->CanFocus() && !control->Focused()) return;
    // Check boxes and radio buttons change their state instead of receiving a bare Click. A radio
    // button is always set to true, so clicking a chosen one does not clear it.
    if (auto* check = dynamic_cast<CheckBox*>(control)) return Deliver(*check, [check] { check->Toggle(); });
    if (auto* radio = dynamic_cast<RadioButton*>(control)) return Deliver(*radio, [radio] { radio->SetChecked(true); });
    Deliver(*control, [control] { control->Click(); });
}

void DblClick(Control& target)
{
    FocusForInput(target, "double-click");
    Deliver(target, [&target] { target.DblClick(); });
}

// Stricter than FocusForInput: a windowed control that does not end up with the focus is an error
// here. Controls without a window pass, as they cannot hold it.
void Focus(Control& target)
{
    FocusForInput(target, "focus");
    if (target.IsWindowed() && !target.Focused())
        throw ScriptFailure("could not focus " + Describe(target) + ": the focus stayed elsewhere");
}

void Type(Control& target, std::string_view text)
{
    Focus(target);
    // The focused control is looked up anew for each character, since a typed tab or a handler can
    // move the focus. In "ab\tcd" the last two letters go to the next control, unless the first
    // one keeps Tab for itself.
    for (char32_t c : text::CodePoints(text)) {
        Form* form = target.ParentForm();
        Control* focused = form ? form->ActiveControl() : nullptr;
        if (!focused) throw ScriptFailure("typing into " + Describe(target) + ": no control has the focus");
        Deliver(*focused, [focused, c] { PressKey(*focused, KeyOfChar(c), {}, c); });
    }
}

void Key(Control& target, Word key, ShiftState shift)
{
    FocusForInput(target, "press a key on");
    Form* form = target.ParentForm();
    // The key goes to whatever has the focus, which need not be the target if an exit handler kept
    // it. The target itself is used only when the form has no active control.
    Control* focused = form && form->ActiveControl() ? form->ActiveControl() : &target;
    Deliver(*focused, [focused, key, shift] { PressKey(*focused, key, shift, CharOfKey(key, shift)); });
}

void Choose(ComboBox& combo, int index)
{
    FocusForInput(combo, "choose in");
    if (combo.ReadOnly()) throw ScriptFailure("cannot choose in " + Describe(combo) + ": it is read-only");
    // Indexes start at 0, so with 3 items 0 to 2 are accepted, and an empty list accepts none.
    if (index < 0 || index >= static_cast<int>(combo.Items().Count()))
        throw ScriptFailure("cannot choose item " + std::to_string(index) + " of " + Describe(combo) + ": it has " +
                            std::to_string(combo.Items().Count()) + " items");
    Deliver(combo, [&combo, index] { combo.ChooseItem(index); });
}

// Asks for a state rather than a click. Click toggles a check box, so it is called only when the
// state differs, and repeating the same request changes nothing.
void Check(Control& target, bool checked)
{
    if (auto* check = dynamic_cast<CheckBox*>(&target)) {
        if (check->Checked() != checked) Click(*check);
        return;
    }
    if (auto* radio = dynamic_cast<RadioButton*>(&target)) {
        // Clicking cannot clear a radio button, so the request fails even if the button is already
        // unchecked.
        if (!checked) throw ScriptFailure("a user cannot uncheck the radio button '" + radio->Name() + "'");
        if (!radio->Checked()) Click(*radio);
        return;
    }
    throw ScriptFailure("cannot check " + Describe(target) + ": it is no check box or radio button");
}

void ChooseItem(RadioGroup& group, int index)
{
    FocusForInput(group, "choose in");
    if (group.ReadOnly()) throw ScriptFailure("cannot choose in " + Describe(group) + ": it is read-only");
    if (index < 0 || index >= static_cast<int>(group.Items().Count()))
        throw ScriptFailure("cannot choose item " + std::to_string(index) + " of " + Describe(group) + ": it has " +
                            std::to_string(group.Items().Count()) + " items");
    Deliver(group, [&group, index] { group.ChooseItem(index); });
}

// Turning a tab needs the control visible and enabled but does not move the focus to it first.
void SelectTab(TabControl& tabs, int index)
{
    RequireReachable(tabs, "select a tab of");
    if (index < 0 || index >= static_cast<int>(tabs.Tabs().Count()))
        throw ScriptFailure(Describe(tabs) + " has no tab " + std::to_string(index));
    Deliver(tabs, [&tabs, index] { tabs.SelectTab(index); });
}

void SelectTab(PageControl& pages, TabSheet& page)
{
    RequireReachable(pages, "select a tab of");
    if (!page.TabVisible()) throw ScriptFailure("cannot select the page '" + page.Name() + "': its tab is hidden");
    Deliver(pages, [&pages, &page] { pages.SelectTab(&page); });
}

void CloseForm(Form& form)
{
    if (!form.Visible()) throw ScriptFailure("cannot close the form '" + form.Name() + "': it is not shown");
    Deliver(form, [&form] { form.Close(); });
}

// Works as Choose does, but the index counts the rows of the lookup list.
void ChooseLookup(DBLookupComboBox& combo, int index)
{
    FocusForInput(combo, "choose in");
    if (combo.ReadOnly()) throw ScriptFailure("cannot choose in " + Describe(combo) + ": it is read-only");
    const int count = static_cast<int>(combo.Items().size());
    if (index < 0 || index >= count)
        throw ScriptFailure("cannot choose row " + std::to_string(index) + " of " + Describe(combo) +
                            ": its list has " + std::to_string(count) + " rows");
    Deliver(combo, [&combo, index] { combo.ChooseItem(index); });
}

namespace {

// Null means the control is not a DBGrid. Callers use that to choose between the DBGrid calls and
// those on a GridControl's view.
DBGrid* AsDBGrid(Control& grid)
{
    return dynamic_cast<DBGrid*>(&grid);
}

GridTableView& ViewOf(Control& grid)
{
    auto* control = dynamic_cast<GridControl*>(&grid);
    if (!control) throw ScriptFailure(Describe(grid) + " is not a grid");
    if (!control->ActiveView()) throw ScriptFailure("the grid '" + grid.Name() + "' has no view");
    return *control->ActiveView();
}

// A column matches by name or field name without regard to case, or by its exact title. All three
// are tried on one column before the next, so a title match on column 0 wins over a name match on
// column 2.
int DBGridColumnIndex(DBGrid& grid, std::string_view name)
{
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        DBGridColumn* c = grid.Column(i);
        if (text::EqualsIgnoringAsciiCase(c->Name(), name) || text::EqualsIgnoringAsciiCase(c->FieldName(), name) ||
            c->Title() == name)
            return i;
    }
    throw ScriptFailure("the grid '" + grid.Name() + "' has no column '" + std::string(name) + "'");
}

// Names are searched across the whole view before any caption is compared, so a name beats a
// caption even on an earlier column. Captions must match exactly.
GridColumn& ViewColumn(GridTableView& view, std::string_view name)
{
    if (GridColumn* c = view.ColumnByName(name)) return *c;
    for (GridColumn* c : view.Columns())
        if (c->Caption() == name) return *c;
    throw ScriptFailure("the view '" + view.Name() + "' has no column '" + std::string(name) + "'");
}

void RequireRow(int row, int count, const Control& grid)
{
    if (row < 0 || row >= count)
        throw ScriptFailure("the grid '" + grid.Name() + "' shows " + std::to_string(count) + " rows, not row " +
                            std::to_string(row));
}

// For a view the count is of displayed rows, and these can include group rows. Actions on a cell
// therefore test for a group separately.
void CheckRow(Control& grid, int row)
{
    if (DBGrid* g = AsDBGrid(grid)) return RequireRow(row, g->RowCount(), grid);
    GridTableView& view = ViewOf(grid);
    RequireRow(row, view.DisplayRowCount(), grid);
}

}  // namespace

void SelectRow(Control& grid, int row)
{
    FocusForInput(grid, "select a row of");
    // The row is checked after the focus has moved, because handlers run by that move may change
    // how many rows are shown.
    CheckRow(grid, row);
    if (DBGrid* g = AsDBGrid(grid)) return Deliver(grid, [g, row] { g->SelectRow(row); });
    GridTableView& view = ViewOf(grid);
    Deliver(grid, [&view, row] { view.FocusRow(row); });
}

void DblClickRow(Control& grid, int row)
{
    // Selecting comes first and throws for a bad row, so the double-click is not sent while
    // another row was asked for.
    SelectRow(grid, row);
    Deliver(grid, [&grid] { grid.DblClick(); });
}

void ClickTitle(Control& grid, std::string_view column)
{
    FocusForInput(grid, "click a title of");
    if (DBGrid* g = AsDBGrid(grid)) {
        const int index = DBGridColumnIndex(*g, column);
        return Deliver(grid, [g, index] { g->ClickTitle(index); });
    }
    GridTableView& view = ViewOf(grid);
    GridColumn& c = ViewColumn(view, column);
    Deliver(grid, [&view, &c] { view.ClickHeader(c); });
}

// Works on a GridControl's view only, as ViewOf throws for a DBGrid.
void ToggleCheck(Control& grid, int row, std::string_view column)
{
    FocusForInput(grid, "check a cell of");
    CheckRow(grid, row);
    GridTableView& view = ViewOf(grid);
    GridColumn& c = ViewColumn(view, column);
    if (!c.CheckBox()) throw ScriptFailure("the column '" + std::string(column) + "' has no check boxes");
    if (!view.CanEdit(c)) throw ScriptFailure("the column '" + std::string(column) + "' is read-only");
    // A group row has no cells to tick. The row number was checked above, so it is within range
    // when the view is asked for it.
    if (view.Row(row).group)
        throw ScriptFailure("row " + std::to_string(row) + " of '" + grid.Name() + "' is a group row");
    Deliver(grid, [&view, &c, row] { view.ToggleCheck(row, c); });
}

void EditCell(Control& grid, int row, std::string_view column, std::string_view value)
{
    FocusForInput(grid, "edit a cell of");
    CheckRow(grid, row);
    // The text is copied into a string that the action captures by value, so the action does not
    // depend on the caller's buffer.
    const std::string typed(value);
    if (DBGrid* g = AsDBGrid(grid)) {
        const int index = DBGridColumnIndex(*g, column);
        DBGridColumn* c = g->Column(index);
        // A column bound to no field counts as read-only. The null test has to come before the
        // field's own flag is read.
        if (g->ReadOnly() || c->ReadOnly() || !c->Field() || c->Field()->ReadOnly)
            throw ScriptFailure("the column '" + std::string(column) + "' of '" + grid.Name() + "' is read-only");
        return Deliver(grid, [g, row, index, typed] { g->EditCell(row, index, typed); });
    }
    GridTableView& view = ViewOf(grid);
    GridColumn& c = ViewColumn(view, column);
    if (!view.CanEdit(c)) throw ScriptFailure("the column '" + std::string(column) + "' is read-only");
    Deliver(grid, [&view, &c, row, typed] { view.EditCell(row, c, typed); });
}

namespace {

// A cell of a grid control's view that the user could edit.
std::pair<GridTableView*, GridColumn*> EditableCell(Control& grid, int row, std::string_view column)
{
    FocusForInput(grid, "edit a cell of");
    CheckRow(grid, row);
    GridTableView& view = ViewOf(grid);
    GridColumn& c = ViewColumn(view, column);
    if (!view.CanEdit(c)) throw ScriptFailure("the column '" + std::string(column) + "' is read-only");
    if (view.Row(row).group)
        throw ScriptFailure("row " + std::to_string(row) + " of '" + grid.Name() + "' is a group row");
    return {&view, &c};
}

}  // namespace

void ChooseCell(Control& grid, int row, std::string_view column, std::string_view value)
{
    auto [view, c] = EditableCell(grid, row, column);
    if (c->Editor() != CellEditor::LookupComboBox)
        throw ScriptFailure("the column '" + std::string(column) + "' has no list to choose from");
    const auto texts = c->ListTexts();
    // The value must equal a list entry exactly, including case, because a user can pick only what
    // the list shows.
    if (std::find(texts.begin(), texts.end(), value) == texts.end())
        throw ScriptFailure("the list of the column '" + std::string(column) + "' has no \"" + std::string(value) +
                            "\"");
    Deliver(grid, [view = view, c = c, row, chosen = std::string(value)] { view->ChooseCell(row, *c, chosen); });
}

void ClickCellButton(Control& grid, int row, std::string_view column, int index)
{
    auto [view, c] = EditableCell(grid, row, column);
    if (c->Editor() != CellEditor::ButtonEdit)
        throw ScriptFailure("the column '" + std::string(column) + "' has no button");
    Deliver(grid, [view = view, c = c, row, index] { view->ClickCellButton(row, *c, index); });
}

void ClickCell(Control& grid, int row, std::string_view column)
{
    // The column decides what a click means: a check box is toggled, anything else is treated as a
    // button cell. The column is looked up before visibility is tested, so a wrong name is
    // reported first.
    if (ViewColumn(ViewOf(grid), column).CheckBox()) return ToggleCheck(grid, row, column);
    ClickCellButton(grid, row, column);
}

void FilterColumn(Control& grid, std::string_view column, const std::vector<std::string>& values)
{
    RequireReachable(grid, "filter");
    GridTableView& view = ViewOf(grid);
    GridColumn& c = ViewColumn(view, column);
    if (!c.Filtering()) throw ScriptFailure("the column '" + std::string(column) + "' offers no filter");
    Deliver(grid, [&c, values] {
        // The inner function keeps its own copy of the values, since the column may call it long
        // after this function has returned. Values are compared as text and exactly, and an empty
        // list accepts nothing.
        c.SetFilter([values](const db::Variant& v) {
            return std::find(values.begin(), values.end(), v.AsString()) != values.end();
        });
    });
}

void ClearFilter(Control& grid, std::string_view column)
{
    RequireReachable(grid, "filter");
    GridColumn& c = ViewColumn(ViewOf(grid), column);
    Deliver(grid, [&c] { c.ClearFilter(); });
}

void ExpandAll(Control& grid)
{
    RequireReachable(grid, "expand the groups of");
    GridTableView& view = ViewOf(grid);
    Deliver(grid, [&view] { view.FullExpand(); });
}

namespace {

// Finds the row's grid, gives it the focus and makes sure the row is on display. Pass true for
// editing when the action changes the row, which also rejects locked rows.
DBVerticalGrid& ReachableRow(VerticalGridRow& row, bool editing)
{
    DBVerticalGrid* grid = row.Grid();
    if (!grid) throw ScriptFailure("the row '" + row.Name() + "' is on no grid");
    FocusForInput(*grid, "edit a row of");
    // The visible rows are read after the focus has moved, and the row is found by identity, so
    // another row with the same name does not count.
    const auto shown = grid->VisibleRows();
    if (std::find(shown.begin(), shown.end(), &row) == shown.end())
        throw ScriptFailure("the row '" + row.Name() + "' is not shown (hidden, or under a collapsed row)");
    if (editing && !row.CanEdit()) throw ScriptFailure("the row '" + row.Name() + "' is locked");
    return *grid;
}

}  // namespace

void EditRow(VerticalGridRow& row, std::string_view value)
{
    DBVerticalGrid& grid = ReachableRow(row, true);
    Deliver(grid, [&grid, &row, typed = std::string(value)] { grid.EditRow(row, typed); });
}

void ToggleRow(VerticalGridRow& row)
{
    DBVerticalGrid& grid = ReachableRow(row, true);
    Deliver(grid, [&grid, &row] { grid.ToggleRow(row); });
}

void ChooseRow(VerticalGridRow& row, std::string_view description)
{
    DBVerticalGrid& grid = ReachableRow(row, true);
    Deliver(grid, [&grid, &row, chosen = std::string(description)] { grid.ChooseRow(row, chosen); });
}

void ClickRowButton(VerticalGridRow& row, int index)
{
    // A locked row may still have a usable button, so the edit test is left out and the button's
    // own state decides.
    DBVerticalGrid& grid = ReachableRow(row, false);
    if (!row.ButtonEnabled(index))
        throw ScriptFailure("button " + std::to_string(index) + " of the row '" + row.Name() + "' is disabled");
    Deliver(grid, [&grid, &row, index] { grid.ClickRowButton(row, index); });
}

void KeyRow(VerticalGridRow& row, Word key, ShiftState shift)
{
    DBVerticalGrid& grid = ReachableRow(row, false);
    // The row is focused in a delivery of its own before the key is sent, so that the grid handles
    // the key with this row current. The key goes straight to the grid, not to the form's active
    // control as in Key.
    Deliver(grid, [&grid, &row] { grid.SetFocusedRow(&row); });
    Deliver(grid, [&grid, key, shift] { PressKey(grid, key, shift, CharOfKey(key, shift)); });
}

}  // namespace vorda::ui::input
