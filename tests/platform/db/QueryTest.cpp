/*
 * Drives Query against an SQLite database that is spoken to in Oracle-style SQL: statement text
 * and parameters go in, and typed fields, cursor moves, row counts and errors come out. SetUp
 * creates the same three-row CLIENTE table before each test, so the expected counts and values can
 * be traced back to those rows. Exec and Scalar work beside the query under test, so a test can
 * change or read the data without going through it. Several tests close one Query and open it
 * again, or destroy it and build another with the same text, because changed values, types and
 * columns show up on the next Open.
 */
#include "DbTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/text/DateTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorda::db {
namespace {

class QueryTest : public ::testing::Test, public test::DatabaseFixture {
protected:
    void SetUp() override
    {
        // The declared types are test data too: NUMBER(9) is expected as Integer, NUMBER(2) as
        // SmallInt, and NUMBER(12,2) and plain NUMBER as Float. The type mappings in later tests
        // pick LIMITE out by its precision of 12, so another column of that precision would be
        // caught as well.
        Exec(
            "CREATE TABLE CLIENTE (CODIGO NUMBER(9) PRIMARY KEY, NOME VARCHAR2(40), LIMITE NUMBER(12,2), "
            "SITUACAO NUMBER(2), CADASTRO DATE, TOTAL NUMBER)");
        // Row 2 supplies the nulls and the lower-case name that the null and LIKE tests rely on.
        // The date 45000.5 is noon on 15/03/2023: the whole part counts days and the half is
        // twelve hours.
        Exec(
            "INSERT INTO CLIENTE VALUES (1, 'Ana', 100.5, 1, 45000.5, 10), (2, 'bruno', NULL, 2, NULL, NULL), "
            "(3, 'Carla', 0, 1, 45001, 3)");
    }

    void SetSql(Query& q, std::initializer_list<std::string> lines)
    {
        // Without the Clear, the new lines would be appended to the old statement. An open query
        // may be passed in, since changing its text closes it.
        q.SQL.Clear();
        for (const std::string& line : lines) q.SQL.Add(line);
    }
};

TEST_F(QueryTest, FindsItsDatabaseByNameWithoutRegardToCase)
{
    Query q(session, "DATA_BASE");
    q.SQL.Add("SELECT COUNT(*) N FROM CLIENTE");
    q.Open();
    EXPECT_EQ(q.GetDatabase(), &db);
    EXPECT_EQ(q.FieldByName("n").AsInteger(), 3);

    // The constructor stands outside the EXPECT_THROW, so an unknown name has to be accepted there
    // and reported only by Open.
    Query lost(session, "Other");
    lost.SQL.Add("SELECT 1 FROM DUAL");
    EXPECT_THROW(lost.Open(), DbError);
}

TEST_F(QueryTest, BindsNamedAndNumberedParametersByNameWithoutRegardToCase)
{
    Query q(&db);
    SetSql(q, {"SELECT NOME FROM CLIENTE", "WHERE CODIGO = :Codigo OR NOME = :1 OR CODIGO = :codigo"});
    ASSERT_EQ(q.Params.Count(), 2u);  // a repeated name is one parameter
    // Value 1 matches Ana through both uses of the code parameter and "Carla" matches row 3, which
    // gives the two records.
    q.ParamByName("CODIGO").SetAsInteger(1);
    q.ParamByName("1").SetAsString("Carla");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);

    // Changing the statement closes the query and keeps the values of parameters that stay.
    q.SQL.Add("ORDER BY CODIGO DESC");
    EXPECT_FALSE(q.Active());
    q.Open();
    // Descending order puts row 3 first. Carla can only be there if the value of :1 outlived the
    // change of text, as nothing was bound again.
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Carla");
}

TEST_F(QueryTest, ParameterProblemsFailClearly)
{
    Query q(&db);
    SetSql(q, {"SELECT NOME FROM CLIENTE WHERE CODIGO = :CODIGO"});
    // The message is checked as well as the type, so the exception is caught by hand; FAIL covers
    // the case where Open returns normally.
    try {
        q.Open();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "No value for parameter 'CODIGO'");
    }
    EXPECT_THROW(q.ParamByName("NOPE"), DbError);
    q.ParamByName("CODIGO").Clear();  // bound to null: no row, no error
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

TEST_F(QueryTest, EmptyTextBindsAsNull)
{
    Query ins(&db);
    SetSql(ins, {"INSERT INTO CLIENTE (CODIGO, NOME) VALUES (:CODIGO, :NOME)"});
    ins.ParamByName("CODIGO").SetAsInteger(9);
    ins.ParamByName("NOME").SetAsString("");
    ins.ExecSQL();
    EXPECT_EQ(ins.RowsAffected(), 1);
    // IS NULL finds the row only if the empty text was stored as null and not as a string of
    // length zero.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CLIENTE WHERE CODIGO = 9 AND NOME IS NULL"), "1");

    Query q(&db);
    // Row 9 has a null NOME by now, so a count of 0 shows that a null parameter does not match
    // even a null column.
    SetSql(q, {"SELECT COUNT(*) N FROM CLIENTE WHERE NOME = :NOME"});
    q.ParamByName("NOME").SetAsString("");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);  // as on the server: nothing equals null
}

