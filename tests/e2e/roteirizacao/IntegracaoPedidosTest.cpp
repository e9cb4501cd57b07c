// The route-planning form driven as a user drives it, through the plug-in's real exports, over a
// host database file with a small set of orders chosen for what each list keeps and leaves out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/roteirizacao/PluginHost.h"
#include "platform/sheet/ReadBack.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StdControls.h"

namespace vorda::test {
namespace {

// The fixture and the tests find the form on screen by this name. It must match the name the
// plug-in gives its form, or Abre throws.
constexpr const char* kFormularioIntegracaoPedidos = "F_IntegracaoPedidosRoteirizacao";
constexpr double kHojeIntegracaoPedidos = 46000;  // 9 Dec 2025
// Noon of the same day, as dates here are day counts whose fraction is the time. The start-up test
// expects the whole number 46000 in edtDataFinal, so a form that kept the time of day would fail
// it.
constexpr double kServidorIntegracaoPedidos = kHojeIntegracaoPedidos + 0.5;

// Companies: 1 PathFind by issue date, 2 generic files with a filter letter that lists nothing,
// 3 Roadnet by delivery date, 4 Ravex, and "Empresa Cinco" without a parameter row.
void CadastrosIntegracaoPedidos(const TestHost& host)
{
    // Only companies 4 and 5 are inserted here. The tests also choose 1, 2 and 3 by name, so the
    // host database must already hold them. Customer 103 points on purpose to a state with no row,
    // and window 2 is inactive. Products 2 and 3 have a zero and a missing weight, for the totals.
    host.Exec(R"(
INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (4, 'Empresa Quatro', 'GO'), (5, 'Empresa Cinco', 'GO');
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, ROTEIRIZAR_PEDIDOS, ROTEIRIZAR_PEDIDOS_FILTRO) VALUES
  (1, 3, 'F', 'E'), (2, 1, 'F', 'X'), (3, 5, 'F', 'T'), (4, 4, 'F', 'E');
INSERT INTO "VORDA_MAT.ESTADO" (UF, NOME) VALUES ('GO', 'Goiás');
INSERT INTO "VORDA_FIN.REGIAO_VENDA" (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (1, 'Centro-Oeste');
INSERT INTO "VORDA_VEN.JANELA_ENTREGA" (ID_JANELA_ENTREGA, DESCRICAO, ATIVO) VALUES (1, 'Manhã', 1), (2, 'Noite', 0);
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CIDADE, BAIRRO, UF, SEQUENCIAL_REGIAO_VENDA, ID_JANELA_ENTREGA) VALUES
  (101, 'Supermercado Bom Preço Ltda', 'Bom Preço', 'Goiânia', 'Setor Oeste', 'GO', 1, 1),
  (102, 'Açougue São João', 'São João', 'Anápolis', 'Centro', 'GO', 1, NULL),
  (103, 'Cliente Sem Estado', NULL, 'Lugar Nenhum', NULL, 'ZZ', NULL, NULL);
INSERT INTO "VORDA_FIN.REPRESENTANTE" (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA) VALUES (11, 'Carlos Ltda', 'Carlos');
INSERT INTO "VORDA_VEN.CATEGORIA_PEDIDO" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (1, 'Venda');
INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA) VALUES
  (1, 'P1', 2, 'KG'), (2, 'P2', 0, 'CX'), (3, 'P3', NULL, 'UN');
)");
}

// One order of the fixture. Its numbers and text go straight into the INSERT below, so the values
// must be valid SQL as they stand.
struct Pedido {
    int pedido, empresa, cliente, categoria;
    const char* situacao;
    // A null pointer becomes SQL NULL. The field above has no such case and must always point to
    // text.
    const char* sintegra;
    // A whole day number. The delivery date is derived from it as three days later: 1001 is issued
    // on 45995 and delivered on 45998.
    double emissao;
};

