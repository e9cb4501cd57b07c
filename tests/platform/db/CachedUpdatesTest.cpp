/*
 * Checks how a query keeps edits, inserts and deletes in the client and later writes them to the
 * database. The fixture opens a cached query over two joined tables, and the tests compare what
 * the dataset shows with what separate SQL finds on the server. Post only adds to the cache,
 * ApplyUpdates writes it in a transaction, and CommitUpdates then clears it, while CancelUpdates
 * returns to the fetched rows. Other tests open their own query to cover provider flags, key
 * fields, another session's changes and posting without a cache.
 */
#include "DbTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/datasets/UpdateSQL.h"

#include <gtest/gtest.h>

namespace vorda::db {
namespace {

// Each test starts from three orders, 10, 20 and 30, with the dataset open on the first. Order 30
// has no name, so nulls take part too.
class CachedUpdatesTest : public ::testing::Test, public test::DatabaseFixture {
protected:
    void SetUp() override
    {
        // Schema and table form one quoted name in these direct statements, while the datasets'
        // SQL writes VORDA_VEN.PEDIDO without quotes.
        Exec(
            "CREATE TABLE \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO NUMBER(9) PRIMARY KEY, "
            "NOME_FANTAZIA VARCHAR2(40), TOTAL_PESO NUMBER(12,3))");
        Exec("CREATE TABLE \"VORDA_FIN.CLIENTE\" (CODIGO NUMBER(9) PRIMARY KEY, RAZAO_SOCIAL VARCHAR2(60))");
        Exec("INSERT INTO \"VORDA_VEN.PEDIDO\" VALUES (10, 'Mercado A', 1.5), (20, 'Mercado B', 2), (30, NULL, 3)");
        Exec("INSERT INTO \"VORDA_FIN.CLIENTE\" VALUES (10, 'Cliente Dez')");
        // SELECIONADO is a constant and RAZAO_SOCIAL comes from the joined table, so neither is a
        // column that an update of the orders may write.
        pedidos.SQL.Add("SELECT 0 SELECIONADO, P.*, C.RAZAO_SOCIAL");
        pedidos.SQL.Add("FROM VORDA_VEN.PEDIDO P LEFT JOIN VORDA_FIN.CLIENTE C ON C.CODIGO = P.SEQUENCIAL_PEDIDO");
        pedidos.SQL.Add("ORDER BY P.SEQUENCIAL_PEDIDO");
        pedidos.SetCachedUpdates(true);
        // With two tables in the query, the one to write has to be named. Lower case is used here,
        // so the name must match whatever its case.
        pedidos.UpdateTable = "vorda_ven.pedido";
        pedidos.Open();
    }

    // Asks the server and not the dataset, so cached changes do not show. The untouched table
    // reads "10:Mercado A 20:Mercado B 30:-".
    std::string Pedidos()
    {
        return Scalar(
            "SELECT GROUP_CONCAT(SEQUENCIAL_PEDIDO || ':' || IFNULL(NOME_FANTAZIA, '-'), ' ') FROM (SELECT * FROM "
            "\"VORDA_VEN.PEDIDO\" ORDER BY 1)");
    }