TEST_F(QueryTest, FieldTypesFollowTheDeclaredTypes)
{
    Query q(&db);
    // C.* brings the six declared columns; the four after it are expressions, which have no
    // declared type and must get one some other way.
    SetSql(q, {"SELECT C.*, C.LIMITE * 2 DOBRO, 0 SELECIONADO, 'x' || NOME ROTULO, NULL NADA",
               "FROM CLIENTE C ORDER BY CODIGO"});
    q.Open();
    struct Expected {
        const char* field;
        FieldType type;
        int size;
    };
    // The 6 for ROTULO is the length of the longest values, "xbruno" and "xCarla". The first row
    // gives only "xAna", 4 characters, so its length alone would be too small. NADA is null in all
    // rows and still comes out as a String of size 1. A size of 0 here means that the size is not
    // checked.
    const Expected expected[] = {
        {"CODIGO", FieldType::Integer, 0},    {"NOME", FieldType::String, 40},      {"LIMITE", FieldType::Float, 0},
        {"SITUACAO", FieldType::SmallInt, 0}, {"CADASTRO", FieldType::DateTime, 0}, {"TOTAL", FieldType::Float, 0},
        {"DOBRO", FieldType::Float, 0},       {"SELECIONADO", FieldType::Float, 0}, {"ROTULO", FieldType::String, 6},
        {"NADA", FieldType::String, 1},
    };
    // Six table columns and four expressions make ten. This is an ASSERT because a missing field
    // would make the look-ups in the loop throw.
    ASSERT_EQ(q.FieldCount(), std::size(expected));
    for (const Expected& e : expected) {
        const Field& f = q.FieldByName(e.field);
        EXPECT_EQ(f.DataType(), e.type) << e.field;
        if (e.size) {
            EXPECT_EQ(f.Size(), e.size) << e.field;
        }
    }
    // The values must carry the same type as their field, not just convert to the right text.
    EXPECT_EQ(q.FieldByName("CODIGO").Value().Type(), VarType::Integer);
    EXPECT_EQ(q.FieldByName("SITUACAO").Value().Type(), VarType::SmallInt);
    EXPECT_EQ(q.FieldByName("CADASTRO").Value().Type(), VarType::DateTime);
    // Text conversion puts the day first and uses a decimal comma, so these strings differ from
    // what SQLite itself would print.
    EXPECT_EQ(q.FieldByName("CADASTRO").AsString(), "15/03/2023 12:00:00");
    EXPECT_EQ(q.FieldByName("LIMITE").AsString(), "100,5");
    EXPECT_EQ(q.FieldByName("SELECIONADO").AsString(), "0");
    // OriginTable names the table a plain column was read from; a computed column has none and
    // returns empty text.
    EXPECT_EQ(q.FieldByName("NOME").OriginTable(), "CLIENTE");
    EXPECT_TRUE(q.FieldByName("DOBRO").OriginTable().empty());
}

TEST_F(QueryTest, DatabaseTypeMappingComesFirst)
{
    // Returning Unknown hands the column back to the default rules. SITUACAO has precision 2 and
    // becomes ShortInt, while CODIGO has precision 9, falls through and stays Integer.
    db.TypeMap = [](const DeclaredType& t) {
        return t.name == "NUMBER" && t.scale <= 0 && t.precision >= 0 && t.precision <= 2 ? FieldType::ShortInt
                                                                                          : FieldType::Unknown;
    };
    Query q(&db);
    SetSql(q, {"SELECT SITUACAO, CODIGO, SYSDATE AGORA FROM CLIENTE"});
    // SYSDATE is an expression with no column declaration behind it, so its type is given by name
    // before Open.
    q.DeclareFieldType("AGORA", FieldType::DateTime);
    q.Open();
    EXPECT_EQ(q.FieldByName("SITUACAO").DataType(), FieldType::ShortInt);
    EXPECT_EQ(q.FieldByName("CODIGO").DataType(), FieldType::Integer);
    EXPECT_EQ(q.FieldByName("AGORA").DataType(), FieldType::DateTime);
    EXPECT_EQ(q.FieldByName("AGORA").Value().Type(), VarType::DateTime);
}

