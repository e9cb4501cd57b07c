/*
 * Connects edit, check box, look-up, label, radio, spin, date and time controls to one field of a
 * dataset through a FieldDataLink. Values come in when the link reports a data change or a
 * control's source or field is set, which runs the control's show function. Typed values go out
 * through the link's onUpdateData, which DoExit starts with UpdateRecord; check box, radio group
 * and look-up box write at the user's choice instead. Asking a text box whether it accepts typing
 * puts the dataset into edit. A loading flag separates text the control shows from text the user
 * types, so that showing a row does not mark it modified.
 */
#include "platform/ui/DBControls.h"

#include "platform/db/DbError.h"
#include "platform/db/datasets/DataSet.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/InputRefusal.h"

namespace vorda::ui {
namespace {

// While its owner is being freed a control shows nothing more (its data source may go first).
bool Going(const Component& c)
{
    // The owner is asked too, because a form being freed may still have controls whose own
    // destruction has not begun.
    return c.Destroying() || (c.Owner() && c.Owner()->Destroying());
}

// The first of ';'-separated values (a check box's checked texts, a look-up's list fields).
std::string_view FirstValue(std::string_view values)
{
    // Without a semicolon, find gives npos and substr takes the whole text: "S;Y" gives "S", "S"
    // gives "S".
    return values.substr(0, values.find(';'));
}

// Whether one of ';'-separated values is `value`, ignoring case: asked at every show of a check
// box, so without a copy of the values.
bool InList(std::string_view values, std::string_view value)
{
    // For "S;Y" and the value "y", the piece "S" fails, two characters are dropped and "Y"
    // matches. An empty list is still compared once, as one empty piece.
    for (;;) {
        const auto semicolon = values.find(';');
        if (text::EqualsIgnoringAsciiCase(values.substr(0, semicolon), value)) return true;
        if (semicolon == std::string_view::npos) return false;
        values.remove_prefix(semicolon + 1);
    }
}

// Sets a flag for a scope: the control is showing its field, so what changes is not the user's.
class LoadingScope {
public:
    // The flag is cleared on a throw as well. The destructor sets it to false instead of restoring
    // its former state, so two scopes over one flag must follow each other, not nest.
    explicit LoadingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~LoadingScope() { flag_ = false; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool& flag_;
};

// Writes a value the control holds into its field, the dataset put into edit first.
void WriteField(FieldDataLink& link, const db::Variant& value)
{
    // A control with no field bound has nowhere to write, so the call does nothing.
    db::Field* field = link.GetField();
    if (!field) return;
    if (!link.Editing()) link.Edit();
    field->SetValue(value);
}

// Whether a character may be typed into a field: a number's digits, sign and decimal separator.
bool TakesChar(const db::Field& field, char32_t c)
{
    // Control characters such as Backspace (8) or Enter (13) pass for every type. Each character
    // is judged alone, not its place: "5-" passes here, and the conversion of the whole text
    // decides later.
    const db::FieldType type = field.DataType();
    if (c < 32 || !db::IsNumericType(type)) return true;
    if ((c >= U'0' && c <= U'9') || c == U'-' || c == U'+') return true;
    // The cast to unsigned char keeps a separator above 127 from turning negative where char is
    // signed, which would then match no typed character. With ',' as separator, "3,5" can be typed
    // into a fractional field, while an integer field refuses the ','.
    return !db::IsIntegerType(type) && c == static_cast<unsigned char>(text::CurrentFormatSettings().DecimalSeparator);
}

// The control's text converted to its field's type; a text the type cannot take is refused,
// naming the control as the user reads it.
db::Variant ConvertedText(const Control& control, const db::Field& field, const std::string& text)
{
    // The caption is passed as a function, so it is worked out just when TypedValue asks for it.
    return TypedValue(field, text, [&control] { return VisibleCaption(control); });
}

// C needs the DataAware accessors. The same builder is returned, so that callers can chain more
// properties before Build.
template <class C>
ClassBuilder<C>& DataBinding(ClassBuilder<C>& b)
{
    return b.Property("DataSource", &C::DataSource, &C::SetDataSource)
        .Property("DataField", &C::DataField, &C::SetDataField);
}

}  // namespace

// ---- DataAware

DataAware::DataAware(std::function<void()> show) : show_(std::move(show))
{
    // This runs before the derived control's members exist, so show is stored here and not called.
    // An empty show leaves the link without a handler, and the derived constructor may then
    // install its own.
    link_.onDataChange = show_;
}

void DataAware::SetDataSource(db::DataSource* source)
{
    link_.SetDataSource(source);
    ShowAgain();
}

void DataAware::SetDataField(std::string name)
{
    link_.SetFieldName(std::move(name));
    ShowAgain();
}

void DataAware::ShowAgain() const
{
    // DBLookupComboBox passes no show function, so setting its source or field shows nothing from
    // here.
    if (show_) show_();
}

// ---- DBTextBinding

DBTextBinding::DBTextBinding(CustomEdit& control, FieldDataLink& link) : control_(control), link_(link)
{
    // The text is converted when the link asks for the update, not at each key. Conversion comes
    // before SetValue, so a refused text leaves the field's value alone, though the dataset may
    // already be in edit.
    link_.onUpdateData = [this] {
        db::Field* field = link_.GetField();
        if (!field) return;
        if (!link_.Editing()) link_.Edit();
        field->SetValue(ConvertedText(control_, *field, control_.Text()));
    };
}

void DBTextBinding::Show()
{
    if (Going(control_)) return;
    db::Field* field = link_.GetField();
    // A text field of a declared size takes no more characters than it holds, as the server
    // keeps no more: an edit that the form gave no length of its own takes the field's size.
    if (field && field->DataType() == db::FieldType::String && control_.MaxLength() == 0)
        control_.SetMaxLength(field->Size());
    // Setting the text can lead to the control's Change, which would mark the link modified. The
    // flag must be cleared on a throw too, or the user's later typing would be taken for loaded
    // text and not marked.
    loading_ = true;
    try {
        control_.SetText(field ? field->AsString() : std::string());
    } catch (...) {
        loading_ = false;
        throw;
    }
    loading_ = false;
}

// ---- DBEdit

const ClassInfo& DBEdit::StaticInfo()
{
    // Built once, at the first call; C++ guards a local static's initialization against concurrent
    // callers. The parent's info is asked for inside, so it exists before this one.
    static const ClassInfo info = [] {
        ClassBuilder<DBEdit> b("DBEdit", &MaskEdit::StaticInfo());
        return DataBinding(b).Build();
    }();
    return info;
}

// The base DataAware, and with it link_, is built before text_, which keeps a reference to it. The
// lambda reaches text_ when it is called, not when it is made.
DBEdit::DBEdit(Component* owner) : MaskEdit(owner), DataAware([this] { text_.Show(); }), text_(*this, link_) {}

bool DBEdit::AcceptsTyping() const
{
    // The order matters: Edit changes the dataset's state, so it is asked after the base has
    // agreed to take typing.
    return MaskEdit::AcceptsTyping() && link_.Edit();
}

void DBEdit::Change()
{
    // The link is marked before the base's Change, so whatever that runs already finds the edit
    // pending.
    if (!text_.Loading()) link_.Modified();
    MaskEdit::Change();
}

void DBEdit::DoExit()
{
    // The field is written before the base's exit handling, so an exit handler reads the new
    // value. If the write throws, the base's part does not run.
    link_.UpdateRecord();
    MaskEdit::DoExit();
}

// The test asks MaskEdit::AcceptsTyping and CanModify instead of this class's own AcceptsTyping,
// which would put the dataset into edit for a character about to be refused. A box that takes no
// typing leaves the key to the base and gives no refusal message.
void DBEdit::CharInput(char32_t key)
{
    // A number's field refuses a letter as it is typed, not when the box is left.
    if (const db::Field* field = link_.GetField();
        field && !TakesChar(*field, key) && MaskEdit::AcceptsTyping() && link_.CanModify())
        RefuseInput(*this, "aceita apenas " + NumbersTaken(field->DataType()) + ": '" + text::FromCodePoint(key) +
                               "' foi recusado.");
    MaskEdit::CharInput(key);
}

void DBEdit::KeyPress(char32_t& key)
{
    // The base goes first, so a key it changes or clears is no longer seen as Esc below.
    MaskEdit::KeyPress(key);
    // Esc (27) with a pending change drops the change and is used up by setting the key to 0. With
    // nothing modified, Esc is passed on.
    if (key == 27 && link_.IsModified()) {
        link_.Reset();
        SelectAll();
        key = 0;
    }
}

// ---- DBMemo

const ClassInfo& DBMemo::StaticInfo()
{
    static const ClassInfo info = [] {
        ClassBuilder<DBMemo> b("DBMemo", &Memo::StaticInfo());
        return DataBinding(b).Build();
    }();
    return info;
}

DBMemo::DBMemo(Component* owner) : Memo(owner), DataAware([this] { text_.Show(); }), text_(*this, link_) {}

bool DBMemo::AcceptsTyping() const
{
    return Memo::AcceptsTyping() && link_.Edit();
}

void DBMemo::Change()
{
    // Text that text_.Show puts in came from the field, so it must not mark the link modified.
    if (!text_.Loading()) link_.Modified();
    Memo::Change();
}

void DBMemo::DoExit()
{
    link_.UpdateRecord();
    Memo::DoExit();
}

// ---- DBCheckBox

const ClassInfo& DBCheckBox::StaticInfo()
{
    static const ClassInfo info = [] {
        ClassBuilder<DBCheckBox> b("DBCheckBox", &CheckBox::StaticInfo());
        return DataBinding(b)
            .Property("ValueChecked", &DBCheckBox::ValueChecked, &DBCheckBox::SetValueChecked)
            .Property("ValueUnchecked", &DBCheckBox::ValueUnchecked, &DBCheckBox::SetValueUnchecked)
            .Build();
    }();
    return info;
}

// The link gets no onUpdateData here: Toggle writes the field itself, so leaving the box has
// nothing pending to write.
DBCheckBox::DBCheckBox(Component* owner) : CheckBox(owner), DataAware([this] { Show(); }) {}

void DBCheckBox::SetValueChecked(std::string v)
{
    valueChecked_ = std::move(v);
    // The same field value may now mean another state: a field holding "S" becomes checked once
    // ValueChecked is "S;Y".
    Show();
}

void DBCheckBox::SetValueUnchecked(std::string v)
{
    valueUnchecked_ = std::move(v);
    Show();
}

// A row's value that changes the box's state runs its click handler, as a user's click does, so
// that the handlers that enable other controls follow the loaded or scrolled row.
void DBCheckBox::Show()
{
    if (Going(*this)) return;
    SetState(StateOfField());
}

CheckState DBCheckBox::StateOfField() const
{
    db::Field* field = link_.GetField();
    // The answer for no field, Null and a text in neither list. The checked texts are tried first,
    // so a value present in both lists counts as checked.
    const CheckState unknown = AllowGrayed() ? CheckState::Grayed : CheckState::Unchecked;
    if (!field || field->IsNull()) return unknown;
    const std::string value = field->AsString();
    if (InList(valueChecked_, value)) return CheckState::Checked;
    if (InList(valueUnchecked_, value)) return CheckState::Unchecked;
    return unknown;
}

void DBCheckBox::Toggle()
{
    // If the dataset cannot go into edit, the box keeps its state, so it does not show a value the
    // field lacks.
    if (!link_.Edit()) return;
    CheckBox::Toggle();
    // The box is flipped before this, since its new state picks the text. With ValueChecked "S;Y"
    // a tick stores "S", although a row holding "Y" shows as checked too.
    if (db::Field* field = link_.GetField())
        field->SetAsString(FirstValue(Checked() ? valueChecked_ : valueUnchecked_));
}

// ---- DBLookupComboBox

const ClassInfo& DBLookupComboBox::StaticInfo()
{
    static const ClassInfo info = [] {
        ClassBuilder<DBLookupComboBox> b("DBLookupComboBox", &WinControl::StaticInfo());
        return DataBinding(b)
            .Property("ListSource", &DBLookupComboBox::ListSource, &DBLookupComboBox::SetListSource)
            .Property("KeyField", &DBLookupComboBox::KeyField, &DBLookupComboBox::SetKeyField)
            .Property("ListField", &DBLookupComboBox::ListField, &DBLookupComboBox::SetListField)
            .Property("ReadOnly", &Control::ReadOnly, &Control::SetReadOnly)
            .Event("OnCloseUp", &DBLookupComboBox::OnCloseUp)
            .Event("OnDropDown", &DBLookupComboBox::OnDropDown)
            .Build();
    }();
    return info;
}

DBLookupComboBox::DBLookupComboBox(Component* owner) : WinControl(owner)
{
    SetTabStop(true);
    SetColor(colors::Window);
    // Takes the place of the show function the other controls give to DataAware. Without a field
    // the key becomes Null, which ShowKey shows as blank.
    link_.onDataChange = [this] {
        if (Going(*this)) return;
        db::Field* field = link_.GetField();
        keyValue_ = field ? field->Value() : db::Variant();
        ShowKey();
    };
    // The key stays and just its text is looked up again, as the list may now be open, closed or
    // hold other rows.
    listLink_.onChange = [this](bool) {
        if (!Going(*this)) ShowKey();
    };
}

void DBLookupComboBox::SetListSource(db::DataSource* source)
{
    listLink_.SetDataSource(source);
}
void DBLookupComboBox::SetKeyField(std::string v)
{
    keyField_ = std::move(v);
}
void DBLookupComboBox::SetListField(std::string v)
{
    listField_ = std::move(v);
}

std::string DBLookupComboBox::FirstListField() const
{
    return std::string(FirstValue(listField_));
}

void DBLookupComboBox::ShowKey()
{
    // The text stays blank unless the list is open, the key is not Null and both field names are
    // set. The key itself is kept, so a later call can still find its text.
    db::DataSet* list = listLink_.GetDataSet();
    std::string shown;
    if (list && list->Active() && !keyValue_.IsNull() && !keyField_.empty() && !listField_.empty())
        shown = list->Lookup(keyField_, {keyValue_}, FirstListField()).AsString();
    Control::SetText(std::move(shown));
}

void DBLookupComboBox::SetKeyValue(const db::Variant& key)
{
    // Stored before Locate, because moving the list can run listLink_'s handler, whose ShowKey
    // must find the new key. Locate's result is not used: a key without a row is kept all the
    // same.
    keyValue_ = key;
    db::DataSet* list = listLink_.GetDataSet();
    if (list && list->Active() && !key.IsNull() && !keyField_.empty()) list->Locate(keyField_, key);
    ShowKey();
    Changed("KeyValue");
}

std::vector<DBLookupComboBox::Item> DBLookupComboBox::Items() const
{
    std::vector<Item> items;
    db::DataSet* list = listLink_.GetDataSet();
    if (!list || !list->Active()) return items;
    // Both fields are fetched before the controls are disabled, so a throw here leaves nothing to
    // undo. The references are read again at each row of the walk.
    db::Field& key = list->FieldByName(keyField_);
    db::Field& shown = list->FieldByName(FirstListField());
    const auto keep = list->GetBookmark();
    // The walk moves the list's own cursor, and linked controls must not follow it. Each way out
    // from here has to call EnableControls to balance this.
    list->DisableControls();
    try {
        for (list->First(); !list->Eof(); list->Next()) items.push_back({key.Value(), shown.AsString()});
    } catch (...) {
        list->EnableControls();
        throw;
    }
    // The former row is restored before the controls are enabled, so they wake on the row they
    // showed. The bookmark is tested first, as it may be empty or no longer valid.
    if (keep && list->BookmarkValid(keep)) list->GotoBookmark(keep);
    list->EnableControls();
    return items;
}

// The match is exact, case included. With equal texts the first row wins, and -1 means none. Each
// call walks the whole list through Items.
int DBLookupComboBox::IndexOfText(std::string_view value) const
{
    const auto items = Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].text == value) return static_cast<int>(i);
    return -1;
}

