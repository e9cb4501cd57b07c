// The property tables of the requests and replies of the load operations: each class's
// properties in wire order, with their occurrence.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace webservice_carga {

// Builds, for each message class of the load operations, one constant soap::ClassInfo that lists
// its properties in wire order. The tables share one shape: the macro names the class, and
// StaticClass() passes the rows to soap::Describe and hands out the stored result. StaticClass()
// is called on the class, not on an object, and a table comes into being at the first such call.
// Except in the two BookingPortage tables, rows follow the character codes of their names,
// capitals before small letters, so a new property goes where that order puts it, not at the end.
VORDA_SOAP_CLASS_DEFINED(CargaSituacao2)
const soap::ClassInfo& CargaSituacao2::StaticClass()
{
    // As a function-local static, info is initialised once, by whichever call gets here first;
    // since C++11, other threads arriving meanwhile wait for it to finish. If the initialiser
    // throws, info stays unbuilt and the next call tries again. The same holds for each
    // StaticClass() below.
    static const auto info = soap::Describe<CargaSituacao2>({
        VORDA_SOAP_PROP(CargaSituacao2, Mensagem, soap::xoNillable),
        VORDA_SOAP_PROP(CargaSituacao2, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(CargaSituacao2, ProtocoloCarga),
        VORDA_SOAP_PROP(CargaSituacao2, SituacaoCarga),
    });
    // Returning a reference is sound because info has static storage: it outlives the call, and
    // later calls yield the same object. Callers can therefore compare or keep its address, but
    // must not use it after static destruction at program exit.
    return info;
}

// The child list may be nil while the load's own protocol carries no such option. Nil and empty
// are different states in XML: a nil element is present with xsi:nil set, an empty list is a
// present element without items. Code that walks CargasFilhas has to cope with both.
VORDA_SOAP_CLASS_DEFINED(CargaAgrupadaAguardandoIntegracao2)
const soap::ClassInfo& CargaAgrupadaAguardandoIntegracao2::StaticClass()
{
    static const auto info = soap::Describe<CargaAgrupadaAguardandoIntegracao2>({
        VORDA_SOAP_PROP(CargaAgrupadaAguardandoIntegracao2, CargasFilhas, soap::xoNillable),
        VORDA_SOAP_PROP(CargaAgrupadaAguardandoIntegracao2, ProtocoloCarga),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(CargaFilhaAguardandoIntegracao2)
const soap::ClassInfo& CargaFilhaAguardandoIntegracao2::StaticClass()
{
    // A single row still needs the outer braces, since soap::Describe receives a braced list of
    // rows here as in the longer tables. The row's first argument repeats the class being
    // described; change it whenever a row is copied from another table, because ProtocoloCarga
    // appears in several of them.
    static const auto info = soap::Describe<CargaFilhaAguardandoIntegracao2>({
        VORDA_SOAP_PROP(CargaFilhaAguardandoIntegracao2, ProtocoloCarga),
    });
    return info;
}

// Only CargaDePreCarga and Protocolo lack the nillable option, so a reply can identify a load by
// Protocolo while its dates, places, drivers and vehicle are all nil. Readers should test those
// parts before using them.
VORDA_SOAP_CLASS_DEFINED(Carga4)
const soap::ClassInfo& Carga4::StaticClass()
{
    static const auto info = soap::Describe<Carga4>({
        VORDA_SOAP_PROP(Carga4, CargaDePreCarga),
        VORDA_SOAP_PROP(Carga4, DataCriacaoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(Carga4, DataPrevisaoEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(Carga4, Destino, soap::xoNillable),
        VORDA_SOAP_PROP(Carga4, FilialOrigem, soap::xoNillable),
        VORDA_SOAP_PROP(Carga4, Motoristas, soap::xoNillable),
        VORDA_SOAP_PROP(Carga4, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(Carga4, Origem, soap::xoNillable),
        VORDA_SOAP_PROP(Carga4, Pedidos, soap::xoNillable),
        VORDA_SOAP_PROP(Carga4, Protocolo),
        VORDA_SOAP_PROP(Carga4, TipoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(Carga4, Transportador, soap::xoNillable),
        VORDA_SOAP_PROP(Carga4, Veiculo, soap::xoNillable),
    });
    return info;
}

// Figures, flags and the issue date are declared without the nillable option, while the key, the
// series, both parties and the product list may be nil. DataEmissao differs here from
// DataCriacaoCarga in Carga4, which is nillable: one date property's option says nothing about
// another's.
VORDA_SOAP_CLASS_DEFINED(NotaFiscal4)
const soap::ClassInfo& NotaFiscal4::StaticClass()
{
    // Where one name begins with another, the shorter comes first: PossuiNFS precedes
    // PossuiNFSManual, and Valor precedes ValorFrete. Keep that when adding a longer variant of an
    // existing name.
    static const auto info = soap::Describe<NotaFiscal4>({
        VORDA_SOAP_PROP(NotaFiscal4, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal4, DataEmissao),
        VORDA_SOAP_PROP(NotaFiscal4, Destinatario, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal4, Emitente, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal4, Numero),
        VORDA_SOAP_PROP(NotaFiscal4, Peso),
        VORDA_SOAP_PROP(NotaFiscal4, PossuiCTe),
        VORDA_SOAP_PROP(NotaFiscal4, PossuiNFS),
        VORDA_SOAP_PROP(NotaFiscal4, PossuiNFSManual),
        VORDA_SOAP_PROP(NotaFiscal4, Produtos, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal4, Serie, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscal4, TipoOperacaoNotaFiscal),
        VORDA_SOAP_PROP(NotaFiscal4, Valor),
        VORDA_SOAP_PROP(NotaFiscal4, ValorFrete),
        VORDA_SOAP_PROP(NotaFiscal4, Volumes),
    });
    return info;
}

// The two protocols are treated differently: ProtocoloCarga has no option, whereas
// ProtocoloTipoOperacao may be nil, so the request can leave the operation type unstated.
// DadosPedidos may be nil as well.
VORDA_SOAP_CLASS_DEFINED(CargaPreCalculoFrete2)
const soap::ClassInfo& CargaPreCalculoFrete2::StaticClass()
{
    static const auto info = soap::Describe<CargaPreCalculoFrete2>({
        VORDA_SOAP_PROP(CargaPreCalculoFrete2, DadosPedidos, soap::xoNillable),
        VORDA_SOAP_PROP(CargaPreCalculoFrete2, ProtocoloCarga),
        VORDA_SOAP_PROP(CargaPreCalculoFrete2, ProtocoloTipoOperacao, soap::xoNillable),
    });
    return info;
}

// Neither row is nillable, so an entry has no nil state for its weight or its order protocol. An
// order without a known weight cannot be expressed as nil here, and a zero weight reads as a
// value.
VORDA_SOAP_CLASS_DEFINED(CargaPreCalculoFreteDadosPedido2)
const soap::ClassInfo& CargaPreCalculoFreteDadosPedido2::StaticClass()
{
    static const auto info = soap::Describe<CargaPreCalculoFreteDadosPedido2>({
        VORDA_SOAP_PROP(CargaPreCalculoFreteDadosPedido2, PesoCargaPedido),
        VORDA_SOAP_PROP(CargaPreCalculoFreteDadosPedido2, ProtocoloPedido),
    });
    return info;
}

// The route line and the type of the last routing point may be nil, but the travel time may not.
// Its unit is part of the property name, minutes, so a trip of two and a half hours is 150, not
// 2.5.
VORDA_SOAP_CLASS_DEFINED(CargaRotaFrete2)
const soap::ClassInfo& CargaRotaFrete2::StaticClass()
{
    static const auto info = soap::Describe<CargaRotaFrete2>({
        VORDA_SOAP_PROP(CargaRotaFrete2, Polilinha, soap::xoNillable),
        VORDA_SOAP_PROP(CargaRotaFrete2, ProtocoloCarga),
        VORDA_SOAP_PROP(CargaRotaFrete2, TempoViagemMinutos),
        VORDA_SOAP_PROP(CargaRotaFrete2, TipoUltimoPontoRoteirizacao, soap::xoNillable),
    });
    return info;
}

// Number, remark and toll plaza list may be nil; the axle count, total value and remaining rows
// may not. A voucher can thus state its total while PracasValePedagio is nil, so a total computed
// by adding up plazas cannot be assumed to be available.
VORDA_SOAP_CLASS_DEFINED(ValePedagio2)
const soap::ClassInfo& ValePedagio2::StaticClass()
{
    static const auto info = soap::Describe<ValePedagio2>({
        VORDA_SOAP_PROP(ValePedagio2, CompraComEixosSuspensos),
        VORDA_SOAP_PROP(ValePedagio2, NumeroValePedagio, soap::xoNillable),
        VORDA_SOAP_PROP(ValePedagio2, Observacao, soap::xoNillable),
        VORDA_SOAP_PROP(ValePedagio2, PracasValePedagio, soap::xoNillable),
        VORDA_SOAP_PROP(ValePedagio2, ProtocoloCarga),
        VORDA_SOAP_PROP(ValePedagio2, QuantidadeEixos),
        VORDA_SOAP_PROP(ValePedagio2, TipoIntegradora),
        VORDA_SOAP_PROP(ValePedagio2, ValorTotalValePedagio),
    });
    return info;
}

// Both codes and the value lack the nillable option, whereas the three descriptive names accept
// nil. Match plazas and concessionaires by code, since a name may be absent from an otherwise
// complete entry.
VORDA_SOAP_CLASS_DEFINED(PracaValePedagio2)
const soap::ClassInfo& PracaValePedagio2::StaticClass()
{
    static const auto info = soap::Describe<PracaValePedagio2>({
        VORDA_SOAP_PROP(PracaValePedagio2, CodigoPraca),
        VORDA_SOAP_PROP(PracaValePedagio2, ConcessionariaCodigo),
        VORDA_SOAP_PROP(PracaValePedagio2, ConcessionariaNome, soap::xoNillable),
        VORDA_SOAP_PROP(PracaValePedagio2, NomePraca, soap::xoNillable),
        VORDA_SOAP_PROP(PracaValePedagio2, NomeRodovia, soap::xoNillable),
        VORDA_SOAP_PROP(PracaValePedagio2, Valor),
    });
    return info;
}

// ProtocoloCarga is the only row without the nillable option, so it is the one property that can
// be relied on to tie the data to a load. NumeroCarga may be nil and cannot replace it. Reboque1
// and Reboque2 are separate rows that can each be nil, so a nil first one does not imply a nil
// second one.
VORDA_SOAP_CLASS_DEFINED(DadosTransporte2)
const soap::ClassInfo& DadosTransporte2::StaticClass()
{
    static const auto info = soap::Describe<DadosTransporte2>({
        VORDA_SOAP_PROP(DadosTransporte2, Motoristas, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporte2, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporte2, ProtocoloCarga),
        VORDA_SOAP_PROP(DadosTransporte2, Reboque1, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporte2, Reboque2, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporte2, Transportador, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporte2, Veiculo, soap::xoNillable),
    });
    return info;
}

// Each date can be nil independently of the other, while ProtocoloPedido cannot, so a request may
// carry one date alone. The table records only that nil is allowed; it does not say whether a nil
// date clears or keeps the stored one.
VORDA_SOAP_CLASS_DEFINED(AjusteDatasPedido2)
const soap::ClassInfo& AjusteDatasPedido2::StaticClass()
{
    static const auto info = soap::Describe<AjusteDatasPedido2>({
        VORDA_SOAP_PROP(AjusteDatasPedido2, DataPrevisaoEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(AjusteDatasPedido2, DataValidade, soap::xoNillable),
        VORDA_SOAP_PROP(AjusteDatasPedido2, ProtocoloPedido),
    });
    return info;
}

// FretePrepaid is the single row without the nillable option; the other 31 accept nil, Transbordo
// and Halal among them. Those two therefore have a nil state that must not be silently read as
// false.
VORDA_SOAP_CLASS_DEFINED(DadosTransporteMaritimo2)
const soap::ClassInfo& DadosTransporteMaritimo2::StaticClass()
{
    // The close names sort by their first differing letter: DataETATransbordo comes before
    // DataETSTransbordo because A precedes S, and the DataETASegunda row comes before
    // DataETASegundo because a precedes o. Check the whole name when inserting another date.
    static const auto info = soap::Describe<DadosTransporteMaritimo2>({
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, CodigoContratoFOB, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, CodigoIdentificacaoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, CodigoNCM, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, CodigoPortoCarregamentoTransbordo, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, CodigoPortoDestinoTransbordo, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, CodigoRota, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, CodigoViagem, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, DataBooking, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, DataDepositoContainer, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, DataETADestino, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, DataETADestinoFinal, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, DataETASegundaOrigem, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, DataETASegundoDestino, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, DataETATransbordo, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, DataETSTransbordo, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, DataRetiradaContainerDestino, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, DescricaoIdentificacaoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, DescricaoPortoCarregamentoTransbordo, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, DescricaoPortoDestinoTransbordo, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, FretePrepaid),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, Halal, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, Incoterm, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, MensagemTransbordo, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, MetragemCarga, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, NomeNavioTransbordo, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, NumeroBL, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, NumeroViagem, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, NumeroViagemTransbordo, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, SegundaDataDeadLineCarga, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, SegundaDataDeadLineDraf, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, TipoEnvio, soap::xoNillable),
        VORDA_SOAP_PROP(DadosTransporteMaritimo2, Transbordo, soap::xoNillable),
    });
    return info;
}

// The rows are not in name order here: RoutingCode leads and VesselName follows VoyageNo. Sorting
// them to look like the neighbouring tables would change the wire order.
VORDA_SOAP_CLASS_DEFINED(BookingPortageRoutingInformation2)
const soap::ClassInfo& BookingPortageRoutingInformation2::StaticClass()
{
    static const auto info = soap::Describe<BookingPortageRoutingInformation2>({
        VORDA_SOAP_PROP(BookingPortageRoutingInformation2, RoutingCode),
        VORDA_SOAP_PROP(BookingPortageRoutingInformation2, VoyageNo),
        VORDA_SOAP_PROP(BookingPortageRoutingInformation2, VesselName, soap::xoNillable),
        VORDA_SOAP_PROP(BookingPortageRoutingInformation2, PortOfoadingLocation, soap::xoNillable),
        VORDA_SOAP_PROP(BookingPortageRoutingInformation2, PortOfLoading),
        VORDA_SOAP_PROP(BookingPortageRoutingInformation2, PortOfDischargLocation, soap::xoNillable),
        VORDA_SOAP_PROP(BookingPortageRoutingInformation2, PortOfDischarge),
    });
    return info;
}

// Rows again keep their own sequence rather than name order, so do not sort them. The options also
// differ from BookingPortageRoutingInformation2: PortOfLoading and VoyageNo are nillable here and
// not there. Copying a row between the two tables would carry over the wrong option.
VORDA_SOAP_CLASS_DEFINED(BookingPortageFreight2)
const soap::ClassInfo& BookingPortageFreight2::StaticClass()
{
    // None of the date-like rows, from BookingDate through the departure and arrival rows to
    // DraftDeadline, has the nillable option. The six nillable rows are Despachante,
    // PortOfLoading, ShippingLineSCACCode, OceanBLNo, VoyageNo and VesselName.
    static const auto info = soap::Describe<BookingPortageFreight2>({
        VORDA_SOAP_PROP(BookingPortageFreight2, BookingDate),
        VORDA_SOAP_PROP(BookingPortageFreight2, BookingNumber),
        VORDA_SOAP_PROP(BookingPortageFreight2, Despachante, soap::xoNillable),
        VORDA_SOAP_PROP(BookingPortageFreight2, PortOfLoading, soap::xoNillable),
        VORDA_SOAP_PROP(BookingPortageFreight2, PortOfLoadingETS),
        VORDA_SOAP_PROP(BookingPortageFreight2, PortOfDischargeETA),
        VORDA_SOAP_PROP(BookingPortageFreight2, RevisionOfDeparture),
        VORDA_SOAP_PROP(BookingPortageFreight2, Departure),
        VORDA_SOAP_PROP(BookingPortageFreight2, RevisionArrival),
        VORDA_SOAP_PROP(BookingPortageFreight2, FinalArrival),
        VORDA_SOAP_PROP(BookingPortageFreight2, GateOutDestination),
        VORDA_SOAP_PROP(BookingPortageFreight2, ShippingLineSCACCode, soap::xoNillable),
        VORDA_SOAP_PROP(BookingPortageFreight2, OceanBLNo, soap::xoNillable),
        VORDA_SOAP_PROP(BookingPortageFreight2, VoyageNo, soap::xoNillable),
        VORDA_SOAP_PROP(BookingPortageFreight2, VesselName, soap::xoNillable),
        VORDA_SOAP_PROP(BookingPortageFreight2, ShipmentMovement),
        VORDA_SOAP_PROP(BookingPortageFreight2, CargoDeadline),
        VORDA_SOAP_PROP(BookingPortageFreight2, DraftDeadline),
    });
    return info;
}

// CodigoMensagem and Status lack the nillable option, while the message text and the reference
// protocol may be nil. Decide the outcome from the first two and treat the text as an optional
// explanation.
VORDA_SOAP_CLASS_DEFINED(RetornoBooking2)
const soap::ClassInfo& RetornoBooking2::StaticClass()
{
    static const auto info = soap::Describe<RetornoBooking2>({
        VORDA_SOAP_PROP(RetornoBooking2, CodigoMensagem),
        VORDA_SOAP_PROP(RetornoBooking2, Mensagem, soap::xoNillable),
        VORDA_SOAP_PROP(RetornoBooking2, ProtocoloReferencia, soap::xoNillable),
        VORDA_SOAP_PROP(RetornoBooking2, Status),
    });
    return info;
}

// SituacaoCancelamento is the only row that cannot be nil, so the state of a cancellation has to
// be read from it. A nil MotivoRejeicaoCancelamento or DataCancelamento is permitted whatever the
// state, as the table ties no row to another.
VORDA_SOAP_CLASS_DEFINED(CargaCancelamento4)
const soap::ClassInfo& CargaCancelamento4::StaticClass()
{
    static const auto info = soap::Describe<CargaCancelamento4>({
        VORDA_SOAP_PROP(CargaCancelamento4, DataCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(CargaCancelamento4, MotivoCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(CargaCancelamento4, MotivoRejeicaoCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(CargaCancelamento4, SituacaoCancelamento),
        VORDA_SOAP_PROP(CargaCancelamento4, UsuarioERP, soap::xoNillable),
        VORDA_SOAP_PROP(CargaCancelamento4, UsuarioMultisoftware, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_carga

namespace webservice_pedido {

// This class lives in webservice_pedido, and its StaticClass() has to be defined in that namespace
// or one enclosing it, hence the separate block. Only the rejection reason may be nil; the order's
// protocol and Situacao may not, so the result does not have to be guessed from whether a reason
// is present.
VORDA_SOAP_CLASS_DEFINED(RetornoAlteracaoPedido2)
const soap::ClassInfo& RetornoAlteracaoPedido2::StaticClass()
{
    static const auto info = soap::Describe<RetornoAlteracaoPedido2>({
        VORDA_SOAP_PROP(RetornoAlteracaoPedido2, MotivoRejeicao, soap::xoNillable),
        VORDA_SOAP_PROP(RetornoAlteracaoPedido2, ProtocoloIntegracaoPedido),
        VORDA_SOAP_PROP(RetornoAlteracaoPedido2, Situacao),
    });
    return info;
}

}  // namespace webservice_pedido

namespace embarcador_documentos {

// The protocol, the tracking state and type, and the two IMO rows carry no nillable option; the
// operator's details, ports, voyage and generation date all do. A record can therefore be
// classified and identified even when nothing is known about its operator.
VORDA_SOAP_CLASS_DEFINED(Documentacao2)
const soap::ClassInfo& Documentacao2::StaticClass()
{
    // CPFOperadorCarga stands before CargaIMO because the comparison is by character code: after
    // the shared C, capital P (80) is lower than small a (97). A case-insensitive sort would swap
    // these two rows and so alter the wire order.
    static const auto info = soap::Describe<Documentacao2>({
        VORDA_SOAP_PROP(Documentacao2, CPFOperadorCarga, soap::xoNillable),
        VORDA_SOAP_PROP(Documentacao2, CargaIMO),
        VORDA_SOAP_PROP(Documentacao2, DataGeracao, soap::xoNillable),
        VORDA_SOAP_PROP(Documentacao2, EmailOperadorCarga, soap::xoNillable),
        VORDA_SOAP_PROP(Documentacao2, EmailOperadorTrakingDocumentacao, soap::xoNillable),
        VORDA_SOAP_PROP(Documentacao2, NomeOperadorCarga, soap::xoNillable),
        VORDA_SOAP_PROP(Documentacao2, PortoDestino, soap::xoNillable),
        VORDA_SOAP_PROP(Documentacao2, PortoOrigem, soap::xoNillable),
        VORDA_SOAP_PROP(Documentacao2, Protocolo),
        VORDA_SOAP_PROP(Documentacao2, SituacaoTrackingDocumentacao),
        VORDA_SOAP_PROP(Documentacao2, TipoIMO),
        VORDA_SOAP_PROP(Documentacao2, TipoTrackingDocumentacao),
        VORDA_SOAP_PROP(Documentacao2, Viagem, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_documentos
}  // namespace vorda::contratos_cargas