// A reopened query keeps its fields (a reference stays valid) but describes its columns again
// when what decides them changes: the schema, a declared type, the database's type mapping.
TEST_F(QueryTest, AReopenedQuerySeesWhatChangedItsColumns)
{
    Query q(&db);
    SetSql(q, {"SELECT * FROM CLIENTE WHERE CODIGO = 1"});
    q.Open();
    // The reference is held across Close and Open on purpose; the address comparison below fails
    // if reopening builds new field objects.
    Field& nome = q.FieldByName("NOME");
    EXPECT_EQ(q.FieldByName("SITUACAO").DataType(), FieldType::SmallInt);
    q.Close();

    q.DeclareFieldType("SITUACAO", FieldType::String, 3);
    q.Open();
    EXPECT_EQ(&q.FieldByName("NOME"), &nome);
    EXPECT_EQ(q.FieldByName("SITUACAO").DataType(), FieldType::String);
    EXPECT_EQ(q.FieldByName("SITUACAO").Size(), 3);
    q.Close();

    db.TypeMap = [](const DeclaredType& t) {
        // Only LIMITE, NUMBER(12,2), has precision 12, so the other columns keep the types they
        // had.
        return t.name == "NUMBER" && t.precision == 12 ? FieldType::Currency : FieldType::Unknown;
    };
    q.Open();
    EXPECT_EQ(q.FieldByName("LIMITE").DataType(), FieldType::Currency);
    EXPECT_EQ(q.FieldByName("SITUACAO").DataType(), FieldType::String);  // the declared type comes first
    q.Close();
    // With no mapping set, the default rules apply again and LIMITE goes back from Currency to
    // Float.
    db.TypeMap = nullptr;
    q.Open();
    EXPECT_EQ(q.FieldByName("LIMITE").DataType(), FieldType::Float);
    q.Close();

    // The table changes while the query is closed. The text is still SELECT *, so the six columns
    // must become seven without the query being told.
    Exec("ALTER TABLE CLIENTE ADD COLUMN REGIAO VARCHAR2(5)");
    q.Open();
    EXPECT_EQ(q.FieldCount(), 7u);
    EXPECT_EQ(q.FieldByName("REGIAO").DataType(), FieldType::String);
    EXPECT_EQ(q.FieldByName("REGIAO").Size(), 5);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Ana");
}

// A query of a text that an earlier query let go of takes over its prepared statement: it still
// binds its own values, types its columns by its own declared types and the database's type
// mapping of now, and sees the current schema.
TEST_F(QueryTest, AQueryOfATextAnotherLetGoOfDescribesItsOwnColumns)
{
    const auto open = [&](bool declared) {
        auto q = std::make_unique<Query>(&db);
        SetSql(*q, {"SELECT * FROM CLIENTE WHERE CODIGO = :C"});
        if (declared) q->DeclareFieldType("SITUACAO", FieldType::String, 3);
        // The two kinds of query ask for different rows, 2 (bruno) and 1 (Ana), so a value left
        // bound by the previous query would show up as the wrong name.
        q->ParamByName("C").SetAsInteger(declared ? 2 : 1);
        q->Open();
        return q;
    };
    // The returned query is a temporary and is destroyed at the end of this statement. That lets
    // go of the text before the next call opens a query with the same one.
    EXPECT_EQ(open(true)->FieldByName("SITUACAO").DataType(), FieldType::String);
    auto plain = open(false);
    EXPECT_EQ(plain->FieldByName("SITUACAO").DataType(), FieldType::SmallInt);
    EXPECT_EQ(plain->FieldByName("NOME").AsString(), "Ana");
    // The query must be gone before the mapping changes, or the next one would not be taking over
    // a text that was let go of.
    plain.reset();

    // The database's type mapping is the one of now, not the one the other query's columns had.
    db.TypeMap = [](const DeclaredType& t) {
        return t.name == "NUMBER" && t.precision == 12 ? FieldType::Currency : FieldType::Unknown;
    };
    EXPECT_EQ(open(false)->FieldByName("LIMITE").DataType(), FieldType::Currency);
    db.TypeMap = nullptr;
    EXPECT_EQ(open(false)->FieldByName("LIMITE").DataType(), FieldType::Float);

    Exec("ALTER TABLE CLIENTE ADD COLUMN REGIAO VARCHAR2(5)");
    auto again = open(true);
    EXPECT_EQ(again->FieldCount(), 7u);
    EXPECT_EQ(again->FieldByName("SITUACAO").DataType(), FieldType::String);
    EXPECT_EQ(again->FieldByName("NOME").AsString(), "bruno");
    again.reset();
    // A closed connection keeps nothing of them.
    db.Close();
    db.Open();
    // REGIAO is still found with size 5 after the connection was closed and opened, so its columns
    // are described afresh from the current table.
    EXPECT_EQ(open(false)->FieldByName("REGIAO").Size(), 5);
}

