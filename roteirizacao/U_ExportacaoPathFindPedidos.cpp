/*
 * Joins two queries into one file: the outer loop walks the orders, and for each one the matching
 * item parts are appended to the same line before it is ended. Both queries must be open before
 * their fields are resolved, and the file is committed only after the last order.
 */
#include "roteirizacao/U_ExportacaoPathFindPedidos.h"

#include "roteirizacao/remessa/Campos.h"
#include "roteirizacao/remessa/Escritores.h"

namespace vorda::roteirizacao {

const text::RecordLayout& LayoutPedido()
{
    // The three fillers take 19 positions, so CODIGO_CLIENTE starts at 20 and SEQUENCIAL_PEDIDO
    // fills 44 to 58.
    static const text::RecordLayout layout{
        BrancosA(15),
        BrancosA(1),
        BrancosA(3),
        CampoA("CODIGO_CLIENTE", 15),
        CampoA("TIPO_ENTREGA", 1),
        CampoN("ANO", 4),
        CampoN("MES", 2),
        CampoN("DIA", 2),
        CampoN("SEQUENCIAL_PEDIDO", 15),
        BrancosA(3),
        CampoN("CODIGO_REPRESENTANTE", 8),
        CampoA("NOME_REPRESENTANTE", 40),
        CampoN("VALOR_TOTAL", 9),
    };
    return layout;
}

const text::RecordLayout& LayoutItemPedido()
{
    // An order with two items gives a line of 118 + 2 x 68 = 254 characters.
    static const text::RecordLayout layout{
        CampoA("CODIGO_PRODUTO", 15),  CampoN("PESO_BRUTO", 15), CampoN("VOLUME", 15), ZerosN(16),
        CampoN("QUANTIDADE_CAIXA", 7),
    };
    return layout;
}

void ExportarPedidosPathFind(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                             db::Query& pedidos, db::Query& itens, std::string& arquivo)
{
    ExecutaGeracao("pedidos", [&] {
        // Declared first and so destroyed last, after the file and the item walker that work with
        // these queries.
        FechaAoSair fecha{&pedidos, &itens};
        AbreConsulta(contexto, pedidos, codigoEmpresa, true);
        text::RecordFile saida = CriaArquivo(contexto, pasta, "REMESSA_PEDIDO");
        const auto camposPedido = CamposDoLayout(LayoutPedido(), pedidos);
        const db::Field& sequencial = pedidos.FieldByName("SEQUENCIAL_PEDIDO");
        ItensDosPedidos itensDosPedidos(contexto, itens, codigoEmpresa);
        const auto camposItem = CamposDoLayout(LayoutItemPedido(), itens);
        IniciaProgresso(contexto, RegistrosDaConsulta(contexto, pedidos), saida.Path());
        int escritos = 0;
        for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
            contexto.Posicao(escritos++);
            AcrescentaRegistro(saida.Line(), LayoutPedido(), camposPedido);
            // The number is cut from the record as written, while the line still holds this order.
            contexto.Arquivos().PedidoEscrito(CampoDoRegistro(saida.Line(), LayoutPedido(), "SEQUENCIAL_PEDIDO"));
            itensDosPedidos.Percorre(sequencial.AsLargeInt(),
                                     [&] { AcrescentaRegistro(saida.Line(), LayoutItemPedido(), camposItem); });
            // The line ends after the last item part; an order without items (which the order
            // query never returns) still ends its own line rather than running into the next.
            saida.EndLine();
        }
        // Runs before the commit, so an exception here leaves the file uncommitted.
        itensDosPedidos.Termina();
        saida.Commit();
        contexto.Arquivos().Escrito(saida.Path());
        arquivo = saida.Path().string();
        contexto.OcultaPainel();
    });
    contexto.Arquivos().Sucesso("Arquivos gerados com sucesso!");
}

}  // namespace vorda::roteirizacao