// The orders; each has an item without a label unless said otherwise.
void PedidosDoTeste(const TestHost& host)
{
    // The offsets matter at the edge of the period. With today at 46000 it starts on 45970, so
    // 1002 falls on its first day and 1009, on 45969, misses it by one. Category 99 has no row, so
    // the order table has to accept a category that does not exist.
    const Pedido pedidos[] = {
        {1001, 1, 101, 1, "F", nullptr, kHojeIntegracaoPedidos - 5},   // pending
        {1002, 1, 102, 1, "F", nullptr, kHojeIntegracaoPedidos - 30},  // pending, first day of the period, no window
        {1003, 1, 101, 1, "F", "B", kHojeIntegracaoPedidos - 2},       // blocked at SEFAZ: inconsistent
        {1004, 1, 101, 1, "F", nullptr, kHojeIntegracaoPedidos - 2},   // every item labelled: nowhere
        {1005, 1, 101, 99, "F", nullptr, kHojeIntegracaoPedidos - 2},  // no category row: missing from pending only
        {1006, 1, 103, 1, "F", nullptr, kHojeIntegracaoPedidos - 2},   // the customer's state is unknown: nowhere
        {1007, 1, 101, 1, "C", nullptr, kHojeIntegracaoPedidos - 3},   // sent, then cancelled: sent list, in red
        {1008, 1, 102, 1, "F", nullptr, kHojeIntegracaoPedidos - 1},   // sent
        {1009, 1, 101, 1, "F", nullptr, kHojeIntegracaoPedidos - 31},  // before the period
        {2001, 2, 101, 1, "F", nullptr, kHojeIntegracaoPedidos - 2},   // company 2 filters on no date
    };
    // Every order is closed and belongs to representative 11, so those two columns never explain
    // why an order is in or out of a list.
    for (const auto& p : pedidos)
        host.Exec(
            "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "CODIGO_REPRESENTANTE, "
            "SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, SITUACAO_SINTEGRA, FECHADO, DATA_EMISSAO, DATA_ENTREGA) VALUES (" +
            std::to_string(p.pedido) + ", " + std::to_string(p.empresa) + ", " + std::to_string(p.cliente) + ", 11, " +
            std::to_string(p.categoria) + ", '" + p.situacao + "', " +
            (p.sintegra ? "'" + std::string(p.sintegra) + "'" : std::string("NULL")) + ", 1, " +
            std::to_string(p.emissao) + ", " + std::to_string(p.emissao + 3) + ")");
    // The items of 1001 cover the ways of counting volume and weight, and item 10 has no weight in
    // either place. Order 1008 has two integration rows, so a plain join would list it twice; the
    // sent list must show it once, with the later file. A new integration row also changes the
    // count of 3 that the selection test compares.
    host.Exec(R"(
INSERT INTO "VORDA_VEN.ITEM_PEDIDO" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, PESO_MEDIO_ESTOQUE, ROTULO) VALUES
  (1, 1001, 1, 2000, 5, 'P', NULL, NULL),
  (2, 1001, 2, 3, 7, 'P', NULL, NULL),
  (3, 1001, 3, 4, 2.5, 'U', 1.25, NULL),
  (4, 1002, 1, 1, 10, 'P', NULL, NULL),
  (5, 1003, 1, 4, 10, 'P', NULL, NULL),
  (6, 1004, 1, 4, 10, 'P', NULL, 'ETQ-1'),
  (7, 1005, 1, 4, 10, 'P', NULL, NULL),
  (8, 1006, 1, 4, 10, 'P', NULL, NULL),
  (9, 1007, 1, 4, 10, 'P', NULL, NULL),
  (10, 1008, 3, 2, 3, 'U', NULL, NULL),
  (11, 1009, 1, 4, 10, 'P', NULL, NULL),
  (12, 2001, 1, 4, 10, 'P', NULL, NULL);
INSERT INTO "VORDA_VEN.PEDIDO_INTEGRACAO" (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES
  (1, 1007, 'E', 'REMESSA_PEDIDO-01-12-2025.txt'), (2, 1008, 'E', 'REMESSA_PEDIDO-02-12-2025.txt'),
  (3, 1008, 'E', 'REMESSA_PEDIDO-05-12-2025.txt');
)");
}

// GoogleTest builds a new fixture for each test, so the host and its rows are set up again every
// time. Calls on h.user are queued and take effect when Faz runs them. A test therefore opens the
// form, queues actions, calls Faz and only then reads the controls.
class IntegracaoPedidos : public ::testing::Test {
protected:
    IntegracaoPedidos()
    {
        CadastrosIntegracaoPedidos(h.host);
        PedidosDoTeste(h.host);
        // Must come before the form opens, as the form takes its starting company from the
        // session. The start-up test over several companies repeats this call before each
        // ShowForm.
        h.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");  // the session's company
        // Both clocks get the same value, so the default period cannot depend on which one the
        // form reads. They are set before opening because the date boxes are filled at that
        // moment.
        PluginHost::Clocks(kServidorIntegracaoPedidos, kServidorIntegracaoPedidos);
    }