// A query of a text that another let go of starts with fields of its own: nothing that the other's
// form set on its fields (labels, flags, masks, a change handler) is left on them.
TEST_F(QueryTest, AQueryOfATextAnotherLetGoOfStartsWithFieldsOfItsOwn)
{
    const auto open = [&](int codigo) {
        auto q = std::make_unique<Query>(&db);
        SetSql(*q, {"SELECT CODIGO, NOME, LIMITE FROM CLIENTE WHERE CODIGO = :C"});
        q->ParamByName("C").SetAsInteger(codigo);
        q->Open();
        return q;
    };
    // Declared outside the inner block because the handler set there captures it by reference and
    // must not outlive it.
    int changes = 0;
    {
        // The inner block ends the life of this query, so the second one below opens the same text
        // after the first has let go of it.
        auto first = open(1);
        Field& nome = first->FieldByName("NOME");
        nome.SetDisplayLabel("Nome do cliente");
        nome.ReadOnly = nome.Required = true;
        nome.Visible = false;
        nome.EditMask = "!>aaa;1;_";
        nome.DisplayFormat = "@";
        nome.Flags = ProviderFlag::InKey;
        nome.OnChange = [&changes](Field&) { ++changes; };
    }
    auto second = open(2);
    ASSERT_EQ(second->FieldCount(), 3u);
    const Field& nome = second->FieldByName("nome");
    // Access by position and by name must lead to the same object, owned by the second query.
    EXPECT_EQ(&second->Fields(1), &nome);
    EXPECT_EQ(&nome.Owner(), second.get());
    EXPECT_EQ(nome.DisplayLabel(), "NOME");
    EXPECT_FALSE(nome.ReadOnly || nome.Required || !nome.Visible);
    EXPECT_TRUE(nome.EditMask.empty() && nome.DisplayFormat.empty());
    // These are the flags a new field starts with; InKey, set on the first query's field, must not
    // be among them.
    EXPECT_EQ(nome.Flags, ProviderFlag::InUpdate | ProviderFlag::InWhere);
    EXPECT_FALSE(nome.OnChange);
    EXPECT_EQ(nome.AsString(), "bruno");
    // Setting a value is what would call a leftover handler, so the count is checked after a real
    // edit and not just by looking at OnChange.
    second->Edit();
    second->FieldByName("NOME").SetAsString("Bruno");
    EXPECT_EQ(changes, 0);
    // LIMITE is null in row 2 but 100.5 in row 1, so a value left over from the first query would
    // be noticed.
    EXPECT_TRUE(second->FieldByName("LIMITE").IsNull());
}

// A wide row's fields are found by name, whatever the case, after the fields change under them:
// a client field added after the first look-ups, other columns on a new text, a name twice.
TEST_F(QueryTest, FieldsAreFoundByNameAsTheirColumnsChange)
{
    Query q(&db);
    // Seventeen columns make the row wide, and the last one, NOVE, is looked up in both cases.
    SetSql(q, {"SELECT CODIGO, NOME, LIMITE, SITUACAO, CADASTRO, TOTAL, CODIGO * 2 DOBRO, NOME APELIDO, 1 UM, 2 DOIS,",
               "3 TRES, 4 QUATRO, 5 CINCO, 6 SEIS, 7 SETE, 8 OITO, 9 NOVE FROM CLIENTE WHERE CODIGO = 1"});
    q.Open();
    EXPECT_EQ(q.FieldByName("nove").AsInteger(), 9);
    EXPECT_EQ(q.FieldByName("NOVE").AsInteger(), 9);
    EXPECT_EQ(q.FieldByName("Apelido").AsString(), "Ana");
    // The failed look-up comes before MARCA is added, so a remembered miss would make the later
    // search fail.
    EXPECT_EQ(q.FindField("MARCA"), nullptr);
    q.Close();
    q.AddClientField("MARCA", FieldType::Boolean);
    q.Open();
    // A client field is placed after the columns of the statement, so it is the last one.
    EXPECT_EQ(q.FindField("marca"), &q.Fields(q.FieldCount() - 1));
    q.Close();
    // Both columns are called NOME but hold "bruno" and 2, which tells which of them the look-up
    // returned. NOVE disappears with the old text, while MARCA belongs to the query and stays.
    SetSql(q, {"SELECT NOME, CODIGO NOME, 10 DEZ FROM CLIENTE WHERE CODIGO = 2"});
    q.Open();
    EXPECT_EQ(q.FindField("NOVE"), nullptr);
    EXPECT_EQ(q.FieldByName("dez").AsInteger(), 10);
    EXPECT_EQ(q.FieldByName("nome").AsString(), "bruno");  // the first of the two
    EXPECT_NE(q.FindField("MARCA"), nullptr);
}

TEST_F(QueryTest, UnquotedNamesComeBackInCapitalsQuotedOnesAsWritten)
{
    Query q(&db);
    SetSql(q, {"SELECT nome, codigo \"Codigo\", nome FROM CLIENTE"});
    q.Open();
    EXPECT_EQ(q.Fields(0).FieldName(), "NOME");
    EXPECT_EQ(q.Fields(1).FieldName(), "Codigo");
    // The repeated name gets a suffix, so each of the three fields can be reached by a name of its
    // own.
    EXPECT_EQ(q.Fields(2).FieldName(), "NOME_1");
    try {
        // FieldByName throws and quotes the name as it was asked for; FindField answers the same
        // miss with a null pointer.
        q.FieldByName("Inexistente");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "Field 'Inexistente' not found");
    }
    EXPECT_EQ(q.FindField("inexistente"), nullptr);
}

