// "&Gerar" on the route-planning form, pressed as a user presses it, through the plug-in's real
// exports: the files of each layout in the export folder, the integration marks, the messages and
// the lists searched again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "e2e/roteirizacao/PluginHost.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StdControls.h"

namespace vorda::test {
namespace {

constexpr const char* kFormularioGeracaoRemessa = "F_IntegracaoPedidosRoteirizacao";
constexpr double kHojeGeracaoRemessa = 46000;  // 9 Dec 2025
constexpr const char* kPerguntaGeracaoRemessa =
    "Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?";
constexpr const char* kPerguntaReenvio = "Confima a geração dos Arquivos de Remessa para os pedidos selecionados?";
constexpr const char* kSucessoGeracaoRemessa = "Arquivo gerado com sucesso!";
constexpr const char* kSucessoPedidos = "Arquivos gerados com sucesso!";

using Linhas = std::vector<std::string>;

// Company 1 with two pending orders of two customers (1001 and 1002) and one sent order (1008).
void CadastrosGeracaoRemessa(const TestHost& host, const std::string& pasta)
{
    host.Exec(R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, ROTEIRIZAR_PEDIDOS, ROTEIRIZAR_PEDIDOS_FILTRO) VALUES (1, 3, 'F', 'E');
INSERT INTO "VORDA_MAT.ESTADO" (UF, NOME) VALUES ('GO', 'Goiás');
INSERT INTO "VORDA_FIN.REGIAO_VENDA" (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (1, 'Centro-Oeste');
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, ENDERECO, NUMERO, CIDADE, BAIRRO, UF, CEP, SEQUENCIAL_REGIAO_VENDA) VALUES
  (101, 'Supermercado Bom Preço Ltda', 'Bom Preço', 'Rua 1', '10', 'Goiânia', 'Setor Oeste', 'GO', '74000-000', 1),
  (102, 'Açougue São João', 'São João', 'Rua 2', NULL, 'Anápolis', 'Centro', 'GO', '75000-000', 1);
INSERT INTO "VORDA_FIN.REPRESENTANTE" (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA) VALUES (11, 'Carlos Ltda', 'Carlos');
INSERT INTO "VORDA_VEN.CATEGORIA_PEDIDO" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (1, 'Venda');
INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA, SITUACAO) VALUES
  (1, 'P1', 'Carne', 2, 'KG', 0), (3, 'P3', 'Sal', 1, 'UN', 0);
INSERT INTO "VORDA_VEN.ITEM_PEDIDO" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES
  (1, 1001, 1, 20, 5, 'P'), (2, 1001, 3, 4, 2.5, 'U'), (3, 1002, 1, 1, 10, 'P'), (4, 1008, 3, 2, 3, 'U');
INSERT INTO "VORDA_VEN.PEDIDO_INTEGRACAO" (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES
  (100, 1008, 'E', 'REMESSA_PEDIDO-05-12-2025.txt');
)");
    for (const auto& [pedido, cliente, dias] : {std::tuple{1001, 101, 5}, {1002, 102, 3}, {1008, 102, 1}})
        host.Exec(
            "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "CODIGO_REPRESENTANTE, "
            "SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, FECHADO, DATA_EMISSAO, DATA_ENTREGA) VALUES (" +
            std::to_string(pedido) + ", 1, " + std::to_string(cliente) + ", 11, 1, 'F', 1, " +
            std::to_string(kHojeGeracaoRemessa - dias) + ", " + std::to_string(kHojeGeracaoRemessa + 1) + ")");
    host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '" + pasta + "'");
}

class GeracaoRemessa : public ::testing::Test {
protected:
    GeracaoRemessa()
    {
        CadastrosGeracaoRemessa(h.host, pasta.string());
        h.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
        PluginHost::Clocks(kHojeGeracaoRemessa + 0.5, kHojeGeracaoRemessa + 0.5);
        std::filesystem::create_directories(pasta);
    }

    void Layout(int layout) const
    {
        h.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET LAYOUT_EXPORTACAO_DADOS = " + std::to_string(layout));
    }

