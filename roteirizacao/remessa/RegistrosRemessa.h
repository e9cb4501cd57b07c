#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/db/datasets/DataSet.h"
#include "platform/text/RecordLayout.h"
#include "platform/text/TextHash.h"

// The remittance records: what the order selection hands to the writers of the generic and
// Visilog files and to the integration marks. Plain values: texts are UTF-8, numbers doubles, the
// one date a host date-time number (0: none). A new record has empty texts and zero numbers.
namespace vorda::roteirizacao {

// The integration situation of a sent order or customer.
inline constexpr const char* kSituacaoEnviado = "E";

// One order of the generic layout and of the PathFind path.
struct TPedidoRoteirizador {
    std::string idCliente;      // customer code, left-padded to 15
    std::string numeroPedido;   // order key, left-padded to 15
    std::string pedidoInativo;  // 'S' for a cancelled order, else a blank
    std::string peso;           // "000000000.000000"
    std::string volume;         // "000000000.000000"
    std::string situacaoPedido;
    std::string situacaoIntegracao;  // 'E': sent
};

// One customer of the generic layout.
struct TClienteRoteirizador {
    std::string id;        // left-padded to 15
    std::string nome;      // right-padded to 60
    std::string endereco;  // right-padded to 50
    std::string cidade;    // right-padded to 30
    std::string estado;    // right-padded to 20
    std::string cep;       // left-padded to 10
    std::string telefone;  // left-padded to 20
    std::string fax;       // left-padded to 20
};

// The generic layout's text files: each record's fields in file order, with their widths and the
// side their blanks go on (Right: in front). A record is padded to these widths when it is built
// from the list, and written through the same layout.
template <class T>
struct LayoutGenerico {
    text::RecordLayout layout;
    std::vector<std::string T::*> membros;  // the record's member of each field, in layout order
};
const LayoutGenerico<TPedidoRoteirizador>& LayoutPedidoGenerico();
const LayoutGenerico<TClienteRoteirizador>& LayoutClienteGenerico();

// One order of the Roadnet layout.
struct TPedidoRoadnet {
    std::string numeroPedido;
    std::string codigoCliente;
    std::string codigoRepresentante;
    std::string nomeRepresentante;
    std::string peso;        // "0.000"
    std::string quantidade;  // "0.00"
    std::string valor;       // "0.00"
    std::string dataEntrega;
    std::string situacaoPedido;
    std::string situacaoIntegracao;
};

// One order row of the Visilog workbook.
struct TPedidoRastreador {
    std::string Documento;
    std::string CNPJCliente;
    std::string Nome;
    std::string DTRegistro;
    double DTPrevistaOperacao = 0;
    double Peso = 0;
    double Volume = 0;
    double Valor = 0;
    double TempoServico = 0;
    double InicioJanela = 0;
    double FimJanela = 0;
    std::string Endereco;
    std::string Numero;
    std::string Bairro;
    std::string Cidade;
    std::string EstadoUF;
    std::string CEP;
    std::string Complemento;
    std::string Referencia;
    double Longitude = 0;
    double Latitude = 0;
    std::string Obs;
    std::string TipoTrans;
    std::string TipoOperacao;
    std::string situacaoPedido;
    std::string situacaoIntegracao;
};

// One customer row of the Visilog workbook.
struct TClienteRastreador {
    std::string IDEntrada;  // 'I' new to the route-planning system, 'A' already known
    std::string CNPJ;
    std::string Nome;
    std::string Endereco;
    std::string Numero;
    std::string Referencia;
    std::string Bairro;
    std::string Cidade;
    std::string EstadoUF;
    std::string CEP;
    std::string Interfac;
    std::string Complemento;
    double Latitude = 0;
    double Longitude = 0;
    std::string TipoTransp;
    std::string DTRegistro;
    double InicioJanela = 0;
    double FimJanela = 0;
    double TempoServico = 0;
    std::string CodSetor;
    std::string DescSetor;
    std::string CodSubSetor;
    std::string DescSubSetor;
    std::string CodRegiao;
    std::string DescRegiao;
    std::string Obs;
    std::string EndereTransp;
    std::string NumTransp;
    std::string CepTransp;
    std::string BairroTransp;
    std::string CidadeTransp;
    std::string EstadoUFTransp;
    std::string ComplemTransp;
    std::string NomeTransp;
    double LatitudeTransp = 0;
    double LongitudeTransp = 0;
    std::string situacaoIntegracao;
};

using RegistroRemessa =
    std::variant<TPedidoRoteirizador, TPedidoRoadnet, TClienteRoteirizador, TPedidoRastreador, TClienteRastreador>;

// Records under their keys, in the order they were added (the order they are written in).
class ListaRemessa {
public:
    std::size_t Count() const { return registros_.size(); }
    const std::string& Chave(std::size_t i) const { return chaves_.at(i); }
    const RegistroRemessa& Registro(std::size_t i) const { return registros_.at(i); }
    RegistroRemessa& Registro(std::size_t i) { return registros_.at(i); }
    // Position of a key, -1 when absent.
    int IndexOf(std::string_view chave) const;
    void Add(std::string chave, RegistroRemessa registro);

private:
    std::vector<std::string> chaves_;
    std::vector<RegistroRemessa> registros_;
    text::TextMap<std::size_t> posicoes_;  // by key: its first position
};

// Blanks put in front up to `largura` characters; a longer text keeps its first `largura`.
std::string CompletaEsquerda(std::string_view texto, int largura);
// Blanks appended up to `largura` characters; a longer text keeps its first `largura`.
std::string CompletaDireita(std::string_view texto, int largura);

// The records of the current row of an order list (pending or sent). `reenvio` marks a re-send,
// whose list carries the street number inside the street column only.
TPedidoRoteirizador PedidoRoteirizador(const db::DataSet& linha);
TPedidoRoadnet PedidoRoadnet(const db::DataSet& linha);
TClienteRoteirizador ClienteRoteirizador(const db::DataSet& linha);
// The key of the row's customer in the generic customer list: its record's `id`.
std::string ChaveClienteRoteirizador(const db::DataSet& linha);
TPedidoRastreador PedidoRastreador(const db::DataSet& linha, bool reenvio);
TClienteRastreador ClienteRastreador(const db::DataSet& linha, std::string idEntrada, bool reenvio);

}  // namespace vorda::roteirizacao