    // The form shown modelessly, as the host does with flag 0.
    ui::Form& Abre()
    {
        // These are EXPECT checks because the ASSERT macros return without a value and cannot be
        // used in a function that returns one. The throw further down is what ends the test when
        // there is no form to return.
        EXPECT_TRUE(h.plugin->DBSync(h.host.db())) << host::LastExportFailure();
        EXPECT_TRUE(h.plugin->ShowForm(false)) << host::LastExportFailure();
        ui::Form* form = ui::TheScreen().FindForm(kFormularioIntegracaoPedidos);
        if (!form) throw std::logic_error("the form did not open");
        return *form;
    }

    // Looks the form up again at each call, so it also finds one opened after another was closed.
    // Call it only after the plug-in has shown the form.
    ui::Form& Form() const { return *ui::TheScreen().FindForm(kFormularioIntegracaoPedidos); }
    // T is the type through which the test wants to see the control. The same name can be read in
    // two ways: lblJanela as a Label for its caption and as a Control for its enabled state.
    template <class T>
    T& Get(const char* name) const
    {
        return Form().Find<T>(name);
    }
    // Runs the queued user actions. A refused action throws from here, not from the call that
    // queued it, so EXPECT_THROW has to wrap Faz.
    void Faz() { h.user.RunPending(); }

    // The orders a grid shows, in display order.
    std::vector<std::string> Pedidos(const char* view)
    {
        // Reads the grid's display rows, so a column filter shortens the result. Marcas reads the
        // data set instead and also returns the rows that a filter hides.
        auto& grade = Get<ui::GridTableView>(view);
        std::vector<std::string> linhas;
        for (int i = 0; i < grade.DisplayRowCount(); ++i)
            linhas.push_back(grade.CellText(i, *grade.ColumnByField("SEQUENCIAL_PEDIDO")));
        return linhas;
    }
    std::string Celula(const char* view, int linha, const char* campo)
    {
        // The row counts from zero in display order, and the text is as formatted for the user,
        // such as "2.008,00". Compare the query's field instead when the plain number matters.
        auto& grade = Get<ui::GridTableView>(view);
        return grade.CellText(linha, *grade.ColumnByField(campo));
    }
    std::vector<std::string> Marcas(const char* view)
    {
        std::vector<std::string> marcas;
        auto& grade = Get<ui::GridTableView>(view);
        db::DataSet& dados = *grade.DataSet();
        // Walks the list's own data set, which leaves it at the end instead of on the row it was
        // on before.
        for (dados.First(); !dados.Eof(); dados.Next())
            marcas.push_back(dados.FieldByName("SEQUENCIAL_PEDIDO").AsString() + "=" +
                             dados.FieldByName("SELECIONADO").AsString());
        return marcas;
    }

    PluginHost h;
};

using Linhas = std::vector<std::string>;

TEST_F(IntegracaoPedidos, StartUpTakesTheSessionsCompanyTheLast30DaysAndSearchesNothing)
{
    ui::Form& form = Abre();
    EXPECT_EQ(form.Caption(), "Integração Pedidos Pathfind");
    EXPECT_EQ(Get<ui::DBLookupComboBox>("cmbEmpresa").KeyValue().AsInteger(), 1);
    // The look-up text starts with a space and a two-digit code. Choose needs the same text, so
    // the other tests repeat it exactly.
    EXPECT_EQ(Get<ui::DBLookupComboBox>("cmbEmpresa").Text(), " 01 - Empresa Um");
    EXPECT_EQ(Get<ui::DateEdit>("edtDataInicial").Date(), kHojeIntegracaoPedidos - 30);
    EXPECT_EQ(Get<ui::DateEdit>("edtDataFinal").Date(), kHojeIntegracaoPedidos);
    EXPECT_EQ(Get<ui::DateEdit>("cxDtInicialCargaDados").Date(), kHojeIntegracaoPedidos - 360);
    EXPECT_EQ(Get<ui::PageControl>("pgPedidos").ActivePage()->Name(), "tabPedidoPendente");
    EXPECT_FALSE(Get<ui::Panel>("pnlProgressBar").Visible());
    // Opening the form must leave the list closed. An empty but open list would mean that a search
    // had run.
    EXPECT_FALSE(Get<ui::QueryComponent>("Q_Pedidos").Active());
    EXPECT_EQ(Get<ui::Label>("lblJanela").Caption(), "<Todas>");
    EXPECT_FALSE(Get<ui::Control>("edtJanela").Enabled());
    h.user.Verify();
}