void DBLookupComboBox::ChooseItem(int index)
{
    const auto items = Items();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        throw EInvalidOperation("no item " + std::to_string(index) + " in '" + Name() + "'");
    if (OnDropDown) OnDropDown(this);
    const db::Variant key = items[static_cast<std::size_t>(index)].key;
    // An unbound box skips the write and just keeps the key. In a bound one a refused edit ends
    // the choice here: the key stays as it was, and neither Click nor OnCloseUp runs.
    if (link_.Source() && !link_.FieldName().empty()) {
        if (!link_.Edit()) return;
        if (db::Field* field = link_.GetField()) field->SetValue(key);
    }
    // Needed even if the field write has already refreshed the key, because this call also moves
    // the list to the chosen row.
    SetKeyValue(key);
    Click();
    if (OnCloseUp) OnCloseUp(this);
}

// ---- DBText

const ClassInfo& DBText::StaticInfo()
{
    static const ClassInfo info = [] {
        ClassBuilder<DBText> b("DBText", &Label::StaticInfo());
        return DataBinding(b).Build();
    }();
    return info;
}

// The label writes nothing back, so it needs neither an update handler nor a loading flag.
DBText::DBText(Component* owner) : Label(owner), DataAware([this] { Show(); }) {}

void DBText::Show()
{
    if (Going(*this)) return;
    db::Field* field = link_.GetField();
    SetCaption(field ? field->AsString() : std::string());
}