    ui::Form& Abre()
    {
        EXPECT_TRUE(h.plugin->DBSync(h.host.db())) << host::LastExportFailure();
        EXPECT_TRUE(h.plugin->ShowForm(false)) << host::LastExportFailure();
        ui::Form* form = ui::TheScreen().FindForm(kFormularioGeracaoRemessa);
        if (!form) throw std::logic_error("the form did not open");
        return *form;
    }
    ui::GridTableView& Grade(const char* nome) const
    {
        return ui::TheScreen().FindForm(kFormularioGeracaoRemessa)->Find<ui::GridTableView>(nome);
    }
    Linhas Pedidos(const char* view) const
    {
        auto& grade = Grade(view);
        Linhas linhas;
        for (int i = 0; i < grade.DisplayRowCount(); ++i)
            linhas.push_back(grade.CellText(i, *grade.ColumnByField("SEQUENCIAL_PEDIDO")));
        return linhas;
    }
    // The export folder's files, by name, each with its number of lines (CR LF) for text files.
    Linhas Arquivos() const
    {
        Linhas nomes;
        if (std::filesystem::exists(pasta))
            for (const auto& e : std::filesystem::directory_iterator(pasta)) nomes.push_back(e.path().filename());
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }
    std::string Marcas() const
    {
        return h.host.Text(
            "SELECT GROUP_CONCAT(SEQUENCIAL_PEDIDO || ':' || SITUACAO_INTEGRACAO || ':' || NOME_ARQUIVO, ' ') FROM "
            "(SELECT * FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\" ORDER BY SEQUENCIAL_PEDIDO, ID_PEDIDO_INTEGRACAO)");
    }

