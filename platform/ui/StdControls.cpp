/*
 * Holds the text, selection and checked state of the standard controls and turns keystrokes into
 * changes of them. In an edit or memo, typing, pasting and deleting all end in SetSelText, which
 * rebuilds the text and passes it to SetText, where the selection is clamped and OnChange runs.
 * Check boxes and radio buttons raise their click on a change of state, whether code or the user
 * made it, while a combo box keeps the silent SetItemIndex apart from ChooseItem, which raises the
 * events. Each StaticInfo builds its class's property table once, on the first call, and links it
 * to the table of the base class.
 */
#include "platform/ui/StdControls.h"

#include <algorithm>

#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Form.h"

namespace vorda::ui {
namespace {

// Splits UTF-8 into code points, so that an index into the result counts characters, as the caret
// and selection do. FromChars is the way back.
std::u32string ToChars(std::string_view s)
{
    std::u32string out;
    for (char32_t c : text::CodePoints(s)) out += c;
    return out;
}

std::string FromChars(std::u32string_view s)
{
    std::string out;
    for (char32_t c : s) text::AppendCodePoint(out, c);
    return out;
}

// Ctrl with a letter arrives as the letter's place in the alphabet: A is 1, C is 3, V is 22, X is
// 24.
constexpr char32_t kCtrlA = 1, kCtrlC = 3, kCtrlV = 22, kCtrlX = 24, kBackspace = 8;

// As much of a pasted text as `room` characters take (all of it when room is negative: no limit),
// as an edit with a maximum length takes a paste.
std::string FittingPaste(const std::string& text, int room)
{
    // A room of 0 differs from a negative one: it lets nothing through. The cut is made on
    // characters, never inside a UTF-8 sequence, so "ação" with room for 3 gives "açã".
    if (room < 0) return text;
    std::u32string chars = ToChars(text);
    if (chars.size() <= static_cast<std::size_t>(room)) return text;
    chars.resize(static_cast<std::size_t>(room));
    return FromChars(chars);
}

}  // namespace

char32_t UpperChar(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 32;
    // The accented Latin-1 letters lie 32 apart like the ASCII ones: é (0xE9) becomes É (0xC9).
    // 0xF7 is the division sign and has no capital. ÿ (0xFF) does not follow the pattern, because
    // its capital lies outside Latin-1 at 0x178.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    return c;
}

char32_t LowerChar(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 32;
    // The mirror of UpperChar; 0xD7, the multiplication sign, is left out. ß (0xDF) falls outside
    // both ranges and passes through unchanged.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    return c;
}

// ---- Label

const ClassInfo& Label::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<Label>("Label", &Control::StaticInfo())
                                      .Property("Alignment", &Label::GetAlignment, &Label::SetAlignment)
                                      .Property("AutoSize", &Label::AutoSize, &Label::SetAutoSize)
                                      .Property("WordWrap", &Label::WordWrap, &Label::SetWordWrap)
                                      .Property("Transparent", &Label::Transparent, &Label::SetTransparent)
                                      .Property("FocusControl", &Label::FocusControl, &Label::SetFocusControl)
                                      .Build();
    return info;
}

Label::Label(Component* owner) : Control(owner) {}

void Label::SetFocusControl(Control* c)
{
    // The registration follows the pointer: the old control is dropped before the new one is
    // registered, so setting the same control again leaves it registered.
    if (focusControl_) RemoveFreeNotification(focusControl_);
    focusControl_ = c;
    if (c) FreeNotification(c);
}

void Label::Notification(Component* component, Operation operation)
{
    Control::Notification(component, operation);
    // Without this the label would keep a pointer to a destroyed control.
    if (operation == Operation::Remove && component == focusControl_) focusControl_ = nullptr;
}

// ---- CustomEdit

const ClassInfo& CustomEdit::StaticInfo()
{
    static const ClassInfo info =
        ClassBuilder<CustomEdit>("CustomEdit", &WinControl::StaticInfo())
            .Property("CharCase", &CustomEdit::GetCharCase, &CustomEdit::SetCharCase)
            .Custom(
                "PasswordChar",
                [](CustomEdit& e, const PropertyValue& v) {
                    // Only the first character of the string counts. An empty string gives 0,
                    // which makes DisplayText show the text itself.
                    const auto chars = ToChars(PropertyTraits<std::string>::Parse(v));
                    e.SetPasswordChar(chars.empty() ? 0 : chars[0]);
                },
                [](const CustomEdit& e) {
                    return PropertyValue::Of(e.PasswordChar() ? text::FromCodePoint(e.PasswordChar()) : "").Describe();
                })
            .Property("MaxLength", &CustomEdit::MaxLength, &CustomEdit::SetMaxLength)
            .Property("AutoSelect", &CustomEdit::AutoSelect, &CustomEdit::SetAutoSelect)
            .Property("Alignment", &CustomEdit::GetAlignment, &CustomEdit::SetAlignment)
            .Property("ReadOnly", &Control::ReadOnly, &Control::SetReadOnly)
            .Event("OnChange", &CustomEdit::OnChange)
            .Build();
    return info;
}