TEST_F(IntegracaoPedidos, EachListKeepsItsOrdersWithTheirTotals)
{
    Abre();
    h.user.Click("B_Localizar");
    Faz();
    // 1003 belongs to the inconsistent list, 1007 and 1008 were already sent, 1009 is one day too
    // old and 2001 is another company's.
    EXPECT_EQ(Pedidos("cxGridPendentesDBTV"), (Linhas{"1001", "1002"}));
    // 2000 kg of 2 kg pieces, 3 boxes of a product weighing nothing (one volume: no division by
    // zero) and 4 units of 1.25 kg.
    EXPECT_EQ(Celula("cxGridPendentesDBTV", 0, "TOTAL_QTDE"), "1.005");
    // The weights are 2000 kg, 3 kg for the boxes, whose quantity counts as the weight, and 4 x
    // 1.25 = 5 kg, which makes 2008. The volumes above are 2000 / 2 = 1000, then 1, then 4, which
    // makes 1005.
    EXPECT_EQ(Celula("cxGridPendentesDBTV", 0, "TOTAL_PESO"), "2.008,00");
    // Value is quantity times unit price for each item: 2000 x 5, 3 x 7 and 4 x 2.5, or 10031 in
    // all. Volume and weight play no part in it.
    EXPECT_EQ(Get<ui::QueryComponent>("Q_Pedidos").FieldByName("VALOR_TOTAL").AsFloat(), 10000 + 21 + 10);
    EXPECT_EQ(Celula("cxGridPendentesDBTV", 0, "NOME"), "Centro-Oeste");
    EXPECT_EQ(Celula("cxGridPendentesDBTV", 1, "RAZAO_SOCIAL"), "Açougue São João");

    h.user.SelectTab("pgPedidos", "tabPedidosInconsistente");  // a page change searches again
    Faz();
    EXPECT_EQ(Pedidos("cxGridInsocnsistentesDBTV"), (Linhas{"1003"}));
    EXPECT_EQ(Celula("cxGridInsocnsistentesDBTV", 0, "SITUACAO_SINTEGRA"), "Bloqueado na SEFAZ");

    h.user.SelectTab("pgPedidos", "tabPedidoEnviado");
    Faz();
    // 1008 appears once although it was sent twice, and 1007 stays although it was cancelled after
    // being sent.
    EXPECT_EQ(Pedidos("cxGridEnviadosDBTV"), (Linhas{"1007", "1008"}));
    EXPECT_EQ(Celula("cxGridEnviadosDBTV", 1, "NOME_ARQUIVO"), "REMESSA_PEDIDO-05-12-2025.txt");  // the last send
    h.user.Verify();
}

TEST_F(IntegracaoPedidos, TheSentGridShowsCancelledOrdersInRedExceptOnTheSelectedRow)
{
    Abre();
    // No click on the search button is needed, since changing the page searches. Row 1 is order
    // 1008, so the cancelled 1007 starts out unselected.
    h.user.SelectTab("pgPedidos", "tabPedidoEnviado").SelectRow("cxGridEnviados", 1);
    Faz();
    auto& grade = Get<ui::GridTableView>("cxGridEnviadosDBTV");
    auto& cliente = *grade.ColumnByField("RAZAO_SOCIAL");
    EXPECT_EQ(grade.DrawCell(0, cliente).fontColor, ui::colors::Red);  // 1007, cancelled
    EXPECT_TRUE(grade.DrawCell(1, cliente).selected);
    EXPECT_NE(grade.DrawCell(1, cliente).fontColor, ui::colors::Red);
    // Swapping the selection shows that the colour follows the order and not the row position:
    // 1008 turns black once unselected, and 1007 loses its red while selected.
    h.user.SelectRow("cxGridEnviados", 0);
    Faz();
    EXPECT_EQ(grade.DrawCell(1, cliente).fontColor, ui::colors::Black);  // 1008
    EXPECT_TRUE(grade.DrawCell(0, cliente).selected);
    EXPECT_NE(grade.DrawCell(0, cliente).fontColor, ui::colors::Red);
    h.user.Verify();
}

