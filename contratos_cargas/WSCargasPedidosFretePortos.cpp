// The property tables of orders, freight and port logistics: each class's
// properties in wire order, with their occurrence.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace webservice_carga {

// The class name is written out four ways in each block: in this macro, in the StaticClass
// definition, in the Describe template argument and in every property entry. When a block is
// copied for a new class, change all of them together, since one left behind would pair this class
// with another's description. The same goes for a renamed member: the entry here and the
// declaration must change in one step.
VORDA_SOAP_CLASS_DEFINED(Protocolos4)
const soap::ClassInfo& Protocolos4::StaticClass()
{
    // A function-local static is built on the first call, so the table does not depend on the
    // order in which source files initialise their globals. The language makes that first call
    // safe between threads, with later callers waiting for it to finish. If the initialiser
    // throws, nothing is kept and the next call tries again. Nothing run during initialisation may
    // re-enter this same function, because that is undefined behaviour.
    static const auto info = soap::Describe<Protocolos4>({
        VORDA_SOAP_PROP(Protocolos4, Destinatario, soap::xoNillable),
        VORDA_SOAP_PROP(Protocolos4, ParametroIdentificacaoCliente, soap::xoNillable),
        VORDA_SOAP_PROP(Protocolos4, RastreamentoPedido, soap::xoNillable),
        VORDA_SOAP_PROP(Protocolos4, Remetente, soap::xoNillable),
        VORDA_SOAP_PROP(Protocolos4, protocoloIntegracaoCarga),
        VORDA_SOAP_PROP(Protocolos4, protocoloIntegracaoPedido),
    });
    // The static lives until program exit, so a caller may keep this reference instead of asking
    // again. It is const and shared by every caller, and holds no data of a particular message.
    return info;
}