TEST_F(QueryTest, NavigatesLikeTheHostsDatasets)
{
    Query q(&db);
    SetSql(q, {"SELECT CODIGO FROM CLIENTE ORDER BY CODIGO"});
    q.Open();
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecNo(), 1);
    std::vector<int> seen;
    for (q.First(); !q.Eof(); q.Next()) seen.push_back(q.FieldByName("CODIGO").AsInteger());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(q.RecNo(), 3);  // Eof stays on the last record
    // The cursor stands on record 3 at Eof and not past it, so one step back gives record 2.
    q.Prior();
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 2);
    q.First();
    // Stepping back from the first record leaves the cursor where it is and sets Bof.
    q.Prior();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 1);
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 3);
    q.SetRecNo(2);
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 2);

    SetSql(q, {"SELECT CODIGO FROM CLIENTE WHERE 1 = 0"});
    q.Open();
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.Bof());
    EXPECT_TRUE(q.IsEmpty());
    // With no current record, a field reads as null and does not throw.
    EXPECT_TRUE(q.FieldByName("CODIGO").IsNull());
}

// Read forward, a query gives every row in turn while holding its current one alone: the values
// (text included) are those of the row it stands on, and what needs the other rows is refused.
TEST_F(QueryTest, AQueryReadForwardGivesEachRowOnceAndRefusesWhatNeedsTheOthers)
{
    // Adds codes 11 to 210, which with the three rows from SetUp makes 203.
    Exec(
        "WITH RECURSIVE N(V) AS (SELECT 1 UNION ALL SELECT V + 1 FROM N WHERE V < 200) "
        "INSERT INTO CLIENTE (CODIGO, NOME, LIMITE) SELECT 10 + V, 'cliente ' || V, V * 1.5 FROM N");
    Query q(&db);
    SetSql(q, {"SELECT CODIGO, NOME, NVL(LIMITE, 0) * 2 DOBRO FROM CLIENTE ORDER BY CODIGO"});
    q.UniDirectional = true;
    q.Open();
    // The total is not known while rows are read one at a time, and -1 says so.
    EXPECT_EQ(q.RecordCount(), -1);
    EXPECT_EQ(q.RecNo(), 1);
    std::vector<std::string> linhas;
    // First is accepted here because the cursor is still on row 1. After the loop the same call is
    // refused, since the earlier rows are no longer held.
    for (q.First(); !q.Eof(); q.Next())
        linhas.push_back(q.FieldByName("CODIGO").AsString() + " " + q.FieldByName("NOME").AsString() + " " +
                         q.FieldByName("DOBRO").AsString());
    ASSERT_EQ(linhas.size(), 203u);
    // 100.5 * 2 is 201. In the last row V is 200, so LIMITE is 300 and DOBRO is 600.
    EXPECT_EQ(linhas[0], "1 Ana 201");
    EXPECT_EQ(linhas[1], "2 bruno 0");  // the expression column typed by its first row reads every row alike
    EXPECT_EQ(linhas[202], "210 cliente 200 600");
    EXPECT_EQ(q.RecNo(), 203);  // Eof stays on the last row
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "cliente 200");
    EXPECT_EQ(q.FieldByName("DOBRO").DataType(), FieldType::Float);

    // Each refused call is wrapped in its own function, so every one gets its own check and the
    // first exception does not hide the rest.
    for (const auto& recusado : std::vector<std::function<void()>>{
             [&] { q.Prior(); }, [&] { q.First(); }, [&] { q.Last(); }, [&] { q.SetRecNo(1); },
             [&] { q.Locate("CODIGO", Variant::Integer(1)); }, [&] { q.Edit(); }, [&] { q.Append(); },
             [&] { q.Delete(); }, [&] { q.SetIndexFieldNames("NOME"); }})
        EXPECT_THROW(recusado(), DbError);

    // Opened again it starts over; read to the middle and closed, the statement is free for the next.
    q.Close();
    q.Open();
    q.Next();
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 2);
    q.Close();
    // The mode is changed while the query is closed; the next Open fetches all rows, so the count
    // is known and Last is allowed.
    q.UniDirectional = false;
    q.Open();
    EXPECT_EQ(q.RecordCount(), 203);
    q.Last();
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 210);

    // An empty result is at its end at once.
    q.Close();
    q.UniDirectional = true;
    SetSql(q, {"SELECT CODIGO FROM CLIENTE WHERE 1 = 0"});
    q.Open();
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.IsEmpty());
    // Moving on from the end of an empty result changes nothing and raises no error.
    q.Next();
    EXPECT_TRUE(q.Eof());
}

TEST_F(QueryTest, ExecSqlCountsRowsAndOpenRefusesStatementsWithoutRows)
{
    Query q(&db);
    SetSql(q, {"UPDATE CLIENTE SET SITUACAO = :S WHERE SITUACAO = 1"});
    q.ParamByName("S").SetAsInteger(5);
    q.ExecSQL();
    // Ana and Carla have SITUACAO 1, hence two rows.
    EXPECT_EQ(q.RowsAffected(), 2);
    EXPECT_THROW(q.Open(), DbError);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CLIENTE WHERE SITUACAO = 5"), "2");  // run once only

    // Oracle allows DELETE without FROM, and the statement is passed on in that form.
    SetSql(q, {"DELETE CLIENTE WHERE CODIGO = 2"});
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);
}

