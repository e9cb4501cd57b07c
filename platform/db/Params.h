#pragma once
#include "platform/db/Variant.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorda::db {

// One :NAME parameter of a statement. An empty text binds as null, as the server's empty text
// is null.
class Param {
public:
    explicit Param(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    const Variant& Value() const { return value_; }
    bool IsNull() const { return value_.IsNull() || (value_.IsText() && value_.Text().empty()); }
    // A value was given (a cleared parameter counts: it binds null).
    bool Bound() const { return bound_; }

    void SetValue(const Variant& value);
    void SetAsString(std::string_view value) { SetValue(Variant::String(value)); }
    void SetAsInteger(std::int32_t value) { SetValue(Variant::Integer(value)); }
    void SetAsLargeInt(std::int64_t value) { SetValue(Variant::Int64(value)); }
    void SetAsFloat(double value) { SetValue(Variant::Double(value)); }
    void SetAsDateTime(double value) { SetValue(Variant::DateTime(value)); }
    void SetAsBoolean(bool value) { SetValue(Variant::Boolean(value)); }
    void Clear() { SetValue(Variant::Null()); }
    // Bytes as they stand, bound as a binary large object (never read as text); none binds null.
    void SetAsBlob(std::string_view bytes);
    bool IsBlob() const { return blob_; }

    std::string AsString() const { return value_.AsString(); }
    std::int32_t AsInteger() const { return value_.AsInteger(); }
    double AsFloat() const { return value_.AsFloat(); }
    double AsDateTime() const { return value_.AsDateTime(); }

private:
    std::string name_;
    Variant value_;
    bool bound_ = false;
    bool blob_ = false;
};

// The parameters of a statement, found by name without regard to case.
class ParamList {
public:
    std::size_t Count() const { return params_.size(); }
    Param& operator[](std::size_t index) { return params_.at(index); }
    const Param& operator[](std::size_t index) const { return params_.at(index); }
    auto begin() { return params_.begin(); }
    auto end() { return params_.end(); }
    auto begin() const { return params_.begin(); }
    auto end() const { return params_.end(); }

    Param* FindParam(std::string_view name);
    const Param* FindParam(std::string_view name) const;
    Param& ParamByName(std::string_view name);  // throws DbError "Parameter 'X' not found"
    Param& Add(std::string name);               // the existing one when the name is taken
    void Clear() { params_.clear(); }
    // Takes the values of the parameters of the same name in other.
    void AssignValues(const ParamList& other);

private:
    std::vector<Param> params_;
};

// The :NAME and :1 parameter names of an Oracle statement in order of first appearance (text
// in quotes and comments is skipped); parsed once per text.
const std::vector<std::string>& ParseParamNames(std::string_view sql);

}  // namespace vorda::db