CustomEdit::CustomEdit(Component* owner) : WinControl(owner)
{
    SetTabStop(true);
    SetColor(colors::Window);
}

void CustomEdit::SetText(std::string text)
{
    // Setting the text it already has leaves the selection alone and raises no OnChange, so a
    // handler that writes the same text back does not loop.
    if (text == Text()) return;
    Control::SetText(std::move(text));
    // Must come after the new text is stored, since TextLength measures the current text. A caret
    // at 8 moves to 3 when the new text is "abc".
    selStart_ = std::min(selStart_, TextLength());
    selLength_ = 0;
    Change();
}

void CustomEdit::SetTextKeepingCaret(std::string text)
{
    const int caret = selStart_;
    SetText(std::move(text));
    // SetText runs OnChange, whose handler may move the caret or change the text again, so the
    // saved position is clamped to the length found afterwards.
    selStart_ = std::min(caret, TextLength());
}

std::string CustomEdit::DisplayText() const
{
    if (!passwordChar_) return Text();
    std::string out;
    // Counts characters, not bytes: "ação" takes 6 bytes but shows 4 password characters.
    for (std::size_t i = 0, n = text::Length(Text()); i < n; ++i) text::AppendCodePoint(out, passwordChar_);
    return out;
}

int CustomEdit::TextLength() const
{
    return static_cast<int>(text::Length(Text()));
}

void CustomEdit::SetSelStart(int start)
{
    selStart_ = std::clamp(start, 0, TextLength());
    // Moving the start drops the selection, so callers set the start first and the length second.
    selLength_ = 0;
}

void CustomEdit::SetSelLength(int length)
{
    // The selection cannot reach past the end: with 5 characters and the start at 3, a length of
    // 10 becomes 2.
    selLength_ = std::clamp(length, 0, TextLength() - selStart_);
}

std::string CustomEdit::SelText() const
{
    return std::string(text::Substr(Text(), static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_)));
}

void CustomEdit::SetSelText(const std::string& replacement)
{
    // With "abcd", start 1 and length 2, the replacement "X" gives "aXd" and leaves the caret at
    // 2. With no selection this is a plain insertion, and with an empty replacement a deletion.
    auto chars = ToChars(Text());
    const auto start = static_cast<std::size_t>(std::min(selStart_, static_cast<int>(chars.size())));
    const auto length = std::min(static_cast<std::size_t>(selLength_), chars.size() - start);
    const auto inserted = ToChars(replacement);
    chars.replace(start, length, inserted);
    SetText(FromChars(chars));
    // Set after SetText, which only clamps the old caret. The caret moves and the selection ends
    // even when the replacement equals the selected text and SetText returned early.
    selStart_ = static_cast<int>(start + inserted.size());
    selLength_ = 0;
}

void CustomEdit::SelectAll()
{
    selStart_ = 0;
    selLength_ = TextLength();
}

void CustomEdit::ClearSelection()
{
    SetSelText({});
}

void CustomEdit::DoEnter()
{
    // Selects before the base class handles the entry, so what runs there already finds the text
    // selected.
    if (autoSelect_) SelectAll();
    WinControl::DoEnter();
}

void CustomEdit::Change()
{
    if (OnChange) OnChange(this);
}

void CustomEdit::KeyDown(Word& key, ShiftState shift)
{
    // The key is passed by reference, so the switch below acts on whatever value the base class
    // leaves in it.
    WinControl::KeyDown(key, shift);
    switch (key) {
        case VK_LEFT:
            // SetSelStart clamps, so an arrow key at either end of the text leaves the caret
            // there.
            SetSelStart(selStart_ - 1);
            break;
        case VK_RIGHT:
            SetSelStart(selStart_ + selLength_ + 1);
            break;
        case VK_HOME:
            SetSelStart(0);
            break;
        case VK_END:
            SetSelStart(TextLength());
            break;
        case VK_DELETE:
            if (!AcceptsTyping()) break;
            // With nothing selected, the character after the caret is selected and then removed.
            // At the end of the text the length is clamped to 0, the text stays equal and no
            // OnChange runs.
            if (selLength_ == 0) SetSelLength(1);
            ClearSelection();
            break;
        default:
            break;
    }
}