TEST_F(QueryTest, AFailingStatementUndoesOnlyItselfInsideATransaction)
{
    db.StartTransaction();
    Query q(&db);
    SetSql(q, {"UPDATE CLIENTE SET NOME = 'x' WHERE CODIGO = 1"});
    q.ExecSQL();
    SetSql(q, {"INSERT INTO CLIENTE (CODIGO) VALUES (4)"});
    q.ExecSQL();
    // Row 5 goes in before code 1 hits the primary key, so undoing the statement has to take row 5
    // out again. Row 4 and the renamed row 1 come from earlier statements and must survive, which
    // makes the later count 1 and not 2.
    SetSql(q, {"INSERT INTO CLIENTE (CODIGO) SELECT 5 UNION ALL SELECT 1"});  // fails on its second row
    EXPECT_THROW(q.ExecSQL(), DbError);
    // The failure must leave the caller's transaction open, or the Commit below would have nothing
    // to commit.
    EXPECT_TRUE(db.InTransaction());
    db.Commit();
    EXPECT_EQ(Scalar("SELECT NOME FROM CLIENTE WHERE CODIGO = 1"), "x");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CLIENTE WHERE CODIGO IN (4, 5)"), "1");
}

TEST_F(QueryTest, BlocksOfCallsRunEveryCallOrNone)
{
    Exec("CREATE TABLE LOG_CHAMADA (ID INTEGER)");
    Query q(&db);
    SetSql(q, {"INSERT INTO LOG_CHAMADA VALUES (1)"});
    q.ExecSQL();
    // A statement the adapter cannot translate fails naming it, and nothing runs.
    SetSql(q, {"BEGIN", "  FOR R IN (SELECT 1 FROM DUAL) LOOP NULL; END LOOP;", "END;"});
    EXPECT_THROW(q.ExecSQL(), DbError);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LOG_CHAMADA"), "1");
}

// What the connection sees right after a block, and what is permanent once the transaction the
// block ran in (if any) is rolled back. Before the block, that transaction renames customer 3.
struct DmlBlockCase {
    const char* name;
    // When true, the test starts a transaction and renames customer 3 to "antes" before the block
    // runs.
    bool inTransaction;
    std::vector<std::string> block;
    bool fails;
    // Both states are written as CODIGO:NOME:SITUACAO, ordered by code and separated by spaces.
    const char* seen;
    const char* permanent;
};

// Must match the rows that the test loads at the start of each case.
constexpr const char* kInitial = "1:Ana:1 2:bruno:2 3:Carla:1";

// The test binds S to 7 and C to 1 for each case, so each block has to name both parameters. In
// the first case row 1 gets SITUACAO 7, row 2 (:C + 1) is deleted and row 4 (:C + 3) is added.
// INSERT ... VALUES (:C) is the step made to fail, because code 1 already exists. "antes" in the
// permanent state means that a COMMIT inside the block also kept the rename made before it.
const DmlBlockCase kDmlBlocks[] = {
    {"binds reused by several statements",
     false,
     {"BEGIN", "  UPDATE CLIENTE SET SITUACAO = :S WHERE CODIGO = :C;", "  DELETE CLIENTE WHERE CODIGO = :C + 1;",
      "  INSERT INTO CLIENTE (CODIGO, NOME, SITUACAO) VALUES (:C + 3, 'Davi', :S);", "END;"},
     false,
     "1:Ana:7 3:Carla:1 4:Davi:7",
     "1:Ana:7 3:Carla:1 4:Davi:7"},
    {"a failing second statement undoes the first",
     false,
     {"BEGIN UPDATE CLIENTE SET SITUACAO = :S WHERE CODIGO = :C; INSERT INTO CLIENTE (CODIGO) VALUES (:C); END;"},
     true,
     kInitial,
     kInitial},
    {"inside a transaction, only the block is undone",
     true,
     {"BEGIN UPDATE CLIENTE SET SITUACAO = :S WHERE CODIGO = :C; INSERT INTO CLIENTE (CODIGO) VALUES (:C); END;"},
     true,
     "1:Ana:1 2:bruno:2 3:antes:1",
     kInitial},
    {"without COMMIT the owner's rollback undoes the block",
     true,
     {"BEGIN UPDATE CLIENTE SET SITUACAO = :S WHERE CODIGO = :C; END;"},
     false,
     "1:Ana:7 2:bruno:2 3:antes:1",
     kInitial},
    {"COMMIT makes the whole transaction permanent",
     true,
     {"begin   ", "  UPDATE CLIENTE SET SITUACAO = :S WHERE CODIGO = :C ;", "commit;", "end ;"},
     false,
     "1:Ana:7 2:bruno:2 3:antes:1",
     "1:Ana:7 2:bruno:2 3:antes:1"},
    {"a failure after COMMIT undoes only what follows it",
     true,
     {"BEGIN UPDATE CLIENTE SET SITUACAO = :S WHERE CODIGO = :C; COMMIT;", "DELETE CLIENTE WHERE CODIGO = 2;",
      "INSERT INTO CLIENTE (CODIGO) VALUES (:C); END;"},
     true,
     "1:Ana:7 2:bruno:2 3:antes:1",
     "1:Ana:7 2:bruno:2 3:antes:1"},
    {"without a transaction too",
     false,
     {"BEGIN UPDATE CLIENTE SET SITUACAO = :S WHERE CODIGO = :C; COMMIT WORK;",
      "UPDATE CLIENTE SET NOME = 'x' WHERE CODIGO = 2; INSERT INTO CLIENTE (CODIGO) VALUES (:C); END;"},
     true,
     "1:Ana:7 2:bruno:2 3:Carla:1",
     "1:Ana:7 2:bruno:2 3:Carla:1"},
};

