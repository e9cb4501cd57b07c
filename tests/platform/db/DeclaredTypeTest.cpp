// One reading of a column's declared type serves the field types and what a write keeps to the
// column: the name, the sizes in parentheses ("*", CHAR or BYTE, blanks), and what each makes of
// them.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/datasets/FieldType.h"
#include "platform/db/oracle/ColumnConversions.h"

namespace vorda::db {
namespace {

// Runs each declared type through both readers of the parsed result: DefaultFieldType, which picks
// the field's type, and StoredColumnOf, which tells what a write keeps. A change to the parser can
// therefore break either side.
TEST(DeclaredTypes, OneReadingGivesTheFieldTypeAndWhatTheColumnKeeps)
{
    struct Case {
        const char* declared;
        const char* name;
        // A precision or scale of -1 means that no number was given, and sizes counts the entries
        // in the parentheses. "NUMBER(*,2)" has two sizes but precision -1.
        int precision, scale, sizes;
        FieldType field;
        StoredAs as;
        int length, kept, keptScale;  // StoredColumnOf: text length, number precision and scale
    };
    constexpr auto S = FieldType::String, F = FieldType::Float, I = FieldType::Integer, D = FieldType::DateTime;
    constexpr auto N = StoredAs::Number, T = StoredAs::Text, V = StoredAs::Value;
    // What is kept can differ from what was declared: the "*" becomes 38 digits and INTEGER keeps
    // 38 with scale 0, while a bare NUMBER has 0 and 0. A VARCHAR2 without a length is stored as a
    // plain value.
    const Case cases[] = {
        {"NUMBER(15,2)", "NUMBER", 15, 2, 2, F, N, 0, 15, 2},
        {"number ( 9 , 0 )", "NUMBER", 9, 0, 2, I, N, 0, 9, 0},
        {"NUMBER(10,-2)", "NUMBER", 10, -2, 2, FieldType::Float, N, 0, 10, -2},
        {"NUMBER(*,2)", "NUMBER", -1, 2, 2, F, N, 0, 38, 2},
        {"NUMBER", "NUMBER", -1, -1, 0, F, N, 0, 0, 0},
        {"INTEGER", "INTEGER", -1, -1, 0, FieldType::LargeInt, N, 0, 38, 0},
        {"VARCHAR2(60)", "VARCHAR2", 60, -1, 1, S, T, 60, 0, 0},
        {"VARCHAR2(60 CHAR)", "VARCHAR2", 60, -1, 1, S, T, 60, 0, 0},
        {"CHAR(1 BYTE)", "CHAR", 1, -1, 1, S, T, 1, 0, 0},
        {"VARCHAR2", "VARCHAR2", -1, -1, 0, S, V, 0, 0, 0},
        {"DATE", "DATE", -1, -1, 0, D, StoredAs::Date, 0, 0, 0},
        {"TIMESTAMP WITH TIME ZONE", "TIMESTAMP WITH TIME ZONE", -1, -1, 0, FieldType::Unknown, StoredAs::Date, 0, 0,
         0},
        {"CLOB", "CLOB", -1, -1, 0, FieldType::Memo, V, 0, 0, 0},
        {"", "", -1, -1, 0, FieldType::Unknown, V, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const DeclaredType type = ParseDeclaredType(c.declared);
        EXPECT_EQ(type.name, c.name) << c.declared;
        EXPECT_EQ(type.precision, c.precision) << c.declared;
        EXPECT_EQ(type.scale, c.scale) << c.declared;
        EXPECT_EQ(type.sizes, c.sizes) << c.declared;
        // The expected flag is worked out from the text itself: it is set exactly when the
        // declaration contains a "*".
        EXPECT_EQ(type.anyPrecision, std::string(c.declared).find('*') != std::string::npos) << c.declared;
        EXPECT_EQ(DefaultFieldType(type), c.field) << c.declared;
        const StoredColumn column = StoredColumnOf("VORDA.T", "C", c.declared);
        EXPECT_EQ(column.as, c.as) << c.declared;
        EXPECT_EQ(column.length, c.length) << c.declared;
        EXPECT_EQ(column.precision, c.kept) << c.declared;
        EXPECT_EQ(column.scale, c.keptScale) << c.declared;
    }
    // The owner and table are split at the dot, and each part is quoted separately.
    EXPECT_EQ(StoredColumnOf("VORDA_VEN.PEDIDO", "VALOR", "NUMBER(15,2)").shownName,
              "\"VORDA_VEN\".\"PEDIDO\".\"VALOR\"");
}

}  // namespace
}  // namespace vorda::db