// ---- DBRadioGroup

const ClassInfo& DBRadioGroup::StaticInfo()
{
    static const ClassInfo info = [] {
        ClassBuilder<DBRadioGroup> b("DBRadioGroup", &RadioGroup::StaticInfo());
        return DataBinding(b)
            .Property("Values", &DBRadioGroup::Values, &DBRadioGroup::SetValues)
            .Property("ReadOnly", &Control::ReadOnly, &Control::SetReadOnly)
            .Build();
    }();
    return info;
}

DBRadioGroup::DBRadioGroup(Component* owner) : RadioGroup(owner), DataAware([this] { Show(); })
{
    // The handler already on the items is captured before it is replaced and still runs first.
    // Show follows because an item's text can be its stored value, so new items may change which
    // one matches.
    Items().OnChange = [this, previous = Items().OnChange] {
        if (previous) previous();
        Show();
    };
}

void DBRadioGroup::SetValues(const text::Strings& values)
{
    values_.Assign(values);
    Show();
}

std::string DBRadioGroup::ValueOf(int index) const
{
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= Items().Count()) return {};
    // With the items "Open", "Closed", "Other" and the values "O", "C", index 0 gives "O" and
    // index 2 falls back to "Other". An empty line within Values counts as a value and does not
    // fall back.
    return i < values_.Count() ? values_[i] : Items()[i];
}

