/*
 * Turns the current row of an order or customer list into the plain records that the writers use,
 * and keeps such records in a keyed list. For the generic layout, one table per record type drives
 * both the file layout and the filling of the record, so widths and order cannot drift apart. The
 * Roadnet and Visilog records are filled member by member through the same small column readers,
 * which turn a null into an empty text or zero. The order records and the Visilog customer are
 * marked as sent as soon as they are built.
 */
#include "roteirizacao/remessa/RegistrosRemessa.h"

#include <algorithm>

#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"

namespace vorda::roteirizacao {

int ListaRemessa::IndexOf(std::string_view chave) const
{
    const auto it = posicoes_.find(chave);
    return it == posicoes_.end() ? -1 : static_cast<int>(it->second);
}

// The position is taken before the vectors grow, and the key is copied into the map before it is
// moved away. A repeated key is still appended but keeps its first position: after adding A, B, A
// the count is 3 and IndexOf of A gives 0.
void ListaRemessa::Add(std::string chave, RegistroRemessa registro)
{
    posicoes_.try_emplace(chave, chaves_.size());
    chaves_.push_back(std::move(chave));
    registros_.push_back(std::move(registro));
}

// The text is cut before it is padded, so the result has exactly `largura` characters: at width 5,
// 123 gets two blanks in front and 1234567 becomes 12345. A negative width counts as 0, since
// converting it directly would give a huge size.
std::string CompletaEsquerda(std::string_view texto, int largura)
{
    const std::size_t largo = largura > 0 ? static_cast<std::size_t>(largura) : 0;
    return text::PadLeft(text::Left(texto, largo), largo, U' ');
}

std::string CompletaDireita(std::string_view texto, int largura)
{
    const std::size_t largo = largura > 0 ? static_cast<std::size_t>(largura) : 0;
    return text::PadRight(text::Left(texto, largo), largo, U' ');
}

}  // namespace vorda::roteirizacao