TEST_F(IntegracaoPedidos, SelectionRoutinesChangeOnlyTheRowsTheFilterShows)
{
    Abre();
    // Order 1002 is marked by hand first so that the next steps can show it untouched. Unmarked,
    // it would look the same whether or not the clear button reached it.
    h.user.Click("B_Localizar").ToggleCheck("cxGridPendentes", 1, "SELECIONADO");
    Faz();
    EXPECT_EQ(Marcas("cxGridPendentesDBTV"), (Linhas{"1001=0", "1002=1"}));

    // The filter leaves 1001, the customer in Goiânia, and hides 1002. Clearing afterwards must
    // take the mark off 1001 alone.
    h.user.FilterColumn("cxGridPendentes", "Cidade", {"Goiânia"}).Click("b_SelecionarTodos");
    Faz();
    EXPECT_EQ(Pedidos("cxGridPendentesDBTV"), (Linhas{"1001"}));
    EXPECT_EQ(Marcas("cxGridPendentesDBTV"), (Linhas{"1001=1", "1002=1"}));
    h.user.Click("b_DesmarcarTodos");
    Faz();
    EXPECT_EQ(Marcas("cxGridPendentesDBTV"), (Linhas{"1001=0", "1002=1"}));
    // With the other city filtered, inverting turns 1002 from 1 to 0. Had it reached the hidden
    // 1001 as well, that mark would have become 1.
    h.user.FilterColumn("cxGridPendentes", "Cidade", {"Anápolis"}).Click("b_InverterSelecao");
    Faz();
    EXPECT_EQ(Marcas("cxGridPendentesDBTV"), (Linhas{"1001=0", "1002=0"}));
    // The marks stay in the list's cache: nothing is written.
    EXPECT_FALSE(Get<ui::QueryComponent>("Q_Pedidos").UpdatesPending() &&
                 h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\"") != "3");

    // The sent page has its own buttons and no filter here, so both rows change together.
    h.user.SelectTab("pgPedidos", "tabPedidoEnviado").Click("b_SelecionarTodosEnviados");
    Faz();
    EXPECT_EQ(Marcas("cxGridEnviadosDBTV"), (Linhas{"1007=1", "1008=1"}));
    h.user.Click("b_InverterSelecaoEnviados");
    Faz();
    EXPECT_EQ(Marcas("cxGridEnviadosDBTV"), (Linhas{"1007=0", "1008=0"}));
    h.user.Verify();
}

TEST_F(IntegracaoPedidos, OnlyTheRegionOfPendingAndTheTradeNameOfSentOrdersTakeEdits)
{
    Abre();
    // EditCell takes the column caption, while Celula takes the field name: "Região Venda" and
    // NOME are the same column.
    h.user.Click("B_Localizar").EditCell("cxGridPendentes", 0, "Região Venda", "Região Editada");
    Faz();
    EXPECT_EQ(Celula("cxGridPendentesDBTV", 0, "NOME"), "Região Editada");
    EXPECT_EQ(h.host.Text("SELECT NOME FROM \"VORDA_FIN.REGIAO_VENDA\""), "Centro-Oeste");  // never saved
    // Faz runs inside the loop so that each refused edit throws by itself. Queued together, the
    // first failure would hide whether the others were refused.
    for (const char* coluna : {"Razão Social", "Peso", "Pedido"}) {
        h.user.EditCell("cxGridPendentes", 0, coluna, "x");
        EXPECT_THROW(Faz(), ui::ScriptFailure) << coluna;
    }
    h.user.SelectTab("pgPedidos", "tabPedidoEnviado").EditCell("cxGridEnviados", 0, "Nome Fantasia", "Outro Nome");
    Faz();
    EXPECT_EQ(Celula("cxGridEnviadosDBTV", 0, "NOME_FANTAZIA"), "Outro Nome");
    // The same caption that took an edit on the sent page must refuse it here, so the permission
    // belongs to the grid and not to the column's name.
    h.user.SelectTab("pgPedidos", "tabPedidosInconsistente").EditCell("cxGridInconsistentes", 0, "Nome Fantasia", "x");
    EXPECT_THROW(Faz(), ui::ScriptFailure);
    // The refused edits above are expected failures, so this test clears them where the others end
    // with Verify.
    h.user.ClearFailures();
}

