/*
 * Turns the type text of a column declaration into a field type in two steps. ParseDeclaredType
 * splits the text into an upper-cased name and up to two sizes, and DefaultFieldType maps that
 * result through a table of fixed names, then the precision and scale of decimal names, then parts
 * of the name. The rest classifies field types, names them and numbers type mappings.
 */
#include "platform/db/datasets/FieldType.h"

#include <atomic>
#include <cctype>
#include <charconv>

namespace vorda::db {
namespace {

struct TypeName {
    const char* name;
    FieldType type;
};

// Declared names that fix the field type whatever their precision.
const TypeName kFixedTypes[] = {
    {"VARCHAR2", FieldType::String},     {"VARCHAR", FieldType::String},     {"NVARCHAR2", FieldType::String},
    {"CHAR", FieldType::String},         {"NCHAR", FieldType::String},       {"TEXT", FieldType::String},
    {"CLOB", FieldType::Memo},           {"NCLOB", FieldType::Memo},         {"LONG", FieldType::Memo},
    {"DATE", FieldType::DateTime},       {"TIMESTAMP", FieldType::DateTime}, {"DATETIME", FieldType::DateTime},
    {"FLOAT", FieldType::Float},         {"REAL", FieldType::Float},         {"DOUBLE", FieldType::Float},
    {"BINARY_DOUBLE", FieldType::Float}, {"BINARY_FLOAT", FieldType::Float}, {"INTEGER", FieldType::LargeInt},
    {"INT", FieldType::LargeInt},        {"BIGINT", FieldType::LargeInt},    {"SMALLINT", FieldType::SmallInt},
    {"BOOLEAN", FieldType::Boolean},     {"BLOB", FieldType::Blob},          {"RAW", FieldType::Blob},
};

FieldType IntegerByPrecision(int precision)
{
    // Four digits reach 9999, within 16 bits, and nine reach 999999999, within 32 bits; ten could
    // pass 2147483647.
    if (precision <= 4) return FieldType::SmallInt;
    if (precision <= 9) return FieldType::Integer;
    return FieldType::Float;  // the host's driver has no 64-bit integer for NUMBER
}

}  // namespace

const char* FieldTypeName(FieldType type)
{
    // Indexed by the enumerator's value, so the order must match FieldType; a new enumerator needs
    // its name at the same position.
    static const char* const names[] = {"Unknown",  "String",  "Memo",  "ShortInt", "SmallInt", "Integer",
                                        "LargeInt", "Boolean", "Float", "Currency", "DateTime", "Blob"};
    return names[static_cast<int>(type)];
}

bool IsIntegerType(FieldType type)
{
    return type == FieldType::ShortInt || type == FieldType::SmallInt || type == FieldType::Integer ||
           type == FieldType::LargeInt;
}

bool IsNumericType(FieldType type)
{
    return IsIntegerType(type) || type == FieldType::Float || type == FieldType::Currency;
}

DeclaredType ParseDeclaredType(std::string_view declaration)
{
    DeclaredType result;
    const auto open = declaration.find('(');
    bool blank = false;
    for (char c : declaration.substr(0, open)) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A blank is held back until another character follows, so leading and trailing blanks
            // vanish and a run of them becomes one: " long  raw (" gives "LONG RAW".
            blank = !result.name.empty();
            continue;
        }
        if (blank) result.name += ' ';
        blank = false;
        result.name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (open == std::string_view::npos) return result;
    std::string_view rest = declaration.substr(open + 1);
    const auto skipBlanks = [&rest] {
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    };
    int* targets[] = {&result.precision, &result.scale};
    for (int* target : targets) {
        skipBlanks();
        if (target == &result.precision && !rest.empty() && rest.front() == '*') {
            result.anyPrecision = true;
            rest.remove_prefix(1);
        } else {
            const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), *target);
            // A failed read leaves the target at -1 and the size uncounted, so "()" gives no
            // sizes.
            if (ec != std::errc{}) break;
            rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        }
        ++result.sizes;
        skipBlanks();  // then a comma, or the rest of the parentheses: ")", "CHAR)", "BYTE)"
        // "NUMBER(10,2)" goes round again for the scale, while "VARCHAR2(60 CHAR)" stops at the C
        // with precision 60 and one size.
        if (rest.empty() || rest.front() != ',') break;
        rest.remove_prefix(1);
    }
    return result;
}

FieldType DefaultFieldType(const DeclaredType& type)
{
    if (type.name.empty()) return FieldType::Unknown;
    for (const TypeName& fixed : kFixedTypes)
        if (type.name == fixed.name) return fixed.type;
    if (type.name == "NUMBER" || type.name == "NUMERIC" || type.name == "DECIMAL") {
        // An absent scale is -1 and counts as no decimals: NUMBER(5) becomes Integer, NUMBER(10,2)
        // Float. Plain NUMBER and NUMBER(*,0) keep precision -1 and become Float too.
        if (type.precision > 0 && type.scale <= 0) return IntegerByPrecision(type.precision);
        return FieldType::Float;
    }
    // SQLite's affinity rules for names we do not know.
    if (type.name.find("INT") != std::string::npos) return FieldType::LargeInt;
    // Tested after INT, so a name holding both is an integer; "CHARACTER VARYING" ends up here as
    // String.
    if (type.name.find("CHAR") != std::string::npos || type.name.find("TEXT") != std::string::npos)
        return FieldType::String;
    return FieldType::Unknown;
}

std::uint64_t TypeMapping::NewGeneration()
{
    // Starts at 1 because 0 stands for no mapping. Relaxed order is enough: callers need distinct
    // numbers, not ordering of other memory.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace vorda::db