// Entries follow ordinal order, in which upper-case letters sort before lower-case ones:
// CNPJsDestinatariosNaoAutorizados precedes CargaRefrigeradaPrecisaEnergia because N sorts before
// a, and NumeroBL precedes NumeroBooking because L sorts before o. Put a new property at its
// ordinal place, not at the end and not where an editor's case-blind sort would leave it, or the
// element order changes.
VORDA_SOAP_CLASS_DEFINED(Pedido7)
const soap::ClassInfo& Pedido7::StaticClass()
{
    // An entry with soap::xoNillable may travel as an explicit nil element, which keeps a missing
    // value apart from an empty or zero one. An entry without the flag declares no such state.
    // Both kinds sit side by side here: ValorFrete is nillable while ValorFreteCalculado and
    // ValorPedagio are not, and TipoServicoCarga is nillable while TipoPagamento, TipoRateio and
    // TipoTomador are not. Copy the flag from the contract, not from a neighbouring line.
    static const auto info = soap::Describe<Pedido7>({
        VORDA_SOAP_PROP(Pedido7, CNPJsDestinatariosNaoAutorizados, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, CargaRefrigeradaPrecisaEnergia),
        VORDA_SOAP_PROP(Pedido7, CentroCusto, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, CodigoBooking),
        VORDA_SOAP_PROP(Pedido7, CodigoOrdemServico),
        VORDA_SOAP_PROP(Pedido7, Container, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, ContainerADefinir),
        VORDA_SOAP_PROP(Pedido7, ContemCargaPerigosa),
        VORDA_SOAP_PROP(Pedido7, ContemCargaRefrigerada),
        VORDA_SOAP_PROP(Pedido7, CubagemTotal),
        VORDA_SOAP_PROP(Pedido7, DataFinalCarregamento, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, DataInicioCarregamento, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, DataPrevisaoEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, DescricaoCarrierNavioViagem, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, DescricaoTipoPropostaFeeder, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, Destinatario, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, Destino, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, Embarcador, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, EmpresaResponsavel, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, ExecaoCap, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, Expedidor, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, FormaAverbacaoCTE),
        VORDA_SOAP_PROP(Pedido7, NecessitaAverbacao),
        VORDA_SOAP_PROP(Pedido7, NotasFiscais, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, NumeroBL, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, NumeroBooking, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, NumeroLacre1, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, NumeroLacre2, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, NumeroLacre3, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, NumeroOrdemServico, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, NumeroPedido, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, NumeroPedidoEmbarcador, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, Observacao, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, ObservacaoLocalEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, ObservacaoProposta, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, Ordem, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, Origem, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, PalletAgrupamento, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, PedidoCancelado),
        VORDA_SOAP_PROP(Pedido7, PercentualADValorem),
        VORDA_SOAP_PROP(Pedido7, PesoBruto),
        VORDA_SOAP_PROP(Pedido7, PortoDestino, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, PortoOrigem, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, PossuiCTe),
        VORDA_SOAP_PROP(Pedido7, PossuiNFS),
        VORDA_SOAP_PROP(Pedido7, PossuiNFSManual),
        VORDA_SOAP_PROP(Pedido7, Produtos, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, ProdutosPedido, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, PropostaComercial, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, Protocolo),
        VORDA_SOAP_PROP(Pedido7, ProvedorOS, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, QuantidadeConhecimentosTaxaDocumentacao),
        VORDA_SOAP_PROP(Pedido7, QuantidadeContainerBooking),
        VORDA_SOAP_PROP(Pedido7, QuantidadeTipoContainerReserva),
        VORDA_SOAP_PROP(Pedido7, QuantidadeVolumes),
        VORDA_SOAP_PROP(Pedido7, RealizarCobrancaTaxaDocumentacao),
        VORDA_SOAP_PROP(Pedido7, Recebedor, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, Remetente, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, TaraContainer),
        VORDA_SOAP_PROP(Pedido7, Temperatura, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, TemperaturaObservacao, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, TerminalPortoDestino, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, TerminalPortoOrigem, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, TipoCargaEmbarcador, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, TipoContainerReserva, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, TipoDocumentoAverbacao),
        VORDA_SOAP_PROP(Pedido7, TipoOperacao, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, TipoPagamento),
        VORDA_SOAP_PROP(Pedido7, TipoPropostaFeeder),
        VORDA_SOAP_PROP(Pedido7, TipoRateio),
        VORDA_SOAP_PROP(Pedido7, TipoServicoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, TipoTomador),
        VORDA_SOAP_PROP(Pedido7, Tomador, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, Transbordo, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, TransportadoraEmitente, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, TransportadoraEmitentePedido, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, UsarOutroEnderecoDestino),
        VORDA_SOAP_PROP(Pedido7, UsarOutroEnderecoOrigem),
        VORDA_SOAP_PROP(Pedido7, ValidarNumeroContainer),
        VORDA_SOAP_PROP(Pedido7, ValorDescarga),
        VORDA_SOAP_PROP(Pedido7, ValorFrete, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, ValorFreteCalculado),
        VORDA_SOAP_PROP(Pedido7, ValorPedagio),
        VORDA_SOAP_PROP(Pedido7, ValorTaxaDocumento),
        VORDA_SOAP_PROP(Pedido7, ValorTotalPaletes),
        VORDA_SOAP_PROP(Pedido7, Viagem, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido7, ViagemJaFoiFinalizada),
        VORDA_SOAP_PROP(Pedido7, ViagemLongoCurso, soap::xoNillable),
    });
    // Returning the table reads no Pedido7 object, so the description can be fetched before any
    // order exists.
    return info;
}

}  // namespace webservice_carga

