#pragma once
#include <string>

#include "platform/text/Strings.h"
#include "platform/ui/Control.h"

// The standard controls: label, edit, memo, rich edit, button, check box, radio button, combo
// box, group box.
namespace vorda::ui {

// Upper and lower case of a character (ASCII and the Latin letters with accents).
char32_t UpperChar(char32_t c);
char32_t LowerChar(char32_t c);

class Label : public Control {
public:
    explicit Label(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment a) { Set(alignment_, a, "Alignment"); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v) { autoSize_ = v; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { Set(wordWrap_, v, "WordWrap"); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { transparent_ = v; }
    Control* FocusControl() const { return focusControl_; }
    void SetFocusControl(Control* c);
    void Notification(Component* component, Operation operation) override;

private:
    Alignment alignment_ = Alignment::Left;
    bool autoSize_ = true, wordWrap_ = false, transparent_ = false;
    Control* focusControl_ = nullptr;
};

// The single-line edit box; the base of memo and masked edit. Positions count characters.
class CustomEdit : public WinControl {
public:
    explicit CustomEdit(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }

    void SetText(std::string text) override;
    ui::CharCase GetCharCase() const { return charCase_; }
    void SetCharCase(ui::CharCase c) { Set(charCase_, c, "CharCase"); }
    char32_t PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char32_t c) { Set(passwordChar_, c, "PasswordChar"); }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n) { maxLength_ = n; }
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool v) { autoSelect_ = v; }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment a) { Set(alignment_, a, "Alignment"); }
    // What the screen shows: the text, or one password character per character (a numeric edit
    // shows its formatted value while it has no focus).
    virtual std::string DisplayText() const;

    int SelStart() const { return selStart_; }
    void SetSelStart(int start);
    int SelLength() const { return selLength_; }
    void SetSelLength(int length);
    std::string SelText() const;
    void SetSelText(const std::string& replacement);  // replaces the selection, caret after it
    void SelectAll();
    void ClearSelection();
    int TextLength() const;  // characters

    void KeyDown(Word& key, ShiftState shift) override;
    void CharInput(char32_t key) override;
    void DoEnter() override;
    virtual void Change();

    NotifyEvent OnChange;

protected:
    // Typed text goes through here (case, length limit, read-only).
    virtual bool AcceptsTyping() const { return !ReadOnly() && Enabled(); }
    void SetTextKeepingCaret(std::string text);

private:
    ui::CharCase charCase_ = ui::CharCase::Normal;
    char32_t passwordChar_ = 0;
    int maxLength_ = 0;
    bool autoSelect_ = true;
    Alignment alignment_ = Alignment::Left;
    int selStart_ = 0;
    int selLength_ = 0;
};

class Edit : public CustomEdit {
public:
    explicit Edit(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
};

class Memo : public CustomEdit {
public:
    explicit Memo(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    // The lines of the text (the text joins them with CR LF).
    text::Strings Lines() const;
    void SetLines(const text::Strings& lines);
    void AddLine(const std::string& line);
    void ClearLines() { SetText({}); }
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool v) { wantReturns_ = v; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool v) { wantTabs_ = v; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { Set(wordWrap_, v, "WordWrap"); }
    bool WantsKey(Word key) const override;
    void CharInput(char32_t key) override;

private:
    bool wantReturns_ = true, wantTabs_ = false, wordWrap_ = true;
};

// A memo whose lines carry their own colours (logs written in red and black).
class RichEdit : public Memo {
public:
    explicit RichEdit(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    void AddColoredLine(const std::string& line, Color color, bool bold = false);
    Color LineColor(int line) const;  // the control's font colour for lines added plainly
    bool LineBold(int line) const;    // false for lines added plainly
    void SetText(std::string text) override;

private:
    std::vector<Color> colors_;
    std::vector<bool> bold_;
};

class Button : public WinControl {
public:
    explicit Button(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    ui::ModalResult GetModalResult() const { return modalResult_; }
    void SetModalResult(ui::ModalResult r) { modalResult_ = r; }
    bool Default() const { return default_; }
    void SetDefault(bool v) { Set(default_, v, "Default"); }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    // Sets the form's modal result to the button's, then runs OnClick.
    void Click() override;
    void CharInput(char32_t key) override;  // the space bar presses a focused button

private:
    ui::ModalResult modalResult_ = mrNone;
    bool default_ = false, cancel_ = false;
};

class CheckBox : public WinControl {
public:
    explicit CheckBox(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    bool Checked() const { return state_ == CheckState::Checked; }
    void SetChecked(bool checked) { SetState(checked ? CheckState::Checked : CheckState::Unchecked); }
    CheckState State() const { return state_; }
    // A change of state runs OnClick, also when made by code (as on the host).
    virtual void SetState(CheckState state);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool v) { allowGrayed_ = v; }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    // What a user's click does: the next state.
    virtual void Toggle();
    void CharInput(char32_t key) override;  // the space bar toggles

protected:
    // A state shown from data, without the click event.
    void ShowState(CheckState state);

private:
    CheckState state_ = CheckState::Unchecked;
    bool allowGrayed_ = false;
    Alignment alignment_ = Alignment::Right;
};

// Radio buttons with the same parent exclude one another.
class RadioButton : public WinControl {
public:
    explicit RadioButton(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    bool Checked() const { return checked_; }
    // Checking unchecks the siblings and runs OnClick.
    void SetChecked(bool checked);
    void CharInput(char32_t key) override;

private:
    bool checked_ = false;
};

class ComboBox : public WinControl {
public:
    explicit ComboBox(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle s) { Set(style_, s, "Style"); }
    text::Strings& Items() { return items_; }
    const text::Strings& Items() const { return items_; }
    void SetItems(const text::Strings& items);
    int ItemIndex() const { return itemIndex_; }
    // By code: no events, as on the host.
    void SetItemIndex(int index);
    void SetText(std::string text) override;
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int n) { dropDownCount_ = n; }
    // What a user's choice from the list does: the item, then OnClick, OnSelect (or OnChange
    // without one) and OnCloseUp.
    virtual void ChooseItem(int index);
    void CharInput(char32_t key) override;

    NotifyEvent OnChange;
    NotifyEvent OnSelect;
    NotifyEvent OnCloseUp;
    NotifyEvent OnDropDown;

private:
    void ItemsChanged();
    ComboStyle style_ = ComboStyle::DropDown;
    text::Strings items_;
    int itemIndex_ = -1;
    int dropDownCount_ = 8;
};

class GroupBox : public WinControl {
public:
    explicit GroupBox(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    bool AcceptsControls() const override { return true; }
};

}  // namespace vorda::ui