    PluginHost h;
    std::filesystem::path pasta = h.dir / "exportacao";
};

struct CasoRemessa {
    int layout;
    Linhas mensagens;  // after the question
    Linhas arquivos;
    const char* arquivoPedidos;  // the name the marks record, as the writer gives it
    const char* clientesMarcados;
};

TEST_F(GeracaoRemessa, AWholeSendWritesTheLayoutsFilesThenMarksEveryOrderWritten)
{
    const std::string pastaTexto = pasta.string() + "/";
    const CasoRemessa casos[] = {
        {1,
         {kSucessoGeracaoRemessa},
         {"CLI09122025_120000.txt", "PED09122025_120000.txt"},
         "PED09122025_120000.txt",
         ""},
        {2,
         {kSucessoGeracaoRemessa},
         {"CLI09122025_120000.xls", "PED09122025_120000.xls"},
         "PED09122025_120000.xls",
         "101:E 102:E"},
        {3,
         {kSucessoPedidos},
         {"REMESSA_CLIENTE-09-12-2025.txt", "REMESSA_PEDIDO-09-12-2025.txt", "REMESSA_PRODUTO-09-12-2025.txt"},
         "REMESSA_PEDIDO-09-12-2025.txt",
         ""},
        {5,
         {kSucessoGeracaoRemessa, kSucessoPedidos},
         {"Pedido-09-12-2025.txt", "Produto-09-12-2025.txt", "REMESSA_CLIENTE-09-12-2025.txt"},
         "Pedido-09-12-2025.txt",
         ""},
    };
    for (const CasoRemessa& caso : casos) {
        SCOPED_TRACE("layout " + std::to_string(caso.layout));
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
        h.host.Exec("DELETE FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\" WHERE SEQUENCIAL_PEDIDO <> 1008");
        h.host.Exec("DELETE FROM \"VORDA_VEN.CLIENTE_INTEGRACAO\"");
        Layout(caso.layout);
        Abre();
        // Both marked, then the list filtered to one city: the hidden marked order is sent too.
        h.user.Click("B_Localizar").Click("b_SelecionarTodos").FilterColumn("cxGridPendentes", "Cidade", {"Goiânia"});
        h.user.ExpectBox(kPerguntaGeracaoRemessa, ui::mrYes);
        for (const auto& m : caso.mensagens) h.user.ExpectBox(m, ui::mrOk);
        h.user.Click("B_Gerar").CloseForm();
        h.user.RunPending();
        h.user.Verify();
        EXPECT_EQ(Arquivos(), caso.arquivos);
        const std::string nome = MarkedFileName((caso.layout >= 3 ? pastaTexto : std::string()) + caso.arquivoPedidos);
        EXPECT_EQ(Marcas(), "1001:E:" + nome + " 1002:E:" + nome + " 1008:E:REMESSA_PEDIDO-05-12-2025.txt");
        EXPECT_EQ(h.host.Text("SELECT IFNULL(GROUP_CONCAT(CODIGO_CLIENTE || ':' || SITUACAO_INTEGRACAO, ' '), '') FROM "
                              "\"VORDA_VEN.CLIENTE_INTEGRACAO\""),
                  caso.clientesMarcados);
    }
}

TEST_F(GeracaoRemessa, VisilogSendsAgainOnlyTheCustomersWhoseDataIsPending)
{
    // 101 already sent; 102 sent, then changed: pending again.
    h.host.Exec(
        "INSERT INTO \"VORDA_VEN.CLIENTE_INTEGRACAO\" (ID_CLIENTE_INTEGRACAO, CODIGO_CLIENTE, SITUACAO_INTEGRACAO, "
        "NOME_ARQUIVO) VALUES (50, 101, 'E', 'CLI_ANTIGO.xls'), (51, 102, 'P', 'CLI_ANTIGO.xls')");
    Layout(2);
    Abre();
    h.user.Click("B_Localizar").Click("b_SelecionarTodos");
    h.user.ExpectBox(kPerguntaGeracaoRemessa, ui::mrYes).ExpectBox(kSucessoGeracaoRemessa, ui::mrOk).Click("B_Gerar");
    h.user.RunPending();
    h.user.Verify();
    EXPECT_EQ(
        h.host.Text(
            "SELECT GROUP_CONCAT(ID_CLIENTE_INTEGRACAO || ':' || SITUACAO_INTEGRACAO || ':' || NOME_ARQUIVO, ' ') "
            "FROM (SELECT * FROM \"VORDA_VEN.CLIENTE_INTEGRACAO\" ORDER BY ID_CLIENTE_INTEGRACAO)"),
        "50:E:CLI_ANTIGO.xls 51:E:CLI09122025_120000.xls");
}

TEST_F(GeracaoRemessa, TheListsAreSearchedAgainAfterTheMarks)
{
    Layout(1);
    Abre();
    h.user.Click("B_Localizar").ToggleCheck("cxGridPendentes", 0, "SELECIONADO");
    h.user.ExpectBox(kPerguntaGeracaoRemessa, ui::mrYes).ExpectBox(kSucessoGeracaoRemessa, ui::mrOk).Click("B_Gerar");
    h.user.RunPending();
    EXPECT_EQ(Pedidos("cxGridPendentesDBTV"), (Linhas{"1002"}));
    EXPECT_FALSE(ui::TheScreen().FindForm(kFormularioGeracaoRemessa)->Find<ui::Panel>("pnlProgressBar").Visible());
    h.user.Verify();
}

TEST_F(GeracaoRemessa, AFileThatFailsMarksNothingAndLeavesNoFileOfTheSend)
{
    Layout(3);
    Abre();
    h.user.Click("B_Localizar").Click("b_SelecionarTodos");
    h.user.RunPending();
    // The products of the send can no longer be read: the product file fails after the customer file.
    h.host.Exec("ALTER TABLE \"VORDA_VEN.PRODUTO\" RENAME TO PRODUTO_FORA");
    h.user.ExpectBox(kPerguntaGeracaoRemessa, ui::mrYes)
        .ExpectBoxContaining("Não foi possível gerar o arquivo de remessa para ", ui::mrOk)
        .Click("B_Gerar");
    h.user.RunPending();
    h.user.Verify();
    // The customer file written before the failure goes with the send.
    EXPECT_EQ(Arquivos(), Linhas{});
    EXPECT_EQ(Marcas(), "1008:E:REMESSA_PEDIDO-05-12-2025.txt");
}

TEST_F(GeracaoRemessa, AMarkThatFailsTakesBackTheMarksOfTheWholeSend)
{
    // The second mark draws an id already taken: the first mark must not stay alone.
    h.host.Exec(
        "INSERT INTO \"VORDA_VEN.PEDIDO_INTEGRACAO\" (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_INTEGRACAO) "
        "VALUES (2, 9999, 'X')");
    Layout(1);
    Abre();
    h.user.Click("B_Localizar").Click("b_SelecionarTodos");
    h.user.ExpectBox(kPerguntaGeracaoRemessa, ui::mrYes).Click("B_Gerar");
    std::string erro;
    h.user.Do(
        "read the error",
        [&erro](ui::Form& f) {
            erro = f.Find<ui::Memo>("Memo1").Text();
            f.Close();
        },
        "F_Erro");
    h.user.RunPending();
    h.user.Verify();
    EXPECT_NE(erro.find("UNIQUE"), std::string::npos) << erro;
    EXPECT_EQ(
        h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\" WHERE SEQUENCIAL_PEDIDO IN (1001, 1002)"),
        "0");
    EXPECT_EQ(Pedidos("cxGridPendentesDBTV"), (Linhas{"1001", "1002"}));
}

