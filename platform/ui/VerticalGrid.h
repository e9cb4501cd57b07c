#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/text/Strings.h"
#include "platform/ui/Control.h"
#include "platform/ui/DataLinks.h"

// The data-aware vertical grid: one row per field of the current record, grouped under category
// rows; a row may hold sub-rows that show when it is expanded. Each row edits its field through
// its editor kind; the value reaches the field at once, then the row's OnEditValueChanged runs.
namespace vorda::ui {

class DBVerticalGrid;

enum class RowEditor {
    Text,
    CheckBox,
    ComboBox,
    LookupComboBox,
    ButtonEdit,
    RadioGroup,    // items as the combo's, "Description=value"
    SpinEdit,      // a whole number (MinValue and MaxValue bound it when either is set)
    DateEdit,      // "dd/mm/yyyy", stored as a date
    TimeEdit,      // "HH:MM", stored as the fraction of a day
    CurrencyEdit,  // an amount shown with DisplayFormat
};

class VerticalGridRow;
using RowButtonEvent = std::function<void(Component* Sender, int ButtonIndex)>;
using RowDisplayTextEvent = std::function<void(VerticalGridRow* Sender, std::string& Text)>;
// Runs when the user confirms a typed value, before it reaches the field: the handler may change
// DisplayValue, or set Error (with ErrorText) to refuse it.
using ValidateEvent =
    std::function<void(Component* Sender, db::Variant& DisplayValue, std::string& ErrorText, bool& Error)>;

class VerticalGridRow : public Component {
public:
    explicit VerticalGridRow(Component* owner);
    ~VerticalGridRow() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    void InsertChildObject(Component* child) override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v) { caption_ = std::move(v); }
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(std::string v) { fieldName_ = std::move(v); }
    bool Category() const { return category_; }
    void SetCategory(bool v) { category_ = v; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Expanded() const { return expanded_; }
    void SetExpanded(bool v);
    // Editing off or read-only: the user cannot change the row (a locked sub-level).
    bool Editing() const { return editing_; }
    void SetEditing(bool v);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    // Style names as the resource gives them ("cxStyle3" for a locked row).
    const std::string& ContentStyle() const { return contentStyle_; }
    void SetContentStyle(std::string v);
    const std::string& CaptionStyle() const { return captionStyle_; }
    void SetCaptionStyle(std::string v);
    RowEditor Editor() const { return editor_; }
    void SetEditor(RowEditor v) { editor_ = v; }
    // Check box rows: the field's texts and what the row shows for them.
    const std::string& ValueChecked() const { return valueChecked_; }
    void SetValueChecked(std::string v) { valueChecked_ = std::move(v); }
    const std::string& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(std::string v) { valueUnchecked_ = std::move(v); }
    const std::string& DisplayChecked() const { return displayChecked_; }
    void SetDisplayChecked(std::string v) { displayChecked_ = std::move(v); }
    const std::string& DisplayUnchecked() const { return displayUnchecked_; }
    void SetDisplayUnchecked(std::string v) { displayUnchecked_ = std::move(v); }
    // Combo rows: "Description=value" lines (a line without '=' is its own value).
    const text::Strings& Items() const { return items_; }
    void SetItems(const text::Strings& items) { items_.Assign(items); }
    // Look-up rows.
    db::DataSource* ListSource() const { return listSource_; }
    void SetListSource(db::DataSource* source) { listSource_ = source; }
    const std::string& KeyField() const { return keyField_; }
    void SetKeyField(std::string v) { keyField_ = std::move(v); }
    const std::string& ListField() const { return listField_; }
    void SetListField(std::string v) { listField_ = std::move(v); }
    // Spin and currency rows.
    double MinValue() const { return minValue_; }
    void SetMinValue(double v) { minValue_ = v; }
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double v) { maxValue_ = v; }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(std::string v) { displayFormat_ = std::move(v); }
    // Button rows: how many buttons, and which are enabled.
    int ButtonCount() const { return static_cast<int>(buttonsEnabled_.size()); }
    void SetButtonCount(int n);
    bool ButtonEnabled(int index) const;
    void SetButtonEnabled(int index, bool enabled);
    // While locked every button stays disabled whatever SetButtonEnabled asks.
    void LockButtons(bool locked);
    // What the first button reads, and the hint it shows (none: the platform's ellipsis).
    const std::string& ButtonCaption() const { return buttonCaption_; }
    void SetButtonCaption(std::string v) { buttonCaption_ = std::move(v); }
    const std::string& ButtonHint() const { return buttonHint_; }
    void SetButtonHint(std::string v) { buttonHint_ = std::move(v); }
    // The key that clicks the first button while the row is the grid's focused one (none: empty).
    ShortCut ClickKey() const { return clickKey_; }
    void SetClickKey(ShortCut key) { clickKey_ = key; }