    Query pedidos{&db};
};

TEST_F(CachedUpdatesTest, ChangesStayInTheClientUntilApplied)
{
    const std::string before = Pedidos();
    pedidos.Edit();
    pedidos.FieldByName("NOME_FANTAZIA").SetAsString("Mercado A2");
    pedidos.Post();
    pedidos.Append();
    pedidos.FieldByName("SEQUENCIAL_PEDIDO").SetAsInteger(40);
    pedidos.FieldByName("NOME_FANTAZIA").SetAsString("Novo");
    pedidos.Post();
    pedidos.Locate("SEQUENCIAL_PEDIDO", Variant::Integer(20));
    pedidos.Delete();

    EXPECT_TRUE(pedidos.UpdatesPending());
    // Three rows plus the appended 40 less the deleted 20; the client already shows the result
    // while the server still has its old rows.
    EXPECT_EQ(pedidos.RecordCount(), 3);
    EXPECT_EQ(Pedidos(), before);

    pedidos.ApplyUpdates();
    EXPECT_EQ(Pedidos(), "10:Mercado A2 30:- 40:Novo");
    EXPECT_TRUE(pedidos.UpdatesPending());  // until the caller commits them
    pedidos.CommitUpdates();
    EXPECT_FALSE(pedidos.UpdatesPending());
    EXPECT_EQ(pedidos.RecordCount(), 3);
}

TEST_F(CachedUpdatesTest, CancelUpdatesPutsEveryRowBack)
{
    pedidos.Edit();
    pedidos.FieldByName("NOME_FANTAZIA").SetAsString("Trocado");
    pedidos.Post();
    pedidos.Next();
    pedidos.Delete();
    pedidos.Insert();
    pedidos.FieldByName("SEQUENCIAL_PEDIDO").SetAsInteger(5);
    pedidos.Post();
    // One deleted and one inserted leave three again, so the count alone proves nothing; the list
    // of rows after the cancel does.
    EXPECT_EQ(pedidos.RecordCount(), 3);

    pedidos.CancelUpdates();
    EXPECT_FALSE(pedidos.UpdatesPending());
    std::vector<std::string> rows;
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next())
        rows.push_back(pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsString() + ":" +
                       pedidos.FieldByName("NOME_FANTAZIA").AsString());
    // The null name of order 30 reads as an empty text through AsString.
    EXPECT_EQ(rows, (std::vector<std::string>{"10:Mercado A", "20:Mercado B", "30:"}));
}

// A row changed field by field in several edits keeps the fetched value of each field it changed:
// put back whole by a cancel, and found on the server by its fetched key when written or deleted.
TEST_F(CachedUpdatesTest, ARowChangedInSeveralEditsKeepsTheFetchedValueOfEachField)
{
    // Three separate posts on one row: the name, then key and name, then a field the table does
    // not have. The second post must not replace the fetched name "Mercado A" with "Nome novo" as
    // the old value.
    const auto changeFirstRow = [&] {
        pedidos.First();
        pedidos.Edit();
        pedidos.FieldByName("NOME_FANTAZIA").SetAsString("Nome novo");
        pedidos.Post();
        pedidos.Edit();
        pedidos.FieldByName("SEQUENCIAL_PEDIDO").SetAsInteger(11);
        pedidos.FieldByName("NOME_FANTAZIA").SetAsString("Nome de novo");
        pedidos.Post();
        pedidos.Edit();
        pedidos.FieldByName("SELECIONADO").SetAsInteger(1);
        pedidos.Post();
    };
    changeFirstRow();
    // The old value is still the fetched 10 although the row now shows 11.
    EXPECT_EQ(pedidos.FieldByName("SEQUENCIAL_PEDIDO").OldValue().AsString(), "10");
    EXPECT_EQ(pedidos.FieldByName("NOME_FANTAZIA").OldValue().AsString(), "Mercado A");
    pedidos.CancelUpdates();
    pedidos.First();
    EXPECT_EQ(pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsString() + ":" +
                  pedidos.FieldByName("NOME_FANTAZIA").AsString() + ":" + pedidos.FieldByName("SELECIONADO").AsString(),
              "10:Mercado A:0");

    // The same changes are made again, this time to be written. Order 20 is edited and then
    // deleted, so its cached edit must end as a plain delete.
    changeFirstRow();
    pedidos.Next();
    pedidos.Edit();
    pedidos.FieldByName("NOME_FANTAZIA").SetAsString("Apagado");
    pedidos.Post();
    pedidos.Delete();
    pedidos.ApplyUpdates();
    pedidos.CommitUpdates();
    // The first row was found by its old key 10 and became 11; looking for 11 would have matched
    // nothing.
    EXPECT_EQ(Pedidos(), "11:Nome de novo 30:-");
}

TEST_F(CachedUpdatesTest, AFailingApplyWritesNothingAndKeepsTheCache)
{
    pedidos.Edit();
    pedidos.FieldByName("NOME_FANTAZIA").SetAsString("Primeiro");
    pedidos.Post();
    pedidos.Append();
    // Order 20 is still on the server, so this insert breaks the primary key, after the change to
    // order 10 that could be written by itself.
    pedidos.FieldByName("SEQUENCIAL_PEDIDO").SetAsInteger(20);  // the key is taken
    pedidos.Post();
    const std::string before = Pedidos();

    EXPECT_THROW(pedidos.ApplyUpdates(), DbError);
    EXPECT_EQ(Pedidos(), before);
    // ApplyUpdates started the transaction itself, so it must also end it when a statement fails.
    EXPECT_FALSE(db.InTransaction());
    EXPECT_TRUE(pedidos.UpdatesPending());

    // The user corrects the row and applies again.
    pedidos.Last();
    pedidos.Edit();
    // A free key in place of the taken one. "Primeiro" in the final rows shows that the first
    // change was still in the cache and was written on the second try.
    pedidos.FieldByName("SEQUENCIAL_PEDIDO").SetAsInteger(50);
    pedidos.Post();
    pedidos.ApplyUpdates();
    pedidos.CommitUpdates();
    EXPECT_EQ(Pedidos(), "10:Primeiro 20:Mercado B 30:- 50:-");
}

TEST_F(CachedUpdatesTest, ApplyJoinsTheCallersTransaction)
{
    // The caller's transaction is open before the apply, so ApplyUpdates must leave it open and
    // the caller's rollback must undo the written name.
    db.StartTransaction();
    pedidos.Edit();
    pedidos.FieldByName("NOME_FANTAZIA").SetAsString("Dentro");
    pedidos.Post();
    pedidos.ApplyUpdates();
    EXPECT_TRUE(db.InTransaction());
    db.Rollback();
    EXPECT_EQ(Pedidos(), "10:Mercado A 20:Mercado B 30:-");
    EXPECT_TRUE(pedidos.UpdatesPending());  // the cache survives the rollback for another try
}

TEST_F(CachedUpdatesTest, ClientSideFieldsAreEditableAndNeverWritten)
{
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        pedidos.Edit();
        pedidos.FieldByName("SELECIONADO").SetAsInteger(1);
        pedidos.Post();
    }
    pedidos.First();
    EXPECT_EQ(pedidos.FieldByName("SELECIONADO").AsInteger(), 1);
    // The description of the joined table is not a column of the update table either.
    pedidos.Edit();
    // Shown in the dataset but owned by the other table; the check on CLIENTE below proves that it
    // was not written there either.
    pedidos.FieldByName("RAZAO_SOCIAL").SetAsString("Outro nome");
    pedidos.Post();
    pedidos.ApplyUpdates();  // nothing of the update table changed: no statement at all
    pedidos.CommitUpdates();
    EXPECT_EQ(Scalar("SELECT RAZAO_SOCIAL FROM \"VORDA_FIN.CLIENTE\""), "Cliente Dez");