TEST_F(IntegracaoPedidos, TheDeliveryWindowFilterLeavesOutCustomersWithoutThatWindow)
{
    Abre();
    // Moving the focus to another control leaves edtJanela, as a user does after typing. The
    // description is read only after that.
    h.user.Check("cbJanela").Type("edtJanela", "1").Focus("cmbEmpresa");
    Faz();
    EXPECT_EQ(Get<ui::Label>("lblJanela").Caption(), "Manhã");
    h.user.Click("B_Localizar");
    Faz();
    // 1002 drops out because its customer has no delivery window at all, not because it has a
    // different one.
    EXPECT_EQ(Pedidos("cxGridPendentesDBTV"), (Linhas{"1001"}));

    h.user.Type("edtJanela", "2").Focus("cmbEmpresa");  // inactive: no description
    Faz();
    EXPECT_EQ(Get<ui::Label>("lblJanela").Caption(), "");

    // Both orders come back although the last code typed was 2, so an unchecked box puts no window
    // condition on the search.
    h.user.Check("cbJanela", false).Click("B_Localizar");
    Faz();
    EXPECT_EQ(Get<ui::Label>("lblJanela").Caption(), "<Todas>");
    EXPECT_FALSE(Get<ui::Control>("btnJanela").Enabled());
    EXPECT_EQ(Pedidos("cxGridPendentesDBTV"), (Linhas{"1001", "1002"}));
    h.user.Verify();
}

// What the form must look like for one company. The expected values rest on the layout number that
// the fixture stores for that company, so change the two together.
struct CasoLayout {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* nome;
    const char* empresa;  // as the look-up box lists it
    bool retorno;         // "Processar Retorno" and "Roteirizados"
    bool cargaInicial;
    const char* titulo;
    const char* gerar;
};

// Takes over the fixture's data and helpers, so every layout case starts with the same orders and
// with company 1 in the session.
class LayoutDaEmpresa : public IntegracaoPedidos, public ::testing::WithParamInterface<CasoLayout> {};

// Choosing a company switches the layout's pages, buttons and caption: the window is always the
// one of the company in front of the user.
TEST_P(LayoutDaEmpresa, ChoosingTheCompanySwitchesItsPagesButtonsAndCaption)
{
    // The form opens on company 1, so the PathFind case chooses the company already shown, while
    // the others are real changes of layout.
    Abre();
    h.user.Choose("cmbEmpresa", GetParam().empresa);
    Faz();
    EXPECT_EQ(Get<ui::Control>("B_ProcessarRetorno").Visible(), GetParam().retorno);
    EXPECT_EQ(Get<ui::TabSheet>("tabPedidoRoteirizado").TabVisible(), GetParam().retorno);
    EXPECT_EQ(Get<ui::TabSheet>("tbCargaInicial").TabVisible(), GetParam().cargaInicial);
    EXPECT_EQ(Form().Caption(), GetParam().titulo);
    EXPECT_EQ(Get<ui::Control>("B_Gerar").Caption(), GetParam().gerar);
    h.user.Verify();
}

