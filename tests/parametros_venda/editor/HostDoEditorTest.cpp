// What the editor's tabs ask of the host through the parameters library's connection: the
// dictionary of accounts, the document formats, the chart's leaves, Oracle's upper case and
// analytic count, and the credit package's procedures, whose calls the host keeps.
#include <gtest/gtest.h>

#include <string>

#include "frame_parametros/BibliotecaXE.h"
#include "host/Accounts.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

using namespace vorda;

namespace {

// Checks the SQL that the editor's tabs rely on, sent over the library's own connection. The
// fixture connects first, so a test can query at once; rows and accounts it needs are put in from
// the host's side through lib.host. Valor boils a query down to one text to compare, while Executa
// runs blocks that return no rows. What the blocks leave behind is read back on the host's side.
class HostDoEditor : public ::testing::Test {
protected:
    HostDoEditor() { lib.Conecta("1"); }
    // The first column of the statement's first row, on the library's connection.
    std::string Valor(const std::string& sql)
    {
        db::Query q(&lib.Conexao());
        q.SQL.Add(sql);
        q.Open();
        // An empty result and a null first column both come out as "<null>", so a test can expect
        // that text without knowing which of the two occurred.
        return q.IsEmpty() || q.Fields(0).IsNull() ? std::string("<null>") : q.Fields(0).AsString();
    }
    void Executa(const std::string& sql)
    {
        db::Query q(&lib.Conexao());
        q.SQL.Add(sql);
        q.ExecSQL();
    }
    test::BibliotecaXE lib;
};

TEST_F(HostDoEditor, TheDocumentsAreFormattedAsTheHostPrintsThem)
{
    struct Caso {
        const char* chamada;
        const char* esperado;
    };
    // Only a full set of digits is punctuated: 11 for a CPF, 14 for a CNPJ. Text already
    // punctuated comes back unchanged, as do 4 digits or the 12 of '112223330001'; null stays
    // null.
    const Caso casos[] = {
        {"VORDA.FORMATA_CPF('12345678909')", "123.456.789-09"},
        {"VORDA.FORMATA_CPF('123.456.789-09')", "123.456.789-09"},
        {"VORDA.FORMATA_CPF('1234')", "1234"},
        {"VORDA.FORMATA_CPF(NULL)", "<null>"},
        {"VORDA.FORMATA_CNPJ('11222333000181')", "11.222.333/0001-81"},
        {"VORDA.FORMATA_CNPJ('11.222.333/0001-81')", "11.222.333/0001-81"},
        {"VORDA.FORMATA_CNPJ('112223330001')", "112223330001"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Valor(std::string("SELECT ") + c.chamada + " FROM DUAL"), c.esperado) << c.chamada;
}

TEST_F(HostDoEditor, AnAccountWithAccountsBelowItIsNoLeaf)
{
    // The rows form a chain through the parent column: 1 is above 2, and 2 above 3.
    lib.host.Exec(
        R"(INSERT INTO "VORDA_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_CONTA_CONTABIL_PAI) VALUES
      (1, 100, NULL), (2, 110, 1), (3, 111, 2))");
    EXPECT_EQ(Valor("SELECT VORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(1) FROM DUAL"), "1");
    EXPECT_EQ(Valor("SELECT VORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(2) FROM DUAL"), "1");
    EXPECT_EQ(Valor("SELECT VORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(3) FROM DUAL"), "0");
    // No row names 99 as its parent, so an unknown account answers "0", like a leaf.
    EXPECT_EQ(Valor("SELECT VORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(99) FROM DUAL"), "0");
}

TEST_F(HostDoEditor, TheAccountListsShowNamesAndStateButNoPassword)
{
    // Created in lower case, the account is listed as VENDAS.
    host::CreateAccount(lib.host.db(), {"vendas", "outra-senha", {}, true, {}, test::kTestIterations});
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ALL_USERS WHERE USERNAME = 'VENDAS'"), "1");
    EXPECT_EQ(Valor("SELECT ACCOUNT_STATUS || '/' || DEFAULT_TABLESPACE FROM DBA_USERS WHERE USERNAME = 'VENDAS'"),
              "OPEN/USERS");
    for (const char* lista : {"ALL_USERS", "DBA_USERS"}) {
        db::Query q(&lib.Conexao());
        q.SQL.Add(std::string("SELECT * FROM ") + lista);
        q.Open();
        for (std::size_t i = 0; i < q.FieldCount(); ++i)
            EXPECT_EQ(q.Fields(i).FieldName().find("PASSWORD"), std::string::npos)
                << lista << ": " << q.Fields(i).FieldName();
    }
}

TEST_F(HostDoEditor, UpperCaseFoldsAccentedLettersAndTheAnalyticCountCountsItsPartition)
{
    EXPECT_EQ(Valor("SELECT UPPER('joão da conceição') FROM DUAL"), "JOÃO DA CONCEIÇÃO");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DUAL WHERE UPPER('josé') = UPPER('JOSÉ')"), "1");
    lib.host.Exec(
        R"(INSERT INTO "VORDA_VEN.TABELA_PRECO" (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, CODIGO_EMPRESA) VALUES
      (1, 'A', 10, 1), (2, 'B', 10, 2), (3, 'C', 11, 1))");
    // Table number 10 has two rows, each counting 2, and number 11 has one row counting 1, so the
    // sum is 2 + 2 + 1 = 5.
    EXPECT_EQ(Valor("SELECT SUM(QTD) FROM (SELECT COUNT(TB.NUMERO_TABELA) OVER (PARTITION BY TB.NUMERO_TABELA) QTD "
                    "FROM VORDA_VEN.TABELA_PRECO TB)"),
              "5");
}

TEST_F(HostDoEditor, TheCreditProceduresKeepEachCallWithItsArguments)
{
    Executa(" BEGIN VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(0, 46000, 46001);  COMMIT; end;");
    Executa(" BEGIN VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(7, 46002);  COMMIT; end;");
    Executa("BEGIN VORDA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(1, 1, 0, 2); COMMIT; END;");
    // The inner query sorts by ID_CHAMADA so that the calls are joined in the order made; each
    // call's arguments are joined with semicolons.
    EXPECT_EQ(lib.host.Text("SELECT GROUP_CONCAT(ROTINA || '(' || ARGUMENTOS || ')', ' ') FROM "
                            "(SELECT * FROM \"VORDA.HOST_CHAMADA\" ORDER BY ID_CHAMADA)"),
              "VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(0;46000;46001) "
              "VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(7;46002) "
              "VORDA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(1;1;0;2)");
    EXPECT_THROW(Valor("SELECT COUNT(*) FROM \"VORDA.HOST_CHAMADA\""), std::exception)
        << "the record is the host's, not the session's";
}

}  // namespace