TEST_F(GeracaoRemessa, NoPendingOrderMarkedIsRefusedAfterTheQuestion)
{
    Abre();
    h.user.Click("B_Localizar");
    h.user.ExpectBox(kPerguntaGeracaoRemessa, ui::mrYes)
        .ExpectBox("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.", ui::mrOk)
        .Click("B_Gerar");
    h.user.RunPending();
    h.user.Verify();
    EXPECT_EQ(Arquivos(), Linhas{});
}

// With no search made there is no list to send: PathFind and Roadnet say so after the question,
// and write nothing.
TEST_F(GeracaoRemessa, ASendWithNoSearchIsRefusedWithTheMessage)
{
    for (const int layout : {3, 5}) {
        SCOPED_TRACE("layout " + std::to_string(layout));
        Layout(layout);
        Abre();
        h.user.ExpectBox(kPerguntaGeracaoRemessa, ui::mrYes)
            .ExpectBox("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.",
                       ui::mrOk)
            .Click("B_Gerar")
            .CloseForm();
        h.user.RunPending();
        h.user.Verify();
        EXPECT_EQ(Arquivos(), Linhas{});
        EXPECT_EQ(Marcas(), "1008:E:REMESSA_PEDIDO-05-12-2025.txt");
    }
}

// A send that fails at its last file or at its last mark leaves the export folder as it was
// before the send (the files of earlier sends, also one of today's name, untouched) and marks
// nothing.
TEST_F(GeracaoRemessa, AFailureAtTheLastFileOrTheLastMarkLeavesTheFolderAsItWas)
{
    struct Falha {
        const char* nome;
        const char* instrucao;
        const char* desfaz;
        bool caixa;  // told in a message box; else in the error window
    };
    const Falha falhas[] = {
        // Only the order file, the last one, reads the representatives.
        {"last file", "ALTER TABLE \"VORDA_FIN.REPRESENTANTE\" RENAME TO REPRESENTANTE_FORA",
         "ALTER TABLE REPRESENTANTE_FORA RENAME TO \"VORDA_FIN.REPRESENTANTE\"", true},
        {"last mark",
         "CREATE TEMP TRIGGER falha BEFORE INSERT ON \"VORDA_VEN.PEDIDO_INTEGRACAO\" WHEN NEW.SEQUENCIAL_PEDIDO = 1002 "
         "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END",
         "DROP TRIGGER falha", false},
    };
    auto conteudo = [this] {
        std::map<std::string, std::string> arquivos;
        for (const auto& e : std::filesystem::directory_iterator(pasta)) {
            std::ifstream entrada(e.path(), std::ios::binary);
            arquivos[e.path().filename().string()] = {std::istreambuf_iterator<char>(entrada), {}};
        }
        return arquivos;
    };
    Layout(3);
    std::ofstream(pasta / "REMESSA_PEDIDO-05-12-2025.txt", std::ios::binary) << "remessa anterior\r\n";
    std::ofstream(pasta / "REMESSA_CLIENTE-09-12-2025.txt", std::ios::binary) << "clientes de hoje\r\n";
    const auto antes = conteudo();
    for (const Falha& falha : falhas) {
        SCOPED_TRACE(falha.nome);
        Abre();
        h.user.Click("B_Localizar").Click("b_SelecionarTodos");
        h.user.RunPending();
        ASSERT_EQ(Pedidos("cxGridPendentesDBTV"), (Linhas{"1001", "1002"}));
        h.host.Exec(falha.instrucao);
        h.user.ExpectBox(kPerguntaGeracaoRemessa, ui::mrYes);
        if (falha.caixa)
            h.user.ExpectBoxContaining("Não foi possível gerar o arquivo de remessa para ", ui::mrOk);
        else
            h.user.Do(
                "the error", [](ui::Form& f) { f.Close(); }, "F_Erro");
        h.user.Click("B_Gerar").CloseForm();
        h.user.RunPending();
        h.user.Verify();
        h.host.Exec(falha.desfaz);
        EXPECT_EQ(conteudo(), antes);
        EXPECT_EQ(Marcas(), "1008:E:REMESSA_PEDIDO-05-12-2025.txt");
    }
}

