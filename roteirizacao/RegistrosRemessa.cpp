/*
 * Keeps the remittance records in the order they were added, with an index by key, and builds each
 * kind of record from the current row of a dataset. The builders do not move the dataset: the
 * caller stands on the row and calls one. Generic records are cut and padded to fixed widths,
 * Roadnet orders carry numbers already formatted as text, and Visilog records keep numbers and
 * dates as doubles for workbook cells. The readers they share turn a null column into an empty
 * text or 0.
 */
#include "roteirizacao/RegistrosRemessa.h"

#include <algorithm>

#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"

namespace vorda::roteirizacao {

// Gives the place of the first record added under the key, or -1 when there is none.
int ListaRemessa::IndexOf(std::string_view chave) const
{
    const auto it = posicoes_.find(chave);
    return it == posicoes_.end() ? -1 : static_cast<int>(it->second);
}

void ListaRemessa::Add(std::string chave, RegistroRemessa registro)
{
    // A repeated key keeps its first place though its record is still added: after A, B, A,
    // IndexOf("A") gives 0 and the third record is reached by place 2 alone. The size is read
    // before the push, which makes it the new record's place, and the key is copied here because
    // the next line moves it away.
    posicoes_.try_emplace(chave, chaves_.size());
    chaves_.push_back(std::move(chave));
    registros_.push_back(std::move(registro));
}

// Cuts first and pads afterwards, so the result has exactly the width: at width 5, "123" becomes
// two blanks and 123, and "1234567" becomes "12345". A width of 0 or less gives an empty text;
// unguarded, a negative one would turn into a huge size.
std::string CompletaEsquerda(std::string_view texto, int largura)
{
    const std::size_t largo = largura > 0 ? static_cast<std::size_t>(largura) : 0;
    return text::PadLeft(text::Left(texto, largo), largo, U' ');
}

// As CompletaEsquerda, with the blanks after the text: "SP" at width 4 gets two blanks behind it.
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

double Numero(const db::DataSet& linha, const char* coluna)
{
    const db::Field& campo = linha.FieldByName(coluna);
    return campo.IsNull() ? 0 : campo.AsFloat();
}

// Cuts without padding, for workbook cells that have a longest length but no fixed width.
std::string Inicio(const db::DataSet& linha, const char* coluna, std::size_t tamanho)
{
    return std::string(text::Left(Texto(linha, coluna), tamanho));
}

// A null is formatted as 0, so the field still gets its digits and a fixed-width line keeps its
// length.
std::string Formatado(const db::DataSet& linha, const char* coluna, std::string_view mascara)
{
    return text::FormatFloat(mascara, Numero(linha, coluna));
}

constexpr const char* kEnviado = "E";

}  // namespace

TPedidoRoteirizador PedidoRoteirizador(const db::DataSet& linha)
{
    TPedidoRoteirizador p;
    p.idCliente = CompletaEsquerda(Texto(linha, "CODIGO_CLIENTE"), 15);
    p.numeroPedido = CompletaEsquerda(Texto(linha, "SEQUENCIAL_PEDIDO"), 15);
    p.pedidoInativo = CompletaDireita(Texto(linha, "PEDIDO_INATIVO"), 1);
    // The mask asks for nine whole digits and six decimals: 12.5 gives 000000012, the decimal
    // separator and 500000.
    p.peso = Formatado(linha, "TOTAL_PESO", "000000000.000000");
    p.volume = Formatado(linha, "TOTAL_QTDE", "000000000.000000");
    p.situacaoPedido = Texto(linha, "SITUACAO");
    p.situacaoIntegracao = kEnviado;
    return p;
}

// The masks here have no leading zeros: 12.5 gives three decimals as a weight and two as a
// quantity. Just the two codes are padded.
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
    p.situacaoIntegracao = kEnviado;
    return p;
}

// Names and address parts are filled on the right; the codes, CEP and telephone numbers on the
// left. This record gets no integration situation, unlike the other four.
TClienteRoteirizador ClienteRoteirizador(const db::DataSet& linha)
{
    TClienteRoteirizador c;
    c.id = CompletaEsquerda(Texto(linha, "CODIGO_CLIENTE"), 15);
    c.nome = CompletaDireita(Texto(linha, "RAZAO_SOCIAL"), 60);
    c.endereco = CompletaDireita(Texto(linha, "ENDERECO"), 50);
    c.cidade = CompletaDireita(Texto(linha, "CIDADE"), 30);
    c.estado = CompletaDireita(Texto(linha, "ESTADO"), 20);
    c.cep = CompletaEsquerda(Texto(linha, "CEP"), 10);
    c.telefone = CompletaEsquerda(Texto(linha, "TELEFONE"), 20);
    c.fax = CompletaEsquerda(Texto(linha, "FAX"), 20);
    return c;
}

TPedidoRastreador PedidoRastreador(const db::DataSet& linha, bool reenvio)
{
    TPedidoRastreador p;
    p.Documento = Texto(linha, "SEQUENCIAL_PEDIDO");
    p.CNPJCliente = Texto(linha, "CODIGO_CLIENTE");
    p.Nome = Inicio(linha, "NOME_FANTAZIA", 50);
    const db::Field& entrega = linha.FieldByName("DATA_ENTREGA");
    // 0 stands for no date, and the workbook writer leaves such a cell empty.
    p.DTPrevistaOperacao = entrega.IsNull() ? 0 : entrega.AsDateTime();
    p.Peso = Numero(linha, "TOTAL_PESO");
    p.Volume = Numero(linha, "TOTAL_QTDE");
    p.Valor = Numero(linha, "VALOR_TOTAL");
    p.TempoServico = Numero(linha, "TEMPO_SERVICO");
    p.Endereco = Inicio(linha, "ENDERECO", 50);
    // On a resend the column NUMERO is not read at all, so the resend's list can do without it.
    p.Numero = reenvio ? std::string() : Texto(linha, "NUMERO");
    p.Bairro = Inicio(linha, "BAIRRO", 30);
    p.Cidade = Inicio(linha, "CIDADE", 30);
    p.EstadoUF = Texto(linha, "UF");
    p.CEP = Texto(linha, "CEP");
    p.situacaoPedido = Texto(linha, "SITUACAO");
    p.situacaoIntegracao = kEnviado;
    return p;
}

// `idEntrada` comes from the caller because the row does not supply it. CNPJ takes CODIGO_CLIENTE,
// as CNPJCliente does in PedidoRastreador, so an order and its customer carry the same code in
// both workbooks. The column NOME is the region's description here; the customer's name is
// RAZAO_SOCIAL.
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
    c.situacaoIntegracao = kEnviado;
    return c;
}

}  // namespace vorda::roteirizacao
