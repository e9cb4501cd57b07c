#pragma once
#include <string>
#include <string_view>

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
void SelectTab(PageControl& pages, TabSheet& page);
// The window's close box.
void CloseForm(Form& form);

}  // namespace vorda::ui::input
