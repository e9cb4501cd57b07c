#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vorda::db {

enum class FieldType {
    Unknown,
    String,
    Memo,
    ShortInt,  // 8-bit signed integer
    SmallInt,  // 16-bit integer
    Integer,   // 32-bit integer
    LargeInt,  // 64-bit integer
    Boolean,
    Float,
    Currency,
    DateTime,
    Blob,
};

const char* FieldTypeName(FieldType type);
bool IsIntegerType(FieldType type);
bool IsNumericType(FieldType type);  // integers, Float and Currency

// A column's declared type as the table's DDL writes it: "NUMBER(10,2)", "VARCHAR2(60 CHAR)",
// "NUMBER(*,2)", "DATE". The one reading of a declaration, for the field types and for what a
// write keeps to the column (ColumnConversions.h).
struct DeclaredType {
    std::string name;           // upper-cased words before the parentheses, one blank apart: "NUMBER"
    int precision = -1;         // first number in parentheses ("VARCHAR2(60 CHAR)": 60), -1 when absent
    int scale = -1;             // second number, -1 when absent
    int sizes = 0;              // how many of the two the parentheses give, "*" counted
    bool anyPrecision = false;  // "NUMBER(*,2)": the type's most digits (precision stays -1)
};

DeclaredType ParseDeclaredType(std::string_view declaration);

// The platform's mapping of declared types: NUMBER(p,0) a 16-bit integer up to p = 4, a 32-bit
// one up to p = 9, a double beyond; NUMBER(p,s), NUMBER and FLOAT a double; INTEGER (SQLite's
// own DDL) a 64-bit integer; DATE a date-time, VARCHAR2 and CHAR text; Unknown when the
// declaration says nothing (an expression column), so that the value's own type decides.
FieldType DefaultFieldType(const DeclaredType& type);

// A database's own mapping, consulted before the default; Unknown falls back to the default.
// The mapping is a function of the declared type alone, changed by assigning another: each
// assignment gives it a new generation, so that a statement's columns, typed once by one
// generation, are typed again only when the mapping changes (not at every open of a wide row).
class TypeMapping {
public:
    TypeMapping() = default;
    template <class Map>
    requires(!std::is_same_v<std::remove_cvref_t<Map>, TypeMapping>) TypeMapping& operator=(Map&& map)
    {
        map_ = std::forward<Map>(map);
        generation_ = map_ ? NewGeneration() : 0;
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(map_); }
    FieldType operator()(const DeclaredType& type) const { return map_(type); }
    // Never the same for two mappings; 0 for none.
    std::uint64_t Generation() const { return generation_; }

private:
    static std::uint64_t NewGeneration();
    std::function<FieldType(const DeclaredType&)> map_;
    std::uint64_t generation_ = 0;
};

}  // namespace vorda::db
