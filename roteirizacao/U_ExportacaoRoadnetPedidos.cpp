/*
 * Writes orders and their items as two delimited files in a single pass over the orders. Each
 * order adds a line to the first file, then its items add theirs to the second. `Valores` supplies
 * the text of each column, including the two that need computing, and both files are committed
 * after the loop.
 */
#include "roteirizacao/U_ExportacaoRoadnetPedidos.h"

#include "frame_roteirizacao/Rotinas.h"
#include "platform/text/NumberFormat.h"
#include "roteirizacao/remessa/Campos.h"
#include "roteirizacao/remessa/Escritores.h"

namespace vorda::roteirizacao {
namespace {

// The query's decimal point turned into a comma.
std::string Virgula(std::string_view texto)
{
    return frame_roteirizacao::TrocarCaractere(texto, U'.', U',');
}

// The fields that are no plain column: the CCO weight, a number formatted with the workstation's
// separators, and the running line number of the item file.
constexpr std::string_view kPesoCco = "PESO_CCO";
// Not a column of the query, so it must never reach FieldByName.
constexpr std::string_view kLinha = "#LINHA";

std::string PesoCco(const db::Field& campo)
{
    // A null weight is written as zero. With a decimal comma and a dot for thousands, 1234.5 gives
    // "1.234,500", so this column takes no Virgula conversion.
    return text::FormatFloat(",0.000", campo.IsNull() ? 0.0 : campo.AsFloat());
}

// The values of a line: the layout's columns of the current row.
class Valores {
public:
    // Fields are resolved once and kept by layout position, with a null pointer marking the line
    // number. The query must already be open.
    Valores(const text::RecordLayout& layout, const db::DataSet& dados)
    {
        for (const text::Field& campo : layout.Fields())
            campos_.push_back(campo.name == kLinha ? nullptr : &dados.FieldByName(campo.name));
    }

    // `layout` must be the one given to the constructor, since `i` indexes the fields stored
    // there.
    void Acrescenta(std::string& linha, const text::RecordLayout& layout, int numeroDaLinha)
    {
        layout.AppendDelimited(linha, kSeparador, kSubstitutoDoSeparador, [&](std::size_t i) -> std::string_view {
            const db::Field* campo = campos_[i];
            if (!campo)
                valor_ = std::to_string(numeroDaLinha);
            else if (campo->FieldName() == kPesoCco)
                valor_ = PesoCco(*campo);
            else
                valor_ = campo->AsString();
            // The view points into the member, so it stays valid after the lambda returns, until
            // the next column overwrites it. A local string would dangle.
            return valor_;
        });
    }

private:
    std::vector<const db::Field*> campos_;
    std::string valor_;
};

}  // namespace

const text::RecordLayout& LayoutPedidoRoadnet()
{
    static const text::RecordLayout layout{
        Coluna("SEQUENCIAL_PEDIDO"),   Coluna("CODIGO_CLIENTE"),      Coluna("CODIGO_REPRESENTANTE"),
        Coluna("NOME_REPRESENTANTE"),  Coluna("TOTAL_PESO", Virgula), Coluna(std::string(kPesoCco)),
        Coluna("TOTAL_QTDE", Virgula),
    };
    return layout;
}

const text::RecordLayout& LayoutItemRoadnet()
{
    static const text::RecordLayout layout{
        Coluna("SEQUENCIAL_PEDIDO"),         Coluna("CODIGO_PRODUTO"),
        Coluna("PESO_BRUTO", Virgula),       Coluna(std::string(kPesoCco)),
        Coluna("QUANTIDADE_CAIXA", Virgula), Coluna(std::string(kLinha)),
    };
    return layout;
}

void ExportarPedidosRoadnet(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                            db::Query& pedidos, db::Query& itens, std::string& arquivo)
{
    ExecutaGeracao("pedidos", [&] {
        FechaAoSair fecha{&pedidos, &itens};
        AbreConsulta(contexto, pedidos, codigoEmpresa, true);
        text::RecordFile arquivoPedidos = CriaArquivo(contexto, pasta, "Pedido");
        text::RecordFile arquivoItens = CriaArquivo(contexto, pasta, "Produto");
        Valores valoresPedido(LayoutPedidoRoadnet(), pedidos);
        const db::Field& sequencial = pedidos.FieldByName("SEQUENCIAL_PEDIDO");
        ItensDosPedidos itensDosPedidos(contexto, itens, codigoEmpresa);
        Valores valoresItem(LayoutItemRoadnet(), itens);
        IniciaProgresso(contexto, RegistrosDaConsulta(contexto, pedidos), arquivoPedidos.Path());
        int escritos = 0, linhaDoItem = 0;
        for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
            contexto.Posicao(escritos++);
            // The order layout has no line-number column, so the 0 is not written.
            valoresPedido.Acrescenta(arquivoPedidos.Line(), LayoutPedidoRoadnet(), 0);
            // The order's number is the line's first field.
            const std::string_view linha = arquivoPedidos.Line();
            // The view refers to the current line and must be used before EndLine.
            contexto.Arquivos().PedidoEscrito(linha.substr(0, linha.find(kSeparador)));
            arquivoPedidos.EndLine();
            itensDosPedidos.Percorre(sequencial.AsLargeInt(), [&] {
                valoresItem.Acrescenta(arquivoItens.Line(), LayoutItemRoadnet(), ++linhaDoItem);
                arquivoItens.EndLine();
            });
        }
        itensDosPedidos.Termina();
        arquivoPedidos.Commit();
        contexto.Arquivos().Escrito(arquivoPedidos.Path());
        arquivoItens.Commit();
        contexto.Arquivos().Escrito(arquivoItens.Path());
        // The caller gets only the order file's name; the item file's path goes no further than
        // Escrito.
        arquivo = arquivoPedidos.Path().string();
        contexto.OcultaPainel();
    });
    contexto.Arquivos().Sucesso("Arquivos gerados com sucesso!");
}

}  // namespace vorda::roteirizacao
