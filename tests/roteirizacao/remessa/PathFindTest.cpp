#include <gtest/gtest.h>

#include "platform/base/Abort.h"
#include "platform/text/Utf8.h"
#include "roteirizacao/Remessa.h"
#include "roteirizacao/U_ExportacaoPathFindClientes.h"
#include "roteirizacao/U_ExportacaoPathFindPedidos.h"
#include "roteirizacao/U_ExportacaoPathFindProdutos.h"
#include "roteirizacao/U_ExportacaoPathFindVeiculos.h"
#include "roteirizacao/U_IntegracaoPedidosRoteirizacao.h"
#include "roteirizacao/remessa/Campos.h"
#include "roteirizacao/remessa/Escritores.h"

namespace vorda::roteirizacao {
namespace {

using test::B;
using test::Linhas;

// ---- CompletarCampo

struct CasoCampo {
    const char* texto;
    char modo;
    int largura;
    bool cortar;
    const char* esperado;
};

TEST(CompletarCampo, PadsCutsAndTrimsByMode)
{
    for (const CasoCampo& caso : {
             CasoCampo{"-5.00", 'N', 7, true, "00-5.00"},  // zeros before the sign
             CasoCampo{"120.00", 'N', 5, true, "120.0"},   // a longer value loses its right end
             CasoCampo{"ABCDEFG", 'A', 4, true, "ABCD"}, CasoCampo{"ABCDEFG", 'A', 4, false, "ABCDEFG"},  // uncut
             CasoCampo{"", 'A', 3, true, "   "}, CasoCampo{"", 'N', 3, true, "000"},
             CasoCampo{"   ", 'N', 3, true, "000"},         // blanks trim to nothing, then zeros
             CasoCampo{" \t12\r\n", 'N', 4, true, "0012"},  // blanks and control characters trimmed
             CasoCampo{"  ab ", 'A', 4, true, "ab  "},
             CasoCampo{"  ab ", 'X', 4, true, "ab"},   // another mode pads nothing
             CasoCampo{"São", 'A', 5, true, "São  "},  // widths count characters
         }) {
        EXPECT_EQ(CompletarCampo(caso.texto, caso.modo, caso.largura, caso.cortar), caso.esperado)
            << caso.texto << " " << caso.modo << caso.largura;
    }
}

TEST(LayoutsPathFind, HaveTheWidthsOfTheirRecords)
{
    EXPECT_EQ(LayoutClientes().Width(), 237u);
    EXPECT_EQ(LayoutProdutos().Width(), 153u);
    EXPECT_EQ(LayoutPedido().Width(), 118u);
    EXPECT_EQ(LayoutItemPedido().Width(), 68u);
    EXPECT_EQ(LayoutVeiculos().Width(), 71u);
}

class PathFind : public ::testing::Test, public test::Remessa {};

TEST_F(PathFind, CustomerFileRecordsByPositionLeavingForeignAndStatelessAddressesOut)
{
    auto consulta = Consulta(consultas::RemessaCliente());
    std::string arquivo;
    ExportarClientesPathFind(contexto, pasta.string(), 1, *consulta, arquivo);
    EXPECT_EQ(arquivo, (pasta / "REMESSA_CLIENTE-14-12-2026.txt").string());
    EXPECT_FALSE(consulta->Active());
    const auto linhas = Linhas(arquivo);
    ASSERT_EQ(linhas.size(), 2u);  // 300 ('EX'), 301 ('ex') and 302 (no state) are not sent
    // Customer 200 orders through its delivery place: the place's address, cut to the widths.
    // Written in Windows-1252; the accent removal leaves letters it does not list (ê) as they are.
    const std::string distribuidora = "10" + B("200", 15) + B("Distribuidora de Alimentos Tr\xEA", 30) +
                                      B("Avenida Brasil1000", 50) + B("Anapolis", 30) + B("Jardim America", 30) +
                                      B("go", 20) + B("75000000", 10) + B("", 5) + "1" + B("-16.3", 10) + " " +
                                      B("-48.95", 10) + " " + "0000" + "0000" + B("98765432000110", 14);
    const std::string padaria = "10" + B("123", 15) + B("Padaria Sao Joao Ltda", 30) + B("Rua das Acacias45", 50) +
                                B("Goiania", 30) + B("Setor Oeste", 30) + B("GO", 20) + B("74110010", 10) + "VAREJ" +
                                "0" + "-16.686891" + " " + "-49.264788" + " " + "0000" + "0000" + "12345678000190";
    EXPECT_EQ(linhas[0], distribuidora);
    EXPECT_EQ(linhas[1], padaria);
    for (const auto& linha : linhas) {
        EXPECT_EQ(linha.size(), 237u);
        EXPECT_EQ(linha.substr(0, 2), "10");
        EXPECT_EQ(linha[203], ' ');
        EXPECT_EQ(linha[214], ' ');
    }
    // A state stored as an empty text is no state either.
    lib.host.Exec("UPDATE \"VORDA_FIN.CLIENTE\" SET UF = '' WHERE CODIGO_CLIENTE = 302");
    ExportarClientesPathFind(contexto, pasta.string(), 1, *consulta, arquivo);
    EXPECT_EQ(Linhas(arquivo).size(), 2u);
    user.Verify();
}

TEST_F(PathFind, OrderLinesCarryOnePartPerItemAndTheSignAfterTheZeros)
{
    auto pedidos = Consulta(consultas::RemessaPedido());
    auto itens = Consulta(consultas::RemessaItensPedido());
    std::string arquivo;
    user.ExpectBox("Arquivos gerados com sucesso!", ui::mrOk);
    ExportarPedidosPathFind(contexto, pasta.string(), 1, *pedidos, *itens, arquivo);
    EXPECT_EQ(arquivo, (pasta / "REMESSA_PEDIDO-14-12-2026.txt").string());
    EXPECT_FALSE(pedidos->Active());
    EXPECT_FALSE(itens->Active());
    const auto linhas = Linhas(arquivo);
    // By customer, then order number; the other company's order and the unselected one are absent.
    ASSERT_EQ(linhas.size(), 4u);
    const std::string& tresItens = linhas[0];
    ASSERT_EQ(tresItens.size(), 322u);  // 118 + 3 x 68
    EXPECT_EQ(tresItens.substr(0, 118), B("", 19) + B("123", 15) + "O" + "2026" + "12" + "15" + "000000000001001" +
                                            "   " + "00000010" + B("CONCEICAO REPRESENTACOES", 40) + "000070.00");
    // Items by product code: 10 units; 12.5 kg at 5 kg each (2.5 boxes, rounded); -5 units.
    EXPECT_EQ(tresItens.substr(118, 68), B("P001", 15) +
                                             "0000000000"
                                             "5.000" +
                                             "000000000000000" + std::string(16, '0') + "0010.00");
    EXPECT_EQ(tresItens.substr(186, 68), B("P002", 15) +
                                             "000000000"
                                             "12.500" +
                                             "000000000000000" + std::string(16, '0') + "0003.00");
    EXPECT_EQ(tresItens.substr(254, 68), B("P003", 15) +
                                             "000000000"
                                             "-1.000" +
                                             "000000000000000" + std::string(16, '0') + "00-5.00");
    // Order 1002: no delivery date (the issue date stands), no representative, a shipped item.
    EXPECT_EQ(linhas[1].size(), 186u);
    EXPECT_EQ(linhas[1].substr(19, 39), B("200", 15) + "O" + "2026" + "12" + "09" + "000000000001002");
    EXPECT_EQ(linhas[1].substr(61, 48), "00000000" + B("", 40));
    EXPECT_EQ(linhas[1].substr(109, 9), "000007.50");
    user.Verify();
}

// A shipped item with no boarding mode is no bulk item: it weighs what was shipped, as the order
// lists weigh it; only a bulk item ('B') is weighed by its quantity and the product's weight.
TEST_F(PathFind, AShippedItemWithNoBoardingModeWeighsWhatWasShipped)
{
    struct Caso {
        const char* modo;
        const char* peso;
    };
    // Item 4: 2 units of a 0.5 kg product, 3 shipped, 3 kg weighed when shipped.
    for (const Caso& caso : {Caso{"NULL", "3.000"}, Caso{"'C'", "3.000"}, Caso{"'B'", "1.000"}}) {
        SCOPED_TRACE(caso.modo);
        lib.host.Exec(std::string("UPDATE \"VORDA_VEN.ITEM_PEDIDO\" SET QUANTIDADE_PESO = 3, MODO_EMBARQUE = ") +
                      caso.modo + " WHERE SEQUENCIAL_ITEM_PEDIDO = 4");
        auto pedidos = Consulta(consultas::RemessaPedido());
        pedidos->ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
        pedidos->Open();
        ASSERT_TRUE(pedidos->Locate("SEQUENCIAL_PEDIDO", db::Variant::Integer(1002)));
        EXPECT_EQ(pedidos->FieldByName("TOTAL_PESO").AsString(), caso.peso);
        auto itens = Consulta(consultas::RemessaItensPedido());
        itens->ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
        itens->Open();
        ASSERT_TRUE(itens->Locate("SEQUENCIAL_PEDIDO", db::Variant::Integer(1002)));
        EXPECT_EQ(itens->FieldByName("PESO_BRUTO").AsString(), caso.peso);
    }
}

TEST_F(PathFind, ProductFileOfARemittanceBindsTheCompanyAndTellsNothing)
{
    auto consulta = Consulta(consultas::RemessaProduto());
    ExportarProdutosPathFind(contexto, pasta.string(), 1, false, *consulta);
    const auto linhas = Linhas(pasta / "REMESSA_PRODUTO-14-12-2026.txt");
    // One row per order and product: 1001 has three, 1002 one, 1003 and 1004 one each.
    ASSERT_EQ(linhas.size(), 6u);
    EXPECT_EQ(linhas[0], B("P001", 15) + B("3", 10) + B("P\xE3o franc\xEAs", 60) + "  " + "120.0" + "000000000000.55" +
                             "000000000000.50" + std::string(30, '0') + "A");
    EXPECT_EQ(linhas[1].substr(0, 85), B("P002", 15) + B("4", 10) + B("Queijo Minas Frescal Artesanal", 60));
    EXPECT_EQ(linhas[1].substr(87, 5), "12.00");
    for (const auto& linha : linhas) EXPECT_EQ(linha.size(), 153u);
    user.Verify();
}

TEST_F(PathFind, InitialProductLoadReadsTheChosenFamiliesAndAnnouncesSuccess)
{
    auto consulta = Consulta(consultas::CargaInicialProduto());
    user.ExpectBox("Arquivo gerado com sucesso!", ui::mrOk);
    ExportarProdutosPathFind(contexto, pasta.string(), 99, true, *consulta);
    const auto linhas = Linhas(pasta / "REMESSA_PRODUTO-14-12-2026.txt");
    ASSERT_EQ(linhas.size(), 3u);  // the inactive product is not sent; by description
    EXPECT_EQ(linhas[0].substr(0, 4), "P001");
    EXPECT_EQ(linhas[1].substr(0, 4), "P002");
    EXPECT_EQ(linhas[2].substr(0, 4), "P003");
    user.Verify();
}

TEST_F(PathFind, VehicleFileWritesTheCapacitiesWithoutTheDecimalComma)
{
    auto consulta = Consulta(consultas::RemessaVeiculo());
    user.ExpectBox("Arquivo gerado com sucesso!", ui::mrOk);
    ExportarVeiculosPathFind(contexto, pasta.string(), 1, *consulta);
    const auto linhas = Linhas(pasta / "REMESSA_VEICULO-14-12-2026.txt");
    ASSERT_EQ(linhas.size(), 2u);  // the inactive vehicle is not sent
    EXPECT_EQ(linhas[0],
              B("ABC1D23", 20) + "000000000000005" + "000" + "001200000" + "0000" + "000" + "0000000" + "0000003550");
    EXPECT_EQ(linhas[1],
              B("KLM4E56", 20) + "000000000000008" + "000" + "000080000" + std::string(14, '0') + "0000000000");
    user.Verify();
}

TEST_F(PathFind, EachKindTakesTheFirstFreeNameOfItsOwn)
{
    std::filesystem::create_directories(pasta);
    std::ofstream(pasta / "REMESSA_CLIENTE-14-12-2026.txt") << "antigo";
    std::ofstream(pasta / "REMESSA_CLIENTE-14-12-2026_1.txt") << "antigo 1";
    auto clientes = Consulta(consultas::RemessaCliente());
    std::string arquivo;
    ExportarClientesPathFind(contexto, pasta.string(), 1, *clientes, arquivo);
    EXPECT_EQ(arquivo, (pasta / "REMESSA_CLIENTE-14-12-2026_2.txt").string());
    auto pedidos = Consulta(consultas::RemessaPedido());
    auto itens = Consulta(consultas::RemessaItensPedido());
    user.ExpectBox("Arquivos gerados com sucesso!", ui::mrOk);
    ExportarPedidosPathFind(contexto, pasta.string(), 1, *pedidos, *itens, arquivo);
    EXPECT_EQ(arquivo, (pasta / "REMESSA_PEDIDO-14-12-2026.txt").string());
    EXPECT_EQ(Linhas(pasta / "REMESSA_CLIENTE-14-12-2026.txt"), std::vector<std::string>{"antigo<no CR LF>"});
    EXPECT_EQ(Linhas(pasta / "REMESSA_CLIENTE-14-12-2026_1.txt"), std::vector<std::string>{"antigo 1<no CR LF>"});
    EXPECT_EQ(Arquivos(),
              (std::vector<std::string>{"REMESSA_CLIENTE-14-12-2026.txt", "REMESSA_CLIENTE-14-12-2026_1.txt",
                                        "REMESSA_CLIENTE-14-12-2026_2.txt", "REMESSA_PEDIDO-14-12-2026.txt"}));
    user.Verify();
}

TEST_F(PathFind, ValuesWithLineBreaksStayInsideTheirRecord)
{
    lib.host.Exec(
        "UPDATE \"VORDA_FIN.CLIENTE\" SET RAZAO_SOCIAL = 'Padaria' || char(13, 10) || 'Nova', "
        "ENDERECO = 'Rua' || char(10) || 'A' WHERE CODIGO_CLIENTE = 123");
    auto consulta = Consulta(consultas::RemessaCliente());
    std::string arquivo;
    ExportarClientesPathFind(contexto, pasta.string(), 1, *consulta, arquivo);
    const auto linhas = Linhas(arquivo);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[1].substr(17, 30), B("Padaria  Nova", 30));
    EXPECT_EQ(linhas[1].substr(47, 50), B("Rua A45", 50));
    for (const auto& linha : linhas) EXPECT_EQ(linha.size(), 237u);
}

// Street, comma and number make at most 50 characters: a long street gives way to the number.
// (The comma is a symbol, which the customer fields drop.)
TEST_F(PathFind, ALongStreetIsCutToLeaveRoomForTheNumber)
{
    const std::string rua = "Avenida " + std::string(52, 'X');  // 60 characters
    struct Caso {
        const char* numero;
        std::string endereco;
    };
    for (const Caso& caso : {Caso{"'1234'", rua.substr(0, 45) + "1234"}, Caso{"NULL", rua.substr(0, 49)},
                             Caso{"'12'", rua.substr(0, 47) + "12"}}) {
        SCOPED_TRACE(caso.numero);
        lib.host.Exec("UPDATE \"VORDA_FIN.CLIENTE\" SET ENDERECO = '" + rua + "', NUMERO = " + caso.numero +
                      " WHERE CODIGO_CLIENTE = 123");
        std::filesystem::remove_all(pasta);
        auto consulta = Consulta(consultas::RemessaCliente());
        std::string arquivo;
        ExportarClientesPathFind(contexto, pasta.string(), 1, *consulta, arquivo);
        EXPECT_EQ(Linhas(arquivo).at(1).substr(47, 50), B(caso.endereco, 50));
    }
}

// A failure after the file was created removes it and ends the caller's step (the silent abort
// after the message), so that no order is recorded against a partial file.
TEST_F(PathFind, AFailureMidwayLeavesNoFileAndReachesTheCaller)
{
    auto pedidos = Consulta(consultas::RemessaPedido());
    db::Query itens;
    consultas::Define(itens,
                      "SELECT COLUNA_QUE_NAO_EXISTE FROM VORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = "
                      ":SEQUENCIAL_PEDIDO AND :CODIGO_EMPRESA = 1");
    std::string arquivo;
    user.ExpectBoxContaining("Não foi possível gerar o arquivo de remessa para pedidos! \rOcorreu o seguinte erro: ",
                             ui::mrOk);
    EXPECT_THROW(ExportarPedidosPathFind(contexto, pasta.string(), 1, *pedidos, itens, arquivo), app::EAbort);
    EXPECT_EQ(arquivo, "");
    EXPECT_TRUE(std::filesystem::exists(pasta));
    EXPECT_EQ(Arquivos(), std::vector<std::string>{});
    EXPECT_FALSE(pedidos->Active());
    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(user.Boxes()[0].request.kind, ui::mtError);
    user.Verify();
}

// The items are read forward beside the orders: items that do not come in the orders' order
// would leave an order without its items, so the writer fails and writes nothing.
TEST_F(PathFind, ItemsOutOfTheOrdersOrderFailTheFileRatherThanDropItems)
{
    auto pedidos = Consulta(consultas::RemessaPedido());
    std::string invertida = consultas::RemessaItensPedido();
    invertida = invertida.substr(0, invertida.rfind(" ORDER BY ")) + " ORDER BY P.SEQUENCIAL_PEDIDO DESC";
    auto itens = Consulta(invertida);
    std::string arquivo;
    user.ExpectBox(
        "Não foi possível gerar o arquivo de remessa para pedidos! \rOcorreu o seguinte erro: os itens dos "
        "pedidos não vieram na ordem dos pedidos",
        ui::mrOk);
    EXPECT_THROW(ExportarPedidosPathFind(contexto, pasta.string(), 1, *pedidos, *itens, arquivo), app::EAbort);
    EXPECT_EQ(Arquivos(), std::vector<std::string>{});
    EXPECT_FALSE(itens->Active());
    EXPECT_FALSE(itens->UniDirectional);  // given back as it came
    user.Verify();
}

TEST_F(PathFind, AFolderThatCannotBeMadeIsReportedAndEndsTheStep)
{
    std::filesystem::create_directories(pasta.parent_path());
    std::ofstream(pasta) << "a file where the folder should be";
    auto consulta = Consulta(consultas::RemessaVeiculo());
    user.ExpectBoxContaining("Não foi possível gerar o arquivo de remessa para veículos! \r", ui::mrOk);
    EXPECT_THROW(ExportarVeiculosPathFind(contexto, pasta.string(), 1, *consulta), app::EAbort);
    EXPECT_FALSE(consulta->Active());
    user.Verify();
}

// The initial customer load: the customers of the company's orders of the period (billing date
// under filter 'F', issue date otherwise), cancelled orders left out, one record per delivery place.
TEST_F(PathFind, InitialCustomerLoadPicksTheOrdersOfThePeriodByTheCompanysDate)
{
    struct Caso {
        const char* filtro;
        int de, ate;  // days of December 2026
        bool cancelaPadaria;
        std::vector<std::string> clientes;
    };
    for (const Caso& caso : {
             Caso{"F", 11, 11, false, {"200", "123"}},
             Caso{"F", 10, 10, false, {}},
             Caso{"E", 10, 10, false, {"123"}},
             Caso{"E", 1, 31, true, {"200"}},
         }) {
        SCOPED_TRACE(std::string(caso.filtro) + " " + std::to_string(caso.de) + "-" + std::to_string(caso.ate));
        lib.host.Exec(
            "DELETE FROM \"VORDA_VEN.PARAMETROS\"; INSERT INTO \"VORDA_VEN.PARAMETROS\" (CODIGO_EMPRESA, "
            "ROTEIRIZAR_PEDIDOS_FILTRO) VALUES (1, '" +
            std::string(caso.filtro) + "')");
        lib.host.Exec(std::string("UPDATE \"VORDA_VEN.PEDIDO\" SET SITUACAO = '") + (caso.cancelaPadaria ? "C" : "F") +
                      "' WHERE SEQUENCIAL_PEDIDO IN (1001, 1006)");
        std::filesystem::remove_all(pasta);
        auto consulta = Consulta(consultas::CargaInicialCliente());
        consulta->ParamByName("DATA_FATURAMENTO_INICIAL").SetAsDateTime(test::Dia(2026, 12, caso.de));
        consulta->ParamByName("DATA_FATURAMENTO_FINAL").SetAsDateTime(test::Dia(2026, 12, caso.ate));
        std::string arquivo;
        ExportarClientesPathFind(contexto, pasta.string(), 1, *consulta, arquivo);
        std::vector<std::string> clientes;
        for (const auto& linha : Linhas(arquivo)) clientes.push_back(std::string(text::Trim(linha.substr(2, 15))));
        EXPECT_EQ(clientes, caso.clientes);
        if (clientes.size() == 2u) {
            // Customer 200's delivery place gives the address; its own coordinates come first.
            const std::string distribuidora = Linhas(arquivo)[0];
            EXPECT_EQ(distribuidora.substr(97, 30), B("Anapolis", 30));
            EXPECT_EQ(distribuidora.substr(193, 22), B("-23.5505", 10) + " " + B("-46.6333", 10) + " ");
        }
    }
}

// The progress bar's maximum is the server's count of the rows the writer then reads: the order
// and product statements are counted by their groups, two items of an order with the same product
// and values making one product row, and an order of another company or without items none; the
// customers by their distinct rows, however many orders share one (its own address, a place, a
// place of the same values, a place abroad, a remittance customer).
TEST_F(PathFind, TheCountsOfTheProgressBarAreTheRowsOfTheirQueries)
{
    lib.host.Exec(
        "INSERT INTO \"VORDA_VEN.ITEM_PEDIDO\" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE, VALOR_UNITARIO, EXPEDIDO, TIPO_UNIDADE_MEDIDA) VALUES (9, 1003, 3, 1, 1, 0, 'U'), "
        "(10, 1003, 3, 2, 1, 0, 'U')");
    lib.host.Exec(R"(
INSERT INTO "VORDA_FIN.LOCAL_ENTREGA" (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP,
  LATITUDE, LONGITUDE) VALUES
 (8, 200, 'Avenida Brasil', '1000', 'Jardim América', 'Anápolis', 'go', '75.000-000', '-16.3', '-48.95'),
 (9, 123, 'Calle Dos', '2', 'B', 'Asunción', 'EX', NULL, NULL, NULL);
INSERT INTO "VORDA_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_CLIENTE_REMESSA,
  SEQUENCIAL_LOCAL_ENTREGA, SITUACAO) VALUES
 (1007, 507, 1, 123, NULL, NULL, 'F'), (1008, 508, 1, 200, NULL, NULL, 'F'), (1009, 509, 1, 123, 200, 7, 'F'),
 (1010, 510, 1, 200, NULL, 8, 'F'), (1011, 511, 1, 123, NULL, 9, 'F');
INSERT INTO "VORDA.CLAUSULA_IN" (CHAVE, NUMERO) VALUES (1, 1007), (1, 1008), (1, 1009), (1, 1010), (1, 1011);
)");
    for (const std::string* sql : {&consultas::RemessaCliente(), &consultas::RemessaProduto(),
                                   &consultas::RemessaPedido(), &consultas::RemessaItensPedido()}) {
        SCOPED_TRACE(sql->substr(0, 60));
        auto consulta = Consulta(*sql);
        consulta->ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
        consulta->Open();
        EXPECT_GT(consulta->RecordCount(), 0);
        // The customers: 123 at its own address, 200 at place 7 (and 8) and at its own.
        if (sql == &consultas::RemessaCliente()) {
            EXPECT_EQ(consulta->RecordCount(), 3);
        }
        ContextoDaRemessa semExibicao;
        EXPECT_EQ(RegistrosDaConsulta(semExibicao, *consulta), consulta->RecordCount());
    }
}

