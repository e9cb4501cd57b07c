// "&Processar Retorno" and the "Roteirizados" page of the route-planning form, driven as a user
// drives them through the plug-in's real exports: a send, the import of the matching return file,
// the imported route in the list, its undo back to the database as it was before the import.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "e2e/roteirizacao/PluginHost.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdControls.h"
#include "support/LocalHttpServer.h"
#include "support/OtherSessionWrite.h"

namespace vorda::test {
namespace {

// The name the screen is asked for when a test needs the open form itself rather than the scripted
// user.
constexpr const char* kFormularioRetornoRotas = "F_IntegracaoPedidosRoteirizacao";
constexpr double kHojeRetornoRotas = 46000;  // 9 Dec 2025
constexpr const char* kConfirma = "Deseja Confirmar o Processo de Retorno?";
constexpr const char* kDesfazer = "Deseja desfazer a rota importada pelo sistema?";

// Company 1 (PathFind) with two pending orders, 1001 and 1002, and the vehicle ABC-1234.
void Cadastros(const TestHost& host, const std::string& pasta)
{
    // The import finds the vehicle by its plate, so the number 5 and the plate ABC-1234 come back
    // in the checks on the loads, as does the standard freight '1'. Item 1 belongs to order 1001
    // and item 2 to order 1002, which the tests on begun loading rely on.
    host.Exec(R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, ROTEIRIZAR_PEDIDOS, ROTEIRIZAR_PEDIDOS_FILTRO, FRETE_PADRAO)
  VALUES (1, 3, 'F', 'E', '1');
INSERT INTO "VORDA_MAT.ESTADO" (UF, NOME) VALUES ('GO', 'Goiás');
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, ENDERECO, NUMERO, CIDADE, BAIRRO, UF, CEP) VALUES
  (101, 'Supermercado Bom Preço Ltda', 'Bom Preço', 'Rua 1', '10', 'Goiânia', 'Setor Oeste', 'GO', '74000-000'),
  (102, 'Açougue São João', 'São João', 'Rua 2', NULL, 'Anápolis', 'Centro', 'GO', '75000-000');
INSERT INTO "VORDA_FIN.REPRESENTANTE" (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA) VALUES (11, 'Carlos Ltda', 'Carlos');
INSERT INTO "VORDA_VEN.CATEGORIA_PEDIDO" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (1, 'Venda');
INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA, SITUACAO) VALUES
  (1, 'P1', 'Carne', 2, 'KG', 0);
INSERT INTO "VORDA_VEN.ITEM_PEDIDO" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES
  (1, 1001, 1, 20, 5, 'P'), (2, 1002, 1, 1, 10, 'P');
INSERT INTO "VORDA_FRO.EQUIPAMENTO" (CODIGO_EQUIPAMENTO, NUMERO_PLACA, ATIVO_INATIVO) VALUES (5, 'ABC-1234', 'A');
)");
    // Both orders are closed ones of company 1, issued three days before the fixed day and due the
    // day after it: 45997 and 46001 as day numbers. std::to_string writes a double with six
    // decimals (45997.000000), which SQL reads as the same number.
    for (const auto& [pedido, cliente] : {std::pair{1001, 101}, {1002, 102}})
        host.Exec(
            "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "CODIGO_REPRESENTANTE, "
            "SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, FECHADO, DATA_EMISSAO, DATA_ENTREGA) VALUES (" +
            std::to_string(pedido) + ", 1, " + std::to_string(cliente) + ", 11, 1, 'F', 1, " +
            std::to_string(kHojeRetornoRotas - 3) + ", " + std::to_string(kHojeRetornoRotas + 1) + ")");
    // The folder for the sent files differs in each run, so it is set apart from the fixed
    // registrations above.
    host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '" + pasta + "'");
}

// Builds one line of a fixed-width return file: `tamanho` blanks with each piece laid over them at
// its column, counted from 1 as file layouts count. {8, "ABC-1234"} fills columns 8 to 15. A later
// piece overwrites an earlier one where they overlap.
std::string Linha(std::initializer_list<std::pair<std::size_t, std::string>> pecas, std::size_t tamanho)
{
    std::string linha(tamanho, ' ');
    // The column becomes an index by taking one away, so column 0 would wrap round and make
    // replace throw, as would a column more than one past the line's end. A piece that runs over
    // the end makes the line longer instead of being cut, so the given width holds just while the
    // pieces fit.
    for (const auto& [em, texto] : pecas) linha.replace(em - 1, texto.size(), texto);
    return linha;
}

// The fixture is built anew for each test and each parameter case, with a database of its own.
// That is why the tests can count on the first import making return 1 and load 1.
class RetornoRotas : public ::testing::Test {
protected:
    // The registrations go in first, then the export folder they name is made, the company is
    // chosen and the clocks are stopped at noon. The form is not opened here, so a test can still
    // change parameters or add rows before it calls Abre.
    RetornoRotas()
    {
        Cadastros(h.host, pasta.string());
        std::filesystem::create_directories(pasta);
        h.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
        PluginHost::Clocks(kHojeRetornoRotas + 0.5, kHojeRetornoRotas + 0.5);
    }

    // Opens the form on the test's database. The connection is handed over before the form is
    // shown, and a refusal of either export is reported with the plug-in's own last failure. It
    // returns void because the ASSERT macros need that.
    void Abre()
    {
        ASSERT_TRUE(h.plugin->DBSync(h.host.db())) << host::LastExportFailure();
        ASSERT_TRUE(h.plugin->ShowForm(false)) << host::LastExportFailure();
    }
    // Looks the form up at each call, so it needs Abre to have run and the form to be still open.
    // The reference is good for as long as that form lives.
    ui::GridTableView& Grade(const char* nome) const
    {
        return ui::TheScreen().FindForm(kFormularioRetornoRotas)->Find<ui::GridTableView>(nome);
    }
    // Gives one column's texts as the list shows them, top to bottom, so a test checks what the
    // user sees and not what the tables hold. An empty list gives an empty vector.
    std::vector<std::string> Coluna(const char* view, const char* campo) const
    {
        auto& grade = Grade(view);
        std::vector<std::string> linhas;
        for (int i = 0; i < grade.DisplayRowCount(); ++i)
            linhas.push_back(grade.CellText(i, *grade.ColumnByField(campo)));
        return linhas;
    }
    // Writes the lines as a PathFind return file and gives its whole path for the file dialog. The
    // name is fixed, so a second call in a test replaces the first file; that is fine once the
    // first has been imported.
    std::string ArquivoRetorno(const std::vector<std::string>& linhas) const
    {
        const auto caminho = h.dir / "RETORNO-PATHFIND.txt";
        // Binary mode keeps the line ends exactly as written below, a carriage return and a line
        // feed on any platform.
        std::ofstream saida(caminho, std::ios::binary);
        for (const auto& l : linhas) saida << l << "\r\n";
        return caminho.string();
    }
    // The rows the import and its undo touch.
    std::string Estado() const
    {
        // Puts the orders and three row counts into one line, for instance "1001:1:2:USER ...
        // loads=1 returns=1 accepted=2". COALESCE is needed because joining a NULL with || gives
        // NULL, and group_concat would then leave the whole order out. It reads neither the
        // refusals nor a return's INCONSISTENCIAS, so a refusal's reason does not change it.
        return h.host.Text(
                   "SELECT group_concat(x, ' ') FROM (SELECT SEQUENCIAL_PEDIDO || ':' || COALESCE(SEQUENCIAL_ROMANEIO, "
                   "'-') "
                   "|| ':' || COALESCE(ORDEM_CARREGAMENTO, '-') || ':' || COALESCE(USUARIO_INCLUSAO_ROMANEIO, '-') x "
                   "FROM \"VORDA_VEN.PEDIDO\" ORDER BY 1)") +
               " loads=" + h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.ROMANEIO\"") +
               " returns=" + h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\"") +
               " accepted=" + h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\"");
    }

    // Every row of every table that an import or its undo touches.
    std::string Tabelas() const
    {
        // The names are put between double quotes in the query because the dot is part of the
        // table's name here, not a schema separator. A table that the import or the undo newly
        // touches has to be added to this list, or the comparisons will not see it.
        static const char* const kTabelas[] = {"VORDA_VEN.ROMANEIO",
                                               "VORDA_VEN.RETORNO_ROTEIRIZADOR",
                                               "VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO",
                                               "VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS",
                                               "VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO",
                                               "VORDA_VEN.RETORNO_ROTEIRIZADOR_CADASTRO",
                                               "VORDA_VEN.RETORNO_ROTEIRIZADOR_INC_ANT",
                                               "VORDA_VEN.PEDIDO",
                                               "VORDA_FIN.CLIENTE",
                                               "VORDA_FIN.LOCAL_ENTREGA",
                                               "VORDA_VEN.ITEM_PEDIDO_LOTE",
                                               "VORDA_FRO.LANCAMENTO_DESPESA",
                                               "VORDA_FRO.ITEM_LANCAMENTO_DESPESA"};
        std::string tabelas;
        for (const char* tabela : kTabelas) {
            // The table's name goes in even when the table is empty, so that a row moved from one
            // table to another cannot leave the dump the same.
            tabelas += std::string(tabela) + ":\n";
            sqlite3_stmt* s = nullptr;
            // Sorting by the first column makes two dumps comparable when rows were deleted and
            // inserted again in another order. The -1 tells SQLite to read the query up to its
            // terminating null.
            sqlite3_prepare_v2(h.host.db(), ("SELECT * FROM \"" + std::string(tabela) + "\" ORDER BY 1").c_str(), -1,
                               &s, nullptr);
            while (sqlite3_step(s) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(s); ++c) {
                    // SQLite gives a null pointer for a NULL column. It is written as "~", so that
                    // NULL and an empty text stay apart: "~|" against "|". The text is copied at
                    // once because the next step or the finalize ends its life.
                    const auto* v = sqlite3_column_text(s, c);
                    tabelas += v ? reinterpret_cast<const char*>(v) : "~";
                    tabelas += '|';
                }
                tabelas += '\n';
            }
            // A statement left open would keep the connection from closing, and could hold a read
            // on the database while the next import writes.
            sqlite3_finalize(s);
        }
        return tabelas;
    }
    // Undoes the route listed at `linha` (the first by default), answering the outcome box.
    void Desfaz(const char* desfecho, int linha = 0)
    {
        // The answers are lined up before the click that raises the boxes: first the question,
        // then the outcome. The "Roteirizados" page must already be open with its list filled, as
        // Importa leaves it.
        h.user.SelectRow("cxGridRotaDBTableView1", linha)
            .ExpectBox(kDesfazer, ui::mrYes)
            .ExpectBox(desfecho, ui::mrOk)
            .Click("btnExcluirRota");
        h.user.RunPending();
        // Fails the test when an expected box did not come, so a caller of Desfaz needs no check
        // of its own on the messages.
        h.user.Verify();
    }
    void Importa(const std::string& arquivo)
    {
        // One import from question to success message, for the tests whose subject is what comes
        // after. It ends on the page of imported routes, ready for Desfaz; an import that shows
        // refusals needs a script of its own.
        h.user.ExpectBox(kConfirma, ui::mrYes)
            .ExpectFileDialog(arquivo)
            .ExpectBox("Arquivo importado com sucesso!", ui::mrOk)
            .Click("B_ProcessarRetorno")
            .SelectTab("pgPedidos", "tabPedidoRoteirizado");
        h.user.RunPending();
        h.user.Verify();
    }

    // Declared before `pasta`, whose initialiser reads its `dir`; members are built in the order
    // of their declaration, whatever the constructor says.
    PluginHost h;
    std::filesystem::path pasta = h.dir / "exportacao";
};

