/*
 * Turns input that cannot be used into an InputRefused exception whose message quotes the caption
 * the user reads and then says what is wrong. VisibleCaption searches for that caption from the
 * most explicit source, a focus label, down to the control's own name, and stops at the first that
 * answers. TypedValue converts typed text for a field and hands failures to RefuseTyped, which
 * words the message by the field's type. Both routes end in the RefuseInput overload that takes a
 * caption, where the throw happens. Nothing is kept between calls.
 */
#include "platform/ui/InputRefusal.h"

#include <limits>

#include "platform/db/DbError.h"
#include "platform/db/datasets/Field.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"

namespace vorda::ui {
namespace {

// An '&' is skipped and the character after it copied as it is, so "&Nome:" gives "Nome" and
// "P&&L" gives "P&L"; a lone '&' at the end is dropped. Colons and spaces are stripped in one
// loop, so "Data : " comes out as "Data".
std::string Plain(std::string_view caption)
{
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (++i == caption.size()) break;
        }
        out += caption[i];
    }
    while (!out.empty() && (out.back() == ':' || out.back() == ' ')) out.pop_back();
    return out;
}

const Label* FocusLabel(const Control& control)
{
    // Only siblings are searched: a label in another container is not found, even if its
    // FocusControl points here.
    if (!control.Parent()) return nullptr;
    for (const Control* sibling : control.Parent()->Controls())
        if (const auto* label = dynamic_cast<const Label*>(sibling); label && label->FocusControl() == &control)
            return label;
    return nullptr;
}

// A control's height as the screen shows it: a size the form leaves out is the control's usual one.
int ShownHeight(const Control& control)
{
    if (control.Height() > 0) return control.Height();
    return dynamic_cast<const Label*>(&control) ? 13 : 21;
}

// The nearest label on the control's line that ends left of it; else the heading just above it:
// the nearest label above that starts left of the control's right edge, the rightmost of those
// (a heading over two edits names both).
const Label* LabelBeside(const Control& control)
{
    if (!control.Parent()) return nullptr;
    const Label* beside = nullptr;
    const Label* above = nullptr;
    int besideGap = std::numeric_limits<int>::max(), aboveGap = besideGap;
    // The line test uses the control's middle: an edit at top 100, height 21, has 110, so a label
    // at top 103, height 13 (103 to 116), is on its line. The 4 extra pixels admit a label that
    // ends slightly above the middle.
    const int middle = control.Top() + ShownHeight(control) / 2;
    for (const Control* sibling : control.Parent()->Controls()) {
        const auto* label = dynamic_cast<const Label*>(sibling);
        if (!label || !label->Visible() || Plain(label->Caption()).empty()) continue;
        // A label tied to another control names that one, however near it lies.
        if (label->FocusControl() && label->FocusControl() != &control) continue;
        const int labelHeight = ShownHeight(*label);
        const bool onLine = label->Top() <= middle && label->Top() + labelHeight + 4 >= middle;
        if (onLine && label->Left() < control.Left() && control.Left() - label->Left() < besideGap) {
            besideGap = control.Left() - label->Left();
            beside = label;
        }
        // From the label's bottom to the control's top: a label at top 84, height 13, over a
        // control at 100 gives 3. Overlaps up to 6 and gaps up to 23 pass.
        const int gap = control.Top() - (label->Top() + labelHeight);
        if (gap < -6 || gap >= 24 || label->Left() >= control.Left() + control.Width()) continue;
        // An accepted gap is below 24, so it can equal aboveGap only after a label has been
        // stored; the tie test therefore never reads a null above.
        if (gap < aboveGap || (gap == aboveGap && label->Left() > above->Left())) {
            aboveGap = gap;
            above = label;
        }
    }
    return beside ? beside : above;
}

// A group box that holds this control as its only input.
const GroupBox* LoneGroup(const Control& control)
{
    const auto* group = dynamic_cast<const GroupBox*>(control.Parent());
    if (!group) return nullptr;
    // Siblings that are not windowed do not count; a second windowed one makes the group's caption
    // ambiguous.
    for (const Control* sibling : group->Controls())
        if (sibling != &control && sibling->IsWindowed()) return nullptr;
    return group;
}

}  // namespace

std::string VisibleCaption(const Control& control)
{
    if (const Label* label = FocusLabel(control)) return Plain(label->Caption());
    if (const Label* label = LabelBeside(control)) return Plain(label->Caption());
    if (const GroupBox* group = LoneGroup(control); group && !Plain(group->Caption()).empty())
        return Plain(group->Caption());
    if (const auto* aware = dynamic_cast<const DataAware*>(&control); aware && aware->Field())
        return aware->Field()->DisplayLabel();
    return control.Name();
}

void RefuseInput(const Control& control, std::string_view what)
{
    RefuseInput(VisibleCaption(control), what);
}

void RefuseInput(std::string_view caption, std::string_view what)
{
    throw InputRefused("\"" + Plain(caption) + "\" " + std::string(what));
}

std::string NumbersTaken(db::FieldType type)
{
    if (db::IsIntegerType(type)) return "números inteiros";
    // The example uses the decimal separator in force, so the user can type it as shown.
    return std::string("números, como 7") + text::CurrentFormatSettings().DecimalSeparator + "5";
}

namespace {

// The caption function is called only here, so a conversion that succeeds never searches for a
// name.
[[noreturn]] void RefuseTyped(const db::Field& field, const std::string& text,
                              const std::function<std::string()>& caption)
{
    const db::FieldType type = field.DataType();
    const std::string wanted = db::IsNumericType(type)           ? "apenas " + NumbersTaken(type)
                               : type == db::FieldType::DateTime ? std::string("uma data (dd/mm/aaaa)")
                                                                 : std::string("um valor desse tipo");
    RefuseInput(caption(), "não aceita '" + text + "': digite " + wanted + ".");
}

}  // namespace

db::Variant TypedValue(const db::Field& field, const std::string& text, const std::function<std::string()>& caption)
{
    // A whole number is typed whole: a value conversion would round "2,5" to a number the user
    // never typed.
    const std::string_view trimmed = text::Trim(text);
    if (db::IsIntegerType(field.DataType()) && !trimmed.empty() && !text::TryStrToInt(trimmed))
        RefuseTyped(field, text, caption);
    try {
        // Only DbError becomes a refusal; other exceptions pass through. No return follows the
        // handler because RefuseTyped does not come back.
        return field.Convert(db::Variant::String(text));
    } catch (const db::DbError&) {
        RefuseTyped(field, text, caption);
    }
}

}  // namespace vorda::ui
