#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/datasets/DataSet.h"
#include "roteirizacao/listas/LayoutsRoteirizacao.h"
#include "roteirizacao/remessa/RegistrosRemessa.h"

// The send of the marked orders of the route-planning form ("&Gerar"): the batch SEFAZ check of
// the pending orders, the files of the company's layout (or the trip-monitoring window for Ravex
// 2.0) and the integration marks. A send is whole or absent: its orders are marked only once
// every file of it is whole and its order file holds each of them, in one transaction that first
// makes sure no other send marked them since the list was read and is committed only once every
// file has its name; a failure or a refusal removes every file it wrote, and the success messages
// show only once the marks are committed.
namespace vorda::roteirizacao {

class TF_IntegracaoPedidosRoteirizacao;
class ProgressoDaEtapa;
class ContextoDaEtapa;
class ContextoDaRemessa;

// What the mark of a sent order records.
struct MarcaPedido {
    std::int64_t pedido = 0;
    std::string situacaoPedido, situacaoIntegracao;
};

// Puts the orders under key 1 of VORDA.CLAUSULA_IN (cleared first), all in one transaction, and
// returns their number. Each of these steps shows its progress on the display of `contexto`.
int selecionarPedidos(ContextoDaEtapa& contexto, const std::vector<std::int64_t>& pedidos);
// One order mark per order, in their order (`marca(i)` gives the i-th of `quantos`, so that a
// send of many orders never holds all its marks at once): the row updated, or inserted when
// missing; each statement prepared once for the whole send.
void marcarPedidosIntegrados(ContextoDaEtapa& contexto, std::size_t quantos,
                             const std::function<MarcaPedido(std::size_t)>& marca, const std::string& arquivo);
// One customer mark per customer record (Visilog), in the same way.
void marcarClientesIntegrados(ContextoDaEtapa& contexto, const ListaRemessa& clientes, const std::string& arquivo);

// What sends killed while they gave their files their names left in an export folder (or, with no
// folder named, in the export folder of every company), finished, as soon as a program opens the
// route-planning form and not only at the next send. A folder that cannot be tidied now does not
// keep the form from opening: the next send into it tidies it first and tells its failure.
void TerminaRemessasInterrompidas(const std::string& pasta);
// Whether the marks that name `marca` (a send's order file as its marks carry it) were committed:
// what the file set of a send asks of the database.
bool MarcasDaRemessaGravadas(const std::string& marca);
void TerminaRemessasInterrompidas();

class GeracaoRemessa {
public:
    // The send of the form's marked orders, its progress shown on `progresso`.
    GeracaoRemessa(TF_IntegracaoPedidosRoteirizacao& form, ProgressoDaEtapa& progresso);
    // One press of "&Gerar", by the selected company's layout and the page in front.
    void Executa();

    // A marked row of an order list: its place and its order. What else its mark needs (the
    // order's SITUACAO, the file the list showed it sent in) is read from the list's row when the
    // marks are written, so that a send of 100,000 orders keeps 16 bytes a row beside the list.
    struct Marcada {
        db::DataSet::Bookmark linha = 0;
        std::int64_t pedido = 0;
    };

private:
    // What a send wrote, for its marks.
    struct Escrita {
        // Empty for the sends by queries: their marks are the rows' as listed (MarcaDaLinha).
        std::vector<MarcaPedido> pedidos;
        std::string arquivoPedidos;
        ListaRemessa clientes;  // Visilog's customers, marked when their workbook was written
        std::string arquivoClientes;
    };
    void consultarClientesSefaz(ContextoDaEtapa& contexto);
    void gerarArquivos(bool reenvio);
    // Each returns nothing when it has nothing to mark; its files go into the send of `contexto`.
    std::optional<Escrita> enviaGenerico(ContextoDaRemessa& contexto, db::DataSet& lista,
                                         const std::vector<Marcada>& marcadas);
    std::optional<Escrita> enviaVisilog(ContextoDaRemessa& contexto, db::DataSet& lista,
                                        const std::vector<Marcada>& marcadas, bool reenvio);
    std::optional<Escrita> enviaPorConsultas(ContextoDaRemessa& contexto, const std::vector<Marcada>& marcadas,
                                             bool roadnet);
    void enviarPedidosRavex();
    // The marks of a send whose files are whole. Refused (nothing marked; the caller's files are
    // then removed) when another send marked one of its orders since the list was read.
    void Marca(ContextoDaRemessa& contexto, const std::vector<Marcada>& marcadas, const Escrita& escrita, bool reenvio);
    void ConfereArquivoDePedidos(ContextoDaRemessa& contexto, const std::vector<Marcada>& marcadas,
                                 const Escrita& escrita);
    [[noreturn]] void Recusa(const std::string& mensagem);
    db::DataSet& Lista(bool reenvio) const;

    TF_IntegracaoPedidosRoteirizacao& form_;
    ProgressoDaEtapa& progresso_;
    const LayoutRoteirizacao& layout_;
};

}  // namespace vorda::roteirizacao
