// The company parameter row as data: the statement built from it on a real host database.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "host/OracleSession.h"
#include "parametros_venda/linha/LinhaParametros.h"
#include "parametros_venda/linha/PadroesParametros.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "support/TestHost.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Checks the company parameter row as the list's statement reads it, against a host database
// seeded afresh for each test. The fixture's constructor seeds companies, warehouses, accounts and
// a job; a test then writes the row of company 1 into VORDA_VEN.PARAMETROS and reads it back
// through Linha. Linha joins the lines of ComandoDaLinha into the one shared query and leaves it
// open only when the company is listed, so Active() is the answer to "is it listed". Each call
// reuses that query, so a result is good only until the next call.
class LinhaParametros : public ::testing::Test {
protected:
    LinhaParametros() : host(test::TestHost::Schema, (dir / "host.db").string()), oracle(host.db())
    {
        // Company 1 has a unit with a link and company 2 has none, so warehouses 10 and 20 give
        // the two DBLink outcomes. Account 5000 belongs to company 3, which the branch table ties
        // to company 1; account 6000 belongs to company 2, which has no such tie.
        host.Exec(R"(
INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa Um'), (2, 'Empresa Dois'), (3, 'Empresa Três');
INSERT INTO "VORDA_FIS.FILIAL" (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (3, 1);
INSERT INTO "VORDA.UNIDADE" (ID_UNIDADE, CODIGO_EMPRESA, DBLINK) VALUES (1, 1, 'LINK_UM');
INSERT INTO "VORDA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES
  (10, 'Central', 1), (20, 'Sem link', 2);
INSERT INTO "VORDA_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA) VALUES
  (100, 5000, 'Fretes da filial', 3), (101, 6000, 'Fretes de outra', 2);
INSERT INTO "DBA_JOBS" (JOB, WHAT, LAST_DATE, NEXT_DATE) VALUES (7, 'bloqueio', 45000.25, 45001.25);
)");
    }
    // The row of one company as the list reads it (empty when not listed).
    db::Query& Linha(int empresa)
    {
        // Clearing the text first keeps a second call in the same test from appending the
        // statement to itself.
        consulta.SetDatabase(&oracle.Database());
        consulta.SQL.Clear();
        for (const std::string& l : ComandoDaLinha()) consulta.SQL.Add(l);
        consulta.Open();
        if (!consulta.Locate("CODIGO_EMPRESA", db::Variant::Integer(empresa))) consulta.Close();
        return consulta;
    }

    // The order of these members matters: host takes its file from dir and oracle takes its
    // database from host. Destruction runs backwards, so the query goes before the session, and
    // the directory last.
    test::TempDir dir;
    test::TestHost host;
    test::OracleSession oracle;
    db::Query consulta;
};

TEST_F(LinhaParametros, EveryColumnIsATableColumnOrNeverWritten)
{
    // Without a stored row for company 1, Linha would close the query and there would be no fields
    // to inspect.
    host.Exec(R"(INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA) VALUES (1))");
    std::set<std::string> daTabela;
    db::Query colunas(&oracle.Database());
    colunas.SQL.Add("SELECT NAME FROM PRAGMA_TABLE_INFO('VORDA_VEN.PARAMETROS')");
    // Names go into the set in upper case, because the check below compares them letter for letter
    // with the statement's field names.
    for (colunas.Open(); !colunas.Eof(); colunas.Next())
        daTabela.insert(text::AsciiUpper(colunas.Fields(0).AsString()));

    const auto& somenteLeitura = ColunasSomenteLeitura();
    const auto naLista = [&](const std::string& c) {
        return std::find(somenteLeitura.begin(), somenteLeitura.end(), c) != somenteLeitura.end();
    };
    db::Query& linha = Linha(1);
    ASSERT_TRUE(linha.Active());
    // The total is 732. A column dropped from the statement or added to it changes this count even
    // if the remaining names still pass the check below.
    EXPECT_EQ(linha.FieldCount(), 538u + 20u + 174u);
    for (std::size_t i = 0; i < linha.FieldCount(); ++i) {
        const std::string nome = linha.Fields(i).FieldName();
        // Unequal flags mean exactly one holds: a table column must be absent from the read-only
        // list, and a column outside the table must be present in it.
        EXPECT_NE(daTabela.contains(nome), naLista(nome)) << nome << " must be either written or in the read-only list";
    }
    for (const char* c : {"SEPARACAO_PRODUTOS_POR_LOTE", "DADOS_ADICIONAIS_DANFE"}) EXPECT_FALSE(naLista(c)) << c;
    for (const char* c :
         {"DESCRICAO_LAYOUT_CLIENTE_OSSO", "UTILIZA_NOTIFICACAO_LIB_PRECO", "RAZAO_SOCIAL", "DESCRICAO_DBLINK10"})
        EXPECT_TRUE(naLista(c)) << c;
    for (const Padrao& p : PadroesDaLinhaNova())
        EXPECT_TRUE(linha.FindField(p.coluna)) << p.coluna << " is set on a new row but is no column of it";
}

TEST_F(LinhaParametros, DescriptionsAndComputedColumns)
{
    // The nulls are deliberate: they make the statement supply its own value. The hour is a
    // fraction of a day, 0.354166666666667 * 24 = 8.5, hence "08:30" below.
    host.Exec(R"(INSERT INTO "VORDA_VEN.PARAMETROS"
      (CODIGO_EMPRESA, ALMOXARIFADO_PRODUTO_1, ALMOXARIFADO_PRODUTO_2, CODIGO_EMPRESA_LOCAL, HR_EXECUCAO_JOB_CANCEL_PEDIDO,
       NUMERO_JOB_INADIMPLENCIA, ID_AUTO_TEXTO_LIBERACAO_PRECO, UTILIZA_CONTROLE_CSN, TIPO_VALIDACAO_DATA_ENTREGA)
      VALUES (1, 10, 20, NULL, 0.354166666666667, 7, 3, NULL, NULL))");
    db::Query& linha = Linha(1);
    ASSERT_TRUE(linha.Active());
    struct Caso {
        const char* coluna;
        const char* texto;
    };
    for (const Caso& c : {
             Caso{"DESCRICAO_DBLINK01", "LINK_UM"},                 // the warehouse's company has a link
             Caso{"DESCRICAO_DBLINK02", "DBLink não cadastrado!"},  // its company has none
             Caso{"DESCRICAO_DBLINK03", ""},                        // no warehouse: null
             Caso{"DESCRICAO_ALMOX_PRODUTO_01", "Central"},
             Caso{"EMPRESA_LOCAL", "A Empresa Local será a mesma do título"},  // no local company
             Caso{"RAZAO_SOCIAL", "Empresa Um"},
             Caso{"DESC_HR_EXECUCAO_CANCEL_PED", "08:30"},
             Caso{"UTILIZA_NOTIFICACAO_LIB_PRECO", "1"},
             Caso{"UTILIZA_CONTROLE_CSN", "0"},  // read through NVL
             Caso{"TIPO_VALIDACAO_DATA_ENTREGA", "R"},
         }) {
        const db::Field& campo = linha.FieldByName(c.coluna);
        EXPECT_EQ(campo.IsNull() ? std::string() : campo.AsString(), c.texto) << c.coluna;
        // The line above turns null into empty text to compare it; this one tells the two apart,
        // so an expected "" passes only for a true null.
        EXPECT_EQ(campo.IsNull(), std::string(c.texto).empty()) << c.coluna;
    }
    // Job 7 of the row leads to the seeded DBA_JOBS entry; 45000.25 is its LAST_DATE, while
    // NEXT_DATE is a day later.
    EXPECT_DOUBLE_EQ(linha.FieldByName("DESC_ULTIMA_EXEC_INADIMPLE").AsFloat(), 45000.25);
}

TEST_F(LinhaParametros, AMultiCteAccountOfAnUnrelatedCompanyHidesTheRow)
{
    struct Caso {
        const char* conta;
        bool listada;
        const char* porque;
    };
    for (const Caso& c :
         {Caso{"NULL", true, "no account"}, Caso{"0", true, "account 0"}, Caso{"5000", true, "an account of a branch"},
          Caso{"6000", false, "an account of another company"},
          Caso{"7000", false, "an account that does not exist"}}) {
        // The old row is deleted first, so one row remains per case. The account is spliced in as
        // SQL text, which lets "NULL" become the null literal.
        host.Exec(std::string("DELETE FROM \"VORDA_VEN.PARAMETROS\"; INSERT INTO \"VORDA_VEN.PARAMETROS\" "
                              "(CODIGO_EMPRESA, MULTICTE_CONTA_CONTABIL) VALUES (1, ") +
                  c.conta + ")");
        EXPECT_EQ(Linha(1).Active(), c.listada) << c.porque;
    }
    // The loop ends with account 7000, which hides the row. Account 5000 brings it back, so the
    // query is open when the description is read.
    host.Exec(R"(UPDATE "VORDA_VEN.PARAMETROS" SET MULTICTE_CONTA_CONTABIL = 5000)");
    EXPECT_EQ(Linha(1).FieldByName("DESCR_CONTA_CONTABIL_MC").AsString(), "Fretes da filial");
}

}  // namespace