void DBRadioGroup::Show()
{
    if (Going(*this)) return;
    db::Field* field = link_.GetField();
    // No field, Null or a value that no item stores leaves -1, no selection. The loop does not
    // stop at a match, so the last of several items with the same value is selected.
    int index = -1;
    if (field && !field->IsNull()) {
        const std::string value = field->AsString();
        for (int i = 0; i < static_cast<int>(Items().Count()); ++i)
            if (ValueOf(i) == value) index = i;
    }
    LoadingScope loading(loading_);
    SetItemIndex(index);
}

void DBRadioGroup::Click()
{
    // Selecting an item by code can arrive here through SetItemIndex; the flag keeps that from
    // counting as a click.
    if (!loading_) RadioGroup::Click();
}

void DBRadioGroup::ChooseItem(int index)
{
    // Edit is asked last, so picking the current item or using a read-only group does not put the
    // dataset into edit.
    if (index == ItemIndex() || ReadOnly() || !link_.Edit()) return;
    if (!link_.GetField()) return RadioGroup::ChooseItem(index);
    WriteField(link_, db::Variant::String(ValueOf(index)));
    // The write may already have selected the item through Show. If items 0 and 2 store the same
    // value, Show selects 2, and this puts the user's pick of 0 back.
    if (ItemIndex() != index) {
        LoadingScope loading(loading_);
        SetItemIndex(index);
    }
    // Calls the base's Click once, after the field holds the new value, whichever way the item
    // came to be selected.
    RadioGroup::Click();
}

