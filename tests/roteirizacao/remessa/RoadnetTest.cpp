/*
 * Checks the text the Roadnet writers leave on disk and how its files are named, running each
 * writer on queries over the test database and reading the folder back. Orders, items and products
 * become lines split by semicolons, while customers keep fixed positions. One call of the order
 * writer produces two files, orders and items, but hands back only the order file's path. Outside
 * a send the files have their final names when the writer returns; within one they stay hidden
 * until the send names them, and the success boxes wait for its confirmation.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>

#include "platform/base/Abort.h"
#include "roteirizacao/GeracaoRemessa.h"
#include "roteirizacao/Remessa.h"
#include "roteirizacao/U_ExportacaoRoadnetClientes.h"
#include "roteirizacao/U_ExportacaoRoadnetPedidos.h"
#include "roteirizacao/U_ExportacaoRoadnetProdutos.h"

namespace vorda::roteirizacao {
namespace {

using test::B;
using test::Linhas;

class Roadnet : public ::testing::Test, public test::Remessa {
protected:
    // Runs a successful order export outside a send, with its success box already expected, so a
    // caller must not expect that box again. The path returned is the order file's; the item file
    // has to be found by its name in the folder.
    void ExportaPedidos(std::string& arquivo)
    {
        auto pedidos = Consulta(consultas::RemessaPedido());
        auto itens = Consulta(consultas::RemessaItensPedido());
        user.ExpectBox("Arquivos gerados com sucesso!", ui::mrOk);
        ExportarPedidosRoadnet(contexto, pasta.string(), 1, *pedidos, *itens, arquivo);
    }
};

TEST_F(Roadnet, OrderAndItemLinesWithDecimalCommasAndItemsNumberedAcrossOrders)
{
    std::string arquivo;
    ExportaPedidos(arquivo);
    // The order's weight and last column are sums over its items: for 1001, 5 + 12.5 - 1 = 16.5 kg
    // and 10 + 2.5 - 5 = 7.5. Order 1002 has no representative, so both of those fields stay empty
    // but keep their semicolons.
    EXPECT_EQ(arquivo, (pasta / "Pedido-14-12-2026.txt").string());
    // The host's mask writes no zero before the decimal comma of a value under 1 (,200).
    EXPECT_EQ(Linhas(arquivo), (std::vector<std::string>{
                                   "1001;123;10;CONCEICAO REPRESENTACOES;16,500;5,000;7,50",
                                   "1002;200;;;2,000;2,000;3,00",
                                   "1003;300;10;CONCEICAO REPRESENTACOES;,200;0,000;1,00",
                                   "1004;302;10;CONCEICAO REPRESENTACOES;,200;0,000;1,00",
                               }));
    // The last field runs on from order to order instead of restarting at 1. The quantity is
    // rounded here, 2.5 boxes of P002 giving 3,00, whereas the order line above adds the unrounded
    // 2.5.
    EXPECT_EQ(Linhas(pasta / "Produto-14-12-2026.txt"), (std::vector<std::string>{
                                                            "1001;P001;5,000;5,000;10,00;1",
                                                            "1001;P002;12,500;0,000;3,00;2",
                                                            "1001;P003;-1,000;0,000;-5,00;3",
                                                            "1002;P001;2,000;2,000;3,00;4",
                                                            "1003;P003;,200;0,000;1,00;5",
                                                            "1004;P003;,200;0,000;1,00;6",
                                                        }));
    user.Verify();
}

TEST_F(Roadnet, TheCcoWeightIsGroupedByThousands)
{
    // Item 1 weighs 0.5 kg a unit, so 2469 units make 1234.5 kg. With the other items the order
    // weighs 1234.5 + 12.5 - 1 = 1246 kg, written without a thousands point, and its last column
    // is 2469 + 2.5 - 5 = 2466.5.
    lib.host.Exec("UPDATE \"VORDA_VEN.ITEM_PEDIDO\" SET QUANTIDADE = 2469 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    std::string arquivo;
    ExportaPedidos(arquivo);
    EXPECT_EQ(Linhas(arquivo).at(0), "1001;123;10;CONCEICAO REPRESENTACOES;1246,000;1.234,500;2466,50");
}

TEST_F(Roadnet, EachOfTheTwoFilesTakesItsOwnSuffix)
{
    std::filesystem::create_directories(pasta);
    // Only the item file's name is taken, so the order file must keep its plain name while the
    // items move to _1.
    std::ofstream(pasta / "Produto-14-12-2026.txt") << "antigo";
    std::string arquivo;
    ExportaPedidos(arquivo);
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"Pedido-14-12-2026.txt", "Produto-14-12-2026.txt",
                                                    "Produto-14-12-2026_1.txt"}));
    EXPECT_EQ(Linhas(pasta / "Produto-14-12-2026_1.txt").size(), 6u);
}

TEST_F(Roadnet, AFailingItemQueryLeavesNeitherFile)
{
    auto pedidos = Consulta(consultas::RemessaPedido());
    db::Query itens;
    // The missing table makes the query fail, though both parameter names are kept in the
    // statement. The orders' query is sound, so the failure comes from the items alone and must
    // still take the order file with it.
    consultas::Define(itens, "SELECT * FROM TABELA_QUE_NAO_EXISTE WHERE :SEQUENCIAL_PEDIDO = :CODIGO_EMPRESA");
    std::string arquivo;
    user.ExpectBoxContaining("Não foi possível gerar o arquivo de remessa para pedidos! \rOcorreu o seguinte erro: ",
                             ui::mrOk);
    EXPECT_THROW(ExportarPedidosRoadnet(contexto, pasta.string(), 1, *pedidos, itens, arquivo), app::EAbort);
    EXPECT_EQ(arquivo, "");
    EXPECT_EQ(Arquivos(), std::vector<std::string>{});
    user.Verify();
}

TEST_F(Roadnet, CustomerCoordinatesTakeADecimalComma)
{
    auto consulta = Consulta(consultas::RemessaCliente());
    std::string arquivo;
    user.ExpectBox("Arquivo gerado com sucesso!", ui::mrOk);
    ExportarClientesRoadnet(contexto, pasta.string(), 1, *consulta, arquivo);
    EXPECT_EQ(arquivo, (pasta / "REMESSA_CLIENTE-14-12-2026.txt").string());
    const auto linhas = Linhas(arquivo);
    ASSERT_EQ(linhas.size(), 2u);
    // The 22 characters are a latitude of 10, a blank, a longitude of 10 and a blank. The second
    // customer's coordinates fill their 10 exactly, so swapping the point for a comma must not
    // change the width.
    EXPECT_EQ(linhas[0].substr(193, 22), B("-16,3", 10) + " " + B("-48,95", 10) + " ");
    EXPECT_EQ(linhas[1].substr(193, 22), "-16,686891 -49,264788 ");
    for (const auto& linha : linhas) EXPECT_EQ(linha.size(), 237u);
    user.Verify();
}

// A ';' inside a description cannot add a field to the line.
TEST_F(Roadnet, ProductLinesKeepTwoFieldsWhateverTheDescription)
{
    auto consulta = Consulta(consultas::CargaInicialProduto());
    user.ExpectBox("Arquivo gerado com sucesso!", ui::mrOk);
    ExportarProdutosRoadnet(contexto, pasta.string(), 1, true, *consulta);
    // Descriptions are written in Windows-1252, where \xE3 is ã and \xEA is ê, and every line
    // closes with a semicolon after its second field.
    EXPECT_EQ(Linhas(pasta / "REMESSA_PRODUTO-14-12-2026.txt"),
              (std::vector<std::string>{"P001;P\xE3o franc\xEAs;", "P002;Queijo Minas Frescal Artesanal;",
                                        "P003;Refrigerante, lata;"}));
    user.Verify();
}

// In a send, the files take their names once the marks are committed, the order file last: a
// planner that acts on the order file finds the customer and item files of its orders already
// there, and whatever part of the send shows before the last rename holds no order file. The
// folder's own record of the names given (inotify) tells their order.
TEST_F(Roadnet, ASendNamesItsOrderFileLast)
{
    // The folder has to exist before the watch is added, because inotify can only watch a path
    // that is there.
    std::filesystem::create_directories(pasta);
    // Non-blocking, so that the read loop below ends once the queued events are used up instead of
    // waiting for more.
    const int eventos = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(eventos, 0);
    // IN_MOVED_TO reports the new name of a rename, so creating and filling the hidden files
    // raises no event here.
    ASSERT_GE(::inotify_add_watch(eventos, pasta.c_str(), IN_MOVED_TO), 0);
    {
        ArquivosDaRemessa remessa(MarcasDaRemessaGravadas);
        ContextoDaRemessa naRemessa(nullptr, &remessa);
        auto clientes = Consulta(consultas::RemessaCliente());
        auto pedidos = Consulta(consultas::RemessaPedido());
        auto itens = Consulta(consultas::RemessaItensPedido());
        std::string arquivoClientes, arquivoPedidos;
        ExportarClientesRoadnet(naRemessa, pasta.string(), 1, *clientes, arquivoClientes);
        ExportarPedidosRoadnet(naRemessa, pasta.string(), 1, *pedidos, *itens, arquivoPedidos);
        // The customer writer adds one hidden file and the order writer two; none has its final
        // name yet.
        EXPECT_EQ(Arquivos().size(), 4u) << "three hidden files and the send's list";
        remessa.Prepara(arquivoPedidos, arquivoPedidos);
        // The names are given before the marks would be committed, the success boxes after.
        remessa.Nomeia();
        // Expected only now, after the writers and the naming have run: the boxes are held back
        // until Confirma, in the order the writers ran.
        user.ExpectBox("Arquivo gerado com sucesso!", ui::mrOk);
        user.ExpectBox("Arquivos gerados com sucesso!", ui::mrOk);
        remessa.Confirma();
    }
    std::vector<std::string> nomeados;
    std::array<char, 4096> lido{};
    // One read can return several events. Each is a header followed by len bytes of name, padded
    // with nulls, so the next begins at sizeof(inotify_event) + len; building the string from a C
    // string drops the padding.
    for (ssize_t n; (n = ::read(eventos, lido.data(), lido.size())) > 0;)
        for (ssize_t at = 0; at < n;) {
            const auto* evento = reinterpret_cast<const inotify_event*>(lido.data() + at);
            // Renames onto hidden names are skipped, leaving just the names a planner would see.
            if (evento->len > 0 && evento->name[0] != '.') nomeados.emplace_back(evento->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + evento->len);
        }
    ::close(eventos);
    EXPECT_EQ(nomeados, (std::vector<std::string>{"REMESSA_CLIENTE-14-12-2026.txt", "Produto-14-12-2026.txt",
                                                  "Pedido-14-12-2026.txt"}));
    // The folder listing counts hidden files too, as the four above show, so this also proves that
    // the send's list and its temporary names are gone.
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"Pedido-14-12-2026.txt", "Produto-14-12-2026.txt",
                                                    "REMESSA_CLIENTE-14-12-2026.txt"}));
    user.Verify();
}

}  // namespace
}  // namespace vorda::roteirizacao
