/*
 * Declares the common controls beyond the standard ones, each with its defaults and a class table
 * reached through StaticInfo and the virtual Info. Many setters only store their value; those that
 * go through Set also hand over the property's name. Setters defined in the source file keep a
 * rule, such as one pressed button per group or a position inside its range. Since those rules
 * look at the state of the moment, ranges, groups and items belong before the values that depend
 * on them.
 */
#pragma once
#include <string>

#include "platform/text/Strings.h"
#include "platform/ui/StdControls.h"

// Containers and the other common controls: panel, tool bar, speed button, radio group, image,
// bevel, progress bar, spin edit.
namespace vorda::ui {

class Panel : public WinControl {
public:
    explicit Panel(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    bool AcceptsControls() const override { return true; }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    bool BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(bool v) { bevelOuter_ = v; }

private:
    Alignment alignment_ = Alignment::Center;
    bool bevelOuter_ = true;
};

class ToolBar : public WinControl {
public:
    explicit ToolBar(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    bool AcceptsControls() const override { return true; }
    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int v) { buttonWidth_ = v; }
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int v) { buttonHeight_ = v; }
    bool Flat() const { return flat_; }
    void SetFlat(bool v) { flat_ = v; }
    bool ShowCaptions() const { return showCaptions_; }
    void SetShowCaptions(bool v) { showCaptions_ = v; }

private:
    int buttonWidth_ = 23, buttonHeight_ = 22;
    bool flat_ = true, showCaptions_ = true;
};

// A flat tool button; it never takes the focus. With a group index it stays down.
class SpeedButton : public Control {
public:
    explicit SpeedButton(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    bool Flat() const { return flat_; }
    void SetFlat(bool v) { flat_ = v; }
    int GroupIndex() const { return groupIndex_; }
    // Only stores the number and releases no button. SetDown looks at the group when it is called,
    // so set the group before pressing a button.
    void SetGroupIndex(int v) { groupIndex_ = v; }
    bool Down() const { return down_; }
    void SetDown(bool v);
    bool AllowAllUp() const { return allowAllUp_; }
    // Read by Click alone; SetDown ignores it.
    void SetAllowAllUp(bool v) { allowAllUp_ = v; }
    const std::string& Glyph() const { return glyph_; }  // the picture's resource name
    void SetGlyph(std::string g) { glyph_ = std::move(g); }
    const std::string& Layout() const { return layout_; }  // "blGlyphTop", ...
    void SetLayout(std::string l) { layout_ = std::move(l); }
    void Click() override;

private:
    bool flat_ = false, down_ = false, allowAllUp_ = false;
    // Zero means no group: the button then works as a plain push button and Click leaves down_
    // alone.
    int groupIndex_ = 0;
    std::string glyph_, layout_ = "blGlyphLeft";
};

// A group of exclusive choices; a change of ItemIndex (also by code) runs OnClick.
class RadioGroup : public WinControl {
public:
    explicit RadioGroup(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    const text::Strings& Items() const { return items_; }
    // Changes made through this reference are watched by the OnChange handler that the constructor
    // puts on items_. Replacing that handler would lose the check that keeps itemIndex_ within the
    // list.
    text::Strings& Items() { return items_; }
    void SetItems(const text::Strings& items);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // What a user's pick of an item does (a data-aware group writes its value first).
    virtual void ChooseItem(int index) { SetItemIndex(index); }
    int Columns() const { return columns_; }
    void SetColumns(int c) { columns_ = c; }

private:
    text::Strings items_;
    // Either -1 for no choice or a position below items_.Count().
    int itemIndex_ = -1;
    int columns_ = 1;
};

class Image : public Control {
public:
    explicit Image(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    const std::string& Picture() const { return picture_; }  // file or resource name
    void SetPicture(std::string p) { Set(picture_, std::move(p), "Picture"); }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) { stretch_ = v; }
    bool Center() const { return center_; }
    void SetCenter(bool v) { center_ = v; }

private:
    std::string picture_;
    bool stretch_ = false, center_ = false;
};

class Bevel : public Control {
public:
    explicit Bevel(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    const std::string& Shape() const { return shape_; }  // "bsBox", "bsBottomLine", ...
    void SetShape(std::string s) { shape_ = std::move(s); }

private:
    std::string shape_ = "bsBox";
};

class ProgressBar : public WinControl {
public:
    explicit ProgressBar(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    int Min() const { return min_; }
    // Does not move the position; the new limit takes effect at the next SetPosition or StepIt.
    // The same goes for SetMax.
    void SetMin(int v) { Set(min_, v, "Min"); }
    int Max() const { return max_; }
    void SetMax(int v) { Set(max_, v, "Max"); }
    int Position() const { return position_; }
    void SetPosition(int v);
    int Step() const { return step_; }
    void SetStep(int v) { step_ = v; }
    // Stops at the ends because SetPosition clamps: with the defaults, a step from 95 asks for 105
    // and gives 100. A negative step runs back towards Min.
    void StepIt() { SetPosition(position_ + step_); }

private:
    int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
};

// A whole-number edit with a range; up and down keys step it.
class SpinEdit : public CustomEdit {
public:
    explicit SpinEdit(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    int Value() const;  // the text as a number; a text that is no number gives MinValue
    // Writes the clamped number into the text, which is where Value() reads it back from; there is
    // no separate field to keep in step.
    void SetValue(int v);
    int MinValue() const { return minValue_; }
    // Leaves the text as it is. Value() applies the new limit at once, while the shown text
    // follows at the next SetValue or when the edit is left.
    void SetMinValue(int v) { minValue_ = v; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int v) { maxValue_ = v; }
    int Increment() const { return increment_; }
    void SetIncrement(int v) { increment_ = v; }
    // Steps from the parsed value, so on text that is no number the up key starts from MinValue.
    void KeyDown(Word& key, ShiftState shift) override;
    void CharInput(char32_t key) override;
    void DoExit() override;

private:
    // Shared by reading and writing, so a number typed outside the range and one set by code end
    // at the same limit.
    int Clamp(int v) const;
    // Both limits at zero switch the range off, so a range of exactly 0 to 0 cannot be expressed.
    int minValue_ = 0, maxValue_ = 0, increment_ = 1;
};

}  // namespace vorda::ui