// The full round trip. The undo is held against the state after the send, not before it, since the
// send's own marks are not the undo's to take back.
TEST_F(RetornoRotas, SendImportTheReturnSeeTheRouteThenUndoItBackToTheDatabaseAsBefore)
{
    Abre();
    h.user.Click("B_Localizar").Click("b_SelecionarTodos");
    h.user
        .ExpectBox("Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?",
                   ui::mrYes)
        .ExpectBox("Arquivos gerados com sucesso!", ui::mrOk)
        .Click("B_Gerar");
    h.user.RunPending();
    // Taken once the send has run and before the import, so it is the state that the undo must
    // reach.
    const std::string antes = Estado();

    // The header line carries the plate at column 8 and the distance at column 76. An order line
    // has the loading order at 17, the customer at 20, the order at 44, and the latitude and
    // longitude at 62 and 73. Order 1001 is given loading order 2 and 1002 loading order 1, so
    // that a swap of the two would show.
    const std::string retorno = ArquivoRetorno({
        Linha({{1, "HEADER"}, {8, "ABC-1234"}, {25, "2"}, {76, "48.5"}, {84, "0"}}, 90),
        Linha({{8, "ABC-1234"}, {17, "2"}, {20, "101"}, {44, "1001"}, {62, "-16.6"}, {73, "-49.2"}}, 82),
        Linha({{8, "ABC-1234"}, {17, "1"}, {20, "102"}, {44, "1002"}, {62, "-16.3"}, {73, "-48.9"}}, 82),
    });
    h.user.ExpectBox(kConfirma, ui::mrYes)
        .ExpectFileDialog(retorno)
        .ExpectBox("Arquivo importado com sucesso!", ui::mrOk)
        .Click("B_ProcessarRetorno");
    h.user.SelectTab("pgPedidos", "tabPedidoRoteirizado");
    h.user.RunPending();
    h.user.Verify();
    // The dialog's file filter is part of what the user sees, so the request of the last dialog is
    // checked as well as its answer.
    EXPECT_EQ(h.user.Dialogs().back().request.filter, "Arquivos de Texto (*.txt)|*.TXT");
    EXPECT_EQ(Coluna("cxGridRotaDBTableView1", "ID_RETORNO_ROTEIRIZADOR"), (std::vector<std::string>{"1"}));
    // Loading and delivery run opposite ways, since what is loaded last comes out first. With two
    // orders the delivery order is 3 minus the loading order: 1001 has 2/1 and 1002 has 1/2. Both
    // carry load 1.
    EXPECT_EQ(h.host.Text(
                  "SELECT group_concat(SEQUENCIAL_PEDIDO || ':' || SEQUENCIAL_ROMANEIO || ':' || ORDEM_CARREGAMENTO || "
                  "'/' || ORDEM_ENTREGA, ' ') FROM (SELECT * FROM \"VORDA_VEN.PEDIDO\" ORDER BY 1)"),
              "1001:1:2/1 1002:1:1/2");
    // Vehicle 5 is the one registered with the file's plate, freight 1 is the company's standard
    // one, and 48.5 is the distance from the header line.
    EXPECT_EQ(
        h.host.Text(
            "SELECT CODIGO_VEICULO || ':' || CODIGO_MODALIDADE_FRETE || ':' || KM_FINAL FROM \"VORDA_VEN.ROMANEIO\""),
        "5:1:48.5");

    // The list holds a single return at this point, so row 0 is the one just imported.
    h.user.SelectRow("cxGridRotaDBTableView1", 0)
        .ExpectBox(kDesfazer, ui::mrYes)
        .ExpectBox("Processo desfazer rota concluído.", ui::mrOk)
        .Click("btnExcluirRota");
    h.user.RunPending();
    h.user.Verify();
    // The list must follow the undo by itself: nothing searches again between the click and this
    // check.
    EXPECT_TRUE(Coluna("cxGridRotaDBTableView1", "ID_RETORNO_ROTEIRIZADOR").empty());
    EXPECT_EQ(Estado(), antes);
}

// Another session writes for a second and a half as each of the send, the import of its return
// and the undo begins: each waits its turn and does its work, and no box tells of a lock.
TEST_F(RetornoRotas, SendImportAndUndoUnderAnotherSessionsWriteWaitTheirTurn)
{
    Abre();
    // Holds the other session's latest write. emplace destroys the one before it and then starts
    // the next, so the three writes never run side by side.
    std::optional<OtherSessionWrite> outra;
    int escritas = 0;
    // Run as a step of the script, so the lock is taken at that point of the user's actions and
    // not when the script is written.
    const auto outraEscreve = [&](ui::Form&) {
        outra.emplace((h.dir / "host.db").string(),
                      "UPDATE \"VORDA_FIS.EMPRESA\" SET RAZAO_SOCIAL = RAZAO_SOCIAL || '+' WHERE CODIGO_EMPRESA = 3",
                      std::chrono::milliseconds(1500));
        // Without the lock the step after this would meet no obstacle, and the test would pass
        // without having tested the wait.
        EXPECT_TRUE(outra->Locked());
        ++escritas;
    };
    // The write begins after the orders are searched and selected and before the send is asked
    // for, so it is the send that meets the lock.
    h.user.Click("B_Localizar").Click("b_SelecionarTodos").Do("another session writes", outraEscreve);
    h.user
        .ExpectBox("Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?",
                   ui::mrYes)
        .ExpectBox("Arquivos gerados com sucesso!", ui::mrOk)
        .Click("B_Gerar");
    h.user.RunPending();
    // Read after the send has run to its end. The undo's result is held against this at the end of
    // the test.
    const std::string antes = Estado();
    const std::string retorno = ArquivoRetorno({
        Linha({{1, "HEADER"}, {8, "ABC-1234"}, {25, "2"}, {76, "48.5"}, {84, "0"}}, 90),
        Linha({{8, "ABC-1234"}, {17, "2"}, {20, "101"}, {44, "1001"}, {62, "-16.6"}, {73, "-49.2"}}, 82),
        Linha({{8, "ABC-1234"}, {17, "1"}, {20, "102"}, {44, "1002"}, {62, "-16.3"}, {73, "-48.9"}}, 82),
    });
    // Here the lock is taken before the click on the button, so the 1.5 seconds also cover the
    // question and the choice of the file, which the script answers without delay.
    h.user.Do("another session writes", outraEscreve)
        .ExpectBox(kConfirma, ui::mrYes)
        .ExpectFileDialog(retorno)
        .ExpectBox("Arquivo importado com sucesso!", ui::mrOk)
        .Click("B_ProcessarRetorno");
    h.user.SelectTab("pgPedidos", "tabPedidoRoteirizado");
    h.user.RunPending();
    EXPECT_EQ(Coluna("cxGridRotaDBTableView1", "ID_RETORNO_ROTEIRIZADOR"), (std::vector<std::string>{"1"}));
    // The row is selected first and the lock taken after it, so that the undo, not the move in the
    // list, runs against the other session.
    h.user.SelectRow("cxGridRotaDBTableView1", 0)
        .Do("another session writes", outraEscreve)
        .ExpectBox(kDesfazer, ui::mrYes)
        .ExpectBox("Processo desfazer rota concluído.", ui::mrOk)
        .Click("btnExcluirRota");
    h.user.RunPending();
    h.user.Verify();
    // An ASSERT, because the lines below read `outra`, which is empty if none of the steps ran.
    ASSERT_EQ(escritas, 3);
    EXPECT_TRUE(outra->Committed());
    // Each write adds one plus sign to the name, so three of them show that none of the other
    // session's writes was lost to the plug-in's own.
    EXPECT_EQ(h.host.Text("SELECT RAZAO_SOCIAL FROM \"VORDA_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = 3"),
              "Empresa Três+++");
    h.host.Exec("UPDATE \"VORDA_FIS.EMPRESA\" SET RAZAO_SOCIAL = 'Empresa Três' WHERE CODIGO_EMPRESA = 3");
    EXPECT_EQ(Estado(), antes) << "the undo took the route back whole";
}

