#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Types.h"

// What a user can do to the model, as the message loop would deliver it: each action runs through
// the screen's Deliver (a silent abort ends it quietly, other exceptions reach the application's
// exception hook). The scripted user and the window renderer both act through these.
// Acting on a control that a user could not reach (hidden, disabled, read-only where it matters)
// throws ScriptFailure naming the control.
namespace vorda::ui {
class Component;
class Control;
class Form;
class ComboBox;
class PageControl;
class TabSheet;
class DBLookupComboBox;
class VerticalGridRow;
class RadioGroup;
class TabControl;
}  // namespace vorda::ui

namespace vorda::ui::input {

// A click: a button or a control (focused first when it can take the focus, so that the control
// that had the focus sees its exit), a speed button (which takes no focus), or a menu item.
void Click(Component& target);
void DblClick(Control& target);
// Clicking into a control: it gets the focus.
void Focus(Control& target);
// Typing: the control is focused, then for each character its key-down, key-press (the form's
// first when it previews keys) and the character itself, one message per key.
void Type(Control& target, std::string_view text);
// A key on a control (focused first): menu shortcuts of the control and its parents first, then
// Tab/Enter/Esc dialog navigation (Default and Cancel buttons), then key-down and key-press.
void Key(Control& target, Word key, ShiftState shift = {});
// The character a key produces (Enter 13, Esc 27, letters and digits, Ctrl+C 3 ...), 0 for none.
char32_t CharOfKey(Word key, ShiftState shift);
void Choose(ComboBox& combo, int index);
void Check(Control& checkBoxOrRadio, bool checked);
// An item of a radio group picked (a read-only group takes no pick).
void ChooseItem(RadioGroup& group, int index);
void SelectTab(PageControl& pages, TabSheet& page);
void SelectTab(TabControl& tabs, int index);
// The window's close box.
void CloseForm(Form& form);

// A row picked from a look-up box's list.
void ChooseLookup(DBLookupComboBox& combo, int index);

// Grids: a DBGrid, or a GridControl acting through its active view. Rows are the DBGrid's rows
// or the view's display rows; a column is named by its component name, field name or caption.
// Each focuses the grid first, as clicking into it does.
void SelectRow(Control& grid, int row);
void DblClickRow(Control& grid, int row);
void ClickTitle(Control& grid, std::string_view column);
// The check box cell of a check column (posted at once when the column says so).
void ToggleCheck(Control& grid, int row, std::string_view column);
void EditCell(Control& grid, int row, std::string_view column, std::string_view text);
// A look-up cell's list: the row whose text is `text`. The button beside a button-edit cell.
void ChooseCell(Control& grid, int row, std::string_view column, std::string_view text);
void ClickCellButton(Control& grid, int row, std::string_view column, int index = 0);
// A click on a cell: a check-box cell's box toggles, any other cell's button is pressed.
void ClickCell(Control& grid, int row, std::string_view column);
// The header's filter drop-down: only rows whose text of that column is one of `values`.
void FilterColumn(Control& grid, std::string_view column, const std::vector<std::string>& values);
void ClearFilter(Control& grid, std::string_view column);
void ExpandAll(Control& grid);

// Rows of a vertical grid: the row must be shown (under expanded rows) and editable.
void EditRow(VerticalGridRow& row, std::string_view text);
void ToggleRow(VerticalGridRow& row);
void ChooseRow(VerticalGridRow& row, std::string_view description);
void ClickRowButton(VerticalGridRow& row, int index);
// A key on a row: the row becomes the grid's focused one, then the key goes to the grid.
void KeyRow(VerticalGridRow& row, Word key, ShiftState shift = {});

}  // namespace vorda::ui::input