void CustomEdit::CharInput(char32_t key)
{
    // Selecting all and copying come before the AcceptsTyping test, because they change no text
    // and so also work in a read-only edit.
    if (key == kCtrlA) {
        SelectAll();
        return;
    }
    if (key == kCtrlC) {
        if (selLength_ > 0) Clipboard().SetAsText(SelText());
        return;
    }
    if (!AcceptsTyping()) return;
    if (key == kCtrlX) {
        if (selLength_ > 0) {
            Clipboard().SetAsText(SelText());
            ClearSelection();
        }
        return;
    }
    if (key == kCtrlV) {
        // The selected characters are about to be replaced, so they count as free room: with a
        // limit of 10, 8 characters and 3 of them selected, 10 - (8 - 3) = 5 fit. A limit of 0
        // means none, passed on as -1.
        const int room = maxLength_ > 0 ? std::max(0, maxLength_ - (TextLength() - selLength_)) : -1;
        SetSelText(FittingPaste(Clipboard().AsText(), room));
        return;
    }
    if (key == kBackspace) {
        // Stretches the empty selection back over the previous character. At the start of the text
        // nothing is selected, so the deletion changes nothing.
        if (selLength_ == 0 && selStart_ > 0) {
            --selStart_;
            selLength_ = 1;
        }
        ClearSelection();
        return;
    }
    // The control codes with a meaning were handled above; the others must not end up in the text.
    if (key < 32) return;
    if (charCase_ == ui::CharCase::Upper) key = UpperChar(key);
    if (charCase_ == ui::CharCase::Lower) key = LowerChar(key);
    // A full edit still takes a character typed over a selection: with a limit of 5, 5 characters
    // and 1 selected, 4 is below the limit.
    if (maxLength_ > 0 && TextLength() - selLength_ >= maxLength_) return;
    SetSelText(text::FromCodePoint(key));
}

const ClassInfo& Edit::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<Edit>("Edit", &CustomEdit::StaticInfo()).Build();
    return info;
}

Edit::Edit(Component* owner) : CustomEdit(owner) {}

// ---- Memo

const ClassInfo& Memo::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<Memo>("Memo", &CustomEdit::StaticInfo())
                                      .Property("Lines", &Memo::Lines, &Memo::SetLines)
                                      .Property("WantReturns", &Memo::WantReturns, &Memo::SetWantReturns)
                                      .Property("WantTabs", &Memo::WantTabs, &Memo::SetWantTabs)
                                      .Property("WordWrap", &Memo::WordWrap, &Memo::SetWordWrap)
                                      .Build();
    return info;
}

Memo::Memo(Component* owner) : CustomEdit(owner)
{
    // Entering a memo keeps its caret and selection; otherwise the first key typed after entering
    // would replace the whole text.
    SetAutoSelect(false);
}

text::Strings Memo::Lines() const
{
    // The lines are parsed from the text on each call and returned as a copy, so changes to them
    // take effect only through SetLines.
    text::Strings lines;
    lines.SetText(Text());
    return lines;
}

void Memo::SetLines(const text::Strings& lines)
{
    std::string joined = lines.Text();
    if (joined.size() >= 2) joined.resize(joined.size() - 2);  // no line end after the last line
    SetText(std::move(joined));
}

void Memo::AddLine(const std::string& line)
{
    auto lines = Lines();
    // A text that ends in a line feed gets an empty line before the new one.
    if (!Text().empty() && (Text().back() == '\n')) lines.Add({});
    lines.Add(line);
    SetLines(lines);
}

bool Memo::WantsKey(Word key) const
{
    return (key == VK_RETURN && wantReturns_) || (key == VK_TAB && wantTabs_);
}

void Memo::CharInput(char32_t key)
{
    // Enter and Tab have codes below 32, which CustomEdit::CharInput would drop, so they are
    // handled here. Enter inserts both CR and LF, the separator that the memo's lines use.
    if (key == U'\r') {
        if (wantReturns_ && AcceptsTyping()) SetSelText("\r\n");
        return;
    }
    if (key == U'\t') {
        if (wantTabs_ && AcceptsTyping()) SetSelText("\t");
        return;
    }
    CustomEdit::CharInput(key);
}

// ---- RichEdit

const ClassInfo& RichEdit::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<RichEdit>("RichEdit", &Memo::StaticInfo()).Build();
    return info;
}

RichEdit::RichEdit(Component* owner) : Memo(owner) {}