// ---- DBSpinEdit

const ClassInfo& DBSpinEdit::StaticInfo()
{
    static const ClassInfo info = [] {
        ClassBuilder<DBSpinEdit> b("DBSpinEdit", &SpinEdit::StaticInfo());
        return DataBinding(b).Build();
    }();
    return info;
}

DBSpinEdit::DBSpinEdit(Component* owner)
    : SpinEdit(owner), DataAware([this] {
          if (Going(*this)) return;
          db::Field* field = link_.GetField();
          LoadingScope loading(loading_);
          // Null shows as an empty box, so it can be told from a stored 0.
          SetText(field && !field->IsNull() ? std::to_string(field->AsInteger()) : std::string());
      })
{
    link_.onUpdateData = [this] {
        // A text of blanks is written as Null, without asking Value() for a number.
        const bool blank = text::Trim(Text()).empty();
        WriteField(link_, blank ? db::Variant() : db::Variant::Integer(Value()));
    };
}

bool DBSpinEdit::AcceptsTyping() const
{
    return SpinEdit::AcceptsTyping() && link_.Edit();
}

void DBSpinEdit::Change()
{
    if (!loading_) link_.Modified();
    SpinEdit::Change();
}

void DBSpinEdit::KeyDown(Word& key, ShiftState shift)
{
    // The arrows change the number as typing does, so they need the same consent, which also puts
    // the dataset into edit. When it is refused, the base does not see the key.
    if ((key == VK_UP || key == VK_DOWN) && !AcceptsTyping()) return;
    SpinEdit::KeyDown(key, shift);
}

