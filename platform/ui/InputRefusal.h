#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorda::ui {

class Control;

// The text the user reads for a control: the caption of the label that names it (its focus
// label, else the label beside it on its line, else the one just above it), else the caption of
// the group it stands alone in, else its field's display label, else its name. Accelerator marks
// are dropped and a trailing colon goes.
std::string VisibleCaption(const Control& control);

// What the user typed or left in a control is refused: the message names the control by its
// visible caption. An invalid_argument, as the conversions it stands for were.
class InputRefused : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Refuses input into `control`: `what` says what is wrong ("aceita apenas números").
[[noreturn]] void RefuseInput(const Control& control, std::string_view what);

}  // namespace vorda::ui