    Query marks(&db);
    marks.SQL.Add("SELECT SEQUENCIAL_PEDIDO FROM VORDA_VEN.PEDIDO");
    // Defined before Open as a field that the SELECT does not return; its values live in the
    // client's rows alone.
    marks.AddClientField("MARCA", FieldType::Boolean);
    marks.SetCachedUpdates(true);
    marks.Open();
    marks.Edit();
    marks.FieldByName("MARCA").SetAsBoolean(true);
    marks.Post();
    marks.ApplyUpdates();
    // Applying has nothing to write for the mark and must not clear it.
    EXPECT_TRUE(marks.FieldByName("MARCA").AsBoolean());
    marks.Close();
    marks.Open();  // the field stays defined, the marks are gone with the rows
    EXPECT_TRUE(marks.FieldByName("MARCA").IsNull());
}

TEST_F(CachedUpdatesTest, ProviderFlagsDecideWhatIsWrittenAndHowTheRowIsFound)
{
    Query q(&db);
    q.SQL.Add("SELECT SEQUENCIAL_PEDIDO, NOME_FANTAZIA, TOTAL_PESO FROM VORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 10");
    q.SetCachedUpdates(true);
    q.Open();
    // Without flags the field is left out of the statement: the 99 set below is dropped and the
    // server keeps 1.5.
    q.FieldByName("TOTAL_PESO").Flags = ProviderFlag::None;
    // Marks the order number as key, so the row is found by it.
    q.FieldByName("SEQUENCIAL_PEDIDO").Flags = ProviderFlag::InUpdate | ProviderFlag::InWhere | ProviderFlag::InKey;
    q.Edit();
    q.FieldByName("NOME_FANTAZIA").SetAsString("Chave");
    q.FieldByName("TOTAL_PESO").SetAsFloat(99);
    q.Post();
    q.ApplyUpdates();
    EXPECT_EQ(
        Scalar("SELECT NOME_FANTAZIA || '/' || TOTAL_PESO FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 10"),
        "Chave/1,5");  // the session's NLS decimal character
}