// Order numbers past 32 bits reach the writers whole: 1001 renumbered 2^32 above 1002 (which a
// number cut to 32 bits would read as 1002) and a new order at the top of the column, both marked
// and 1002 not. The order file holds the two orders marked, their numbers written as a small one
// is, and nothing else; the marks name them.
TEST_F(GeracaoRemessa, OrderNumbersPast32BitsAreSentAndMarkedWhole)
{
    const std::string grande = "4294968298", maior = "9999999999";
    for (const char* tabela : {"VORDA_VEN.PEDIDO", "VORDA_VEN.ITEM_PEDIDO"})
        h.host.Exec(std::string("UPDATE \"") + tabela + "\" SET SEQUENCIAL_PEDIDO = " + grande +
                    " WHERE SEQUENCIAL_PEDIDO = 1001");
    h.host.Exec(
        "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, FECHADO, DATA_EMISSAO, DATA_ENTREGA) SELECT " +
        maior +
        ", CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, FECHADO, "
        "DATA_EMISSAO, DATA_ENTREGA FROM \"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 1002");
    h.host.Exec(
        "INSERT INTO \"VORDA_VEN.ITEM_PEDIDO\" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (9, " +
        maior + ", 3, 7, 2, 'U')");
    struct Caso {
        int layout;
        const char* arquivo;
        std::size_t inicio, largura;  // the order number in a line
        const char* sucesso;
    };
    for (const Caso& caso : {Caso{3, "REMESSA_PEDIDO-09-12-2025.txt", 43, 15, nullptr},
                             Caso{5, "Pedido-09-12-2025.txt", 0, 10, kSucessoGeracaoRemessa}}) {
        SCOPED_TRACE("layout " + std::to_string(caso.layout));
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
        h.host.Exec("DELETE FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\" WHERE SEQUENCIAL_PEDIDO <> 1008");
        Layout(caso.layout);
        Abre();
        h.user.Click("B_Localizar").Click("b_SelecionarTodos");
        h.user.RunPending();
        const Linhas pendentes = Pedidos("cxGridPendentesDBTV");
        const auto linha = std::find(pendentes.begin(), pendentes.end(), "1002");
        ASSERT_NE(linha, pendentes.end()) << testing::PrintToString(pendentes);
        h.user.ToggleCheck("cxGridPendentes", static_cast<int>(linha - pendentes.begin()), "SELECIONADO");
        h.user.ExpectBox(kPerguntaGeracaoRemessa, ui::mrYes);
        if (caso.sucesso) h.user.ExpectBox(caso.sucesso, ui::mrOk);
        h.user.ExpectBox(kSucessoPedidos, ui::mrOk).Click("B_Gerar").CloseForm();
        h.user.RunPending();
        h.user.Verify();
        std::ifstream entrada(pasta / caso.arquivo, std::ios::binary);
        Linhas numeros;
        for (std::string linhaDoArquivo; std::getline(entrada, linhaDoArquivo);)
            numeros.push_back(linhaDoArquivo.substr(caso.inicio, caso.largura));
        if (caso.layout == 3)
            EXPECT_EQ(numeros, (Linhas{"00000" + grande, "00000" + maior}));
        else
            EXPECT_EQ(numeros, (Linhas{grande, maior}));
        const std::string nome = MarkedFileName((pasta / caso.arquivo).string());
        EXPECT_EQ(Marcas(),
                  "1008:E:REMESSA_PEDIDO-05-12-2025.txt " + grande + ":E:" + nome + " " + maior + ":E:" + nome);
    }
}