// A load that has been invoiced must not vanish under its invoice. The user is told where to look,
// and the reason itself stands in the return's row of the list.
TEST_F(RetornoRotas, UndoOfARouteWhoseLoadWasInvoicedIsRefusedWithItsReason)
{
    Abre();
    const std::string retorno = ArquivoRetorno({
        Linha({{1, "HEADER"}, {8, "ABC-1234"}, {25, "1"}, {76, "10"}, {84, "0"}}, 90),
        Linha({{8, "ABC-1234"}, {17, "1"}, {20, "101"}, {44, "1001"}}, 82),
    });
    h.user.ExpectBox(kConfirma, ui::mrYes)
        .ExpectFileDialog(retorno)
        .ExpectBox("Arquivo importado com sucesso!", ui::mrOk);
    h.user.Click("B_ProcessarRetorno").SelectTab("pgPedidos", "tabPedidoRoteirizado");
    h.user.RunPending();
    // Stands in for the invoicing, which is done elsewhere. The import has made a single load, so
    // the update needs no condition.
    h.host.Exec("UPDATE \"VORDA_VEN.ROMANEIO\" SET FATURADO = 1");
    // Taken after the load was marked, so the comparison at the end shows that the refused undo
    // left the order on its load and the load, the return and the accepted order in place.
    const std::string antes = Estado();
    h.user.SelectRow("cxGridRotaDBTableView1", 0)
        .ExpectBox(kDesfazer, ui::mrYes)
        .ExpectBox("A rota não pode ser desfeita, verifique o motivo no campo inconsistências.", ui::mrOk)
        .Click("btnExcluirRota");
    h.user.RunPending();
    h.user.Verify();
    // The list shows the reason without a new search, and it names the load by its number, 1.
    EXPECT_EQ(Coluna("cxGridRotaDBTableView1", "INCONSISTENCIAS"),
              (std::vector<std::string>{"A rota não pode ser desfeita. O romaneio 1 já foi faturado."}));
    EXPECT_EQ(Estado(), antes);
}

// The plate ZZZ-0000 belongs to no registered vehicle, so the one order of the file is refused and
// nothing is left to make a load of.
TEST_F(RetornoRotas, ARefusedImportShowsItsListAndKeepsNothing)
{
    Abre();
    const std::string antes = Estado();
    const std::string retorno = ArquivoRetorno({
        Linha({{1, "HEADER"}, {8, "ZZZ-0000"}, {25, "1"}, {76, "10"}, {84, "0"}}, 90),
        Linha({{8, "ZZZ-0000"}, {17, "1"}, {20, "101"}, {44, "1001"}}, 82),
    });
    // The message comes first and the list of refusals after it, as a form of its own. The step
    // that reads the list names that form, and the form is closed before the state is looked at.
    h.user.ExpectBox(kConfirma, ui::mrYes)
        .ExpectFileDialog(retorno)
        .ExpectBox("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.",
                   ui::mrOk)
        .Click("B_ProcessarRetorno")
        .Do(
            "the list of refusals",
            [](ui::Form& lista) {
                // One refusal is expected, for the file's single order, with the reason in words
                // the user can act on.
                auto& grade = lista.Find<ui::GridTableView>("cxGridPendentesDBTableView1");
                ASSERT_EQ(grade.DisplayRowCount(), 1);
                EXPECT_EQ(grade.CellText(0, *grade.ColumnByField("DESCRICAO_INCONSISTENCIA")),
                          "Veículo não cadastrado.");
            },
            "F_ImportacaoPathFindRotas")
        .CloseForm("F_ImportacaoPathFindRotas");
    h.user.RunPending();
    h.user.Verify();
    // No load, no return and no accepted order may be left over, and the order must still be free
    // to be planned again.
    EXPECT_EQ(Estado(), antes);
}

// The same import with the other planner's file, which is separated by semicolons and has no
// header line. The layout is changed before the form opens.
TEST_F(RetornoRotas, RoadnetReturnFileOfTheSameOrders)
{
    h.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET LAYOUT_EXPORTACAO_DADOS = 5");
    Abre();
    const auto caminho = h.dir / "roadnet.txt";
    // The plate is written in two ways, ABC1234 and ABC 1234, and neither has the hyphen of the
    // registered ABC-1234. Both must be taken for the same vehicle, or the orders would not share
    // a load. The stream is a temporary, so the file is closed at the end of this statement,
    // before the import reads it.
    std::ofstream(caminho, std::ios::binary)
        << "ABC1234;12,5;1;2025-12-09;1001;7\r\nABC 1234;12,5;2;2025-12-09;1002;7\r\n";
    h.user.ExpectBox(kConfirma, ui::mrYes)
        .ExpectFileDialog(caminho.string())
        .ExpectBox("Arquivo importado com sucesso!", ui::mrOk)
        .Click("B_ProcessarRetorno");
    h.user.RunPending();
    h.user.Verify();
    // The third field gives the loading order as it stands: 1 for order 1001 and 2 for 1002, both
    // on load 1.
    EXPECT_EQ(
        h.host.Text(
            "SELECT group_concat(SEQUENCIAL_PEDIDO || ':' || SEQUENCIAL_ROMANEIO || ':' || ORDEM_CARREGAMENTO, ' ') "
            "FROM (SELECT * FROM \"VORDA_VEN.PEDIDO\" ORDER BY 1)"),
        "1001:1:1 1002:1:2");
    // The distance 12,5 has a decimal comma in the file and must be stored as 12.5. Both lines
    // carry it and it is not added up. The file names no toll, which is stored as 0.
    EXPECT_EQ(
        h.host.Text("SELECT KM_FINAL || ':' || VALOR_PEDAGIO || ':' || CODIGO_VEICULO FROM \"VORDA_VEN.ROMANEIO\""),
        "12.5:0:5");
}

// The two ways out are tried one after the other on the same form, which also shows that the first
// leaves the button ready for use.
TEST_F(RetornoRotas, CancellingTheQuestionOrTheFileImportsNothing)
{
    Abre();
    const std::string antes = Estado();
    // After a "no" the file dialog must not come, so none is expected here.
    h.user.ExpectBox(kConfirma, ui::mrNo).Click("B_ProcessarRetorno");
    // An empty optional is the dialog closed without a file. No message is expected after it:
    // giving up is not an error.
    h.user.ExpectBox(kConfirma, ui::mrYes).ExpectFileDialog(std::nullopt).Click("B_ProcessarRetorno");
    h.user.RunPending();
    h.user.Verify();
    EXPECT_EQ(Estado(), antes);
}

