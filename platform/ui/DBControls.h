#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Variant.h"
#include "platform/ui/DataLinks.h"
#include "platform/ui/StdControls.h"

// Data-aware controls: each shows one field of the current record of its data source's dataset
// and writes what the user types back into it (the dataset goes into edit mode at the first key,
// the value reaches the field when the control is left or the record is posted).
namespace vorda::ui {

// The text controls' shared binding (DBEdit, DBMemo).
class DBTextBinding {
public:
    explicit DBTextBinding(CustomEdit& control);
    FieldDataLink& Link() { return link_; }
    const FieldDataLink& Link() const { return link_; }
    db::DataSource* DataSource() const { return link_.Source(); }
    void SetDataSource(db::DataSource* source);
    const std::string& DataField() const { return link_.fieldName; }
    void SetDataField(std::string name);
    db::Field* Field() const { return link_.GetField(); }
    bool Loading() const { return loading_; }
    void Show();

private:
    CustomEdit& control_;
    FieldDataLink link_;
    bool loading_ = false;
};

class DBEdit : public CustomEdit {
public:
    explicit DBEdit(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    db::DataSource* DataSource() const { return binding_.DataSource(); }
    void SetDataSource(db::DataSource* source) { binding_.SetDataSource(source); }
    const std::string& DataField() const { return binding_.DataField(); }
    void SetDataField(std::string name) { binding_.SetDataField(std::move(name)); }
    db::Field* Field() const { return binding_.Field(); }
    // Writes the text into the field now (what leaving the control does).
    void UpdateRecord() { binding_.Link().UpdateRecord(); }

    void Change() override;
    void DoExit() override;
    void KeyPress(char32_t& key) override;

protected:
    bool AcceptsTyping() const override;

private:
    mutable DBTextBinding binding_;
};

class DBMemo : public Memo {
public:
    explicit DBMemo(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    db::DataSource* DataSource() const { return binding_.DataSource(); }
    void SetDataSource(db::DataSource* source) { binding_.SetDataSource(source); }
    const std::string& DataField() const { return binding_.DataField(); }
    void SetDataField(std::string name) { binding_.SetDataField(std::move(name)); }
    db::Field* Field() const { return binding_.Field(); }
    void UpdateRecord() { binding_.Link().UpdateRecord(); }

    void Change() override;
    void DoExit() override;

protected:
    bool AcceptsTyping() const override;

private:
    mutable DBTextBinding binding_;
};

// A check box over a field: checked when the field holds ValueChecked (one of its ';'-separated
// texts, ignoring case), unchecked for ValueUnchecked; a click writes the value at once.
class DBCheckBox : public CheckBox {
public:
    explicit DBCheckBox(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    db::DataSource* DataSource() const { return link_.Source(); }
    void SetDataSource(db::DataSource* source);
    const std::string& DataField() const { return link_.fieldName; }
    void SetDataField(std::string name);
    db::Field* Field() const { return link_.GetField(); }
    const std::string& ValueChecked() const { return valueChecked_; }
    void SetValueChecked(std::string v);
    const std::string& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(std::string v);
    void Toggle() override;

private:
    void Show();
    FieldDataLink link_;
    std::string valueChecked_ = "True", valueUnchecked_ = "False";
};

// A look-up box: the user picks a row of the list dataset (ListSource) by its ListField; the
// box's KeyValue is that row's KeyField, written into DataField of DataSource when bound, and
// the list's current row follows the chosen key.
class DBLookupComboBox : public WinControl {
public:
    struct Item {
        db::Variant key;
        std::string text;
    };

    explicit DBLookupComboBox(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }

    db::DataSource* DataSource() const { return link_.Source(); }
    void SetDataSource(db::DataSource* source);
    const std::string& DataField() const { return link_.fieldName; }
    void SetDataField(std::string name);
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
    FieldDataLink link_;
    ChangeLink listLink_;
    std::string keyField_, listField_;
    db::Variant keyValue_;
};

// A label that shows a field's text.
class DBText : public Label {
public:
    explicit DBText(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    db::DataSource* DataSource() const { return link_.Source(); }
    void SetDataSource(db::DataSource* source);
    const std::string& DataField() const { return link_.fieldName; }
    void SetDataField(std::string name);

private:
    void Show();
    FieldDataLink link_;
};

}  // namespace vorda::ui
