#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/db/Variant.h"
#include "platform/ui/DataLinks.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/StdControls.h"

// Data-aware controls: each shows one field of the current record of its data source's dataset
// and writes what the user types back into it (the dataset goes into edit mode at the first key,
// the value reaches the field when the control is left or the record is posted).
namespace vorda::ui {

// What every data-aware control has: its link to one field and the accessors over it.
class DataAware {
public:
    db::DataSource* DataSource() const { return link_.Source(); }
    void SetDataSource(db::DataSource* source);
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(std::string name);
    db::Field* Field() const { return link_.GetField(); }

protected:
    // show: how the control shows the field, at every data change and when its source or field
    // is set; a control given none follows the link's data changes by itself.
    explicit DataAware(std::function<void()> show = {});
    ~DataAware() = default;
    DataAware(const DataAware&) = delete;
    DataAware& operator=(const DataAware&) = delete;

    // Mutable: asking whether a control may be typed into puts its dataset into edit mode.
    mutable FieldDataLink link_;

private:
    void ShowAgain() const;
    std::function<void()> show_;
};

// The text controls' shared showing and writing of the field (DBEdit, DBMemo).
class DBTextBinding {
public:
    DBTextBinding(CustomEdit& control, FieldDataLink& link);
    bool Loading() const { return loading_; }
    void Show();

private:
    CustomEdit& control_;
    FieldDataLink& link_;
    bool loading_ = false;
};

// An edit over a field; with an EditMask it is the data-aware masked edit (the field gets the
// text with the mask's literals, empty places as spaces; a text that leaves a place the mask
// requires empty never reaches it: ValidateEdit refuses it when the box is left and at a post).
class DBEdit : public MaskEdit, public DataAware {
public:
    explicit DBEdit(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    // Writes the text into the field now (what leaving the control does).
    void UpdateRecord() { link_.UpdateRecord(); }

    void Change() override;
    void DoExit() override;
    void KeyPress(char32_t& key) override;
    // A character that the field's type cannot hold (a letter in a number) is refused with a
    // message that names the box.
    void CharInput(char32_t key) override;

protected:
    bool AcceptsTyping() const override;

private:
    DBTextBinding text_;
};

class DBMemo : public Memo, public DataAware {
public:
    explicit DBMemo(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    void UpdateRecord() { link_.UpdateRecord(); }

    void Change() override;
    void DoExit() override;

protected:
    bool AcceptsTyping() const override;

private:
    DBTextBinding text_;
};

// A check box over a field: checked when the field holds ValueChecked (one of its ';'-separated
// texts, ignoring case), unchecked for ValueUnchecked; a click writes the value at once. A change
// of state that a row's value brings runs OnClick too.
class DBCheckBox : public CheckBox, public DataAware {
public:
    explicit DBCheckBox(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    const std::string& ValueChecked() const { return valueChecked_; }
    void SetValueChecked(std::string v);
    const std::string& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(std::string v);
    void Toggle() override;

private:
    void Show();
    CheckState StateOfField() const;
    std::string valueChecked_ = "True", valueUnchecked_ = "False";
};

// A look-up box: the user picks a row of the list dataset (ListSource) by its ListField; the
// box's KeyValue is that row's KeyField, written into DataField of DataSource when bound, and
// the list's current row follows the chosen key.
class DBLookupComboBox : public WinControl, public DataAware {
public:
    struct Item {
        db::Variant key;
        std::string text;
    };

    explicit DBLookupComboBox(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }

    db::DataSource* ListSource() const { return listLink_.Source(); }
    void SetListSource(db::DataSource* source);
    const std::string& KeyField() const { return keyField_; }
    void SetKeyField(std::string v);
    // The field shown; with several (';'-separated) the first is shown.
    const std::string& ListField() const { return listField_; }
    void SetListField(std::string v);

    const db::Variant& KeyValue() const { return keyValue_; }
    // By code: shows the key's text and moves the list to its row; the bound field is not written.
    void SetKeyValue(const db::Variant& key);
    // The list's rows as the drop-down shows them.
    std::vector<Item> Items() const;
    int IndexOfText(std::string_view text) const;
    // What a user's choice does: the key (into the bound field when there is one), OnClick,
    // then OnCloseUp.
    void ChooseItem(int index);

    NotifyEvent OnCloseUp;
    NotifyEvent OnDropDown;

private:
    std::string FirstListField() const;
    void ShowKey();
    ChangeLink listLink_;
    std::string keyField_, listField_;
    db::Variant keyValue_;
};

// A label that shows a field's text.
class DBText : public Label, public DataAware {
public:
    explicit DBText(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }

private:
    void Show();
};

// A radio group over a field: the item whose value (Values, else the item's own text) the field
// holds is the one selected; a user's pick writes its value, then OnClick runs. A row's value
// selects its item without OnClick (only a user's pick is a click).
class DBRadioGroup : public RadioGroup, public DataAware {
public:
    explicit DBRadioGroup(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    const text::Strings& Values() const { return values_; }
    void SetValues(const text::Strings& values);
    // The value stored for an item.
    std::string ValueOf(int index) const;
    void ChooseItem(int index) override;
    void Click() override;

private:
    void Show();
    text::Strings values_;
    bool loading_ = false;
};

// A whole-number spin edit over a field (an empty text stores Null).
class DBSpinEdit : public SpinEdit, public DataAware {
public:
    explicit DBSpinEdit(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    void UpdateRecord() { link_.UpdateRecord(); }
    void Change() override;
    void DoExit() override;
    void KeyDown(Word& key, ShiftState shift) override;

protected:
    bool AcceptsTyping() const override;

private:
    bool loading_ = false;
};

// A date box over a field: the field holds the date (Null for a blank box).
class DBDateEdit : public DateEdit, public DataAware {
public:
    explicit DBDateEdit(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    void UpdateRecord() { link_.UpdateRecord(); }
    void Change() override;
    void DoExit() override;

protected:
    bool AcceptsTyping() const override;

private:
    bool loading_ = false;
};

// A time box over a field: the field holds the time of day as a date-time value (Null for a
// blank box); a text that is no time of day is refused when the box is left.
class DBTimeEdit : public TimeEdit, public DataAware {
public:
    explicit DBTimeEdit(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    void UpdateRecord() { link_.UpdateRecord(); }
    void Change() override;
    void DoExit() override;

protected:
    bool AcceptsTyping() const override;

private:
    bool loading_ = false;
};

}  // namespace vorda::ui