// The send counts the orders its order file holds against those it is to mark: an order marked
// whose items went away after the search is in no file (the order query reads only orders with
// items), so the send is refused, names it and marks nothing. (The hidden marked row of a
// filtered list, written and marked alike, goes through: AWholeSendWritesTheLayoutsFiles...)
TEST_F(GeracaoRemessa, AnOrderToBeMarkedThatTheOrderFileDoesNotHoldRefusesTheSend)
{
    for (const int layout : {3, 5}) {
        SCOPED_TRACE("layout " + std::to_string(layout));
        Layout(layout);
        Abre();
        h.user.Click("B_Localizar").Click("b_SelecionarTodos");
        h.user.RunPending();
        ASSERT_EQ(Pedidos("cxGridPendentesDBTV"), (Linhas{"1001", "1002"}));
        h.host.Exec(
            "CREATE TEMP TABLE itens_1002 AS SELECT * FROM \"VORDA_VEN.ITEM_PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 1002");
        h.host.Exec("DELETE FROM \"VORDA_VEN.ITEM_PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 1002");
        h.user.ExpectBox(kPerguntaGeracaoRemessa, ui::mrYes);
        h.user.ExpectBoxContaining("não contém o pedido 1002, marcado para esta remessa. Nenhum pedido foi marcado",
                                   ui::mrOk);
        h.user.Click("B_Gerar").CloseForm();
        h.user.RunPending();
        h.user.Verify();
        h.host.Exec("INSERT INTO \"VORDA_VEN.ITEM_PEDIDO\" SELECT * FROM itens_1002");
        h.host.Exec("DROP TABLE itens_1002");
        EXPECT_EQ(Arquivos(), Linhas{});
        EXPECT_EQ(Marcas(), "1008:E:REMESSA_PEDIDO-05-12-2025.txt");
    }
}

// A name that cannot be given once the marks are written (the customer workbook's hidden copy
// gone while the user answers the question about the order workbook, as a folder that drops takes
// it) rolls the marks back, tells the person which folder and file failed and that the orders stay
// pending, and leaves the folder as it was: the workbook the user agreed to replace is untouched.
TEST_F(GeracaoRemessa, ANameThatCannotBeGivenMarksNothingAndSaysWhichFolderAndFile)
{
    Layout(2);
    std::ofstream(pasta / "PED09122025_120000.xls", std::ios::binary) << "anterior";
    Abre();
    h.user.Click("B_Localizar").Click("b_SelecionarTodos");
    h.user.ExpectBox(kPerguntaGeracaoRemessa, ui::mrYes);
    Linhas caixas;
    h.user.SetBoxRule([&](const ui::MessageBoxRequest& caixa) -> std::optional<ui::ModalResult> {
        caixas.push_back(caixa.text);
        if (!caixa.text.starts_with("O Arquivo informado já existe")) return ui::mrOk;
        for (const auto& e : std::filesystem::directory_iterator(pasta))
            if (e.path().filename().string().starts_with(".CLI")) std::filesystem::remove(e.path());
        return ui::mrYes;
    });
    h.user.Click("B_Gerar").CloseForm();
    h.user.RunPending();
    h.user.Verify();
    ASSERT_EQ(caixas.size(), 2u) << testing::PrintToString(caixas);
    EXPECT_EQ(caixas[1].substr(0, caixas[1].find("\r")),
              "Não foi possível dar ao arquivo \"CLI09122025_120000.xls\" o seu nome na pasta \"" + pasta.string() +
                  "\". Nenhum pedido foi marcado: os pedidos continuam pendentes e os arquivos desta remessa foram "
                  "removidos. Verifique a pasta e gere a remessa novamente.");
    EXPECT_NE(caixas[1].find("\r\rDetalhe: "), std::string::npos) << caixas[1];
    EXPECT_EQ(Arquivos(), Linhas{"PED09122025_120000.xls"});
    std::ifstream anterior(pasta / "PED09122025_120000.xls", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(anterior), {}), "anterior");
    EXPECT_EQ(Marcas(), "1008:E:REMESSA_PEDIDO-05-12-2025.txt");
    EXPECT_EQ(h.host.Text("SELECT COUNT(*) FROM \"VORDA_VEN.CLIENTE_INTEGRACAO\""), "0");
}