namespace embarcador_carga {

// The weights, quantities and values carry no nillable flag, so a zero in them cannot be told from
// an absent figure by means of nil. Produto and NumeroLotePedidoProdutoLote can be nil, so a
// reader has to allow for a line that has amounts but no product.
VORDA_SOAP_CLASS_DEFINED(CargaPedidoProduto2)
const soap::ClassInfo& CargaPedidoProduto2::StaticClass()
{
    static const auto info = soap::Describe<CargaPedidoProduto2>({
        VORDA_SOAP_PROP(CargaPedidoProduto2, NumeroLotePedidoProdutoLote, soap::xoNillable),
        VORDA_SOAP_PROP(CargaPedidoProduto2, PesoTotalEmbalagem),
        VORDA_SOAP_PROP(CargaPedidoProduto2, PesoUnitario),
        VORDA_SOAP_PROP(CargaPedidoProduto2, Produto, soap::xoNillable),
        VORDA_SOAP_PROP(CargaPedidoProduto2, Quantidade),
        VORDA_SOAP_PROP(CargaPedidoProduto2, QuantidadePlanejada),
        VORDA_SOAP_PROP(CargaPedidoProduto2, Valor),
        VORDA_SOAP_PROP(CargaPedidoProduto2, ValorUnitario),
    });
    return info;
}

// CodigoIntegracao is not nillable here, although the property of the same name in CentroCusto2
// just below is. The two tables look alike, but they are not interchangeable.
VORDA_SOAP_CLASS_DEFINED(PropostaComercial2)
const soap::ClassInfo& PropostaComercial2::StaticClass()
{
    static const auto info = soap::Describe<PropostaComercial2>({
        VORDA_SOAP_PROP(PropostaComercial2, CodigoIntegracao),
        VORDA_SOAP_PROP(PropostaComercial2, Descricao, soap::xoNillable),
    });
    return info;
}

// Both entries are nillable, so an object with neither code nor description still fits this table.
// Code that uses CodigoIntegracao as a key must check for nil first.
VORDA_SOAP_CLASS_DEFINED(CentroCusto2)
const soap::ClassInfo& CentroCusto2::StaticClass()
{
    // As in the other tables, the braces hold a temporary list that is gone once this statement
    // ends, and only the result in info remains. Later code works from info and cannot add entries
    // to it, because it is const.
    static const auto info = soap::Describe<CentroCusto2>({
        VORDA_SOAP_PROP(CentroCusto2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(CentroCusto2, Descricao, soap::xoNillable),
    });
    return info;
}

// Each of the three entries is nillable, so the table itself never forces a vehicle, carrier or
// operation type to be given. A rule that one of them must be present has to be checked elsewhere.
VORDA_SOAP_CLASS_DEFINED(Distribuicao2)
const soap::ClassInfo& Distribuicao2::StaticClass()
{
    static const auto info = soap::Describe<Distribuicao2>({
        VORDA_SOAP_PROP(Distribuicao2, TipoOperacao, soap::xoNillable),
        VORDA_SOAP_PROP(Distribuicao2, TransportadorDistribuidor, soap::xoNillable),
        VORDA_SOAP_PROP(Distribuicao2, Veiculo, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_carga

namespace webservice_carga {

// This block reopens webservice_carga between two other namespaces. Each StaticClass stands on its
// own, so the order of the blocks has no effect at run time, but a block moved into another
// namespace would no longer define the same class. NumeroPedidoEmbarcador is nillable here just as
// it is in Pedido7.
VORDA_SOAP_CLASS_DEFINED(PostagemCorreios2)
const soap::ClassInfo& PostagemCorreios2::StaticClass()
{
    static const auto info = soap::Describe<PostagemCorreios2>({
        VORDA_SOAP_PROP(PostagemCorreios2, NumeroEtiqueta, soap::xoNillable),
        VORDA_SOAP_PROP(PostagemCorreios2, NumeroPedidoEmbarcador, soap::xoNillable),
        VORDA_SOAP_PROP(PostagemCorreios2, PLP, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_carga

namespace embarcador_frete {

// The lower-case names rotaSemFrete, situacao and tabelas come after ValorPedagio because
// lower-case letters sort after all the upper-case ones. Tabela and tabelas are therefore two
// separate properties at far ends of the list, and merging them or fixing their case would change
// the contract.
VORDA_SOAP_CLASS_DEFINED(FreteRota2)
const soap::ClassInfo& FreteRota2::StaticClass()
{
    // Two flags differ from what other tables suggest. Codigo is nillable here but not in Porto2,
    // Navio2 or Container2, and ValorFrete is not nillable here but is in Pedido7. Code shared
    // between these classes cannot treat the same name in the same way.
    static const auto info = soap::Describe<FreteRota2>({
        VORDA_SOAP_PROP(FreteRota2, Codigo, soap::xoNillable),
        VORDA_SOAP_PROP(FreteRota2, DescricaoDestinos, soap::xoNillable),
        VORDA_SOAP_PROP(FreteRota2, Destino, soap::xoNillable),
        VORDA_SOAP_PROP(FreteRota2, ModeloVeicularCarga, soap::xoNillable),
        VORDA_SOAP_PROP(FreteRota2, Origem, soap::xoNillable),
        VORDA_SOAP_PROP(FreteRota2, Tabela, soap::xoNillable),
        VORDA_SOAP_PROP(FreteRota2, TipoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(FreteRota2, ValorFrete),
        VORDA_SOAP_PROP(FreteRota2, ValorFreteAPagar),
        VORDA_SOAP_PROP(FreteRota2, ValorFreteLeilao),
        VORDA_SOAP_PROP(FreteRota2, ValorFreteOperador),
        VORDA_SOAP_PROP(FreteRota2, ValorFreteTabelaFrete),
        VORDA_SOAP_PROP(FreteRota2, ValorPedagio),
        VORDA_SOAP_PROP(FreteRota2, rotaSemFrete, soap::xoNillable),
        VORDA_SOAP_PROP(FreteRota2, situacao),
        VORDA_SOAP_PROP(FreteRota2, tabelas, soap::xoNillable),
    });
    return info;
}

// Componente can be nil while ValorComponente cannot, so an amount may arrive without the
// component it belongs to. The two switches, DescontarValorTotalAReceber and
// IncluirBaseCalculoICMS, also have no nil state, so "not stated" cannot be expressed for them.
VORDA_SOAP_CLASS_DEFINED(ComponenteAdicional2)
const soap::ClassInfo& ComponenteAdicional2::StaticClass()
{
    static const auto info = soap::Describe<ComponenteAdicional2>({
        VORDA_SOAP_PROP(ComponenteAdicional2, Componente, soap::xoNillable),
        VORDA_SOAP_PROP(ComponenteAdicional2, DescontarValorTotalAReceber),
        VORDA_SOAP_PROP(ComponenteAdicional2, IncluirBaseCalculoICMS),
        VORDA_SOAP_PROP(ComponenteAdicional2, ValorComponente),
    });
    return info;
}

// TipoComponenteFrete is the one entry without the nillable flag. The code and the description may
// both be nil, which leaves the type as the one property that cannot be sent as nil.
VORDA_SOAP_CLASS_DEFINED(Componente2)
const soap::ClassInfo& Componente2::StaticClass()
{
    static const auto info = soap::Describe<Componente2>({
        VORDA_SOAP_PROP(Componente2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Componente2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Componente2, TipoComponenteFrete),
    });
    return info;
}

}  // namespace embarcador_frete

namespace webservice_carga {

// The port, terminal, Container, Transbordo and Viagem entries have the same names and flags as in
// Pedido7, but the seals do not: they are Lacre1 to Lacre3 here and NumeroLacre1 to NumeroLacre3
// there. Code that copies between the two classes has to map the seals by hand.
VORDA_SOAP_CLASS_DEFINED(CargaAtualizacaoRolagem2)
const soap::ClassInfo& CargaAtualizacaoRolagem2::StaticClass()
{
    // ProtocoloCarga alone lacks the nillable flag. NumeroCarga, which also refers to the load,
    // can be nil, so the protocol is the steadier of the two for finding it.
    static const auto info = soap::Describe<CargaAtualizacaoRolagem2>({
        VORDA_SOAP_PROP(CargaAtualizacaoRolagem2, Container, soap::xoNillable),
        VORDA_SOAP_PROP(CargaAtualizacaoRolagem2, Lacre1, soap::xoNillable),
        VORDA_SOAP_PROP(CargaAtualizacaoRolagem2, Lacre2, soap::xoNillable),
        VORDA_SOAP_PROP(CargaAtualizacaoRolagem2, Lacre3, soap::xoNillable),
        VORDA_SOAP_PROP(CargaAtualizacaoRolagem2, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(CargaAtualizacaoRolagem2, PortoDestino, soap::xoNillable),
        VORDA_SOAP_PROP(CargaAtualizacaoRolagem2, PortoOrigem, soap::xoNillable),
        VORDA_SOAP_PROP(CargaAtualizacaoRolagem2, ProtocoloCarga),
        VORDA_SOAP_PROP(CargaAtualizacaoRolagem2, TerminalPortoDestino, soap::xoNillable),
        VORDA_SOAP_PROP(CargaAtualizacaoRolagem2, TerminalPortoOrigem, soap::xoNillable),
        VORDA_SOAP_PROP(CargaAtualizacaoRolagem2, Transbordo, soap::xoNillable),
        VORDA_SOAP_PROP(CargaAtualizacaoRolagem2, Viagem, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_carga

namespace embarcador_carga {

// Sequencia is an explicit, non-nillable property, so a leg's place can be read from its own value
// as well as from its position in a list. Navio, Porto, Terminal and Viagem may each be nil
// independently of the others.
VORDA_SOAP_CLASS_DEFINED(Transbordo2)
const soap::ClassInfo& Transbordo2::StaticClass()
{
    static const auto info = soap::Describe<Transbordo2>({
        VORDA_SOAP_PROP(Transbordo2, CodigoIntegracao),
        VORDA_SOAP_PROP(Transbordo2, Navio, soap::xoNillable),
        VORDA_SOAP_PROP(Transbordo2, Porto, soap::xoNillable),
        VORDA_SOAP_PROP(Transbordo2, Sequencia),
        VORDA_SOAP_PROP(Transbordo2, Terminal, soap::xoNillable),
        VORDA_SOAP_PROP(Transbordo2, Viagem, soap::xoNillable),
    });
    return info;
}

// CodigoIntegracao and Codigo have no nil state, whereas CodigoDocumento, CodigoIATA and
// CodigoMercante do. A lookup by one of the latter three needs a path for ports that lack it.
VORDA_SOAP_CLASS_DEFINED(Porto2)
const soap::ClassInfo& Porto2::StaticClass()
{
    // The two timing properties differ: DiasAntesDoPodParaEnvioDaDocumentacao can be nil, which is
    // distinct from zero days, while QuantidadeHorasFaturamentoAutomatico has no nil state. Do not
    // replace nil by 0 in the first when converting, or that distinction is lost.
    static const auto info = soap::Describe<Porto2>({
        VORDA_SOAP_PROP(Porto2, AtivarDespachanteComoConsignatario),
        VORDA_SOAP_PROP(Porto2, Atualizar),
        VORDA_SOAP_PROP(Porto2, Codigo),
        VORDA_SOAP_PROP(Porto2, CodigoDocumento, soap::xoNillable),
        VORDA_SOAP_PROP(Porto2, CodigoIATA, soap::xoNillable),
        VORDA_SOAP_PROP(Porto2, CodigoIntegracao),
        VORDA_SOAP_PROP(Porto2, CodigoMercante, soap::xoNillable),
        VORDA_SOAP_PROP(Porto2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Porto2, DiasAntesDoPodParaEnvioDaDocumentacao, soap::xoNillable),
        VORDA_SOAP_PROP(Porto2, Empresa, soap::xoNillable),
        VORDA_SOAP_PROP(Porto2, InativarCadastro),
        VORDA_SOAP_PROP(Porto2, Localidade, soap::xoNillable),
        VORDA_SOAP_PROP(Porto2, QuantidadeHorasFaturamentoAutomatico),
    });
    return info;
}

// Atualizar and InativarCadastro appear without the nillable flag here and also in Porto2, Navio2,
// Container2 and TipoContainer2. QuantidadeDiasEnvioDocumentacao is not nillable either, unlike
// the day count in Porto2, so the two need separate handling.
VORDA_SOAP_CLASS_DEFINED(TerminalPorto2)
const soap::ClassInfo& TerminalPorto2::StaticClass()
{
    static const auto info = soap::Describe<TerminalPorto2>({
        VORDA_SOAP_PROP(TerminalPorto2, Atualizar),
        VORDA_SOAP_PROP(TerminalPorto2, Codigo),
        VORDA_SOAP_PROP(TerminalPorto2, CodigoDocumento, soap::xoNillable),
        VORDA_SOAP_PROP(TerminalPorto2, CodigoIntegracao),
        VORDA_SOAP_PROP(TerminalPorto2, CodigoMercante, soap::xoNillable),
        VORDA_SOAP_PROP(TerminalPorto2, CodigoObservacaoContribuinte, soap::xoNillable),
        VORDA_SOAP_PROP(TerminalPorto2, CodigoTerminal, soap::xoNillable),
        VORDA_SOAP_PROP(TerminalPorto2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(TerminalPorto2, InativarCadastro),
        VORDA_SOAP_PROP(TerminalPorto2, Porto, soap::xoNillable),
        VORDA_SOAP_PROP(TerminalPorto2, QuantidadeDiasEnvioDocumentacao),
        VORDA_SOAP_PROP(TerminalPorto2, Terminal, soap::xoNillable),
    });
    return info;
}

// CodigoIMO and CodigoIRIN come before CodigoIntegracao because M and R, being upper-case, sort
// before n. A case-blind sort would place CodigoIntegracao between them and so alter the wire
// order.
VORDA_SOAP_CLASS_DEFINED(Navio2)
const soap::ClassInfo& Navio2::StaticClass()
{
    static const auto info = soap::Describe<Navio2>({
        VORDA_SOAP_PROP(Navio2, Atualizar),
        VORDA_SOAP_PROP(Navio2, Codigo),
        VORDA_SOAP_PROP(Navio2, CodigoDocumento, soap::xoNillable),
        VORDA_SOAP_PROP(Navio2, CodigoEmbarcacao, soap::xoNillable),
        VORDA_SOAP_PROP(Navio2, CodigoIMO, soap::xoNillable),
        VORDA_SOAP_PROP(Navio2, CodigoIRIN, soap::xoNillable),
        VORDA_SOAP_PROP(Navio2, CodigoIntegracao),
        VORDA_SOAP_PROP(Navio2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Navio2, InativarCadastro),
        VORDA_SOAP_PROP(Navio2, TipoEmbarcacao),
    });
    return info;
}

// Unlike the port, terminal, ship and container-type tables, this one has no CodigoDocumento
// entry. DencidadeProduto must be written exactly as the member is, since the macro receives that
// name. PesoLiquido, Tara and Volume have no nil state, while Numero and the three seals do.
VORDA_SOAP_CLASS_DEFINED(Container2)
const soap::ClassInfo& Container2::StaticClass()
{
    static const auto info = soap::Describe<Container2>({
        VORDA_SOAP_PROP(Container2, Atualizar),
        VORDA_SOAP_PROP(Container2, Codigo),
        VORDA_SOAP_PROP(Container2, CodigoIntegracao),
        VORDA_SOAP_PROP(Container2, DencidadeProduto),
        VORDA_SOAP_PROP(Container2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Container2, InativarCadastro),
        VORDA_SOAP_PROP(Container2, Lacre1, soap::xoNillable),
        VORDA_SOAP_PROP(Container2, Lacre2, soap::xoNillable),
        VORDA_SOAP_PROP(Container2, Lacre3, soap::xoNillable),
        VORDA_SOAP_PROP(Container2, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(Container2, PesoLiquido),
        VORDA_SOAP_PROP(Container2, Tara),
        VORDA_SOAP_PROP(Container2, TipoContainer, soap::xoNillable),
        VORDA_SOAP_PROP(Container2, TipoPropriedade),
        VORDA_SOAP_PROP(Container2, Volume),
    });
    return info;
}

// TEU stands before Tara because E sorts before a. FFE and TEU are nillable although the other
// measures, MetrosCubicos, PesoLiquido, PesoMaximo and Tara, are not, so a type may leave those
// two open but cannot mark its weights as nil.
VORDA_SOAP_CLASS_DEFINED(TipoContainer2)
const soap::ClassInfo& TipoContainer2::StaticClass()
{
    static const auto info = soap::Describe<TipoContainer2>({
        VORDA_SOAP_PROP(TipoContainer2, Atualizar),
        VORDA_SOAP_PROP(TipoContainer2, Codigo),
        VORDA_SOAP_PROP(TipoContainer2, CodigoDocumento, soap::xoNillable),
        VORDA_SOAP_PROP(TipoContainer2, CodigoIntegracao),
        VORDA_SOAP_PROP(TipoContainer2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(TipoContainer2, FFE, soap::xoNillable),
        VORDA_SOAP_PROP(TipoContainer2, InativarCadastro),
        VORDA_SOAP_PROP(TipoContainer2, MetrosCubicos),
        VORDA_SOAP_PROP(TipoContainer2, PesoLiquido),
        VORDA_SOAP_PROP(TipoContainer2, PesoMaximo),
        VORDA_SOAP_PROP(TipoContainer2, TEU, soap::xoNillable),
        VORDA_SOAP_PROP(TipoContainer2, Tara),
        VORDA_SOAP_PROP(TipoContainer2, Valor),
    });
    return info;
}

}  // namespace embarcador_carga

namespace webservice_carga {

// This table breaks the alphabetical pattern of the ones above: ProtocolReferenceIntegration comes
// first, then ClientReference, and Container is last. The sequence is the wire order as it stands,
// so do not sort it to match the others.
VORDA_SOAP_CLASS_DEFINED(Booking2)
const soap::ClassInfo& Booking2::StaticClass()
{
    // ModeOfTransport and TypeOfTransport are the entries without the nillable flag. Status,
    // Portage and Container may be nil, so code that walks from a booking into one of them has to
    // test it first.
    static const auto info = soap::Describe<Booking2>({
        VORDA_SOAP_PROP(Booking2, ProtocolReferenceIntegration, soap::xoNillable),
        VORDA_SOAP_PROP(Booking2, ClientReference, soap::xoNillable),
        VORDA_SOAP_PROP(Booking2, Reference, soap::xoNillable),
        VORDA_SOAP_PROP(Booking2, ModeOfTransport),
        VORDA_SOAP_PROP(Booking2, TypeOfTransport),
        VORDA_SOAP_PROP(Booking2, Status, soap::xoNillable),
        VORDA_SOAP_PROP(Booking2, Portage, soap::xoNillable),
        VORDA_SOAP_PROP(Booking2, Container, soap::xoNillable),
    });
    return info;
}

// StatusMaritme precedes StatusAir, so this table is not alphabetical either and must keep its
// order. Both detail entries are nillable and ShipmentStatus is not. The table does not stop both
// from being set, or both from being nil, so readers must cope with either case.
VORDA_SOAP_CLASS_DEFINED(BookingStatus2)
const soap::ClassInfo& BookingStatus2::StaticClass()
{
    static const auto info = soap::Describe<BookingStatus2>({
        VORDA_SOAP_PROP(BookingStatus2, ShipmentStatus),
        VORDA_SOAP_PROP(BookingStatus2, StatusMaritme, soap::xoNillable),
        VORDA_SOAP_PROP(BookingStatus2, StatusAir, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_carga

namespace embarcador_carga {

// ProtocoloPreCarga is nillable, but ProtocoloCarregamento and ProtocoloIntegracaoCarga are not. A
// loading with no pre-load can thus say so with nil, while the other two protocols offer no such
// marker.
VORDA_SOAP_CLASS_DEFINED(Carregamento3)
const soap::ClassInfo& Carregamento3::StaticClass()
{
    // ProtocolosPedidos follows ProtocoloPreCarga because the shared prefix is Protocolo, and P
    // sorts before s. The plural name is a separate property, not a variant of the singular ones.
    static const auto info = soap::Describe<Carregamento3>({
        VORDA_SOAP_PROP(Carregamento3, BlocosPedidosCarregamento, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento3, CodigoIntegracaoFilial, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento3, CodigoIntegracaoTipoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento3, CodigoIntegracaoTipoOperacao, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento3, CodigoModeloVeicular, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento3, Motorista, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento3, NumeroCarregamento, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento3, Observacao, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento3, ProtocoloCarregamento),
        VORDA_SOAP_PROP(Carregamento3, ProtocoloIntegracaoCarga),
        VORDA_SOAP_PROP(Carregamento3, ProtocoloPreCarga, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento3, ProtocolosPedidos, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento3, Reboque1, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento3, Veiculo, soap::xoNillable),
    });
    return info;
}

// Arquivo, Extensao and Nome can each be nil on their own, so a name or extension does not prove
// that file content came with it.
VORDA_SOAP_CLASS_DEFINED(Anexo2)
const soap::ClassInfo& Anexo2::StaticClass()
{
    static const auto info = soap::Describe<Anexo2>({
        VORDA_SOAP_PROP(Anexo2, Arquivo, soap::xoNillable),
        VORDA_SOAP_PROP(Anexo2, Extensao, soap::xoNillable),
        VORDA_SOAP_PROP(Anexo2, Nome, soap::xoNillable),
    });
    return info;
}

// TipoParentesco is the sole entry that cannot be nil. Telefone and Email are both nillable, so a
// contact may fit the table and still offer no way of being reached.
VORDA_SOAP_CLASS_DEFINED(MotoristaContato2)
const soap::ClassInfo& MotoristaContato2::StaticClass()
{
    static const auto info = soap::Describe<MotoristaContato2>({
        VORDA_SOAP_PROP(MotoristaContato2, CPF, soap::xoNillable),
        VORDA_SOAP_PROP(MotoristaContato2, DataNascimento, soap::xoNillable),
        VORDA_SOAP_PROP(MotoristaContato2, Email, soap::xoNillable),
        VORDA_SOAP_PROP(MotoristaContato2, Nome, soap::xoNillable),
        VORDA_SOAP_PROP(MotoristaContato2, Telefone, soap::xoNillable),
        VORDA_SOAP_PROP(MotoristaContato2, TipoParentesco),
    });
    return info;
}

}  // namespace embarcador_carga
}  // namespace vorda::contratos_cargas
