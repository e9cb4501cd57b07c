#pragma once
#include "platform/db/Variant.h"
#include "platform/db/datasets/FieldType.h"
#include "platform/text/Interned.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vorda::db {

class DataSet;

// How generated INSERT/UPDATE/DELETE statements of cached updates treat a field.
enum class ProviderFlag : unsigned {
    None = 0,
    InUpdate = 1,  // written by generated INSERT and UPDATE statements
    InWhere = 2,   // compared in the WHERE clause when the dataset has no key fields
    InKey = 4,     // a key column: generated UPDATE and DELETE address the row by these
    Hidden = 8,
};
constexpr ProviderFlag operator|(ProviderFlag a, ProviderFlag b)
{
    return static_cast<ProviderFlag>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr ProviderFlag operator&(ProviderFlag a, ProviderFlag b)
{
    return static_cast<ProviderFlag>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr ProviderFlag operator~(ProviderFlag a)
{
    return static_cast<ProviderFlag>(~static_cast<unsigned>(a) & 15u);
}
constexpr bool Has(ProviderFlag set, ProviderFlag flag)
{
    return (set & flag) != ProviderFlag::None;
}

enum class FieldKind {
    Data,        // a column of the result (or of an in-memory table's definition)
    Calculated,  // filled by the dataset's OnCalcFields
    Client,      // kept in the client only: editable, never written back
};

// One column of a dataset, read and written on the dataset's current record.
class Field {
public:
    Field(DataSet& owner, std::string name, FieldType type, int size, FieldKind kind, std::size_t index);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    DataSet& Owner() const { return *owner_; }
    const std::string& FieldName() const { return name_; }
    FieldType DataType() const { return type_; }
    FieldKind Kind() const { return kind_; }
    int Size() const { return size_; }
    std::size_t Index() const { return index_; }
    std::string DisplayLabel() const { return label_.empty() ? name_ : label_; }
    void SetDisplayLabel(std::string label) { label_ = std::move(label); }
    // Table and column the result column comes from (empty for an expression).
    const std::string& OriginTable() const { return *originTable_; }
    const std::string& OriginColumn() const { return *originColumn_; }

    ProviderFlag Flags = ProviderFlag::InUpdate | ProviderFlag::InWhere;
    bool Required = false;
    bool ReadOnly = false;
    bool Visible = true;
    int DisplayWidth = 0;
    std::string DisplayFormat;
    std::string EditFormat;
    std::string EditMask;
    std::function<void(Field&)> OnChange;

    // The value on the current record (the record being edited while editing); a null when
    // the dataset has no current record.
    const Variant& Value() const
    {
        const Variant* row = *activeRow_;
        return row ? row[index_] : NullValue();
    }
    bool IsNull() const { return Value().IsNull(); }
    std::string AsString() const { return Value().AsString(); }
    std::int32_t AsInteger() const { return Value().AsInteger(); }
    std::int64_t AsLargeInt() const { return Value().AsInt64(); }
    double AsFloat() const { return Value().AsFloat(); }
    double AsDateTime() const { return Value().AsDateTime(); }
    bool AsBoolean() const { return Value().AsBoolean(); }

    // Writing needs the dataset in edit or insert mode; the value is converted to the field's
    // type (an empty text becomes null).
    void SetValue(const Variant& value);
    void SetValue(Variant&& value);
    void SetAsString(std::string_view value);
    void SetAsInteger(std::int32_t value) { SetValue(Variant::Integer(value)); }
    void SetAsLargeInt(std::int64_t value) { SetValue(Variant::Int64(value)); }
    void SetAsFloat(double value) { SetValue(Variant::Double(value)); }
    void SetAsDateTime(double value) { SetValue(Variant::DateTime(value)); }
    void SetAsBoolean(bool value) { SetValue(Variant::Boolean(value)); }
    void Clear() { SetValue(Variant::Null()); }

    // Set by a write since the record went into edit or insert (or left it): how a large value
    // tells that it was changed, whatever it holds now.
    bool Modified() const { return modified_; }
    // The value before the cached (or pending) changes of the record, and the value now.
    Variant OldValue() const;
    Variant NewValue() const { return Value(); }

    // The value converted to this field's type and tag.
    Variant Convert(const Variant& value) const;
    Variant Convert(Variant&& value) const;

private:
    friend class DataSet;
    static const Variant& NullValue();
    DataSet* owner_;
    const Variant* const* activeRow_;  // the owner's current values
    std::string name_;
    std::string label_;
    FieldType type_;
    int size_;
    FieldKind kind_;
    std::size_t index_;
    bool modified_ = false;
    // Interned (text::Interned): a result of hundreds of columns defines as many fields.
    const std::string* originTable_ = &text::kInternedEmpty;
    const std::string* originColumn_ = &text::kInternedEmpty;
};

// The value of a SQLite column read as a field of the given type would hold it.
Variant ConvertToFieldType(const Variant& value, FieldType type);
// The same, taking the value over when it is kept as it stands.
Variant ConvertToFieldType(Variant&& value, FieldType type);

}  // namespace vorda::db