// The send takes its path from the company in front of the user, however the window started:
// opened with no company and then given the Ravex company, its orders go to the trip-monitoring
// window and no file is written; opened on the Ravex company and then given the PathFind one, the
// PathFind files are written and marked. The caption and the button follow each choice.
TEST_F(GeracaoRemessa, TheSendFollowsTheCompanyChosenAfterStartUp)
{
    h.host.Exec(
        "INSERT INTO \"VORDA_VEN.PARAMETROS\" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, ROTEIRIZAR_PEDIDOS, "
        "ROTEIRIZAR_PEDIDOS_FILTRO, CAMINHO_GRAVACAO_ARQUIVO_EXP) VALUES (2, 4, 'F', 'E', '" +
        pasta.string() + "')");
    h.host.Exec(
        "INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, FECHADO, DATA_EMISSAO, DATA_ENTREGA) VALUES (2001, 2, 101, 11, 1, 'F', "
        "1, " +
        std::to_string(kHojeGeracaoRemessa - 2) + ", " + std::to_string(kHojeGeracaoRemessa + 1) + ")");
    h.host.Exec(
        "INSERT INTO \"VORDA_VEN.ITEM_PEDIDO\" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (9, 2001, 1, 3, 5, 'P')");
    auto janela = [this] {
        const ui::Form& form = *ui::TheScreen().FindForm(kFormularioGeracaoRemessa);
        return form.Caption() + " | " + form.Find<ui::Control>("B_Gerar").Caption();
    };
    constexpr const char* kRavex = "Integração Pedidos Ravex 2.0 | Enviar";
    constexpr const char* kPathFind = "Integração Pedidos Pathfind | &Gerar";

    // No company, then the Ravex one.
    h.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(0)");
    Abre();
    EXPECT_EQ(janela(), "Integração Roteirização | &Gerar");
    h.user.Choose("cmbEmpresa", " 02 - Empresa Dois");
    h.user.RunPending();
    EXPECT_EQ(janela(), kRavex);
    bool monitoramento = false;
    h.user.Click("B_Localizar").Click("b_SelecionarTodos").Click("B_Gerar");
    h.user.Do(
        "the trip-monitoring window",
        [&monitoramento](ui::Form& f) {
            monitoramento = true;
            f.Close();
        },
        "F_IntegracaoMonitoramentoViagens");
    h.user.CloseForm(kFormularioGeracaoRemessa);
    h.user.RunPending();
    h.user.Verify();
    EXPECT_TRUE(monitoramento);
    EXPECT_EQ(Arquivos(), Linhas{});
    EXPECT_EQ(h.host.Text("SELECT GROUP_CONCAT(NUMERO) FROM \"VORDA.CLAUSULA_IN\" WHERE CHAVE = 1"), "2001");

    // The Ravex company, then the PathFind one.
    h.host.Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(2)");
    Abre();
    EXPECT_EQ(janela(), kRavex);
    h.user.Choose("cmbEmpresa", " 01 - Empresa Um");
    h.user.RunPending();
    EXPECT_EQ(janela(), kPathFind);
    h.user.Click("B_Localizar").Click("b_SelecionarTodos");
    h.user.ExpectBox(kPerguntaGeracaoRemessa, ui::mrYes)
        .ExpectBox(kSucessoPedidos, ui::mrOk)
        .Click("B_Gerar")
        .CloseForm();
    h.user.RunPending();
    h.user.Verify();
    EXPECT_EQ(ui::TheScreen().FindForm("F_IntegracaoMonitoramentoViagens"), nullptr);
    EXPECT_EQ(Arquivos(), (Linhas{"REMESSA_CLIENTE-09-12-2025.txt", "REMESSA_PEDIDO-09-12-2025.txt",
                                  "REMESSA_PRODUTO-09-12-2025.txt"}));
    const std::string nome = MarkedFileName(pasta.string() + "/REMESSA_PEDIDO-09-12-2025.txt");
    EXPECT_EQ(Marcas(), "1001:E:" + nome + " 1002:E:" + nome + " 1008:E:REMESSA_PEDIDO-05-12-2025.txt");
}