// A text that differs from the plain spelling of its number is set anew before the update: "007"
// with Value() 7 is not "7", so SetValue(7) runs.
void DBSpinEdit::DoExit()
{
    // An emptied box stands for Null, not for the smallest number; the exit handler reads the
    // field written.
    if (!text::Trim(Text()).empty() && Text() != std::to_string(Value())) SetValue(Value());
    link_.UpdateRecord();
    CustomEdit::DoExit();
}

// ---- DBDateEdit

const ClassInfo& DBDateEdit::StaticInfo()
{
    static const ClassInfo info = [] {
        ClassBuilder<DBDateEdit> b("DBDateEdit", &DateEdit::StaticInfo());
        return DataBinding(b).Build();
    }();
    return info;
}

DBDateEdit::DBDateEdit(Component* owner)
    : DateEdit(owner), DataAware([this] {
          if (Going(*this)) return;
          db::Field* field = link_.GetField();
          LoadingScope loading(loading_);
          // Date 0 stands for a blank box in both directions: Null is shown as 0, and a 0 read
          // back is written as Null.
          SetDate(field && !field->IsNull() ? field->AsDateTime() : 0);
      })
{
    link_.onUpdateData = [this] {
        const double date = Date();
        WriteField(link_, date == 0 ? db::Variant() : db::Variant::DateTime(date));
    };
}

bool DBDateEdit::AcceptsTyping() const
{
    return DateEdit::AcceptsTyping() && link_.Edit();
}

void DBDateEdit::Change()
{
    // A date set by the show function above is not the user's, so it must not mark the link
    // modified.
    if (!loading_) link_.Modified();
    DateEdit::Change();
}

void DBDateEdit::DoExit()
{
    link_.UpdateRecord();
    DateEdit::DoExit();
}

// ---- DBTimeEdit

const ClassInfo& DBTimeEdit::StaticInfo()
{
    static const ClassInfo info = [] {
        ClassBuilder<DBTimeEdit> b("DBTimeEdit", &TimeEdit::StaticInfo());
        return DataBinding(b).Build();
    }();
    return info;
}

DBTimeEdit::DBTimeEdit(Component* owner)
    : TimeEdit(owner), DataAware([this] {
          if (Going(*this)) return;
          db::Field* field = link_.GetField();
          LoadingScope loading(loading_);
          // An optional is used because 0 is midnight, a real time of day, and cannot also mean
          // blank as it does in the date box.
          SetTime(field && !field->IsNull() ? std::optional<double>(field->AsDateTime()) : std::nullopt);
      })
{
    link_.onUpdateData = [this] {
        // An empty optional is written as Null, while midnight is written as the value 0.
        const auto time = Time();
        WriteField(link_, time ? db::Variant::DateTime(*time) : db::Variant());
    };
}

bool DBTimeEdit::AcceptsTyping() const
{
    return TimeEdit::AcceptsTyping() && link_.Edit();
}

void DBTimeEdit::Change()
{
    if (!loading_) link_.Modified();
    TimeEdit::Change();
}

void DBTimeEdit::DoExit()
{
    // The field is written first, so what the base's exit runs can read it.
    link_.UpdateRecord();
    TimeEdit::DoExit();
}

}  // namespace vorda::ui