TEST_F(QueryTest, BlocksOfStatementsRunInOrderAllOrNothingUpToEachCommit)
{
    // COALESCE is needed because joining a null gives null, and group_concat skips nulls: a row
    // without a name would vanish from the state.
    const std::string state =
        "SELECT group_concat(CODIGO || ':' || COALESCE(NOME, '') || ':' || COALESCE(SITUACAO, ''), ' ') FROM "
        "(SELECT * FROM CLIENTE ORDER BY CODIGO)";
    for (const DmlBlockCase& c : kDmlBlocks) {
        SCOPED_TRACE(c.name);
        // The cases share one table and some of them commit, so the rows are loaded again each
        // time. This runs before the transaction starts; otherwise the rollback would undo the
        // reload too.
        Exec(
            "DELETE FROM CLIENTE; INSERT INTO CLIENTE (CODIGO, NOME, SITUACAO) VALUES (1, 'Ana', 1), (2, 'bruno', 2), "
            "(3, 'Carla', 1)");
        if (c.inTransaction) {
            db.StartTransaction();
            Exec("UPDATE CLIENTE SET NOME = 'antes' WHERE CODIGO = 3");
        }
        Query q(&db);
        q.SQL.Clear();
        // SetSql takes an initializer list, which cannot be made from the vector in the case, so
        // the lines are added here.
        for (const std::string& line : c.block) q.SQL.Add(line);
        q.ParamByName("S").SetAsInteger(7);
        q.ParamByName("C").SetAsInteger(1);
        if (c.fails)
            EXPECT_THROW(q.ExecSQL(), DbError);
        else
            EXPECT_NO_THROW(q.ExecSQL());
        EXPECT_EQ(Scalar(state), c.seen);
        // A transaction that was open before the block is still open after it, even when the block
        // failed or contained a COMMIT.
        EXPECT_EQ(db.InTransaction(), c.inTransaction);
        if (c.inTransaction) db.Rollback();
        // Read after the rollback, so only committed work is left to see.
        EXPECT_EQ(Scalar(state), c.permanent);
    }
}

TEST_F(QueryTest, WorkAfterABlocksCommitBelongsToTheOwnersTransaction)
{
    Query block(&db);
    SetSql(block, {"BEGIN UPDATE CLIENTE SET NOME = 'um' WHERE CODIGO = 1; COMMIT; END;"});
    Query later(&db);
    SetSql(later, {"UPDATE CLIENTE SET NOME = 'dois' WHERE CODIGO = 2"});
    {
        Transaction owner(db.Handle());
        block.ExecSQL();
        // The COMMIT that follows the update does not reset the count.
        EXPECT_EQ(block.RowsAffected(), 1);
        later.ExecSQL();
    }  // left without Commit: rolled back
    // The block's COMMIT keeps "um", while the later update fell into the transaction that
    // continued after it and was undone with the owner.
    EXPECT_EQ(Scalar("SELECT NOME FROM CLIENTE WHERE CODIGO = 1"), "um");
    EXPECT_EQ(Scalar("SELECT NOME FROM CLIENTE WHERE CODIGO = 2"), "bruno");
    {
        Transaction owner(db.Handle());
        block.ExecSQL();
        later.ExecSQL();
        owner.Commit();
    }
    EXPECT_EQ(Scalar("SELECT NOME FROM CLIENTE WHERE CODIGO = 2"), "dois");
    // A COMMIT ends every savepoint, as on the server: a guard around the block cannot be
    // released, and the transaction it began does not stay open.
    {
        Savepoint guard(db.Handle());
        block.ExecSQL();
        EXPECT_THROW(guard.Release(), DbError);
    }
    // Checked once the guard is gone, so its destructor must also cope with a savepoint that the
    // COMMIT already ended.
    EXPECT_FALSE(db.InTransaction());
    // A block is run, not opened.
    EXPECT_THROW(block.Open(), DbError);
}