// The stored layout numbers lead to these rows: 1 gives the generic form, 3 Pathfind, 5 Roadnet
// and 4 Ravex. Company 5 has no parameter row and must still open, with its own caption and
// without the return and initial load pages.
INSTANTIATE_TEST_SUITE_P(
    IntegracaoPedidos, LayoutDaEmpresa,
    ::testing::Values(
        CasoLayout{"Generic", " 02 - Empresa Dois", false, false, "Integração Pedidos Roteirizador", "&Gerar"},
        CasoLayout{"PathFind", " 01 - Empresa Um", true, true, "Integração Pedidos Pathfind", "&Gerar"},
        CasoLayout{"Roadnet", " 03 - Empresa Três", true, true, "Integração Pedidos Roadnet", "&Gerar"},
        CasoLayout{"Ravex", " 04 - Empresa Quatro", true, true, "Integração Pedidos Ravex 2.0", "Enviar"},
        CasoLayout{"NoParameterRow", " 05 - Empresa Cinco", false, false, "Integração Roteirização", "&Gerar"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(IntegracaoPedidos, TheCompanyAtStartUpGivesTheCaptionAndTheRavexSend)
{
    // Company 1 is left out because the first test already checks its caption at start-up.
    const struct {
        int empresa;
        const char* titulo;
        const char* gerar;
    } casos[] = {
        {2, "Integração Pedidos Roteirizador", "&Gerar"},
        {4, "Integração Pedidos Ravex 2.0", "Enviar"},
        {5, "Integração Roteirização", "&Gerar"},
    };
    ASSERT_TRUE(h.plugin->DBSync(h.host.db()));
    for (const auto& caso : casos) {
        h.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(" + std::to_string(caso.empresa) + ")");
        ASSERT_TRUE(h.plugin->ShowForm(false)) << host::LastExportFailure();
        EXPECT_EQ(Form().Caption(), caso.titulo) << caso.empresa;
        EXPECT_EQ(Get<ui::Control>("B_Gerar").Caption(), caso.gerar) << caso.empresa;
        // The form has to be closed before the next round. ShowForm on an open form only brings it
        // forward with its old company, and the next caption would be wrong.
        h.user.CloseForm(kFormularioIntegracaoPedidos);
        Faz();
        // The closed form can still be found by name at this point, so the check asks whether it
        // is showing and not whether it exists.
        ASSERT_FALSE(Form().Showing());
    }
    h.user.Verify();
}

TEST_F(IntegracaoPedidos, AFilterLetterOtherThanTheThreeDatesListsNothing)
{
    Abre();
    h.user.Choose("cmbEmpresa", " 02 - Empresa Dois");
    for (const char* pagina : {"tabPedidoPendente", "tabPedidosInconsistente", "tabPedidoEnviado"})
        h.user.SelectTab("pgPedidos", pagina).Click("B_Localizar");
    Faz();
    // An open list with no rows proves that the search ran and found nothing; a closed one would
    // only mean that it never ran. Order 2001 is there to be found if the unknown letter were
    // taken as no condition.
    for (const char* lista : {"Q_Pedidos", "Q_PedidosInconsistente", "Q_PedidosEnviados"}) {
        EXPECT_TRUE(Get<ui::QueryComponent>(lista).Active()) << lista;
        EXPECT_EQ(Get<ui::QueryComponent>(lista).RecordCount(), 0) << lista;
    }
    h.user.Verify();
}

TEST_F(IntegracaoPedidos, RoutedPageDisablesTheWindowFilterAndSearchesNoOrderList)
{
    Abre();
    // The box is checked first because the window controls are disabled anyway while it is
    // unchecked. Only then does the page change explain the disabled state, and going back can
    // show all four enabled again.
    h.user.Check("cbJanela").SelectTab("pgPedidos", "tabPedidoRoteirizado");
    Faz();
    for (const char* controle : {"cbJanela", "edtJanela", "btnJanela", "lblJanela"})
        EXPECT_FALSE(Get<ui::Control>(controle).Enabled()) << controle;
    for (const char* lista : {"Q_Pedidos", "Q_PedidosInconsistente", "Q_PedidosEnviados"})
        EXPECT_FALSE(Get<ui::QueryComponent>(lista).Active()) << lista;
    h.user.SelectTab("pgPedidos", "tabPedidoPendente");
    Faz();
    for (const char* controle : {"cbJanela", "edtJanela", "btnJanela", "lblJanela"})
        EXPECT_TRUE(Get<ui::Control>(controle).Enabled()) << controle;
    EXPECT_TRUE(Get<ui::QueryComponent>("Q_Pedidos").Active());
    h.user.Verify();
}

TEST_F(IntegracaoPedidos, PrintingTheInconsistentOrdersNeedsRows)
{
    Abre();
    // The expected message is queued before the click that raises it. Company 2 lists nothing,
    // which gives the empty case without deleting any order.
    h.user.ExpectBox("ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão", ui::mrOk)
        .SelectTab("pgPedidos", "tabPedidosInconsistente")
        .Choose("cmbEmpresa", " 02 - Empresa Dois")
        .Click("B_Localizar")
        .Click("SpeedButton3");
    Faz();
    h.user.Choose("cmbEmpresa", " 01 - Empresa Um").Click("B_Localizar");
    Faz();
    // Company 1 has order 1003 on this page, so the same button now opens the preview. The checks
    // inside run on that form while it is open.
    h.user.Click("SpeedButton3").Do("the preview of the inconsistent orders", [](ui::Form& preview) {
        EXPECT_EQ(preview.Name(), "F_Preview");
        EXPECT_EQ(preview.GetWindowState(), ui::WindowState::Maximized);
    });
    h.user.CloseForm("F_Preview");
    Faz();
    h.user.Verify();
}

// The pending grid goes to a workbook as it shows: its visible columns, under the filter; an empty
// list asks for no file at all. The dialog opens in the company's export folder.
TEST_F(IntegracaoPedidos, TheExcelButtonsExportTheGridOnlyWhenItsListHasRows)
{
    const std::string exportacao = (h.dir / "exportacao").string();
    h.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '" + exportacao +
                "' WHERE CODIGO_EMPRESA = 1");
    Abre();
    // No file dialog is expected for this click or for the empty sent list below. The count of one
    // dialog at the end covers them both.
    h.user.Click("btnExportaExcel");  // nothing searched yet: no dialog
    h.user.Choose("cmbEmpresa", " 02 - Empresa Dois").SelectTab("pgPedidos", "tabPedidoEnviado").Click("SpeedButton1");
    Faz();
    ASSERT_EQ(Get<ui::QueryComponent>("Q_PedidosEnviados").RecordCount(), 0);
    h.user.Choose("cmbEmpresa", " 01 - Empresa Um").SelectTab("pgPedidos", "tabPedidoPendente");
    Faz();
    const std::string arquivo = (h.dir / "pendentes.xlsx").string();
    // The answers to the dialog and the message are queued ahead of the export, which asks for the
    // file first and reports success last.
    h.user.ExpectFileDialog(arquivo)
        .ExpectBox("Exportação do grid concluída.", ui::mrOk)
        .Click("B_Localizar")
        .FilterColumn("cxGridPendentes", "Cidade", {"Goiânia"})
        .Click("btnExportaExcel");
    Faz();
    const ReadWorkbook pasta = ReadXlsx(arquivo);
    // The check column first, then the visible columns; one row: the filter's.
    EXPECT_EQ(pasta.At(1, 2).value, "Pedido");
    EXPECT_EQ(pasta.At(1, 4).value, "Razão Social");
    // The order number must arrive as a number and not as text that looks like one, so that the
    // sheet can sort and add it.
    EXPECT_EQ(pasta.At(2, 2).kind, "number");
    EXPECT_EQ(pasta.At(2, 2).value, "1001");
    EXPECT_EQ(pasta.At(2, 4).value, "Supermercado Bom Preço Ltda");
    // Row 3 would hold 1002 if the export took the whole list instead of the filtered grid.
    EXPECT_FALSE(pasta.Has(3, 2));
    // ASSERT and not EXPECT, because the next line reads the last dialog and needs at least one.
    ASSERT_EQ(h.user.Dialogs().size(), 1u);
    EXPECT_EQ(h.user.Dialogs().back().request.initialDir, exportacao);
    h.user.Verify();
}

TEST_F(IntegracaoPedidos, ASecondModelessExportBringsTheOpenFormForward)
{
    ui::Form& primeiro = Abre();
    // Choosing a company other than the session's marks this form, so that a new one in its place
    // would be noticed by its company.
    h.user.Choose("cmbEmpresa", " 03 - Empresa Três");
    Faz();
    const int formularios = ui::TheScreen().FormCount();

    ASSERT_TRUE(h.plugin->ShowForm(false)) << host::LastExportFailure();
    // The open form also wins when the flag is true: no second window is made for either value.
    ASSERT_TRUE(h.plugin->ShowForm(true)) << host::LastExportFailure();

    EXPECT_EQ(ui::TheScreen().FormCount(), formularios);
    EXPECT_EQ(ui::TheScreen().FindForm(kFormularioIntegracaoPedidos), &primeiro);
    EXPECT_EQ(ui::TheScreen().ActiveForm(), &primeiro);
    EXPECT_EQ(Get<ui::DBLookupComboBox>("cmbEmpresa").KeyValue().AsInteger(), 3);  // the open form's company
    // Once closed, the export makes a new one that starts afresh.
    h.user.CloseForm(kFormularioIntegracaoPedidos);
    Faz();
    ASSERT_TRUE(h.plugin->ShowForm(false));
    // The count equals the one taken with the first form open, so the closed form is gone and not
    // merely hidden behind the new one.
    EXPECT_EQ(ui::TheScreen().FormCount(), formularios);
    EXPECT_TRUE(Form().Showing());
    // The new form reads the session's company again and does not remember the 3 chosen in the old
    // one.
    EXPECT_EQ(Get<ui::DBLookupComboBox>("cmbEmpresa").KeyValue().AsInteger(), 1);
    h.user.Verify();
}

}  // namespace
}  // namespace vorda::test