    const std::vector<VerticalGridRow*>& Rows() const { return rows_; }
    VerticalGridRow* ParentRow() const { return parent_; }
    DBVerticalGrid* Grid() const;
    db::Field* Field() const;
    // The row accepts the user's changes (the grid, the row and its field allow it).
    bool CanEdit() const;
    // What the row shows: the field's text, the check or combo description, the look-up text,
    // then whatever OnGetDisplayText makes of it.
    std::string DisplayText();
    // The text the row's editor opens on: an amount without its display format's grouping, with
    // the decimal separator; any other row's shown text.
    std::string EditText();
    // Expands or collapses this row and every row below it.
    void ExpandAll(bool expanded);

    // The value a typed text stands for under the row's editor (and its field's type); a text that
    // they do not take is refused (InputRefused), naming the row by its caption.
    db::Variant ValueOfText(const std::string& text) const;
    // The value the user last gave the row's editor: for a row bound to no field the only place
    // it is kept.
    const db::Variant& EditValue() const { return editValue_; }

    NotifyEvent OnEditValueChanged;
    RowButtonEvent OnButtonClick;
    RowDisplayTextEvent OnGetDisplayText;
    // The row's text changed (each edit of the user, before OnValidate).
    NotifyEvent OnChange;
    ValidateEvent OnValidate;

private:
    friend class DBVerticalGrid;
    void Notify(std::string_view property);
    std::string FormattedValue(const db::Field& field) const;
    std::string caption_, fieldName_, contentStyle_, captionStyle_, buttonCaption_, buttonHint_;
    bool category_ = false, visible_ = true, expanded_ = true, editing_ = true, readOnly_ = false,
         buttonsLocked_ = false;
    RowEditor editor_ = RowEditor::Text;
    std::string valueChecked_ = "1", valueUnchecked_ = "0", displayChecked_ = "Sim", displayUnchecked_ = "Não";
    text::Strings items_;
    db::DataSource* listSource_ = nullptr;
    std::string keyField_, listField_;
    std::vector<bool> buttonsEnabled_;
    double minValue_ = 0, maxValue_ = 0;
    std::string displayFormat_;
    ShortCut clickKey_;
    std::vector<VerticalGridRow*> rows_;
    VerticalGridRow* parent_ = nullptr;
    DBVerticalGrid* grid_ = nullptr;
    db::Variant editValue_;
};

class DBVerticalGrid : public WinControl {
public:
    explicit DBVerticalGrid(Component* owner);
    ~DBVerticalGrid() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    void InsertChildObject(Component* child) override;

    db::DataSource* DataSource() const { return link_.Source(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    db::DataSet* DataSet() const { return link_.GetDataSet(); }
    const std::vector<VerticalGridRow*>& Rows() const { return rows_; }
    // Every row, depth first; the rows a user sees (visible, under expanded parents).
    std::vector<VerticalGridRow*> AllRows() const;
    std::vector<VerticalGridRow*> VisibleRows() const;
    VerticalGridRow* FocusedRow() const { return focused_; }
    void SetFocusedRow(VerticalGridRow* row);
    void FullExpand();
    void FullCollapse();

    // What the user's editing does: OnChange, OnValidate (which may refuse the text: its error
    // text in an error box, nothing written), the value into the field (the dataset goes into
    // edit mode), then the row's OnEditValueChanged. Radio and combo rows take a description.
    void EditRow(VerticalGridRow& row, const std::string& text);
    void ToggleRow(VerticalGridRow& row);
    void ChooseRow(VerticalGridRow& row, const std::string& description);
    void ClickRowButton(VerticalGridRow& row, int index);
    // The focused row's click key clicks its first button, when that button is enabled.
    void KeyDown(Word& key, ShiftState shift) override;

    void Notification(Component* component, Operation operation) override;

private:
    friend class VerticalGridRow;
    void WriteValue(VerticalGridRow& row, const db::Variant& value);
    FieldDataLink link_;
    std::vector<VerticalGridRow*> rows_;
    VerticalGridRow* focused_ = nullptr;
};

}  // namespace vorda::ui