TEST_F(QueryTest, RefreshFetchesAgainInPlaceWithoutOpenEvents)
{
    Query q(&db);
    SetSql(q, {"SELECT CODIGO FROM CLIENTE ORDER BY CODIGO"});
    int opens = 0;
    q.AfterOpen = [&](DataSet&) { ++opens; };
    q.Open();
    q.Next();
    // Code 0 sorts before the others. The cursor was on record 2 with code 2; after the refresh it
    // is still on record 2, which now holds code 1. The position is kept by number, not by key.
    Exec("INSERT INTO CLIENTE (CODIGO) VALUES (0)");
    q.Refresh();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 1);

    q.SetCachedUpdates(true);
    q.Edit();
    q.FieldByName("CODIGO").SetAsInteger(7);
    // With cached updates on, Post keeps the change in the query, and fetching again would
    // overwrite it.
    q.Post();
    EXPECT_THROW(q.Refresh(), DbError);  // would lose the cached change
}

// The text of the fetched rows is kept together and dropped with them: an edited or restored
// row holds its own text, a copy a caller took stays whole once the query is closed, and a
// reopened query fills the same room again.
TEST_F(QueryTest, FetchedTextStaysWholeThroughEditsCancelsAndReopens)
{
    Exec("CREATE TABLE NOTA (ID NUMBER(9) PRIMARY KEY, TEXTO VARCHAR2(32767))");
    // Gives each row a text of its own length: I % 97 + 1 characters of "abab..." followed by the
    // number. Row 97 is "a97", and row 96 has 97 letters before its "96".
    Exec(
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 5000) "
        "INSERT INTO NOTA SELECT I, substr(replace(hex(zeroblob(60)), '00', 'ab'), 1, I % 97 + 1) || I FROM N");
    // One very long text, in the row that sorts first, among thousands of short ones.
    const std::string longText(32000, 'x');
    Exec("INSERT INTO NOTA VALUES (0, '" + longText + "')");
    // Builds the expected text without asking the database, by the same rule as the INSERT; id 0
    // is the long row.
    const auto stored = [&](int id) {
        std::string abab;
        while (abab.size() < 120) abab += "ab";
        return id == 0 ? longText : abab.substr(0, static_cast<std::size_t>(id % 97 + 1)) + std::to_string(id);
    };
    Query q(&db);
    SetSql(q, {"SELECT ID, TEXTO FROM NOTA ORDER BY ID"});
    q.SetCachedUpdates(true);
    // Checks all rows, expecting `text` in the row with id `edited` and the stored text elsewhere.
    // Passing -1 matches no id, so nothing is expected to differ.
    const auto expectRows = [&](int edited, const std::string& text) {
        int rows = 0;
        for (q.First(); !q.Eof(); q.Next(), ++rows) {
            const int id = q.FieldByName("ID").AsInteger();
            ASSERT_EQ(q.FieldByName("TEXTO").AsString(), id == edited ? text : stored(id)) << "row " << id;
        }
        EXPECT_EQ(rows, 5001);
    };

    q.Open();
    // Taken from row 0 before any edit and compared after Close, when the fetched rows are gone.
    const Variant copied = q.FieldByName("TEXTO").Value();
    q.Next();
    q.Edit();
    q.FieldByName("TEXTO").SetAsString("editado");
    q.Post();
    // Undoes the edit of id 1, which must get its original text back.
    q.CancelUpdates();
    // Record numbers start at 1 and ids at 0, so record 3 is id 2, the row expected to read
    // "mantido".
    q.SetRecNo(3);
    q.Edit();
    q.FieldByName("TEXTO").SetAsString("mantido");
    q.Post();
    expectRows(2, "mantido");
    q.Close();
    EXPECT_EQ(copied.Text(), longText);

    q.Open();
    // The cached edit was not applied to the table, so reopening brings back the stored text of id
    // 2 as well.
    expectRows(-1, "");
}

TEST_F(QueryTest, LikeIsCaseSensitive)
{
    Query q(&db);
    SetSql(q, {"SELECT COUNT(*) N FROM CLIENTE WHERE NOME LIKE :P"});
    // SQLite's own LIKE ignores the case of ASCII letters by default, so this test fails if the
    // connection leaves that setting alone. Only bruno starts with a small b, and no name starts
    // with a capital B.
    q.ParamByName("P").SetAsString("b%");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 1);
    q.Close();
    q.ParamByName("P").SetAsString("B%");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);
}

TEST_F(QueryTest, DateParametersTravelAsHostDateNumbers)
{
    // Midnight of that day is 45000, while row 1 holds 45000.5. TRUNC drops the half day so that
    // the two are equal; row 3 is a day later and row 2 has no date.
    const double day = text::EncodeDateTime({2023, 3, 15});
    Query q(&db);
    SetSql(q, {"SELECT CODIGO FROM CLIENTE WHERE TRUNC(CADASTRO) = :D"});
    q.ParamByName("D").SetAsDateTime(day);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 1);
}

}  // namespace
}  // namespace vorda::db