namespace vorda::roteirizacao {

namespace {

// The column's value as text by the standard conversion; a null gives an empty text.
std::string Texto(const db::DataSet& linha, const char* coluna)
{
    const db::Field& campo = linha.FieldByName(coluna);
    return campo.IsNull() ? std::string() : campo.AsString();
}

// A null counts as 0, so a record cannot tell a missing number from a real zero.
double Numero(const db::DataSet& linha, const char* coluna)
{
    const db::Field& campo = linha.FieldByName(coluna);
    return campo.IsNull() ? 0 : campo.AsFloat();
}

// Cuts without padding, unlike the Completa functions: a shorter text stays as it is.
std::string Inicio(const db::DataSet& linha, const char* coluna, std::size_t tamanho)
{
    return std::string(text::Left(Texto(linha, coluna), tamanho));
}

// A null is formatted as zero, so the mask 0.00 gives 0.00 and not a blank.
std::string Formatado(const db::DataSet& linha, const char* coluna, std::string_view mascara)
{
    return text::FormatFloat(mascara, Numero(linha, coluna));
}

// A field of a generic record: where it stands in the file, which member holds it and the list's
// column it comes from, padded to its width or, for a number, formatted by `mascara` (the writer
// holds it to its width).
template <class T>
struct CampoGenerico {
    // Kept as a plain pointer: the tables below pass string literals, which live as long as the
    // program.
    const char* nome;
    std::size_t largura;
    text::Align lado;
    std::string T::*membro;
    const char* coluna;
    const char* mascara = nullptr;
};

using PG = TPedidoRoteirizador;
// The row order is the field order in the file, 63 characters in all. The number masks produce
// their 16 characters from nine digits, the point and six decimals: 12.5 becomes 000000012.500000.
const CampoGenerico<PG> kCamposPedidoGenerico[] = {
    {"FIdCliente", 15, text::Align::Right, &PG::idCliente, "CODIGO_CLIENTE"},
    {"FNumeroPedido", 15, text::Align::Right, &PG::numeroPedido, "SEQUENCIAL_PEDIDO"},
    {"FPedidoInativo", 1, text::Align::Left, &PG::pedidoInativo, "PEDIDO_INATIVO"},
    {"FPeso", 16, text::Align::Right, &PG::peso, "TOTAL_PESO", "000000000.000000"},
    {"FVolume", 16, text::Align::Right, &PG::volume, "TOTAL_QTDE", "000000000.000000"},
};

using CG = TClienteRoteirizador;
// The customer code must stay in the first row, because ChaveClienteRoteirizador takes its key
// from there. The widths add up to 225 characters.
const CampoGenerico<CG> kCamposClienteGenerico[] = {
    {"FId", 15, text::Align::Right, &CG::id, "CODIGO_CLIENTE"},
    {"FNome", 60, text::Align::Left, &CG::nome, "RAZAO_SOCIAL"},
    {"FEndereco", 50, text::Align::Left, &CG::endereco, "ENDERECO"},
    {"FCidade", 30, text::Align::Left, &CG::cidade, "CIDADE"},
    {"FEstado", 20, text::Align::Left, &CG::estado, "ESTADO"},
    {"FCep", 10, text::Align::Right, &CG::cep, "CEP"},
    {"FTelefone", 20, text::Align::Right, &CG::telefone, "TELEFONE"},
    {"FFax", 20, text::Align::Right, &CG::fax, "FAX"},
};

// Both vectors grow in the same pass, so entry i of `membros` is the member for field i of the
// layout.
template <class T, std::size_t N>
LayoutGenerico<T> MontaLayoutGenerico(const CampoGenerico<T> (&campos)[N])
{
    std::vector<text::Field> fields;
    std::vector<std::string T::*> membros;
    for (const auto& campo : campos) {
        fields.push_back({campo.nome, campo.largura, U' ', campo.lado, {}, {}, false});
        membros.push_back(campo.membro);
    }
    return {text::RecordLayout(std::move(fields)), std::move(membros)};
}

template <class T>
std::string Ajustado(const db::DataSet& linha, const CampoGenerico<T>& campo)
{
    // A masked column is returned as formatted: its width and side are not applied here.
    if (campo.mascara) return Formatado(linha, campo.coluna, campo.mascara);
    const int largura = static_cast<int>(campo.largura);
    const std::string texto = Texto(linha, campo.coluna);
    // Right alignment means the blanks go on the left, hence the seemingly opposite function
    // names.
    return campo.lado == text::Align::Right ? CompletaEsquerda(texto, largura) : CompletaDireita(texto, largura);
}

template <class T, std::size_t N>
T RegistroGenerico(const db::DataSet& linha, const CampoGenerico<T> (&campos)[N])
{
    T registro;
    // The member pointer is read from the table row first and then applied to the record. Members
    // that the table does not name keep their initial values.
    for (const auto& campo : campos) registro.*campo.membro = Ajustado(linha, campo);
    return registro;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const LayoutGenerico<TPedidoRoteirizador>& LayoutPedidoGenerico()
{
    static const LayoutGenerico<TPedidoRoteirizador> layout = MontaLayoutGenerico(kCamposPedidoGenerico);
    return layout;
}

const LayoutGenerico<TClienteRoteirizador>& LayoutClienteGenerico()
{
    static const LayoutGenerico<TClienteRoteirizador> layout = MontaLayoutGenerico(kCamposClienteGenerico);
    return layout;
}

// The two situations are not fields of the generic file, so the table does not fill them and they
// are set here.
TPedidoRoteirizador PedidoRoteirizador(const db::DataSet& linha)
{
    TPedidoRoteirizador p = RegistroGenerico(linha, kCamposPedidoGenerico);
    p.situacaoPedido = Texto(linha, "SITUACAO");
    p.situacaoIntegracao = kSituacaoEnviado;
    return p;
}

// The two codes are padded to 15 as in the generic layout, while the other texts keep their own
// length. Weight has three decimals, quantity and value two: a weight of 12.5 becomes 12.500.
TPedidoRoadnet PedidoRoadnet(const db::DataSet& linha)
{
    TPedidoRoadnet p;
    p.numeroPedido = CompletaEsquerda(Texto(linha, "SEQUENCIAL_PEDIDO"), 15);
    p.codigoCliente = CompletaEsquerda(Texto(linha, "CODIGO_CLIENTE"), 15);
    p.nomeRepresentante = Texto(linha, "REPRESENTANTE");
    p.peso = Formatado(linha, "TOTAL_PESO", "0.000");
    p.quantidade = Formatado(linha, "TOTAL_QTDE", "0.00");
    p.valor = Formatado(linha, "VALOR_TOTAL", "0.00");
    p.dataEntrega = Texto(linha, "DATA_ENTREGA");
    p.situacaoPedido = Texto(linha, "SITUACAO");
    p.situacaoIntegracao = kSituacaoEnviado;
    return p;
}

TClienteRoteirizador ClienteRoteirizador(const db::DataSet& linha)
{
    return RegistroGenerico(linha, kCamposClienteGenerico);
}

// Formats the one field rather than the whole record, by the same path that fills `id`, so key and
// record match: code 123 gives twelve blanks and 123.
std::string ChaveClienteRoteirizador(const db::DataSet& linha)
{
    return Ajustado(linha, kCamposClienteGenerico[0]);  // FId
}

// Numbers stay as doubles here, with no mask, and texts are cut to their limit but not padded.
TPedidoRastreador PedidoRastreador(const db::DataSet& linha, bool reenvio)
{
    TPedidoRastreador p;
    p.Documento = Texto(linha, "SEQUENCIAL_PEDIDO");
    p.CNPJCliente = Texto(linha, "CODIGO_CLIENTE");
    p.Nome = Inicio(linha, "NOME_FANTAZIA", 50);
    const db::Field& entrega = linha.FieldByName("DATA_ENTREGA");
    // Zero stands for no date, so a null delivery date does not reach the conversion.
    p.DTPrevistaOperacao = entrega.IsNull() ? 0 : entrega.AsDateTime();
    p.Peso = Numero(linha, "TOTAL_PESO");
    p.Volume = Numero(linha, "TOTAL_QTDE");
    p.Valor = Numero(linha, "VALOR_TOTAL");
    p.TempoServico = Numero(linha, "TEMPO_SERVICO");
    p.Endereco = Inicio(linha, "ENDERECO", 50);
    // On a re-send the NUMERO column is not even looked up, so that list need not have it.
    p.Numero = reenvio ? std::string() : Texto(linha, "NUMERO");
    p.Bairro = Inicio(linha, "BAIRRO", 30);
    p.Cidade = Inicio(linha, "CIDADE", 30);
    p.EstadoUF = Texto(linha, "UF");
    p.CEP = Texto(linha, "CEP");
    p.situacaoPedido = Texto(linha, "SITUACAO");
    p.situacaoIntegracao = kSituacaoEnviado;
    return p;
}

// The caller decides whether the customer is new or known and passes the mark in `idEntrada`;
// nothing in the row is consulted for it. The region's description comes from the column NOME,
// while the customer's own name comes from RAZAO_SOCIAL.
TClienteRastreador ClienteRastreador(const db::DataSet& linha, std::string idEntrada, bool reenvio)
{
    TClienteRastreador c;
    c.IDEntrada = std::move(idEntrada);
    c.CNPJ = Texto(linha, "CODIGO_CLIENTE");
    c.Nome = Inicio(linha, "RAZAO_SOCIAL", 50);
    c.Endereco = Inicio(linha, "ENDERECO", 50);
    c.Numero = reenvio ? std::string() : Texto(linha, "NUMERO");
    c.Bairro = Inicio(linha, "BAIRRO", 30);
    c.Cidade = Inicio(linha, "CIDADE", 30);
    c.EstadoUF = Texto(linha, "UF");
    c.CEP = Texto(linha, "CEP");
    c.CodRegiao = Texto(linha, "SEQUENCIAL_REGIAO_VENDA");
    c.DescRegiao = Inicio(linha, "NOME", 30);
    c.situacaoIntegracao = kSituacaoEnviado;
    return c;
}

}  // namespace vorda::roteirizacao
