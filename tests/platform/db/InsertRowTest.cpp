#include "platform/db/datasets/InsertRow.h"

#include <gtest/gtest.h>

#include "platform/db/DbTestSupport.h"
#include "platform/db/Query.h"

namespace vorda::db {
namespace {

// A wide insert written as a table of its columns: each value lands in its own column whatever
// the order, a null stays null and an expression goes into the statement as it stands.
TEST(InsertRow, EachColumnTakesItsOwnValueOrExpression)
{
    test::DatabaseFixture f;
    f.Exec("CREATE TABLE T (A NUMBER, B VARCHAR2(10), C NUMBER, D NUMBER)");
    const InsertColumn colunas[] = {
        {"B", Variant::String("bê")},
        {"A", Variant::Integer(7)},
        {"C", {}, "1 + 1"},
        {"D", Variant::Null()},
    };
    EXPECT_EQ(InsertStatement("T", colunas), "INSERT INTO T (B, A, C, D) VALUES (:B, :A, 1 + 1, :D)");
    Query q(&f.db);
    q.SQL.Add(InsertStatement("T", colunas));
    BindInsertValues(q, colunas);
    q.ExecSQL();
    EXPECT_EQ(f.Scalar("SELECT A || '|' || B || '|' || C || '|' || COALESCE(D, 'null') FROM T"), "7|bê|2|null");
}

// Bytes bound as a blob are kept as they stand: no conversion, NULs and bytes above 127 included.
TEST(InsertRow, ABlobParameterKeepsItsBytes)
{
    test::DatabaseFixture f;
    f.Exec("CREATE TABLE F (ARQUIVO BLOB)");
    const std::string bytes("S\xE3o\r\0\xFF", 6);
    Query q(&f.db);
    q.SQL.Add("INSERT INTO F (ARQUIVO) VALUES (:ARQUIVO)");
    q.ParamByName("ARQUIVO").SetAsBlob(bytes);
    q.ExecSQL();
    EXPECT_EQ(f.Scalar("SELECT typeof(ARQUIVO) || ':' || hex(ARQUIVO) FROM F"), "blob:53E36F0D00FF");
    Query lida(&f.db);
    lida.SQL.Add("SELECT ARQUIVO FROM F");
    lida.Open();
    EXPECT_EQ(lida.Fields(0).AsString(), bytes);
}

}  // namespace
}  // namespace vorda::db