TEST_F(CachedUpdatesTest, ARowChangedByAnotherSessionIsNotOverwritten)
{
    Query q(&db);
    q.SQL.Add("SELECT NOME_FANTAZIA, TOTAL_PESO FROM VORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 10");
    q.SetCachedUpdates(true);
    q.Open();  // no key column in the result: the row is found by all its old values
    // Done after Open, so the query still holds the fetched 1.5 while the server has 7. The update
    // looks for a row with the old values, finds none and must report it.
    Exec("UPDATE \"VORDA_VEN.PEDIDO\" SET TOTAL_PESO = 7 WHERE SEQUENCIAL_PEDIDO = 10");
    q.Edit();
    q.FieldByName("NOME_FANTAZIA").SetAsString("Perdido");
    q.Post();
    try {
        q.ApplyUpdates();
        // Reached when no error was thrown; without it a silent overwrite would pass the test.
        FAIL();
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "Record not found or changed by another user");
    }
    EXPECT_EQ(Scalar("SELECT NOME_FANTAZIA FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 10"), "Mercado A");
}

// A row found by its key, as an editor's record is: an update writes only the fields it changed,
// so another session's change of another field stays; one of a field it writes too is reported
// and nothing of this update is written.
TEST_F(CachedUpdatesTest, AKeyedRowKeepsAnotherSessionsFieldsAndRefusesToOverwriteOneChangedUnderIt)
{
    Query q(&db);
    q.SQL.Add("SELECT SEQUENCIAL_PEDIDO, NOME_FANTAZIA, TOTAL_PESO FROM VORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 10");
    // With a key named, the change of TOTAL_PESO below does not hide the row, unlike in a search
    // by all the old values.
    q.KeyFields = "SEQUENCIAL_PEDIDO";
    q.SetCachedUpdates(true);
    q.Open();
    // A field that this query fetched but does not change; the 7 must survive the update of the
    // name.
    Exec("UPDATE \"VORDA_VEN.PEDIDO\" SET TOTAL_PESO = 7 WHERE SEQUENCIAL_PEDIDO = 10");
    q.Edit();
    q.FieldByName("NOME_FANTAZIA").SetAsString("Meu");
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(
        Scalar("SELECT NOME_FANTAZIA || '/' || TOTAL_PESO FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 10"),
        "Meu/7");
    // This session's own earlier write is what its next update compares with.
    q.Edit();
    // The value to compare with is now "Meu", as committed above. Comparing with the fetched
    // "Mercado A" would wrongly report another user's change.
    q.FieldByName("NOME_FANTAZIA").SetAsString("Meu de novo");
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();

    // This time the other session changes the very field that is edited next.
    Exec("UPDATE \"VORDA_VEN.PEDIDO\" SET NOME_FANTAZIA = 'Do outro' WHERE SEQUENCIAL_PEDIDO = 10");
    q.Edit();
    q.FieldByName("NOME_FANTAZIA").SetAsString("Perdido");
    // The weight alone would not conflict, but it belongs to the same update: with the name
    // refused, the 9 must not be written and the server keeps 7.
    q.FieldByName("TOTAL_PESO").SetAsFloat(9);
    q.Post();
    try {
        q.ApplyUpdates();
        FAIL() << "the other session's name was overwritten";
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "Record not found or changed by another user");
    }
    EXPECT_EQ(
        Scalar("SELECT NOME_FANTAZIA || '/' || TOTAL_PESO FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 10"),
        "Do outro/7");
}

