/*
 * Builds the property tables of the common controls and carries out the state changes that need
 * more than a plain assignment. Each StaticInfo links to its base class's table, so a property
 * missing here is found through the parent. Speed buttons keep one another exclusive through their
 * shared parent, and a radio group ties its index to its item list. The spin edit stores no
 * number: its text is the only state, parsed and clamped on each read and rewritten when the value
 * is set, stepped or left in another form.
 */
#include "platform/ui/ExtControls.h"

#include <algorithm>
#include <charconv>

#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/InputRefusal.h"
#include "platform/ui/Screen.h"

namespace vorda::ui {

const ClassInfo& Panel::StaticInfo()
{
    // Built once, on the first call, and then kept for the rest of the program, so references and
    // parent pointers to it stay valid. Asking for the parent's StaticInfo here makes sure that
    // the base table exists first.
    static const ClassInfo info = ClassBuilder<Panel>("Panel", &WinControl::StaticInfo())
                                      .Property("Alignment", &Panel::GetAlignment, &Panel::SetAlignment)
                                      .Property("BevelOuter", &Panel::BevelOuter, &Panel::SetBevelOuter)
                                      .Build();
    return info;
}

Panel::Panel(Component* owner) : WinControl(owner) {}

const ClassInfo& ToolBar::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<ToolBar>("ToolBar", &WinControl::StaticInfo())
                                      .Property("ButtonWidth", &ToolBar::ButtonWidth, &ToolBar::SetButtonWidth)
                                      .Property("ButtonHeight", &ToolBar::ButtonHeight, &ToolBar::SetButtonHeight)
                                      .Property("Flat", &ToolBar::Flat, &ToolBar::SetFlat)
                                      .Property("ShowCaptions", &ToolBar::ShowCaptions, &ToolBar::SetShowCaptions)
                                      .Build();
    return info;
}

ToolBar::ToolBar(Component* owner) : WinControl(owner)
{
    // Only a starting value; a later SetAlign replaces it.
    SetAlign(Align::Top);
}

const ClassInfo& SpeedButton::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<SpeedButton>("SpeedButton", &Control::StaticInfo())
                                      .Property("Flat", &SpeedButton::Flat, &SpeedButton::SetFlat)
                                      .Property("GroupIndex", &SpeedButton::GroupIndex, &SpeedButton::SetGroupIndex)
                                      .Property("Down", &SpeedButton::Down, &SpeedButton::SetDown)
                                      .Property("AllowAllUp", &SpeedButton::AllowAllUp, &SpeedButton::SetAllowAllUp)
                                      .Property("Glyph", &SpeedButton::Glyph, &SpeedButton::SetGlyph)
                                      .Property("Layout", &SpeedButton::Layout, &SpeedButton::SetLayout)
                                      .Build();
    return info;
}

SpeedButton::SpeedButton(Component* owner) : Control(owner) {}

// Pressing a button in a group releases the others. With A and B in group 1 and A down,
// B.SetDown(true) marks B, then calls A.SetDown(false), which stops at the !v test and so does not
// loop back. Group 0 and a button without a parent have no siblings to release.
void SpeedButton::SetDown(bool v)
{
    if (v == down_) return;
    Set(down_, v, "Down");
    if (!v || groupIndex_ == 0 || !Parent()) return;
    for (Control* sibling : Parent()->Controls())
        if (auto* b = dynamic_cast<SpeedButton*>(sibling); b && b != this && b->groupIndex_ == groupIndex_)
            b->SetDown(false);
}

void SpeedButton::Click()
{
    // Without AllowAllUp a click on a button that is down leaves it down, so a user cannot empty
    // the group; code still can with SetDown(false). The state changes before Control::Click, so
    // whatever that runs sees the new one.
    if (groupIndex_ != 0) SetDown(allowAllUp_ ? !down_ : true);
    Control::Click();
}

const ClassInfo& RadioGroup::StaticInfo()
{
    // Items has a const and a non-const overload, so the cast is needed to pick the const one as
    // the getter.
    static const ClassInfo info =
        ClassBuilder<RadioGroup>("RadioGroup", &WinControl::StaticInfo())
            .Property("Items", static_cast<const text::Strings& (RadioGroup::*)() const>(&RadioGroup::Items),
                      &RadioGroup::SetItems)
            .Property("ItemIndex", &RadioGroup::ItemIndex, &RadioGroup::SetItemIndex)
            .Property("Columns", &RadioGroup::Columns, &RadioGroup::SetColumns)
            .Build();
    return info;
}

RadioGroup::RadioGroup(Component* owner) : WinControl(owner)
{
    SetTabStop(true);
    items_.OnChange = [this] {
        // Keeps the index inside a list that got shorter: with index 3 and three items left, it
        // falls to -1. Click is not called for this reset, unlike a change through SetItemIndex.
        if (itemIndex_ >= static_cast<int>(items_.Count())) itemIndex_ = -1;
        Changed("Items");
    };
}