void RichEdit::AddColoredLine(const std::string& line, Color color, bool bold)
{
    const int before = static_cast<int>(Lines().Count());
    AddLine(line);
    // Both lists are indexed by line, so they are padded, or cut, to the number of lines there
    // were before the new entry goes in. After 3 plain lines, the first coloured one fills entries
    // 0 to 2 with the current font colour and lands at 3.
    colors_.resize(static_cast<std::size_t>(before), FontColor());
    colors_.push_back(color);
    bold_.resize(static_cast<std::size_t>(before), false);
    bold_.push_back(bold);
    Changed("Lines");
}

bool RichEdit::LineBold(int line) const
{
    return line >= 0 && static_cast<std::size_t>(line) < bold_.size() && bold_[static_cast<std::size_t>(line)];
}

Color RichEdit::LineColor(int line) const
{
    if (line >= 0 && static_cast<std::size_t>(line) < colors_.size()) return colors_[static_cast<std::size_t>(line)];
    return FontColor();
}

void RichEdit::SetText(std::string text)
{
    // Only an empty text resets the colours. AddLine also comes through here with the whole text,
    // and clearing them then would lose the colours of the earlier lines.
    if (text.empty()) {
        colors_.clear();
        bold_.clear();
    }
    Memo::SetText(std::move(text));
}

// ---- Button

const ClassInfo& Button::StaticInfo()
{
    static const ClassInfo info =
        ClassBuilder<Button>("Button", &WinControl::StaticInfo())
            .Custom(
                "ModalResult",
                [](Button& b, const PropertyValue& v) {
                    // The property may hold a number, taken as it is, or a name for
                    // ParseModalResult to translate.
                    b.SetModalResult(v.kind == PropertyValue::Kind::Number ? static_cast<int>(v.number)
                                                                           : ParseModalResult(v.text));
                },
                [](const Button& b) { return ModalResultName(b.GetModalResult()); })
            .Property("Default", &Button::Default, &Button::SetDefault)
            .Property("Cancel", &Button::Cancel, &Button::SetCancel)
            .Build();
    return info;
}

Button::Button(Component* owner) : WinControl(owner)
{
    SetTabStop(true);
}

void Button::Click()
{
    // The result is set before the click handler runs, so the handler can still replace it. A
    // button with mrNone leaves the form's result as it was.
    if (Form* form = ParentForm(); form && modalResult_ != mrNone) form->SetModalResult(modalResult_);
    WinControl::Click();
}

void Button::CharInput(char32_t key)
{
    if (key == U' ') Click();
}

// ---- CheckBox

const ClassInfo& CheckBox::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<CheckBox>("CheckBox", &WinControl::StaticInfo())
                                      .Property("Checked", &CheckBox::Checked, &CheckBox::SetChecked)
                                      .Property("State", &CheckBox::State, &CheckBox::SetState)
                                      .Property("AllowGrayed", &CheckBox::AllowGrayed, &CheckBox::SetAllowGrayed)
                                      .Property("Alignment", &CheckBox::GetAlignment, &CheckBox::SetAlignment)
                                      .Build();
    return info;
}

CheckBox::CheckBox(Component* owner) : WinControl(owner)
{
    SetTabStop(true);
}

void CheckBox::SetState(CheckState state)
{
    // The new state is stored before Click, so a handler that sets the same state again stops here
    // instead of raising another click.
    if (state == state_) return;
    state_ = state;
    Changed("Checked");
    Click();
}

void CheckBox::ShowState(CheckState state)
{
    if (state == state_) return;
    state_ = state;
    Changed("Checked");
}

void CheckBox::Toggle()
{
    switch (state_) {
        case CheckState::Unchecked:
            SetState(CheckState::Checked);
            break;
        case CheckState::Checked:
            // With AllowGrayed the cycle is unchecked, checked, grayed, unchecked. Without it, a
            // grayed state set by code still leads to unchecked at the next toggle.
            SetState(allowGrayed_ ? CheckState::Grayed : CheckState::Unchecked);
            break;
        case CheckState::Grayed:
            SetState(CheckState::Unchecked);
            break;
    }
}

void CheckBox::CharInput(char32_t key)
{
    if (key == U' ') Toggle();
}

// ---- RadioButton

const ClassInfo& RadioButton::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<RadioButton>("RadioButton", &WinControl::StaticInfo())
                                      .Property("Checked", &RadioButton::Checked, &RadioButton::SetChecked)
                                      .Build();
    return info;
}

RadioButton::RadioButton(Component* owner) : WinControl(owner)
{
    SetTabStop(true);
}

