// The "Carga Inicial" page of the route-planning form, used as a user uses it through the plug-in's
// real exports: the product groups and vehicles marked in their grids, "Gerar Carga" pressed and
// confirmed, the files of the company's layout in the export folder, the messages the user reads;
// for Ravex 2.0 the vehicles sent through the trip-monitoring window to a fake Ravex.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/roteirizacao/PluginHost.h"
#include "monitoramento/RavexFalso.h"
#include "platform/net/Json.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StdControls.h"
#include "support/IdaEVoltaDoTexto.h"

namespace vorda::test {
namespace {

// Scripts a user against the route form and checks what each initial load leaves behind. The
// fixture seeds the database, the layout, the export folder and the clock, and a test changes
// those parameters before the form is opened. Clicks, expected boxes and Observa() readings then
// join one queue in h.user, which Termina() runs in order, ending with the close of the form.
// Locals that Observa() fills therefore hold their values only after Termina(), where the files
// and stored selection keys are checked too. The Ravex fixture reuses the same steps with a fake
// service in place of the folder.
constexpr const char* kFormularioCargaInicial = "F_IntegracaoPedidosRoteirizacao";
constexpr const char* kJanelaCargaInicial = "F_IntegracaoMonitoramentoViagens";
// A day number whose fraction is the time of day. The 09-12-2025 in the expected file names and
// the ages of the seeded orders both follow from it, so changing it means changing those names
// too.
constexpr double kHojeCargaInicial = 46000;  // 9 Dec 2025
constexpr const char* kPerguntaProdutos = "Deseja gerar a carga inicial dos produtos selecionados?";
constexpr const char* kPerguntaVeiculos = "Deseja gerar a carga inicial dos veículos selecionados?";
constexpr const char* kSucessoCargaInicial = "Arquivo gerado com sucesso!";
constexpr const char* kSemPasta =
    "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos Parâmetros Venda aba "
    "\"Roteirização\". Por favor verifique.";

using Linhas = std::vector<std::string>;

// Company 1: families 1 and 2 with their groups (group 9 of family 2 inactive), a product per
// family and group and an inactive one; four vehicles (6 inactive); two customers with orders in
// the last year and one whose only order is older.
void CadastrosCargaInicial(const TestHost& host)
{
    // Several rows exist for one check each. Product P19 shares material 11 with P11, so only its
    // SITUACAO of 1 keeps it out of a load; P21 has a semicolon in its description for the
    // separated layout; vehicle 8 has no model, so its row must still be listed with an empty one;
    // the plates hold a space that the vehicle file drops.
    host.Exec(R"(
INSERT INTO "VORDA_MAT.FAMILIA" (CODIGO_FAMILIA, NOME) VALUES (1, 'Carnes'), (2, 'Laticínios');
INSERT INTO "VORDA_MAT.GRUPO" (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) VALUES
  (1, 1, 'Bovinos', 1), (1, 2, 'Suínos', 1), (1, 3, 'Aves', 1), (2, 1, 'Queijos', 1), (2, 2, 'Iogurtes', 1),
  (2, 9, 'Descontinuado', 0);
INSERT INTO "VORDA_MAT.MATERIAL" (CODIGO_MATERIAL, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES
  (11, 1, 1), (12, 1, 2), (13, 1, 3), (21, 2, 1), (22, 2, 2);
INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA, CODIGO_MATERIAL, QUANTIDADE_CAIXA, PESO_BRUTO, PESO_LIQUIDO, SITUACAO) VALUES
  (1, 'P11', 'Picanha', 1, 11, 12, 1.35, 1.2, 0), (2, 'P12', 'Lombo', 1, 12, 10, 10.5, 10, 0),
  (3, 'P13', 'Frango', 1, 13, 6, 2, 1.9, 0), (4, 'P21', 'Queijo prato; fatiado', 2, 21, 20, 0.16, 0.15, 0),
  (5, 'P22', 'Iogurte', 2, 22, 24, 0.2, 0.17, 0), (6, 'P19', 'Acém fora de linha', 1, 11, 1, 1, 1, 1);
INSERT INTO "VORDA_FRO.MODELO" (CODIGO_MODELO, DESCRICAO) VALUES (1, 'Accelo 1016');
INSERT INTO "VORDA_FRO.DENOMINACAO" (CODIGO_DENOMINACAO, DESCRICAO) VALUES (1, 'Caminhão 3/4');
INSERT INTO "VORDA_FRO.PROPRIETARIO" (CODIGO_PROPRIETARIO, DESCRICAO) VALUES (1, 'Frota própria');
INSERT INTO "VORDA_FRO.TIPO_FROTA" (CODIGO_TIPO, DESCRICAO, CAPACIDADE_M3, CAPACIDADE_KG, ID_INTEGRACAO_RAVEX) VALUES
  (1, 'Toco', 22.5, 4000, 'TV-9');
INSERT INTO "VORDA_FRO.EQUIPAMENTO" (CODIGO_EQUIPAMENTO, NUMERO_PLACA, UF_PLACA, CODIGO_MODELO, CODIGO_DENOMINACAO, CODIGO_PROPRIETARIO, CODIGO_TIPO, ATIVO_INATIVO, CAPACIDADE_CARGA, CAPACIDADE_M3, ID_INTEGRACAO_RAVEX) VALUES
  (5, 'ABC 1D23', 'GO', 1, 1, 1, 1, 'A', 4000, 22.5, NULL), (6, 'XYZ9A87', 'GO', 1, 1, 1, 1, 'I', 1, 1, NULL),
  (8, 'KLM 4E56', 'DF', NULL, NULL, NULL, 1, 'A', 800, NULL, NULL), (9, 'MNO 7P89', 'GO', 1, 1, 1, 1, 'A', 12000, 48, NULL);
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, LATITUDE, LONGITUDE, SITUACAO) VALUES
  (101, 'Supermercado Bom Preço Ltda', 'Rua 1', '10', 'Setor Oeste', 'Goiânia', 'GO', '74000-000', '-16.68', '-49.26', 'A'),
  (102, 'Açougue São João', 'Rua 2', '20', 'Centro', 'Anápolis', 'GO', '75000-000', '-16.3', '-48.95', 'A'),
  (103, 'Cliente Antigo', 'Rua 3', '30', 'Centro', 'Goiânia', 'GO', '74000-001', NULL, NULL, 'A');
)");
    // The third number is the order's age in days. With the page's first period of 360 days, the
    // orders aged 5 and 200 bring in customers 101 and 102, while the one aged 400 leaves 103 out.
    for (const auto& [pedido, cliente, dias] : {std::tuple{1001, 101, 5}, {1002, 102, 200}, {1003, 103, 400}})
        host.Exec(
            "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
            "DATA_EMISSAO) VALUES (" +
            std::to_string(pedido) + ", 1, " + std::to_string(cliente) + ", 'F', " +
            std::to_string(kHojeCargaInicial - dias) + ")");
}

// Splits a file into the lines that end in CR LF. Bytes after the last CR LF are not returned, so
// a last record without its line end shows up as a missing line in the comparisons.
std::vector<std::string> LinhasDe(const std::filesystem::path& arquivo)
{
    // Binary mode keeps the CR LF pairs as they were written. A file that does not exist reads as
    // no bytes and gives an empty list, so the caller's comparison fails instead of this helper
    // throwing.
    std::ifstream entrada(arquivo, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    // For "a\r\nb\r\n" the pairs are found at 1 and 4: "a" is cut from 0, the start moves to 3,
    // "b" is cut from there, and the search from 6 finds nothing. Two pairs in a row give an empty
    // line.
    for (std::size_t fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        linhas.push_back(bytes.substr(inicio, fim - inicio));
    return linhas;
}

// The first `largura` bytes of each line, blanks at the right taken off.
Linhas Inicios(const Linhas& linhas, std::size_t largura)
{
    Linhas inicios;
    for (const auto& linha : linhas) {
        // substr takes the whole line when it is shorter than the width, so a short record is
        // compared as it is.
        std::string inicio = linha.substr(0, largura);
        // For an all-blank start find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole text is erased and an empty string is kept. "P22" padded to 15 bytes comes back as
        // "P22".
        inicio.erase(inicio.find_last_not_of(' ') + 1);
        inicios.push_back(inicio);
    }
    return inicios;
}

class CargaInicial : public ::testing::Test {
protected:
    // Leaves company 1 on layout 3 with an export folder that is not on disk yet, so a load that
    // writes has to create it. Tests that need another layout or folder update the row afterwards,
    // before the form is opened.
    CargaInicial()
    {
        CadastrosCargaInicial(h.host);
        h.host.Exec(
            "INSERT INTO \"VORDA_VEN.PARAMETROS\" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, ROTEIRIZAR_PEDIDOS, "
            "ROTEIRIZAR_PEDIDOS_FILTRO, CAMINHO_GRAVACAO_ARQUIVO_EXP) VALUES (1, 3, 'F', 'E', '" +
            pasta.string() + "')");
        // Company 1 is the one the parameters row and the seeded orders carry.
        h.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
        // The added half is noon of the fixed day, so the dated file names and the period the page
        // proposes come out the same on every run.
        PluginHost::Clocks(kHojeCargaInicial + 0.5, kHojeCargaInicial + 0.5);
    }

    // Has no WHERE, so it changes the layout of every parameters row. Call it before Abre(), so
    // that the form opens with that layout already set.
    void Layout(int layout) const
    {
        h.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET LAYOUT_EXPORTACAO_DADOS = " + std::to_string(layout));
    }
    // The database is handed over before the form is shown. ShowForm(false) returns with the form
    // open, as the search for it on the next line relies on. A failed ASSERT here leaves only this
    // helper, not the test that called it.
    void Abre()
    {
        ASSERT_TRUE(h.plugin->DBSync(h.host.db())) << host::LastExportFailure();
        ASSERT_TRUE(h.plugin->ShowForm(false)) << host::LastExportFailure();
        ASSERT_NE(ui::TheScreen().FindForm(kFormularioCargaInicial), nullptr);
        h.user.SelectTab("pgPrincipal", "tbCargaInicial");
    }
    // Runs what the user was given to do, closes the form and checks the boxes the user was shown.
    void Termina()
    {
        // The close goes in as the last step, after everything the test has queued, and
        // RunPending() then carries the queue out. Verify() has to come last, since the boxes
        // appear only while the steps run.
        h.user.CloseForm();
        h.user.RunPending();
        h.user.Verify();
    }
    // Dereferences the search result unchecked, so it may be used only while the form exists:
    // inside Observa(), not after Termina().
    ui::Form& Formulario() const { return *ui::TheScreen().FindForm(kFormularioCargaInicial); }
    template <class T>
    T& Get(const char* nome) const
    {
        return Formulario().Find<T>(nome);
    }
    // A column of the rows a view shows, as text.
    Linhas Coluna(const char* view, const char* campo) const
    {
        // Goes by display rows, so rows hidden by a filter are left out and the values follow the
        // grid's order. The field must have a column in that view, because the pointer is
        // dereferenced. Marks read as "1" or "0", and a null reads as an empty string.
        auto& grade = Get<ui::GridTableView>(view);
        Linhas valores;
        for (int i = 0; i < grade.DisplayRowCount(); ++i)
            valores.push_back(grade.CellValue(i, *grade.ColumnByField(campo)).AsString());
        return valores;
    }
    // The user reads a step's outcome while the form is still open.
    void Observa(const std::function<void()>& olha)
    {
        // The callable is copied into the queued step, but whatever it captured by reference must
        // live until Termina() has run. Its place among the clicks decides which state it sees.
        h.user.Do("look at the form", [olha](ui::Form&) { olha(); });
    }
    Linhas Arquivos() const
    {
        Linhas nomes;
        // Iterating over a missing folder would throw, so a folder that was never created counts
        // as one without files.
        if (std::filesystem::exists(pasta))
            for (const auto& e : std::filesystem::directory_iterator(pasta)) nomes.push_back(e.path().filename());
        // Directory iteration has no set order. Sorted, the plain name comes before its "_1"
        // sibling, because '.' is lower than '_'.
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }
    // Gives the distinct numbers a load stored under one selection key, in order and joined by
    // commas, or an empty string when there are none. The vehicle load uses key 2 and the product
    // load keys 3 and 4.
    std::string Chaves(int chave) const
    {
        return h.host.Text(
            "SELECT GROUP_CONCAT(NUMERO) FROM (SELECT DISTINCT NUMERO FROM \"VORDA.CLAUSULA_IN\" WHERE "
            "CHAVE = " +
            std::to_string(chave) + " ORDER BY 1)");
    }

    // Must stay declared before the folder path, which is built from its directory: members are
    // initialised in the order of declaration.
    PluginHost h;
    std::filesystem::path pasta = h.dir / "exportacao" / "carga";
};

// Every date of the route form, on its tabs, entered and left with Tab as it stands keeps its date.
TEST_F(CargaInicial, EveryDateOfTheRouteFormOpenedAndLeftKeepsItsDate)
{
    Abre();
    Observa([this] {
        const Linhas datas = {"edtDataInicial", "edtDataFinal", "cxDtInicialCargaDados", "cxDtFinalCargaDados"};
        std::vector<double> antes;
        // Read before the walk through the fields, so each date is compared with what the form
        // itself had put there.
        for (const std::string& data : datas) antes.push_back(Get<ui::DateEdit>(data.c_str()).Date());
        const std::vector<std::string> visitadas = test::IdaEVoltaDoTexto(Formulario());
        for (std::size_t i = 0; i < datas.size(); ++i) {
            // An unchanged date proves nothing if the field was not entered, so each name must
            // also be among the visited ones.
            EXPECT_NE(std::find(visitadas.begin(), visitadas.end(), datas[i]), visitadas.end()) << datas[i];
            EXPECT_EQ(Get<ui::DateEdit>(datas[i].c_str()).Date(), antes[i]) << datas[i];
        }
    });
    Termina();
}

TEST_F(CargaInicial, TheProductGroupsListTheirFamiliesAndTheLoadSendsEveryPairOfTheMarkedOnes)
{
    Abre();
    // Group 1 of family 1 and group 2 of family 2 marked: the keys also take in group 2 of
    // family 1 and group 1 of family 2, so four products go; group 3 and the inactive product stay.
    h.user.ToggleCheck("cxGridProdutos", 0, "cxGridDBTableView2SELECIONADO")
        .ToggleCheck("cxGridProdutos", 4, "cxGridDBTableView2SELECIONADO")
        .SelectRow("cxGridProdutos", 2)
        .ExpectBox(kPerguntaProdutos, ui::mrYes)
        .ExpectBox(kSucessoCargaInicial, ui::mrOk)
        .Click("btnCargaProdutos");
    // Declared outside the reading step because the form is already closed when they are compared.
    std::string linhaAtual, painel;
    Observa([&] {
        linhaAtual = Get<ui::QueryComponent>("qryProdutos").FieldByName("GRUPO").AsString();
        painel = Get<ui::Panel>("pnlProgressBar").Visible() ? "visible" : "hidden";
        EXPECT_EQ(Coluna("cxGridDBTableView2", "FAMILIA"),
                  (Linhas{"Carnes", "Carnes", "Carnes", "Laticínios", "Laticínios"}));
        EXPECT_EQ(Coluna("cxGridDBTableView2", "GRUPO"), (Linhas{"Bovinos", "Suínos", "Aves", "Queijos", "Iogurtes"}));
        // The marks stay on after a load to files; the rows ticked are still rows 0 and 4.
        EXPECT_EQ(Coluna("cxGridDBTableView2", "SELECIONADO"), (Linhas{"1", "0", "0", "0", "1"}));
    });
    Termina();
    EXPECT_EQ(h.user.Boxes().at(0).request.caption, "Integração Pedidos Pathfind");
    EXPECT_EQ(linhaAtual, "Aves") << "the list stands on the row it stood on";
    EXPECT_EQ(painel, "hidden");
    // The two keys are stored as separate lists, not as pairs, which is why marking 1/1 and 2/2
    // also lets 1/2 and 2/1 through.
    EXPECT_EQ(Chaves(3), "1,2");
    EXPECT_EQ(Chaves(4), "1,2");
    ASSERT_EQ(Arquivos(), Linhas{"REMESSA_PRODUTO-09-12-2025.txt"});
    const auto linhas = LinhasDe(pasta / "REMESSA_PRODUTO-09-12-2025.txt");
    // The order is Iogurte, Lombo, Picanha, Queijo prato, which is neither the grid's order nor
    // that of the codes.
    EXPECT_EQ(Inicios(linhas, 15), (Linhas{"P22", "P12", "P11", "P21"})) << "by description";
    // This layout is of fixed width: every record has 153 bytes, whatever the length of its
    // description.
    for (const auto& linha : linhas) EXPECT_EQ(linha.size(), 153u);
}

TEST_F(CargaInicial, RoadnetTakesProductsAndCustomersAndWritesTheProductsSeparated)
{
    // Has to come before Abre(), since the layout decides which tabs the form offers.
    Layout(5);
    Abre();
    h.user.Click("btnSelecionarTodosProdutos")
        .ExpectBox(kPerguntaProdutos, ui::mrYes)
        .ExpectBox(kSucessoCargaInicial, ui::mrOk)
        .Click("btnCargaProdutos");
    Observa([&] {
        EXPECT_TRUE(Get<ui::TabSheet>("tbProdutos").TabVisible());
        EXPECT_TRUE(Get<ui::TabSheet>("tbCargaClientes").TabVisible());
        EXPECT_FALSE(Get<ui::TabSheet>("tbVeiculos").TabVisible());
    });
    Termina();
    const auto linhas = LinhasDe(pasta / "REMESSA_PRODUTO-09-12-2025.txt");
    // All five active products go, by description, each value followed by a semicolon. The one
    // inside "Queijo prato; fatiado" is written as a comma, so the record still has two values.
    EXPECT_EQ(linhas,
              (Linhas{"P13;Frango;", "P22;Iogurte;", "P12;Lombo;", "P11;Picanha;", "P21;Queijo prato, fatiado;"}))
        << "a separator inside a value does not split it";
}

TEST_F(CargaInicial, TheMarkingButtonsChangeOnlyTheRowsTheGridShows)
{
    Abre();
    h.user.SelectTab("pgCargaInicial", "tbVeiculos");
    // One snapshot of the marks after each step. They sit at test level because the queued
    // readings write into them by reference.
    Linhas depois[4];
    auto guarda = [&](Linhas& marcas) { Observa([&] { marcas = Coluna("cxGridDBTableView1", "SELECIONADO"); }); };
    h.user.Click("btnSelecionarTodosVeiculos");
    guarda(depois[0]);
    // From 1,1,1 the toggle of row 1 gives 1,0,1, and the inversion turns that into 0,1,0.
    h.user.ToggleCheck("cxGridVeiculos", 1, "cxGridDBTableView1SELECIONADO").Click("btnInverterSelecaoVeiculos");
    guarda(depois[1]);
    // With a filter on the plate only the shown row changes; the hidden ones keep their marks.
    h.user.FilterColumn("cxGridVeiculos", "cxGridDBTableView1NUMERO_PLACA", {"ABC 1D23"})
        .Click("btnInverterSelecaoVeiculos");
    guarda(depois[2]);
    // Naming all three plates brings every row back into view, so the unmarking button reaches
    // them all and leaves 0,0,0.
    h.user.FilterColumn("cxGridVeiculos", "cxGridDBTableView1NUMERO_PLACA", {"ABC 1D23", "KLM 4E56", "MNO 7P89"})
        .Click("btnDesmarcarTodosVeiculos");
    guarda(depois[3]);
    Observa([&] {
        EXPECT_EQ(Coluna("cxGridDBTableView1", "CODIGO"), (Linhas{"5", "8", "9"}))
            << "the inactive vehicle is left out";
        EXPECT_EQ(Coluna("cxGridDBTableView1", "MODELO"), (Linhas{"Accelo 1016", "", "Accelo 1016"}));
        // The Ravex column stays hidden and the button reads "Gerar Carga" as long as the layout
        // writes files; the Ravex fixture checks the opposite of both.
        EXPECT_FALSE(Get<ui::GridColumn>("cxGridDBTableView1ID_INTEGRACAO_RAVEX").Visible());
        EXPECT_EQ(Get<ui::Control>("btnCargaVeiculos").Caption(), "Gerar Carga");
    });
    Termina();
    EXPECT_EQ(depois[0], (Linhas{"1", "1", "1"}));
    EXPECT_EQ(depois[1], (Linhas{"0", "1", "0"}));
    EXPECT_EQ(depois[2], Linhas{"1"});
    EXPECT_EQ(depois[3], (Linhas{"0", "0", "0"}));
}

TEST_F(CargaInicial, TheVehicleLoadWritesTheMarkedVehiclesOnly)
{
    Abre();
    h.user.SelectTab("pgCargaInicial", "tbVeiculos")
        .ToggleCheck("cxGridVeiculos", 0, "cxGridDBTableView1SELECIONADO")
        .ToggleCheck("cxGridVeiculos", 2, "cxGridDBTableView1SELECIONADO")
        .ExpectBox(kPerguntaVeiculos, ui::mrYes)
        .ExpectBox(kSucessoCargaInicial, ui::mrOk)
        .Click("btnCargaVeiculos");
    Termina();
    // Rows 0 and 2 of the grid are vehicles 5 and 9, because the inactive vehicle 6 is not listed.
    EXPECT_EQ(Chaves(2), "5,9");
    const auto linhas = LinhasDe(pasta / "REMESSA_VEICULO-09-12-2025.txt");
    // The first 35 bytes are the plate without its space, padded to 20, then the vehicle's code
    // filled with zeros to 15 digits.
    EXPECT_EQ(Inicios(linhas, 35),
              (Linhas{"ABC1D23             000000000000005", "MNO7P89             000000000000009"}));
}

// Codes past 32 bits reach the loads whole: vehicle 9 renumbered 3000000009, family 2 renumbered
// 3000000002 and its group 2 renumbered 3000000005, each written as a small code is.
TEST_F(CargaInicial, CodesPast32BitsAreLoadedWhole)
{
    // The family and the groups and materials that refer to it are renumbered together: the
    // references are checked at the commit.
    h.host.Exec(R"(
BEGIN;
PRAGMA defer_foreign_keys = ON;
UPDATE "VORDA_FRO.EQUIPAMENTO" SET CODIGO_EQUIPAMENTO = 3000000009 WHERE CODIGO_EQUIPAMENTO = 9;
UPDATE "VORDA_MAT.FAMILIA" SET CODIGO_FAMILIA = 3000000002 WHERE CODIGO_FAMILIA = 2;
UPDATE "VORDA_MAT.GRUPO" SET CODIGO_FAMILIA = 3000000002 WHERE CODIGO_FAMILIA = 2;
UPDATE "VORDA_MAT.GRUPO" SET CODIGO_GRUPO = 3000000005 WHERE CODIGO_FAMILIA = 3000000002 AND CODIGO_GRUPO = 2;
UPDATE "VORDA_MAT.MATERIAL" SET CODIGO_FAMILIA = 3000000002 WHERE CODIGO_FAMILIA = 2;
UPDATE "VORDA_MAT.MATERIAL" SET CODIGO_GRUPO = 3000000005 WHERE CODIGO_FAMILIA = 3000000002 AND CODIGO_GRUPO = 2;
COMMIT;
)");
    Abre();
    // Row 4 is still Iogurtes after the renumbering, now with family 3000000002 and group
    // 3000000005. Both are above 2147483647, the largest signed 32-bit value, so a code cut short
    // on the way would match no product.
    h.user.ToggleCheck("cxGridProdutos", 4, "cxGridDBTableView2SELECIONADO")
        .ExpectBox(kPerguntaProdutos, ui::mrYes)
        .ExpectBox(kSucessoCargaInicial, ui::mrOk)
        .Click("btnCargaProdutos");
    h.user.SelectTab("pgCargaInicial", "tbVeiculos")
        .ToggleCheck("cxGridVeiculos", 0, "cxGridDBTableView1SELECIONADO")
        .ToggleCheck("cxGridVeiculos", 2, "cxGridDBTableView1SELECIONADO")
        .ExpectBox(kPerguntaVeiculos, ui::mrYes)
        .ExpectBox(kSucessoCargaInicial, ui::mrOk)
        .Click("btnCargaVeiculos");
    Termina();
    EXPECT_EQ(Inicios(LinhasDe(pasta / "REMESSA_PRODUTO-09-12-2025.txt"), 15), Linhas{"P22"});
    // The ten digits of 3000000009 take five leading zeros in the 15-digit field, while vehicle 5
    // keeps its usual form.
    EXPECT_EQ(Inicios(LinhasDe(pasta / "REMESSA_VEICULO-09-12-2025.txt"), 35),
              (Linhas{"ABC1D23             000000000000005", "MNO7P89             000003000000009"}));
}

TEST_F(CargaInicial, TheCustomerLoadSendsTheCustomersOfThePeriodAndListsThem)
{
    Abre();
    // The load is pressed without a search first, so the list has to be filled by the load itself.
    h.user.SelectTab("pgCargaInicial", "tbCargaClientes").Click("SpeedButton2");
    Linhas listados;
    Observa([&] { listados = Coluna("cxGridDBTableView3", "CODIGO_CLIENTE"); });
    // A shorter period searched: the next load sends only what the list shows.
    h.user.Type("cxDtInicialCargaDados", "01122025").Click("B_Localizar").Click("SpeedButton2");
    Termina();
    EXPECT_EQ(listados, (Linhas{"102", "101"})) << "the customers of the last 360 days, by name";
    // A second load on the same day adds "_1" to its name and leaves the first file in place.
    ASSERT_EQ(Arquivos(), (Linhas{"REMESSA_CLIENTE-09-12-2025.txt", "REMESSA_CLIENTE-09-12-2025_1.txt"}));
    EXPECT_EQ(Inicios(LinhasDe(pasta / "REMESSA_CLIENTE-09-12-2025.txt"), 17), (Linhas{"10102", "10101"}))
        << "a list never searched takes the period the page shows";
    // From 1 December on only the order of customer 101, issued on 4 December, is in the period;
    // that of customer 102 is 200 days old.
    EXPECT_EQ(Inicios(LinhasDe(pasta / "REMESSA_CLIENTE-09-12-2025_1.txt"), 17), Linhas{"10101"});
}

// The writer reads the customers forward on a query of its own: the grid's list is never walked
// under it, so the grid keeps its rows while the file is written and a click in it meanwhile
// moves the list instead of being refused by a forward read.
TEST_F(CargaInicial, TheCustomerLoadNeverReadsTheGridsListForward)
{
    Abre();
    int lidasParaFrente = 0;
    Observa([&] {
        auto& lista = Get<ui::QueryComponent>("Q_CargaIinicialCliente");
        // Counts each move of the grid's list made while it is set to read forward only. It is
        // installed before the load is pressed, so that the whole writing is observed.
        lista.AfterScroll = [&lista, &lidasParaFrente](db::DataSet&) {
            if (lista.UniDirectional) ++lidasParaFrente;
        };
    });
    h.user.SelectTab("pgCargaInicial", "tbCargaClientes").Click("SpeedButton2");
    Linhas listados;
    Observa([&] {
        // The handler is taken off once the load is over, so the counter covers nothing but the
        // load.
        Get<ui::QueryComponent>("Q_CargaIinicialCliente").AfterScroll = nullptr;
        listados = Coluna("cxGridDBTableView3", "CODIGO_CLIENTE");
    });
    Termina();
    EXPECT_EQ(lidasParaFrente, 0);
    EXPECT_EQ(listados, (Linhas{"102", "101"}));
    ASSERT_EQ(Arquivos(), Linhas{"REMESSA_CLIENTE-09-12-2025.txt"});
    EXPECT_EQ(Inicios(LinhasDe(pasta / "REMESSA_CLIENTE-09-12-2025.txt"), 17), (Linhas{"10102", "10101"}));
}

TEST_F(CargaInicial, NoMarkedRowIsRefusedAndWritesNothing)
{
    Abre();
    // The question comes before the check of the marks, so a refused load shows two boxes. The
    // last click answers No and is followed by no further box.
    h.user.ExpectBox(kPerguntaProdutos, ui::mrYes)
        .ExpectBox("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique.",
                   ui::mrOk)
        .Click("btnCargaProdutos")
        .SelectTab("pgCargaInicial", "tbVeiculos")
        .ExpectBox(kPerguntaVeiculos, ui::mrYes)
        .ExpectBox("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique.",
                   ui::mrOk)
        .Click("btnCargaVeiculos")
        .ExpectBox(kPerguntaVeiculos, ui::mrNo)
        .Click("btnCargaVeiculos");
    // Starts as true so that the check fails if the reading step does not run.
    bool painel = true;
    Observa([&] { painel = Get<ui::Panel>("pnlProgressBar").Visible(); });
    Termina();
    EXPECT_FALSE(painel);
    EXPECT_EQ(Arquivos(), Linhas{});
}

// The initial loads need the export folder as the remittance does: each load refuses without it
// and writes nowhere; a folder that cannot be made is the writer's error.
TEST_F(CargaInicial, WithoutTheExportFolderEachLoadIsRefused)
{
    // Two blanks rather than an empty value: a path made only of spaces counts as not configured.
    h.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '  '");
    Abre();
    h.user.Click("btnSelecionarTodosProdutos")
        .ExpectBox(kPerguntaProdutos, ui::mrYes)
        .ExpectBox(kSemPasta, ui::mrOk)
        .Click("btnCargaProdutos")
        .SelectTab("pgCargaInicial", "tbVeiculos")
        .Click("btnSelecionarTodosVeiculos")
        .ExpectBox(kPerguntaVeiculos, ui::mrYes)
        .ExpectBox(kSemPasta, ui::mrOk)
        .Click("btnCargaVeiculos")
        .SelectTab("pgCargaInicial", "tbCargaClientes")
        .ExpectBox(kSemPasta, ui::mrOk)
        .Click("SpeedButton2");
    Termina();
    // All three refusals must be error boxes. The customer load asks no question, so its refusal
    // is the first box it shows.
    for (const auto& caixa : h.user.Boxes())
        if (caixa.request.text == kSemPasta) {
            EXPECT_EQ(caixa.request.kind, ui::mtError);
        }
    EXPECT_EQ(Chaves(3), "") << "refused before the selection";
    // Nothing was written and the folder was not created either.
    EXPECT_FALSE(std::filesystem::exists(pasta));
}

TEST_F(CargaInicial, AFolderThatCannotBeMadeIsNamedAndTheListStaysWhereItWas)
{
    std::filesystem::create_directories(pasta.parent_path());
    // A plain file takes the folder's name, so the path exists but cannot become a folder; its
    // parent has to be there first for the file to be created.
    std::ofstream(pasta) << "a file where the folder should be";
    Abre();
    h.user.Click("btnSelecionarTodosProdutos")
        .SelectRow("cxGridProdutos", 3)
        .ExpectBox(kPerguntaProdutos, ui::mrYes)
        .ExpectBox(
            "OPERAÇÃO NÃO PERMITIDA! A pasta \"" + pasta.string() +
                "\", o \"Caminho Arquivo Exportação\" da empresa nos Parâmetros Venda aba \"Roteirização\", é um "
                "arquivo, não uma pasta. Por favor verifique.",
            ui::mrOk)
        .Click("btnCargaProdutos");
    std::string linhaAtual;
    bool painel = true;
    Observa([&] {
        // Read after the failure: the list must be back on row 3, Queijos, and the progress panel
        // hidden, just as after a load that worked.
        linhaAtual = Get<ui::QueryComponent>("qryProdutos").FieldByName("GRUPO").AsString();
        painel = Get<ui::Panel>("pnlProgressBar").Visible();
    });
    Termina();
    EXPECT_EQ(linhaAtual, "Queijos");
    EXPECT_FALSE(painel);
}

// Ravex 2.0 (layout 4) takes vehicles only: each marked one is sent through the trip-monitoring
// window, which the user reads and which is gone afterwards; the list is read again.
class CargaInicialRavex : public CargaInicial {
protected:
    // The base constructor has already inserted the parameters row, which is changed here. The
    // fake is a member, so it is built before this body and its address can be registered.
    CargaInicialRavex()
    {
        RegistraApiRavex(h.host, ravex.servidor.Url());
        // The folder is set to NULL on purpose: a load sent to Ravex must not ask for one.
        h.host.Exec(
            "UPDATE \"VORDA_VEN.PARAMETROS\" SET LAYOUT_EXPORTACAO_DADOS = 4, LAYOUT_INTEGRACAO = 'X', ID_API_RAVEX = "
            "1, "
            "ID_EMPRESA_RAVEX = 77, CAMINHO_GRAVACAO_ARQUIVO_EXP = NULL");
        // Vehicle 8 already has a Ravex id, which makes it the marked vehicle that is not sent
        // again.
        h.host.Exec("UPDATE \"VORDA_FRO.EQUIPAMENTO\" SET ID_INTEGRACAO_RAVEX = 'VE-8' WHERE CODIGO_EQUIPAMENTO = 8");
    }
    // The step is aimed at the monitoring window, not the route form. The text is copied into the
    // fixture before the close, since the window is gone by the time the test checks it.
    void LeOLog()
    {
        h.user.Do(
            "read the log",
            [this](ui::Form& f) {
                log = f.Find<ui::RichEdit>("memoRetorno").Text();
                f.Close();
            },
            kJanelaCargaInicial);
    }
    // Bodies are parsed only for "enviarVeiculo", so other calls such as the authentication need
    // no plate. The plates come in the order of the calls.
    Linhas PlacasEnviadas() const
    {
        Linhas placas;
        for (const auto& c : ravex.Chamadas())
            if (c.recurso == "enviarVeiculo") placas.push_back(net::Json::parse(c.corpo)["placa"].get<std::string>());
        return placas;
    }

    RavexFalso ravex;
    std::string log;
};

TEST_F(CargaInicialRavex, EnviarSendsEachMarkedVehicleThroughTheWindowWithoutAFolder)
{
    ASSERT_TRUE(h.plugin->DBSync(h.host.db())) << host::LastExportFailure();
    ASSERT_TRUE(h.plugin->ShowForm(false)) << host::LastExportFailure();
    h.user.SelectTab("pgPrincipal", "tbCargaInicial");
    Observa([&] {
        EXPECT_FALSE(Get<ui::TabSheet>("tbProdutos").TabVisible());
        EXPECT_FALSE(Get<ui::TabSheet>("tbCargaClientes").TabVisible());
        // Nobody selected this tab: with the other two hidden, the form must open on the vehicles
        // by itself.
        EXPECT_EQ(Get<ui::PageControl>("pgCargaInicial").ActivePage()->Name(), "tbVeiculos");
        EXPECT_TRUE(Get<ui::GridColumn>("cxGridDBTableView1ID_INTEGRACAO_RAVEX").Visible());
        EXPECT_EQ(Coluna("cxGridDBTableView1", "ID_INTEGRACAO_RAVEX"), (Linhas{"", "VE-8", ""}));
    });
    // All three vehicles are marked and the list is left on row 1, vehicle 8. No success box is
    // expected here; the outcome is read in the window's log.
    h.user.Click("btnSelecionarTodosVeiculos")
        .SelectRow("cxGridVeiculos", 1)
        .ExpectBox(kPerguntaVeiculos, ui::mrYes)
        .Click("btnCargaVeiculos");
    LeOLog();
    Linhas marcas;
    std::string atual, legenda;
    Observa([&] {
        marcas = Coluna("cxGridDBTableView1", "SELECIONADO");
        atual = Get<ui::QueryComponent>("qryVeiculos").FieldByName("CODIGO").AsString();
        legenda = Get<ui::Control>("btnCargaVeiculos").Caption();
    });
    Termina();
    EXPECT_EQ(ui::TheScreen().FindForm(kJanelaCargaInicial), nullptr) << "released after the user read it";
    EXPECT_EQ(legenda, "Enviar");
    // Every marked vehicle is handed to the window; the one Ravex already knows is not sent again.
    EXPECT_EQ(ravex.Recursos(), (Linhas{"Authenticate", "enviarVeiculo", "enviarVeiculo"}));
    // Ravex gets the plate with its space, unlike the vehicle file, where ABC 1D23 is written as
    // ABC1D23.
    EXPECT_EQ(PlacasEnviadas(), (Linhas{"ABC 1D23", "MNO 7P89"}));
    EXPECT_EQ(marcas, (Linhas{"0", "0", "0"})) << "the list is read again";
    EXPECT_EQ(atual, "8") << "and stands where it stood";
    // The id that came back is stored on each vehicle sent; both carry the same one here.
    EXPECT_EQ(h.host.Text("SELECT GROUP_CONCAT(ID_INTEGRACAO_RAVEX) FROM \"VORDA_FRO.EQUIPAMENTO\" WHERE "
                          "CODIGO_EQUIPAMENTO IN (5, 9)"),
              "VE-1,VE-1");
    // The log is text the user reads, so neither the password nor the token may appear in it.
    EXPECT_EQ(log.find(kSenhaCanario), std::string::npos);
    EXPECT_EQ(log.find(kTokenCanario), std::string::npos);
}

}  // namespace
}  // namespace vorda::test