TEST_F(CachedUpdatesTest, GivenStatementsWriteWithNewAndOldValues)
{
    Exec("CREATE TABLE HISTORICO (ACAO VARCHAR2(10), ANTES VARCHAR2(40), DEPOIS VARCHAR2(40))");
    // The dataset is given a pointer to this object, so it has to stay alive until the last
    // ApplyUpdates.
    UpdateSQL update;
    update.ModifySQL.Add("UPDATE VORDA_VEN.PEDIDO SET NOME_FANTAZIA = :NOME_FANTAZIA");
    // The OLD_ prefix binds the fetched value and the bare name the new one.
    update.ModifySQL.Add("WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
    // The statement given for deletes only adds a history row, which shows that it replaces the
    // generated DELETE: order 20 stays in the table.
    update.DeleteSQL.Add("INSERT INTO HISTORICO VALUES ('apagou', :OLD_NOME_FANTAZIA, NULL)");
    pedidos.UpdateObject = &update;

    pedidos.Edit();
    pedidos.FieldByName("NOME_FANTAZIA").SetAsString("Via UpdateSQL");
    pedidos.Post();
    pedidos.Next();
    pedidos.Delete();
    pedidos.ApplyUpdates();
    pedidos.CommitUpdates();
    EXPECT_EQ(Pedidos(), "10:Via UpdateSQL 20:Mercado B 30:-");
    EXPECT_EQ(Scalar("SELECT ACAO || ':' || ANTES FROM HISTORICO"), "apagou:Mercado B");

    // A kind of change without a statement is refused rather than silently dropped.
    pedidos.Append();
    pedidos.FieldByName("SEQUENCIAL_PEDIDO").SetAsInteger(60);
    pedidos.Post();
    // InsertSQL was left empty, so the appended row has no statement to be written with. It stays
    // pending in the cache.
    EXPECT_THROW(pedidos.ApplyUpdates(), DbError);
    EXPECT_TRUE(pedidos.UpdatesPending());
}

TEST_F(CachedUpdatesTest, WithoutCacheAPostWritesAtOnceAndAFailureKeepsTheEdit)
{
    // SetCachedUpdates is not called, so each Post and Delete below reaches the server at once.
    Query q(&db);
    q.SQL.Add("SELECT * FROM VORDA_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO");
    q.Open();
    q.Edit();
    q.FieldByName("NOME_FANTAZIA").SetAsString("Direto");
    q.Post();
    EXPECT_EQ(Scalar("SELECT NOME_FANTAZIA FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 10"), "Direto");

    q.Next();
    q.Edit();
    q.FieldByName("SEQUENCIAL_PEDIDO").SetAsInteger(30);  // taken
    EXPECT_THROW(q.Post(), DbError);
    // A refused Post leaves the dataset in Edit with the typed values, so the user can correct
    // them or cancel. Cancel then brings back the fetched key 20.
    EXPECT_EQ(q.State(), DataSetState::Edit);
    q.Cancel();
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 20);

    // The current row is still order 20 after the cancel; two of the three orders remain.
    q.Delete();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO\""), "2");
}

TEST_F(CachedUpdatesTest, OldAndNewValuesOfAField)
{
    // Kept as a reference through posts and an append: the field follows the current record, so it
    // need not be looked up again.
    Field& nome = pedidos.FieldByName("NOME_FANTAZIA");
    pedidos.Edit();
    nome.SetAsString("Novo nome");
    // Both values can be read during the edit, before Post.
    EXPECT_EQ(nome.OldValue().AsString(), "Mercado A");
    EXPECT_EQ(nome.NewValue().AsString(), "Novo nome");
    pedidos.Post();
    pedidos.Edit();
    nome.SetAsString("Terceiro");
    pedidos.Post();
    EXPECT_EQ(nome.OldValue().AsString(), "Mercado A");  // the value the server has
    EXPECT_EQ(pedidos.GetUpdateStatus(), UpdateStatus::Modified);
    pedidos.Append();
    // An appended row was never fetched, so it has no old value.
    EXPECT_TRUE(nome.OldValue().IsNull());
    pedidos.Cancel();
}

}  // namespace
}  // namespace vorda::db