TEST_F(RetornoRotas, DetailsShowTheLoadsOrdersInLoadingOrderAndCrossDockingSwitchesItBackAndForth)
{
    // Set before the form opens, as the details are to offer the cross-docking mark.
    h.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET ROTEIRIZACAO_CROSSDOCKING = 1");
    Abre();
    const std::string retorno = ArquivoRetorno({
        Linha({{1, "HEADER"}, {8, "ABC-1234"}, {25, "2"}, {76, "10"}, {84, "0"}}, 90),
        Linha({{8, "ABC-1234"}, {17, "2"}, {20, "101"}, {44, "1001"}}, 82),
        Linha({{8, "ABC-1234"}, {17, "1"}, {20, "102"}, {44, "1002"}}, 82),
    });
    h.user.ExpectBox(kConfirma, ui::mrYes)
        .ExpectFileDialog(retorno)
        .ExpectBox("Arquivo importado com sucesso!", ui::mrOk);
    h.user.Click("B_ProcessarRetorno").SelectTab("pgPedidos", "tabPedidoRoteirizado");
    h.user.RunPending();
    // Reads the loading orders from the database, not from the grid, so that a change on the
    // screen that was never stored is found out.
    auto ordens = [&] {
        return h.host.Text(
            "SELECT group_concat(SEQUENCIAL_PEDIDO || ':' || ORDEM_CARREGAMENTO, ' ') FROM "
            "(SELECT * FROM \"VORDA_VEN.PEDIDO\" ORDER BY 1)");
    };
    // The starting point of the reversals below; if the import gave other orders, what follows
    // would say nothing.
    ASSERT_EQ(ordens(), "1001:2 1002:1");
    std::vector<std::string> vistos;
    // Notes the orders as the details list them, then the label with the return's number, as in
    // "1002 1001 | Retorno: 1".
    auto pedidosVistos = [&](ui::Form& f) {
        auto& grade = f.Find<ui::GridTableView>("cxGridPedidosDBTableView2");
        // The rows are grouped by load, and those of a closed group are not counted as displayed.
        // The group rows themselves carry no order and are passed over in the loop.
        grade.FullExpand();
        std::string linhas;
        for (int i = 0; i < grade.DisplayRowCount(); ++i)
            if (!grade.Row(i).group) linhas += grade.CellText(i, *grade.ColumnByField("SEQUENCIAL_PEDIDO")) + " ";
        vistos.push_back(linhas + "| " + f.Find<ui::Label>("lblRetorno").Caption());
    };
    constexpr const char* kDetalhes = "F_RoteirizadosDetalhes";
    // Each step notes what it sees while the details are open, and "cross-docking on" notes two
    // things, the list and the database, so five steps give six entries. The lambdas hold
    // references to `vistos` and to each other, which is why RunPending must come before this
    // scope ends.
    h.user.DblClickRow("cxGridRotaDBTableView1", 0)
        .Do("orders before", pedidosVistos, kDetalhes)
        .ToggleCheck("cxGridPedidosDBTableView", 0, "CROSS_DOCKING")
        .Do(
            "cross-docking on",
            [&](ui::Form& f) {
                pedidosVistos(f);
                vistos.push_back(ordens());
            },
            kDetalhes)
        .ToggleCheck("cxGridPedidosDBTableView", 0, "CROSS_DOCKING")
        .Do(
            "cross-docking off", [&](ui::Form&) { vistos.push_back(ordens()); }, kDetalhes)
        .Click("b_DesmarcarTodos")
        .Do(
            "off once more", [&](ui::Form&) { vistos.push_back(ordens()); }, kDetalhes)
        .Click("b_InverterSelecao")
        .Do(
            "inverted", [&](ui::Form&) { vistos.push_back(ordens()); }, kDetalhes)
        .CloseForm(kDetalhes);
    h.user.RunPending();
    h.user.Verify();
    // Cross-docking turns the loading order round: with two orders, 2 becomes 1 and 1 becomes 2.
    // Taking the mark off turns it back. "b_DesmarcarTodos" on a load already without the mark
    // must change nothing, or it would turn the order once too often; "b_InverterSelecao" then
    // sets the mark and turns it again.
    EXPECT_EQ(vistos, (std::vector<std::string>{"1002 1001 | Retorno: 1", "1001 1002 | Retorno: 1", "1001:1 1002:2",
                                                "1001:2 1002:1", "1001:2 1002:1", "1001:1 1002:2"}));
}

// Once goods are on the vehicle their order is a fact, so the mark that would turn it round is
// refused.
TEST_F(RetornoRotas, ALoadWhoseLoadingHasBegunKeepsItsOrder)
{
    h.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET ROTEIRIZACAO_CROSSDOCKING = 1");
    Abre();
    const std::string retorno = ArquivoRetorno({
        Linha({{1, "HEADER"}, {8, "ABC-1234"}, {25, "2"}, {76, "10"}, {84, "0"}}, 90),
        Linha({{8, "ABC-1234"}, {17, "2"}, {20, "101"}, {44, "1001"}}, 82),
        Linha({{8, "ABC-1234"}, {17, "1"}, {20, "102"}, {44, "1002"}}, 82),
    });
    h.user.ExpectBox(kConfirma, ui::mrYes)
        .ExpectFileDialog(retorno)
        .ExpectBox("Arquivo importado com sucesso!", ui::mrOk);
    h.user.Click("B_ProcessarRetorno").SelectTab("pgPedidos", "tabPedidoRoteirizado");
    h.user.RunPending();
    // A row for item 1, which is order 1001's, is what makes the load count as begun. One order of
    // the two is enough to hold the whole load.
    h.host.Exec(
        "INSERT INTO \"VORDA_VEN.ITEM_PEDIDO_LOTE\" (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE) VALUES "
        "(1, 1, 5)");
    // Both ways of setting the mark are tried, the tick on the row and the button for the whole
    // list, and the script expects the message a single time.
    h.user.ExpectBox("Não é possível selecionar um Romaneio com o carregamento já iniciado!", ui::mrOk)
        .DblClickRow("cxGridRotaDBTableView1", 0)
        .ToggleCheck("cxGridPedidosDBTableView", 0, "CROSS_DOCKING")
        .Click("b_SelecionarTodos")
        .CloseForm("F_RoteirizadosDetalhes");
    h.user.RunPending();
    h.user.Verify();
    EXPECT_EQ(h.host.Text("SELECT group_concat(SEQUENCIAL_PEDIDO || ':' || ORDEM_CARREGAMENTO, ' ') FROM "
                          "(SELECT * FROM \"VORDA_VEN.PEDIDO\" ORDER BY 1)"),
              "1001:2 1002:1");
    // The mark itself must also stay off. If it were stored without the reversal, the load and its
    // orders would tell different stories.
    EXPECT_EQ(h.host.Text("SELECT CROSS_DOCKING FROM \"VORDA_VEN.ROMANEIO\""), "0");
}

// The undo takes back what its import made, or nothing: a load that was changed by hand or has
// moved on refuses it, naming the load, and the database stays as it was (the reason aside).
struct Desfazer {
    // Becomes part of the test's name, so it has to be unique among the cases and made of letters,
    // digits and underscores, as GoogleTest asks.
    const char* nome;
    // SQL run between the import and the undo. It may hold several statements, separated by
    // semicolons.
    const char* mudanca;  // what happens to the imported load before the undo
    // Compared whole with what the list shows, so the load and order numbers in it are checked
    // too.
    const char* motivo;   // the reason written into the return; empty: undone
};

// RetornoRotas already brings the test base class; the interface adds just the parameter, so the
// base is there once.
class DesfazerRota : public RetornoRotas, public ::testing::WithParamInterface<Desfazer> {};

