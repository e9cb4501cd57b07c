#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/db/Variant.h"
#include "platform/db/datasets/FieldType.h"

namespace vorda::db {
class Field;
}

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
// Refuses input into what the user reads as `caption` (a grid's column, a vertical grid's row).
[[noreturn]] void RefuseInput(std::string_view caption, std::string_view what);

// The numbers a field of the type takes, as the user is told: "números inteiros", "números, como 7,5".
std::string NumbersTaken(db::FieldType type);

// `text`, typed for `field`, converted to the field's type; a text the type cannot take is
// refused, naming what the user reads as `caption()` (asked only then).
db::Variant TypedValue(const db::Field& field, const std::string& text, const std::function<std::string()>& caption);

}  // namespace vorda::ui