void RadioGroup::SetItems(const text::Strings& items)
{
    items_.Assign(items);
}

void RadioGroup::SetItemIndex(int index)
{
    // An index outside the list means no choice: with three items, 5 becomes -1. Items must
    // therefore be filled before ItemIndex is set. The clamped index is what gets compared, so a
    // bad index on a group without a choice changes nothing and runs no Click.
    if (index < -1 || index >= static_cast<int>(items_.Count())) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Changed("ItemIndex");
    Click();
}

const ClassInfo& Image::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<Image>("Image", &Control::StaticInfo())
                                      .Property("Picture", &Image::Picture, &Image::SetPicture)
                                      .Property("Stretch", &Image::Stretch, &Image::SetStretch)
                                      .Property("Center", &Image::Center, &Image::SetCenter)
                                      .Build();
    return info;
}

Image::Image(Component* owner) : Control(owner) {}

const ClassInfo& Bevel::StaticInfo()
{
    static const ClassInfo info =
        ClassBuilder<Bevel>("Bevel", &Control::StaticInfo()).Property("Shape", &Bevel::Shape, &Bevel::SetShape).Build();
    return info;
}

Bevel::Bevel(Component* owner) : Control(owner) {}

const ClassInfo& ProgressBar::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<ProgressBar>("ProgressBar", &WinControl::StaticInfo())
                                      .Property("Min", &ProgressBar::Min, &ProgressBar::SetMin)
                                      .Property("Max", &ProgressBar::Max, &ProgressBar::SetMax)
                                      .Property("Position", &ProgressBar::Position, &ProgressBar::SetPosition)
                                      .Property("Step", &ProgressBar::Step, &ProgressBar::SetStep)
                                      .Build();
    return info;
}

ProgressBar::ProgressBar(Component* owner) : WinControl(owner) {}

void ProgressBar::SetPosition(int v)
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; with Min 50 and Max 20 the position is 50. Set the range before the position: 150
    // is cut to 100 while Max is still 100.
    Set(position_, std::clamp(v, min_, std::max(min_, max_)), "Position");
}

const ClassInfo& SpinEdit::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<SpinEdit>("SpinEdit", &CustomEdit::StaticInfo())
                                      .Property("Value", &SpinEdit::Value, &SpinEdit::SetValue)
                                      .Property("MinValue", &SpinEdit::MinValue, &SpinEdit::SetMinValue)
                                      .Property("MaxValue", &SpinEdit::MaxValue, &SpinEdit::SetMaxValue)
                                      .Property("Increment", &SpinEdit::Increment, &SpinEdit::SetIncrement)
                                      .Build();
    return info;
}

SpinEdit::SpinEdit(Component* owner) : CustomEdit(owner)
{
    SetText("0");
}

// Both limits at zero mean no range at all, so the value passes unchanged. A maximum below the
// minimum counts as equal to it: limits 5 and 0 give 5 for any input.
int SpinEdit::Clamp(int v) const
{
    if (minValue_ == 0 && maxValue_ == 0) return v;
    return std::clamp(v, minValue_, std::max(minValue_, maxValue_));
}

int SpinEdit::Value() const
{
    const std::string trimmed(text::Trim(Text()));
    int v = 0;
    const auto [end, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), v);
    // The whole trimmed text must be one number that fits an int. Empty text, "12a", "+5" and a
    // number too large all give MinValue, which is not passed through Clamp.
    if (ec != std::errc() || end != trimmed.data() + trimmed.size()) return minValue_;
    return Clamp(v);
}

void SpinEdit::SetValue(int v)
{
    SetText(std::to_string(Clamp(v)));
}

void SpinEdit::KeyDown(Word& key, ShiftState shift)
{
    // The base goes first and gets the key by reference, so if it changes the key, the tests below
    // see the changed one and no step follows.
    CustomEdit::KeyDown(key, shift);
    // SetValue does not look at ReadOnly itself, so stepping has to be stopped here.
    if (ReadOnly()) return;
    if (key == VK_UP) SetValue(Value() + increment_);
    if (key == VK_DOWN) SetValue(Value() - increment_);
}

void SpinEdit::CharInput(char32_t key)
{
    // Codes below 32, such as backspace, pass on to the base. The minus sign is accepted at any
    // place; a text such as "1-2" is only settled by Value(), which reads it as MinValue.
    if (key >= 32 && !(key >= U'0' && key <= U'9') && key != U'-' && AcceptsTyping())
        RefuseInput(*this, "aceita apenas números inteiros: '" + text::FromCodePoint(key) + "' foi recusado.");
    CustomEdit::CharInput(key);
}

void SpinEdit::DoExit()
{
    // Brings the text in line with the value before the base's exit work runs. With a range of 1
    // to 10, "50" becomes "10", and "007" becomes "7". Text already in that form is not written
    // again.
    if (Text() != std::to_string(Value())) SetValue(Value());
    CustomEdit::DoExit();
}

}  // namespace vorda::ui