// The writers show their progress on the route-planning form's panel, which is handed to them.
TEST_F(PathFind, ProgressShowsOnTheRoutePlanningForm)
{
    frame_roteirizacao::Application().CreateForm(F_IntegracaoPedidosRoteirizacao);
    ASSERT_NE(F_IntegracaoPedidosRoteirizacao, nullptr);
    TF_IntegracaoPedidosRoteirizacao& form = *F_IntegracaoPedidosRoteirizacao;
    ContextoDaRemessa naJanela(&form);
    form.pnlProgressBar->SetVisible(true);
    auto clientes = Consulta(consultas::RemessaCliente());
    std::string arquivo;
    ExportarClientesPathFind(naJanela, pasta.string(), 1, *clientes, arquivo);
    EXPECT_EQ(form.cxLblProgressBar->Caption(), "Gerando arquivo " + arquivo + "...");
    EXPECT_EQ(form.cxProgressBar->Max(), 2);
    EXPECT_EQ(form.cxProgressBar->Position(), 1);
    EXPECT_TRUE(form.pnlProgressBar->Visible());  // the customer writer leaves the panel to the next file
    auto pedidos = Consulta(consultas::RemessaPedido());
    auto itens = Consulta(consultas::RemessaItensPedido());
    user.ExpectBox("Arquivos gerados com sucesso!", ui::mrOk);
    ExportarPedidosPathFind(naJanela, pasta.string(), 1, *pedidos, *itens, arquivo);
    EXPECT_EQ(form.cxProgressBar->Max(), 4);
    EXPECT_EQ(form.cxProgressBar->Position(), 3);
    EXPECT_FALSE(form.pnlProgressBar->Visible());
    frame_roteirizacao::Application().FreeInOrder(F_IntegracaoPedidosRoteirizacao);
    EXPECT_EQ(F_IntegracaoPedidosRoteirizacao, nullptr);
    user.Verify();
}

}  // namespace
}  // namespace vorda::roteirizacao