// The load in the reasons is 1, since each case starts from a fresh database. Orders 1003 and 5004
// and load 99 are made by hand in the cases that need them. In "LoadingBegun" the row is for item
// 2, thus order 1002, where the cross-docking test uses order 1001's item.
INSTANTIATE_TEST_SUITE_P(
    Casos, DesfazerRota,
    ::testing::Values(
        Desfazer{"Untouched", "", ""},
        Desfazer{"GainedAForeignOrder",
                 "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
                 "SEQUENCIAL_ROMANEIO) VALUES (1003, 1, 101, 'F', 1)",
                 "A rota não pode ser desfeita. O romaneio 1 recebeu o pedido 1003, que não veio do retorno."},
        Desfazer{"LostAnOrderToAHandMadeLoad",
                 "INSERT INTO \"VORDA_VEN.ROMANEIO\" (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (99, 1);"
                 "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
                 "SEQUENCIAL_ROMANEIO) VALUES (5004, 1, 101, 'F', 99);"
                 "UPDATE \"VORDA_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = 99 WHERE SEQUENCIAL_PEDIDO = 1002",
                 "A rota não pode ser desfeita. O pedido 1002 foi retirado do romaneio 1."},
        Desfazer{"LostAnOrderUnlinked",
                 "UPDATE \"VORDA_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_PEDIDO = 1001",
                 "A rota não pode ser desfeita. O pedido 1001 foi retirado do romaneio 1."},
        Desfazer{"LoadingBegun",
                 "INSERT INTO \"VORDA_VEN.ITEM_PEDIDO_LOTE\" (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
                 "QUANTIDADE) VALUES (1, 2, 1)",
                 "A rota não pode ser desfeita. O romaneio 1 já teve o carregamento iniciado."},
        Desfazer{"Shipped", "UPDATE \"VORDA_VEN.ROMANEIO\" SET EXPEDIDO = 1",
                 "A rota não pode ser desfeita. O romaneio 1 já foi expedido."}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// One test for both outcomes. An undo that goes through must reach the tables as they were before
// the import, and a refused one must leave them as they were just before it, the change by hand
// included.
TEST_P(DesfazerRota, TakesBackExactlyWhatTheImportMadeOrNothing)
{
    // Order 1001 carries a monitoring route of its own, which the standard layout never writes.
    h.host.Exec(
        "UPDATE \"VORDA_VEN.PEDIDO\" SET ROTA_MONITORAMENTO_ID = 'R-9', ROTA_MONITORAMENTO_CODIGO = 'C9', "
        "ROTA_MONITORAMENTO_POI = 'P9' WHERE SEQUENCIAL_PEDIDO = 1001");
    Abre();
    // Taken after order 1001 was given its monitoring route, so the undo must leave that route
    // alone to pass.
    const std::string antesDaImportacao = Tabelas();
    Importa(ArquivoRetorno({
        Linha({{1, "HEADER"}, {8, "ABC-1234"}, {25, "2"}, {76, "10"}, {84, "0"}}, 90),
        Linha({{8, "ABC-1234"}, {17, "2"}, {20, "101"}, {44, "1001"}}, 82),
        Linha({{8, "ABC-1234"}, {17, "1"}, {20, "102"}, {44, "1002"}}, 82),
    }));
    const Desfazer& caso = GetParam();
    if (*caso.mudanca) h.host.Exec(caso.mudanca);
    // Includes the change made by hand, which a refused undo may neither take back nor add to.
    const std::string antesDoDesfazer = Tabelas();

    // A case without a reason is one in which the undo goes through, and it ends here. The rest is
    // for the refusals.
    if (!*caso.motivo) {
        Desfaz("Processo desfazer rota concluído.");
        EXPECT_EQ(Tabelas(), antesDaImportacao);
        return;
    }
    Desfaz("A rota não pode ser desfeita, verifique o motivo no campo inconsistências.");
    EXPECT_EQ(Coluna("cxGridRotaDBTableView1", "INCONSISTENCIAS"), (std::vector<std::string>{caso.motivo}));
    // The reason is the one thing a refused undo may write. It is cleared after it has been
    // checked, so that the rest of the tables can be compared in full.
    h.host.Exec("UPDATE \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" SET INCONSISTENCIAS = NULL");
    EXPECT_EQ(Tabelas(), antesDoDesfazer);
}

// The undo gives back what the import wrote, as the import recorded it, whatever the company's
// parameters or the file's name say at undo time: an order's earlier loading and delivery
// orders come back, and a monitoring route the import did not write stays.
struct MudancaDeParametros {
    const char* nome;
    // Also chooses the form of the file: with monitoring on, the lines carry a route and a point
    // for each order.
    bool monitoramentoNaImportacao;
    // Set after the import and before the undo, so an undo that went by the present parameters
    // would restore the wrong columns.
    bool monitoramentoNoDesfazer;
    // The name the file is given on disk. "WSVisilog.txt" is the name that routes fetched from the
    // service are stored under, so a standard file of that name would mislead an undo that went by
    // names.
    const char* arquivo;
};

class DesfazerDoRegistro : public RetornoRotas, public ::testing::WithParamInterface<MudancaDeParametros> {};

// In the first two cases the parameter is switched between import and undo, once in each
// direction. In the third it stays off and the file's name is what misleads.
INSTANTIATE_TEST_SUITE_P(
    Casos, DesfazerDoRegistro,
    ::testing::Values(MudancaDeParametros{"StandardThenMonitoringSwitchedOn", false, true, "RETORNO-PATHFIND.txt"},
                      MudancaDeParametros{"RouteIdsThenMonitoringSwitchedOff", true, false, "RETORNO-PATHFIND.txt"},
                      MudancaDeParametros{"StandardFileNamedAsVisilogs", false, false, "WSVisilog.txt"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(DesfazerDoRegistro, GivesBackTheEarlierValuesTheImportRecorded)
{
    const MudancaDeParametros& caso = GetParam();
    // The integration layout is written in both directions with the same value, so that the
    // monitoring switch is the one difference. The table of parameters is not among those that
    // Tabelas reads, so switching it does not disturb the comparison.
    const auto monitoramento = [this](bool ligado) {
        h.host.Exec(std::string("UPDATE \"VORDA_VEN.PARAMETROS\" SET UTILIZA_MONITORAMENTO_VIAGEM = ") +
                    (ligado ? "1" : "0") + ", LAYOUT_INTEGRACAO = 'P'");
    };
    // 1001 was in a load once: its loading and delivery orders and its monitoring route are its own.
    h.host.Exec(
        "UPDATE \"VORDA_VEN.PEDIDO\" SET ORDEM_CARREGAMENTO = 7, ORDEM_ENTREGA = 8, ROTA_MONITORAMENTO_ID = 'R-9', "
        "ROTA_MONITORAMENTO_CODIGO = 'C9', ROTA_MONITORAMENTO_POI = 'P9', USUARIO_INCLUSAO_ROMANEIO = 'ANTIGO' "
        "WHERE SEQUENCIAL_PEDIDO = 1001");
    // The form is opened after this, so the import runs under these parameters from the start.
    monitoramento(caso.monitoramentoNaImportacao);
    Abre();
    // Holds the earlier values 7, 8 and 'ANTIGO' of order 1001. An undo that simply emptied the
    // columns would pass for order 1002, which had none, and fail here.
    const std::string antesDaImportacao = Tabelas();
    const std::string cabecalho = Linha({{1, "HEADER"}, {8, "ABC-1234"}, {25, "2"}, {76, "10"}, {84, "0"}}, 90);
    // The two forms of an order line. With monitoring it is 125 wide, with the route at column 10,
    // the plate at 35, the loading order at 44, the customer at 47, the order at 71 and the point
    // at 87. The standard one is 82 wide. The header line is the same for both.
    const std::vector<std::string> linhas =
        caso.monitoramentoNaImportacao
            ? std::vector<std::string>{cabecalho,
                                       Linha({{1, "RC1"},
                                              {10, "ROTA-77"},
                                              {35, "ABC-1234"},
                                              {44, "2"},
                                              {47, "101"},
                                              {71, "1001"},
                                              {87, "POI-1"}},
                                             125),
                                       Linha({{1, "RC1"},
                                              {10, "ROTA-77"},
                                              {35, "ABC-1234"},
                                              {44, "1"},
                                              {47, "102"},
                                              {71, "1002"},
                                              {87, "POI-2"}},
                                             125)}
            : std::vector<std::string>{cabecalho, Linha({{8, "ABC-1234"}, {17, "2"}, {20, "101"}, {44, "1001"}}, 82),
                                       Linha({{8, "ABC-1234"}, {17, "1"}, {20, "102"}, {44, "1002"}}, 82)};
    // Written here and not by ArquivoRetorno, since the file's name is part of the case.
    const auto caminho = h.dir / caso.arquivo;
    {
        // The braces end the stream's life, and so write out and close the file, before the import
        // opens it.
        std::ofstream saida(caminho, std::ios::binary);
        for (const auto& l : linhas) saida << l << "\r\n";
    }
    Importa(caminho.string());
    // Makes sure that the import did take order 1001. Otherwise the undo would have nothing to
    // give back and the last comparison would prove nothing.
    ASSERT_EQ(h.host.Text("SELECT SEQUENCIAL_ROMANEIO IS NOT NULL FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = "
                          "1001"),
              "1");
    // Shows that the monitoring lines were read as such. Order 1002 had no route before, so the
    // value can have come from the file alone.
    if (caso.monitoramentoNaImportacao) {
        ASSERT_EQ(h.host.Text("SELECT ROTA_MONITORAMENTO_ID FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 1002"),
                  "ROTA-77");
    }
    monitoramento(caso.monitoramentoNoDesfazer);
    Desfaz("Processo desfazer rota concluído.");
    EXPECT_EQ(Tabelas(), antesDaImportacao);
}

// The coordinates that an import writes (the company updates its registrations' coordinates from
// the planner's file) come back with the undo: the delivery place of an order that has one, the
// customer of one that has none. Two returns that wrote the same customer are undone in either
// order back to the tables as they were before both; a coordinate changed by hand after the
// import stays.
struct Coordenadas {
    // The case's name in the test list.
    const char* nome;
    // The list shows the earlier return in row 0 and the later one in row 1, and this picks the
    // row of the first undo.
    bool segundoPrimeiro;       // the later return is undone first
    const char* mudancaMao;     // a change by hand after both imports; empty: none
    const char* latitudeFinal;  // the customer's latitude after both undos; null: as before the imports
};

// As with the other parameter classes, the fixture's fresh database is what lets the returns be
// told apart by their rows.
class DesfazerCoordenadas : public RetornoRotas, public ::testing::WithParamInterface<Coordenadas> {};

// The change by hand touches the latitude and leaves the longitude as the second import wrote it,
// so that case shows the two being judged apart.
INSTANTIATE_TEST_SUITE_P(
    Casos, DesfazerCoordenadas,
    ::testing::Values(Coordenadas{"FirstReturnFirst", false, "", nullptr},
                      Coordenadas{"SecondReturnFirst", true, "", nullptr},
                      Coordenadas{"ChangedByHandSince", true,
                                  "UPDATE \"VORDA_FIN.CLIENTE\" SET LATITUDE = '-10.5' WHERE CODIGO_CLIENTE = 102",
                                  "-10.5"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_P(DesfazerCoordenadas, TheUndoGivesBackTheCoordinatesItsImportWrote)
{
    const Coordenadas& caso = GetParam();
    // Order 1001 gets a delivery place whose longitude is still NULL, so the undo must be able to
    // give back "no value" too. Orders 1003 and 1004 are of customer 102, as 1002 is: 1003 makes
    // the first return write that customer twice, and 1004 lets a second return write it again.
    h.host.Exec(
        "UPDATE \"VORDA_VEN.PARAMETROS\" SET ATUALIZAR_COORDENADAS_CLIENTE = 1;"
        "UPDATE \"VORDA_FIN.CLIENTE\" SET LATITUDE = '-1.1', LONGITUDE = '-2.2' WHERE CODIGO_CLIENTE = 102;"
        "INSERT INTO \"VORDA_FIN.LOCAL_ENTREGA\" (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, LATITUDE) VALUES "
        "(31, 101, '-3.3');"
        "UPDATE \"VORDA_VEN.PEDIDO\" SET SEQUENCIAL_LOCAL_ENTREGA = 31 WHERE SEQUENCIAL_PEDIDO = 1001;"
        "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, FECHADO) "
        "VALUES (1003, 1, 102, 'F', 1), (1004, 1, 102, 'F', 1)");
    Abre();
    // Customer 102 stands at -1.1/-2.2 here and delivery place 31 at -3.3 with no longitude.
    const std::string antes = Tabelas();
    const std::string cabecalho = Linha({{1, "HEADER"}, {8, "ABC-1234"}, {25, "2"}, {76, "10"}, {84, "0"}}, 90);
    // Names the columns of an order line with coordinates, since this test needs four of them that
    // differ in few places.
    const auto pedido = [](const char* ordem, const char* cliente, const char* numero, const char* latitude,
                           const char* longitude) {
        return Linha({{8, "ABC-1234"}, {17, ordem}, {20, cliente}, {44, numero}, {62, latitude}, {73, longitude}}, 82);
    };
    // The first return: order 1001 writes its delivery place, 1002 and 1003 their customer (the
    // earlier value kept is the one before the first write).
    Importa(
        ArquivoRetorno({cabecalho, pedido("2", "101", "1001", "-16.6", "-49.2"),
                        pedido("1", "102", "1002", "-16.3", "-48.9"), pedido("3", "102", "1003", "-16.4", "-48.8")}));
    // An order with a delivery place must have written that place; without this check, an import
    // that wrote nothing would pass the undo with ease.
    ASSERT_EQ(h.host.Text("SELECT LATITUDE || '/' || LONGITUDE FROM \"VORDA_FIN.LOCAL_ENTREGA\""), "-16.6/-49.2");
    // The second return writes the same customer again.
    Importa(ArquivoRetorno({cabecalho, pedido("1", "102", "1004", "-17.7", "-47.7")}));
    // The second return has overwritten what the first left, -16.4/-48.8. Whichever is undone
    // first, the end must be -1.1/-2.2: when the first goes first, the second's undo may not bring
    // back the -16.4 that it found.
    ASSERT_EQ(h.host.Text("SELECT LATITUDE || '/' || LONGITUDE FROM \"VORDA_FIN.CLIENTE\" WHERE CODIGO_CLIENTE = 102"),
              "-17.7/-47.7");
    if (*caso.mudancaMao) h.host.Exec(caso.mudancaMao);
    // The second undo uses the default row 0, because one return is left in the list by then,
    // whichever went first.
    Desfaz("Processo desfazer rota concluído.", caso.segundoPrimeiro ? 1 : 0);
    Desfaz("Processo desfazer rota concluído.");
    // Without a change by hand the tables can be compared whole. With one they differ by that
    // change, so the coordinates are looked at one by one below.
    if (!caso.latitudeFinal) {
        EXPECT_EQ(Tabelas(), antes);
        return;
    }
    // The latitude typed by hand stays at -10.5, while the longitude, which nobody touched after
    // the import, goes back to -2.2.
    EXPECT_EQ(h.host.Text("SELECT LATITUDE || '/' || LONGITUDE FROM \"VORDA_FIN.CLIENTE\" WHERE CODIGO_CLIENTE = 102"),
              std::string(caso.latitudeFinal) + "/-2.2");
    // The place's longitude is NULL again and not an empty text or a zero, which the "-" shows.
    EXPECT_EQ(h.host.Text("SELECT LATITUDE || '/' || COALESCE(LONGITUDE, '-') FROM \"VORDA_FIN.LOCAL_ENTREGA\""),
              "-3.3/-");
    // The record of the earlier values must go with the returns, also when one of the values was
    // not given back.
    EXPECT_EQ(h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_CADASTRO\""), "0");
}

// A return made before imports recorded what they wrote (no layout on its row, as the demo's own)
// is undone as it always was: the columns its import wrote are told from its name and the
// company, and nulled; its refusals are those of its loads.
TEST_F(RetornoRotas, AReturnMadeBeforeImportsRecordedTheirChangesIsUndoneAsBefore)
{
    const std::string hoje = std::to_string(kHojeRetornoRotas);
    // Builds by hand what such an import would have left: return 40, its load 60 with order 1001
    // on it, the accepted order and a refusal of order 1002. The refusal names load 60 and no
    // return, so the load is the way to find it.
    h.host.Exec(
        "INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, "
        "NOME_ARQUIVO, SITUACAO) VALUES (40, 1, " +
        hoje +
        ", 'RETORNO-ANTIGO.txt', 'F');"
        "INSERT INTO \"VORDA_VEN.ROMANEIO\" (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_RETORNO_ROTEIRIZADOR) VALUES "
        "(60, 1, 40);"
        "INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\" (ID_RETORNO_ROTEIRIZADOR_PEDIDO, "
        "ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO) VALUES "
        "(80, 40, 1, 'ABC-1234', 1, 1001);"
        "INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, "
        "SEQUENCIAL_PEDIDO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, PLACA) VALUES "
        "(90, 60, 1002, 'recusado', 1, " +
        hoje +
        ", 'ABC-1234');"
        "UPDATE \"VORDA_VEN.PEDIDO\" SET SEQUENCIAL_ROMANEIO = 60, ORDEM_CARREGAMENTO = 1, ORDEM_ENTREGA = 1, "
        "USUARIO_INCLUSAO_ROMANEIO = 'TESTE', DATA_INCLUSAO_ROMANEIO = " +
        hoje + " WHERE SEQUENCIAL_PEDIDO = 1001");
    Abre();
    // The rows were put straight into the tables, with no import to fill the list, so the page has
    // to be searched before a row can be selected.
    h.user.SelectTab("pgPedidos", "tabPedidoRoteirizado").Click("B_Localizar");
    h.user.RunPending();
    Desfaz("Processo desfazer rota concluído.");
    // With no record of earlier values, the load, the two orders and the user are emptied: each
    // "-" is a NULL.
    EXPECT_EQ(h.host.Text("SELECT COALESCE(SEQUENCIAL_ROMANEIO, '-') || ':' || COALESCE(ORDEM_CARREGAMENTO, '-') || "
                          "':' || COALESCE(ORDEM_ENTREGA, '-') || ':' || COALESCE(USUARIO_INCLUSAO_ROMANEIO, '-') FROM "
                          "\"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 1001"),
              "-:-:-:-");
    // The load, the return, its accepted order and the refusal of load 60 are gone together.
    EXPECT_EQ(h.host.Text("SELECT (SELECT COUNT(*) FROM \"VORDA_VEN.ROMANEIO\") || ':' || (SELECT COUNT(*) FROM "
                          "\"VORDA_VEN.RETORNO_ROTEIRIZADOR\") || ':' || (SELECT COUNT(*) FROM "
                          "\"VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\") || ':' || (SELECT COUNT(*) FROM "
                          "\"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\")"),
              "0:0:0:0");
}

// Looks at the caption of both boxes of an undo, the question and the outcome, and holds it
// against that of the form the user works in.
TEST_F(RetornoRotas, TheUndoBoxesCarryTheWindowCaption)
{
    Abre();
    Importa(ArquivoRetorno({
        Linha({{1, "HEADER"}, {8, "ABC-1234"}, {25, "1"}, {76, "10"}, {84, "0"}}, 90),
        Linha({{8, "ABC-1234"}, {17, "1"}, {20, "101"}, {44, "1001"}}, 82),
    }));
    Desfaz("Processo desfazer rota concluído.");
    // Read from the form and not written out here, so the test follows a change of the caption.
    const std::string janela = ui::TheScreen().FindForm(kFormularioRetornoRotas)->Caption();
    const auto& caixas = h.user.Boxes();
    // Stepping two back from the end needs two boxes to be there, hence the ASSERT.
    ASSERT_GE(caixas.size(), 2u);
    // The undo came last, so the last two boxes are its own; those of the import before it are
    // left out.
    for (auto caixa = caixas.end() - 2; caixa != caixas.end(); ++caixa)
        EXPECT_EQ(caixa->request.caption, janela) << caixa->request.text;
}

// The file button follows the row the list stands on; the copy of a stored file gets a plain name
// that opens as text, whatever the stored name says.
TEST_F(RetornoRotas, TheFileButtonFollowsTheFocusedRowAndTheCopyHasASafeName)
{
    // Return 7 has a stored file and a name with folders, a semicolon and a script's ending.
    // Return 8 has no file at all, so the button has nothing to open for it.
    h.host.Exec(
        "INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, "
        "NOME_ARQUIVO, SITUACAO, ARQUIVO) VALUES (7, 1, " +
        std::to_string(kHojeRetornoRotas) + ", '../../x/rota;1.sh', 'F', X'48454144455220E3E70D0A'), (8, 1, " +
        std::to_string(kHojeRetornoRotas) + ", 'WSVisilog.txt', 'F', NULL)");
    Abre();
    h.user.SelectTab("pgPedidos", "tabPedidoRoteirizado").Click("B_Localizar");
    h.user.RunPending();
    // Found once and kept, which holds because the form stays open to the end of the test.
    auto& botao = ui::TheScreen().FindForm(kFormularioRetornoRotas)->Find<ui::Control>("btnVisualizarArq");
    std::vector<bool> habilitado;
    // The row without a file comes first, so that the button is seen to go off and then on again.
    // Each move is run before the button is read, as the script does nothing until then.
    h.user.SelectRow("cxGridRotaDBTableView1", 1);
    h.user.RunPending();
    habilitado.push_back(botao.Enabled());
    h.user.SelectRow("cxGridRotaDBTableView1", 0);
    h.user.RunPending();
    habilitado.push_back(botao.Enabled());
    EXPECT_EQ(habilitado, (std::vector<bool>{false, true}));
    // The document the plug-in opens is kept under this second name, so that its bytes can still
    // be read after the click.
    h.user.ExpectDocument((h.dir / "copia.txt").string()).Click("btnVisualizarArq");
    h.user.RunPending();
    h.user.Verify();
    ASSERT_EQ(h.user.OpenedDocuments().size(), 1u);
    // The folders are dropped, the semicolon becomes an underscore, and ".txt" is added after the
    // old ending, so "../../x/rota;1.sh" turns into "rota_1.sh.txt".
    EXPECT_EQ(std::filesystem::path(h.user.OpenedDocuments()[0]).filename(), "rota_1.sh.txt");
    std::ifstream copia(h.dir / "copia.txt", std::ios::binary);
    // The bytes E3 and E7 must come out as they were stored. Turning them into UTF-8 would give
    // two bytes for each.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(copia)), std::istreambuf_iterator<char>()),
              "HEADER \xE3\xE7\r\n");
}

// A desktop that opens nothing (no xdg-open, no program for text files): the user is told where
// the copy is and why it did not open, not left with a click that does nothing.
TEST_F(RetornoRotas, ACopyThatNoProgramOpensIsExplained)
{
    h.host.Exec(
        "INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR\" (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, "
        "NOME_ARQUIVO, SITUACAO, ARQUIVO) VALUES (7, 1, " +
        std::to_string(kHojeRetornoRotas) + ", 'rota.txt', 'F', X'48454144455220')");
    Abre();
    h.user.SelectTab("pgPedidos", "tabPedidoRoteirizado").Click("B_Localizar");
    h.user.RunPending();
    h.user.SelectRow("cxGridRotaDBTableView1", 0);
    // An empty optional stands for a desktop that fails to open the document. The box is matched
    // by its beginning, as the path that follows differs in each run.
    h.user.ExpectDocument(std::nullopt)
        .ExpectBoxContaining("Não foi possível abrir a cópia do arquivo de retorno, gravada em ", ui::mrOk)
        .Click("btnVisualizarArq");
    h.user.RunPending();
    h.user.Verify();
    // The attempt is recorded although it failed, which gives the path to look for in the message.
    ASSERT_EQ(h.user.OpenedDocuments().size(), 1u);
    const std::string caixa = h.user.Boxes().back().request.text;
    // The user needs the path to open the copy by hand, so the message must carry it whole.
    EXPECT_NE(caixa.find(h.user.OpenedDocuments()[0]), std::string::npos) << caixa;
    // It also names the package that provides the missing opener.
    EXPECT_NE(caixa.find("xdg-utils"), std::string::npos) << caixa;
}

// Visilog's route service on the loopback address, answering getRotasPer with `rotas`.
class RetornoVisilog : public RetornoRotas {
protected:
    // The base has already made the database, so the company just needs to be moved to the Visilog
    // layout and given its login. The form is not open yet.
    RetornoVisilog()
    {
        h.host.Exec(
            "UPDATE \"VORDA_VEN.PARAMETROS\" SET LAYOUT_EXPORTACAO_DADOS = 2, USUARIO_WS_VISILOG = 'usuario', "
            "SENHA_WS_VISILOG = 's3nha'");
        // The handler keeps the request's body for the test to inspect and answers with `rotas` as
        // it stands when the request comes, so a test can set it after this constructor, and anew
        // before each import. The text goes into the XML as it is, which is why the tests write
        // its quotes as &quot;.
        servidor.Server().Post(
            "/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx",
            [this](const httplib::Request& req, httplib::Response& res) {
                pedido = req.body;
                res.set_content(R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">)"
                                R"(<soap:Body><getRotasPerResponse xmlns="http://tempuri.org/"><getRotasPerResult>)" +
                                    rotas + "</getRotasPerResult></getRotasPerResponse></soap:Body></soap:Envelope>",
                                "text/xml");
            });
        servidor.Start();
        // Leads the plug-in to the local server. setenv copies the text, so the temporary may go;
        // the 1 makes it replace a value that was already there.
        setenv("VORDA_VISILOG_SERVER", servidor.Url("").c_str(), 1);
    }
    // The environment belongs to the whole process, so a test that ran later would otherwise be
    // sent to a server that has stopped.
    ~RetornoVisilog() override { unsetenv("VORDA_VISILOG_SERVER"); }

    // Fetches `rotas`, which refuse something: the list is shown and closed, the routes' page opened.
    void ImportaComRecusas()
    {
        // There is no file dialog with this layout, as the routes come from the service. `rotas`
        // must be set before the call, with at least one order to refuse, since the script waits
        // for the list of refusals.
        h.user.ExpectBox(kConfirma, ui::mrYes)
            .ExpectBox(
                "Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.",
                ui::mrOk)
            .Click("B_ProcessarRetorno")
            .CloseForm("F_ImportacaoVisilogRotas")
            .SelectTab("pgPedidos", "tabPedidoRoteirizado");
        h.user.RunPending();
        h.user.Verify();
    }

    // The body of the latest request, and the answer for the next.
    std::string pedido, rotas;
    LocalHttpServer servidor;  // last: stopped before the state its handlers use goes
};

TEST_F(RetornoVisilog, TheRoutesOfThePeriodComeFromTheServiceAndBecomeLoads)
{
    // The "T:" before the list is part of the answer and must be skipped to reach the JSON.
    rotas =
        "T:[{&quot;ROT_PLACA&quot;:&quot;ABC-1234&quot;,&quot;ROT_CODROTA&quot;:&quot;R1&quot;,&quot;ROT_LISTPED&quot;:"
        "["
        "{&quot;PED_DOC&quot;:1001,&quot;PED_ROTA_SEQ&quot;:1,&quot;PED_ROTA&quot;:&quot;R1&quot;},"
        "{&quot;PED_DOC&quot;:1002,&quot;PED_ROTA_SEQ&quot;:2,&quot;PED_ROTA&quot;:&quot;R1&quot;}]}]";
    Abre();
    h.user.ExpectBox(kConfirma, ui::mrYes)
        .ExpectBox("Arquivo importado com sucesso!", ui::mrOk)
        .Click("B_ProcessarRetorno");
    h.user.RunPending();
    h.user.Verify();
    // The login goes as JSON with plain quotes, and the period as day/month/year. It ends on the
    // fixed day, 9 December 2025, and begins a month before it, on 9 November.
    for (const char* parte : {R"([{"AUT_CONTA":212,"AUT_LOCAL":"001","AUT_SENHA":"s3nha","AUT_USUARIO":"usuario"}])",
                              ":dateI>09/11/2025</", ":dateF>09/12/2025</"})
        EXPECT_NE(pedido.find(parte), std::string::npos) << parte << " in " << pedido;
    // The service counts the stops in delivery order and the load is filled the other way round,
    // so stop 1, order 1001, is loaded second and stop 2, order 1002, first.
    EXPECT_EQ(
        h.host.Text(
            "SELECT group_concat(SEQUENCIAL_PEDIDO || ':' || SEQUENCIAL_ROMANEIO || ':' || ORDEM_CARREGAMENTO, ' ') "
            "FROM (SELECT * FROM \"VORDA_VEN.PEDIDO\" ORDER BY 1)"),
        "1001:1:2 1002:1:1");
    // Nothing was chosen from disk, so the return is stored under a fixed name.
    EXPECT_EQ(h.host.Text("SELECT NOME_ARQUIVO FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR\""), "WSVisilog.txt");
}

// An empty list is an answer, not a failure: the user gets a message of its own, and no return
// without loads is left behind.
TEST_F(RetornoVisilog, NoActiveRouteInThePeriodImportsNothing)
{
    rotas = "[]";
    Abre();
    const std::string antes = Estado();
    h.user.ExpectBox(kConfirma, ui::mrYes)
        .ExpectBox("Não foi Encontrada rotas Ativas nesse Período!", ui::mrOk)
        .Click("B_ProcessarRetorno");
    h.user.RunPending();
    h.user.Verify();
    EXPECT_EQ(Estado(), antes);
}

// A return that was accepted in part. Its undo must tell its own refusals from those of other
// imports for the same company and plate.
TEST_F(RetornoVisilog, UndoOfAReturnWithRefusalsTakesItsRefusalsWithIt)
{
    // A refusal of an earlier day stays.
    h.host.Exec(
        "INSERT INTO \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, "
        "SEQUENCIAL_PEDIDO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, PLACA) VALUES "
        "(700, 40, 1002, 'recusado ontem', 1, " +
        std::to_string(kHojeRetornoRotas - 1) + ", 'ABC-1234')");
    // Route R1 has one good order and one unknown, 9999. R2 has no plate and no orders. R3 has the
    // right plate, but its single order, 9998, is unknown. So refusals arise both beside a load
    // and on routes that make none.
    rotas =
        "[{&quot;ROT_PLACA&quot;:&quot;ABC-1234&quot;,&quot;ROT_CODROTA&quot;:&quot;R1&quot;,&quot;ROT_LISTPED&quot;:["
        "{&quot;PED_DOC&quot;:1001,&quot;PED_ROTA_SEQ&quot;:1,&quot;PED_ROTA&quot;:&quot;R1&quot;},"
        "{&quot;PED_DOC&quot;:9999,&quot;PED_ROTA_SEQ&quot;:2,&quot;PED_ROTA&quot;:&quot;R1&quot;}]},"
        "{&quot;ROT_PLACA&quot;:&quot;&quot;,&quot;ROT_CODROTA&quot;:&quot;R2&quot;,&quot;ROT_LISTPED&quot;:[]},"
        "{&quot;ROT_PLACA&quot;:&quot;ABC-1234&quot;,&quot;ROT_CODROTA&quot;:&quot;R3&quot;,&quot;ROT_LISTPED&quot;:["
        "{&quot;PED_DOC&quot;:9998,&quot;PED_ROTA_SEQ&quot;:1,&quot;PED_ROTA&quot;:&quot;R3&quot;}]}]";
    Abre();
    const std::string antes = Tabelas();
    ImportaComRecusas();
    // The earlier day's refusal and three from this import. It shows that the import left the old
    // one in place and that the undo has something to remove.
    ASSERT_EQ(h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\""), "4");
    Desfaz("Processo desfazer rota concluído.");
    // The dump taken before the import contains the earlier refusal, so equal tables mean that it
    // is still there and the three others are gone.
    EXPECT_EQ(Tabelas(), antes);
}

// Two Visilog returns, each with a refusal of its own: undoing either first takes its own refusals
// and leaves the other's, and undoing both leaves the tables as they were before the first.
class DuasDevolucoesVisilog : public RetornoVisilog, public ::testing::WithParamInterface<int> {};

// The parameter is the row of the list that is undone first: 0 is the earlier return and 1 the
// later.
INSTANTIATE_TEST_SUITE_P(Ordens, DuasDevolucoesVisilog, ::testing::Values(0, 1),
                         [](const auto& caso) { return caso.param == 0 ? "FirstFirst" : "SecondFirst"; });

// The Visilog route with one accepted and one refused order.
std::string RotaVisilogJson(const char* codigo, int aceito, int recusado)
{
    // A std::string, so that the text literals below can be joined to it with +.
    const std::string c = codigo;
    return "[{&quot;ROT_PLACA&quot;:&quot;ABC-1234&quot;,&quot;ROT_CODROTA&quot;:&quot;" + c +
           "&quot;,&quot;ROT_LISTPED&quot;:[{&quot;PED_DOC&quot;:" + std::to_string(aceito) +
           ",&quot;PED_ROTA_SEQ&quot;:1,&quot;PED_ROTA&quot;:&quot;" + c +
           "&quot;},{&quot;PED_DOC&quot;:" + std::to_string(recusado) +
           ",&quot;PED_ROTA_SEQ&quot;:2,&quot;PED_ROTA&quot;:&quot;" + c + "&quot;}]}]";
}

// The second return refuses the order that the first refused, whose refusal it replaces: undone,
// it gives the first's back; the first undone while the second stands leaves the second's alone,
// and never comes back with the second's undo.
TEST_P(DuasDevolucoesVisilog, EachUndoGivesBackTheRefusalsItReplaced)
{
    // Both returns refuse order 9999, so the two refusals compete for the same place, unlike in
    // the test after this one.
    Abre();
    const std::string antes = Tabelas();
    // The accepted orders differ, because the first return has already put 1001 on a load when the
    // second arrives.
    for (const auto& [codigo, aceito] : {std::pair{"R1", 1001}, {"R2", 1002}}) {
        rotas = RotaVisilogJson(codigo, aceito, 9999);
        ImportaComRecusas();
    }
    // Shows each refusal with the return it belongs to, since the order number alone would be the
    // same for both returns.
    const auto recusas = [this] {
        return h.host.Text(
            "SELECT group_concat(SEQUENCIAL_PEDIDO || ':' || ID_RETORNO_ROTEIRIZADOR) FROM (SELECT * FROM "
            "\"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" ORDER BY 1)");
    };
    // There is one refusal and not two: the second return's has taken the place of the first's.
    ASSERT_EQ(recusas(), "9999:2");
    const int primeiro = GetParam();
    Desfaz("Processo desfazer rota concluído.", primeiro);
    // With the first return undone, the second's refusal stands untouched. With the second undone,
    // the first's is back under its own number, 1.
    EXPECT_EQ(recusas(), primeiro == 0 ? "9999:2" : "9999:1");
    Desfaz("Processo desfazer rota concluído.");
    // In the case "FirstFirst" this is the telling check: the refusal that the second replaced
    // belonged to a return that is gone, so it may not come back.
    EXPECT_EQ(Tabelas(), antes);
}

TEST_P(DuasDevolucoesVisilog, EachUndoTakesExactlyItsOwnRefusals)
{
    Abre();
    const std::string antes = Tabelas();
    // Here each return refuses an order of its own, so both refusals stand side by side and
    // neither replaces the other.
    for (const auto& [codigo, aceito, recusado] : {std::tuple{"R1", 1001, 9999}, {"R2", 1002, 9998}}) {
        rotas = RotaVisilogJson(codigo, aceito, recusado);
        ImportaComRecusas();
    }
    const auto recusados = [this] {
        return h.host.Text(
            "SELECT group_concat(SEQUENCIAL_PEDIDO) FROM (SELECT SEQUENCIAL_PEDIDO FROM "
            "\"VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\" ORDER BY 1)");
    };
    ASSERT_EQ(recusados(), "9998,9999");
    const int primeiro = GetParam();
    Desfaz("Processo desfazer rota concluído.", primeiro);
    // Undoing the first return takes 9999 and leaves 9998; undoing the second does the reverse.
    EXPECT_EQ(recusados(), primeiro == 0 ? "9998" : "9999");
    Desfaz("Processo desfazer rota concluído.");
    EXPECT_EQ(Tabelas(), antes);
}

}  // namespace
}  // namespace vorda::test