void RadioButton::SetChecked(bool checked)
{
    if (checked == checked_) return;
    checked_ = checked;
    Changed("Checked");
    // A button being unchecked stops here: it neither touches its siblings nor raises a click.
    // That keeps the loop below from recursing further, and only the newly checked button clicks.
    if (!checked) return;
    if (Parent())
        for (Control* sibling : Parent()->Controls())
            if (auto* radio = dynamic_cast<RadioButton*>(sibling); radio && radio != this) radio->SetChecked(false);
    // Comes after the loop, so the handler finds the siblings already unchecked.
    Click();
}

void RadioButton::CharInput(char32_t key)
{
    // The space bar can only check; a radio button is unchecked through a sibling or by code.
    if (key == U' ') SetChecked(true);
}

// ---- ComboBox

const ClassInfo& ComboBox::StaticInfo()
{
    static const ClassInfo info =
        ClassBuilder<ComboBox>("ComboBox", &WinControl::StaticInfo())
            .Property("Style", &ComboBox::Style, &ComboBox::SetStyle)
            .Property("Items", static_cast<const text::Strings& (ComboBox::*)() const>(&ComboBox::Items),
                      &ComboBox::SetItems)
            .Property("ItemIndex", &ComboBox::ItemIndex, &ComboBox::SetItemIndex)
            .Property("DropDownCount", &ComboBox::DropDownCount, &ComboBox::SetDropDownCount)
            .Property("ReadOnly", &Control::ReadOnly, &Control::SetReadOnly)
            .Event("OnChange", &ComboBox::OnChange)
            .Event("OnSelect", &ComboBox::OnSelect)
            .Event("OnCloseUp", &ComboBox::OnCloseUp)
            .Event("OnDropDown", &ComboBox::OnDropDown)
            .Build();
    return info;
}

ComboBox::ComboBox(Component* owner) : WinControl(owner)
{
    SetTabStop(true);
    SetColor(colors::Window);
    // Items() hands out the list itself, so edits made through it are noticed only by this
    // callback.
    items_.OnChange = [this] { ItemsChanged(); };
}

void ComboBox::ItemsChanged()
{
    // With item 2 of 3 selected, shrinking the list to 2 items leaves the index past the end, so
    // it falls back to -1.
    if (itemIndex_ >= static_cast<int>(items_.Count())) itemIndex_ = -1;
    Changed("Items");
}

void ComboBox::SetItems(const text::Strings& items)
{
    items_.Assign(items);
    ItemsChanged();
}

void ComboBox::SetItemIndex(int index)
{
    // An index outside the list counts as no selection, which also empties the text.
    if (index < -1 || index >= static_cast<int>(items_.Count())) index = -1;
    itemIndex_ = index;
    // Calls the base class on purpose: ComboBox::SetText would come back here for a drop-down list
    // without end, and its search by text could turn a chosen duplicate into the first item of
    // that text.
    Control::SetText(index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string());
    Changed("ItemIndex");
}

void ComboBox::SetText(std::string text)
{
    // A drop-down list shows only its items; a free text selects the item it names, if any.
    const int found = items_.IndexOf(text);
    // With the items "A" and "B", the text "C" leaves a drop-down list empty, while the other
    // styles show "C" with index -1.
    if (style_ == ComboStyle::DropDownList) {
        SetItemIndex(found);
        return;
    }
    itemIndex_ = found;
    Control::SetText(std::move(text));
}

void ComboBox::ChooseItem(int index)
{
    // Runs before the index is applied, so a handler may fill the list at this moment and the
    // index then refers to the filled list.
    if (OnDropDown) OnDropDown(this);
    SetItemIndex(index);
    Click();
    // OnChange runs only when no OnSelect is assigned. Choosing the item that is already selected
    // raises the events too.
    if (OnSelect)
        OnSelect(this);
    else if (OnChange)
        OnChange(this);
    if (OnCloseUp) OnCloseUp(this);
}

void ComboBox::CharInput(char32_t key)
{
    // Typed characters go to the end of the text, as this control keeps no caret. Codes below 32,
    // backspace among them, are ignored.
    if (style_ == ComboStyle::DropDownList || ReadOnly() || key < 32) return;
    std::string typed = Text();
    text::AppendCodePoint(typed, key);
    SetText(std::move(typed));
    // ComboBox::SetText raises no event itself, so the user's typing is reported here, after the
    // index has followed the new text.
    if (OnChange) OnChange(this);
}

// ---- GroupBox

const ClassInfo& GroupBox::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<GroupBox>("GroupBox", &WinControl::StaticInfo()).Build();
    return info;
}

GroupBox::GroupBox(Component* owner) : WinControl(owner) {}

}  // namespace vorda::ui