// The pending list does not redraw while the send runs, and shows again however the send ends:
// the question refused, a refusal after it, an error of the marks or a whole send.
TEST_F(GeracaoRemessa, ThePendingListIsSuspendedDuringTheSendAndShownAgainOnEveryWayOut)
{
    struct Saida {
        const char* nome;
        ui::ModalResult resposta;
        bool semPasta;
    };
    for (const Saida& caso : {Saida{"question refused", ui::mrNo, false}, Saida{"no export folder", ui::mrYes, true},
                              Saida{"whole send", ui::mrYes, false}}) {
        SCOPED_TRACE(caso.nome);
        h.host.Exec(std::string("UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_GRAVACAO_ARQUIVO_EXP = ") +
                    (caso.semPasta ? "NULL" : "'" + pasta.string() + "'"));
        ui::Form& form = Abre();
        auto& pedidos = form.Find<ui::QueryComponent>("Q_Pedidos");
        std::vector<bool> suspensa;
        h.user.SetBoxRule([&](const ui::MessageBoxRequest& pedido) {
            suspensa.push_back(pedidos.ControlsDisabled());
            return std::optional<ui::ModalResult>(pedido.text == kPerguntaGeracaoRemessa ? caso.resposta : ui::mrOk);
        });
        h.user.Click("B_Localizar").Click("b_SelecionarTodos").Click("B_Gerar");
        h.user.RunPending();
        EXPECT_FALSE(pedidos.ControlsDisabled());
        ASSERT_FALSE(suspensa.empty());
        EXPECT_EQ(std::count(suspensa.begin(), suspensa.end(), true), static_cast<long>(suspensa.size()));
        h.user.SetBoxRule(nullptr).CloseForm().RunPending();
    }
}

TEST_F(GeracaoRemessa, TheRavexLayoutHandsTheMarkedOrdersToTheMonitoringWindowAndWritesNoFile)
{
    Layout(4);
    Abre();
    h.user.SelectTab("pgPedidos", "tabPedidoEnviado").Click("b_SelecionarTodosEnviados");
    // The sent page's marks do not count: the pending orders are the ones sent.
    h.user.ExpectBox("É necessário selecionar ao menos um pedido. Por favor verifique.", ui::mrOk).Click("B_Gerar");
    h.user.RunPending();
    h.user.SelectTab("pgPedidos", "tabPedidoPendente").Click("b_SelecionarTodos").Click("B_Gerar");
    // Without a monitoring API the window stops at the sign-in and shows why.
    std::string log;
    h.user.Do(
        "read the log",
        [&log](ui::Form& f) {
            log = f.Find<ui::RichEdit>("memoRetorno").Text();
            f.Close();
        },
        "F_IntegracaoMonitoramentoViagens");
    h.user.RunPending();
    h.user.Verify();
    EXPECT_NE(log.find("Atenção, recurso login não parametrizado no Console de Integração"), std::string::npos) << log;
    EXPECT_EQ(ui::TheScreen().FindForm("F_IntegracaoMonitoramentoViagens"), nullptr);
    EXPECT_EQ(Arquivos(), Linhas{});
    EXPECT_EQ(Marcas(), "1008:E:REMESSA_PEDIDO-05-12-2025.txt");
    EXPECT_EQ(h.host.Text("SELECT GROUP_CONCAT(NUMERO) FROM \"VORDA.CLAUSULA_IN\" WHERE CHAVE = 1"), "1001,1002");
}

TEST_F(GeracaoRemessa, ARoadnetResendWritesRoadnetFilesAndUpdatesTheMark)
{
    Layout(5);
    Abre();
    h.user.SelectTab("pgPedidos", "tabPedidoEnviado").Click("b_SelecionarTodosEnviados");
    h.user.ExpectBox(kPerguntaReenvio, ui::mrYes)
        .ExpectBox(kSucessoGeracaoRemessa, ui::mrOk)
        .ExpectBox(kSucessoPedidos, ui::mrOk)
        .Click("B_Gerar");
    h.user.RunPending();
    h.user.Verify();
    EXPECT_EQ(Arquivos(),
              (Linhas{"Pedido-09-12-2025.txt", "Produto-09-12-2025.txt", "REMESSA_CLIENTE-09-12-2025.txt"}));
    EXPECT_EQ(h.host.Text("SELECT ID_PEDIDO_INTEGRACAO || ':' || NOME_ARQUIVO FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\""),
              "100:" + MarkedFileName((pasta / "Pedido-09-12-2025.txt").string()));
    EXPECT_EQ(Pedidos("cxGridEnviadosDBTV"), (Linhas{"1008"}));
}

}  // namespace
}  // namespace vorda::test
