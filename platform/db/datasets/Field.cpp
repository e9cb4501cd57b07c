/*
 * Converts values to a field's type and passes a field's writes to its dataset. A Field stores no
 * value: it keeps the address of the owner's activeRow_ and reads through it, so it follows the
 * dataset from row to row. A write goes through Convert and then to the owner's SetFieldValue.
 * ConvertToFieldType also serves without a field, as when a search converts its key.
 */
#include "platform/db/datasets/Field.h"

#include "platform/db/DbError.h"
#include "platform/db/datasets/DataSet.h"

#include <limits>
#include <utility>

namespace vorda::db {
namespace {

Variant IntegerOfType(std::int64_t v, FieldType type)
{
    switch (type) {
        case FieldType::ShortInt:
        case FieldType::SmallInt:
            if (v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max())
                return Variant::SmallInt(static_cast<std::int16_t>(v));
            break;
        case FieldType::Integer:
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
                return Variant::Integer(static_cast<std::int32_t>(v));
            break;
        default:
            break;
    }
    // A SmallInt field given 40000 gets an Int64 holding 40000, as 16 bits end at 32767. LargeInt
    // values come straight here.
    return Variant::Int64(v);  // never lose digits to a narrower tag
}

}  // namespace

Variant ConvertToFieldType(const Variant& value, FieldType type)
{
    if (value.IsNull()) return value;
    // Tested before the type, so an empty text is null in a String field as well as in an Integer
    // one.
    if (value.IsText() && value.Text().empty()) return Variant::Null();  // the server's empty text is null
    switch (type) {
        case FieldType::String:
        case FieldType::Memo:
            return value.IsText() ? value : Variant::String(value.AsString());
        case FieldType::ShortInt:
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt:
            return IntegerOfType(value.AsInt64(), type);
        case FieldType::Boolean:
            return Variant::Boolean(value.AsBoolean());
        case FieldType::Float:
            return Variant::Double(value.AsFloat());
        case FieldType::Currency:
            return Variant::Currency(value.AsFloat());
        case FieldType::DateTime:
            return Variant::DateTime(value.AsDateTime());
        case FieldType::Blob:
            return value.IsText() ? value : Variant::AnsiString(value.AsString());
        case FieldType::Unknown:
            break;
    }
    return value;
}

Variant ConvertToFieldType(Variant&& value, FieldType type)
{
    if (value.IsNull()) return std::move(value);
    // These types must match the ones for which the other overload returns a text unchanged; one
    // listed only here would miss its conversion.
    const bool keptText =
        value.IsText() && !value.Text().empty() &&
        (type == FieldType::String || type == FieldType::Memo || type == FieldType::Blob || type == FieldType::Unknown);
    return keptText ? std::move(value) : ConvertToFieldType(std::as_const(value), type);
}

Field::Field(DataSet& owner, std::string name, FieldType type, int size, FieldKind kind, std::size_t index)
    : owner_(&owner),
      activeRow_(&owner.activeRow_),
      name_(std::move(name)),
      type_(type),
      size_(size),
      kind_(kind),
      index_(index)
{
    // Calculated and client fields are no columns of the result, so generated statements must
    // leave them out.
    if (kind_ != FieldKind::Data) Flags = ProviderFlag::None;
}

const Variant& Field::NullValue()
{
    // One shared null lets Value() return a reference that stays valid when there is no row.
    static const Variant null;
    return null;
}

void Field::SetValue(const Variant& value)
{
    owner_->SetFieldValue(*this, Convert(value));
    // Reached only if the conversion and the write succeeded, so a refused value does not mark the
    // field as modified.
    modified_ = true;
}

void Field::SetValue(Variant&& value)
{
    owner_->SetFieldValue(*this, Convert(std::move(value)));
    modified_ = true;
}

void Field::SetAsString(std::string_view value)
{
    SetValue(Variant::String(value));
}

Variant Field::OldValue() const
{
    return owner_->OldValueOf(*this);
}

Variant Field::Convert(const Variant& value) const
{
    return Convert(Variant(value));
}

Variant Field::Convert(Variant&& value) const
{
    try {
        return ConvertToFieldType(std::move(value), type_);
    } catch (const DbError& e) {
        // The conversion knows nothing of fields, so the name is added here for whoever reads the
        // error.
        throw DbError(std::string(e.what()) + " for field '" + name_ + "'");
    }
}

}  // namespace vorda::db
