// The property tables of loads, transport documents and load grouping: each class's
// properties in wire order, with their occurrence.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace webservice_carga {

// Each class in these tables pairs the VORDA_SOAP_CLASS_DEFINED line with a StaticClass() that
// hands out its property table, and both must name the same class. Rows follow byte-wise name
// order, and row order is wire order, so a new property goes to its sorted place rather than the
// end. Between NumeroCarga and NumeroPreCarga, for example, only a name whose seventh letter falls
// between 'C' (0x43) and 'P' (0x50) would fit.
VORDA_SOAP_CLASS_DEFINED(CargaIntegracaoCompleta2)
const soap::ClassInfo& CargaIntegracaoCompleta2::StaticClass()
{
    // The table is built on the first call, and C++ makes concurrent first callers wait until it
    // is finished. If Describe throws, info stays uninitialised and the next call builds it again.
    static const auto info = soap::Describe<CargaIntegracaoCompleta2>({
        VORDA_SOAP_PROP(CargaIntegracaoCompleta2, DataCriacaoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(CargaIntegracaoCompleta2, FecharCargaAutomaticamente, soap::xoNillable),
        VORDA_SOAP_PROP(CargaIntegracaoCompleta2, Filial, soap::xoNillable),
        VORDA_SOAP_PROP(CargaIntegracaoCompleta2, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(CargaIntegracaoCompleta2, NumeroPreCarga, soap::xoNillable),
        VORDA_SOAP_PROP(CargaIntegracaoCompleta2, Pedidos, soap::xoNillable),
    });
    // The reference points to the function's own static object, so repeated calls give the same
    // address and callers must not free it. It is valid until static destruction.
    return info;
}

// All three rows are nillable, so code that uses this class has to cope with any of the codes
// being nil, the load number included.
VORDA_SOAP_CLASS_DEFINED(CodigosIntegracao2)
const soap::ClassInfo& CodigosIntegracao2::StaticClass()
{
    static const auto info = soap::Describe<CodigosIntegracao2>({
        VORDA_SOAP_PROP(CodigosIntegracao2, CodigoIntegracaoFilial, soap::xoNillable),
        VORDA_SOAP_PROP(CodigosIntegracao2, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(CodigosIntegracao2, NumeroPedidoEmbarcador, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_carga

namespace webservice_carga_resumo {

// Protocolo is the one row without soap::xoNillable, so it is the value to identify a load by;
// NumeroCarga, Pedidos and Situacao may all be nil.
VORDA_SOAP_CLASS_DEFINED(Carga3)
const soap::ClassInfo& Carga3::StaticClass()
{
    static const auto info = soap::Describe<Carga3>({
        VORDA_SOAP_PROP(Carga3, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(Carga3, Pedidos, soap::xoNillable),
        VORDA_SOAP_PROP(Carga3, Protocolo),
        VORDA_SOAP_PROP(Carga3, Situacao, soap::xoNillable),
    });
    return info;
}

// CTe and NFSe are separate nillable rows, so the table neither demands one of them nor rules out
// both together. As in Carga3, Protocolo is the sole row without the flag.
VORDA_SOAP_CLASS_DEFINED(Pedido6)
const soap::ClassInfo& Pedido6::StaticClass()
{
    static const auto info = soap::Describe<Pedido6>({
        VORDA_SOAP_PROP(Pedido6, CTe, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido6, NFSe, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido6, NumeroPedidoEmbarcador, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido6, Protocolo),
    });
    return info;
}

// Status is itself nillable, so it cannot be taken as given when deciding how to read the other
// three rows, which may be nil as well.
VORDA_SOAP_CLASS_DEFINED(Documento2)
const soap::ClassInfo& Documento2::StaticClass()
{
    static const auto info = soap::Describe<Documento2>({
        VORDA_SOAP_PROP(Documento2, ChaveCTe, soap::xoNillable),
        VORDA_SOAP_PROP(Documento2, CodigoMensagem, soap::xoNillable),
        VORDA_SOAP_PROP(Documento2, Mensagem, soap::xoNillable),
        VORDA_SOAP_PROP(Documento2, Status, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_carga_resumo

namespace webservice_rest {

// Seventeen of the eighteen rows are nillable; DocumentoGlobalizado is the exception. ExternalID1
// and ExternalID2 are two separate properties and not a list, so a third identifier would need its
// own member and its own row, sorted in before Filial.
VORDA_SOAP_CLASS_DEFINED(DocumentoTransporte2)
const soap::ClassInfo& DocumentoTransporte2::StaticClass()
{
    static const auto info = soap::Describe<DocumentoTransporte2>({
        VORDA_SOAP_PROP(DocumentoTransporte2, DataCriacaoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, DataInicioCarregamento, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, DataTerminoCarregamento, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, DocumentoGlobalizado),
        VORDA_SOAP_PROP(DocumentoTransporte2, ExternalID1, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, ExternalID2, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, Filial, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, InformacoesAdicionais, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, Lacres, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, Motoristas, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, Pedido, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, TipoCargaEmbarcador, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, TipoDT, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, TipoOperacao, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, TransportadoraEmitente, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, UnidadeNegocio, soap::xoNillable),
        VORDA_SOAP_PROP(DocumentoTransporte2, Veiculo, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_rest

namespace webservice {

// With a single nillable row, an object of this class can be present and still carry no value, so
// finding the object says nothing about GlobalStatus.
VORDA_SOAP_CLASS_DEFINED(InformacoesAdicionais2)
const soap::ClassInfo& InformacoesAdicionais2::StaticClass()
{
    static const auto info = soap::Describe<InformacoesAdicionais2>({
        VORDA_SOAP_PROP(InformacoesAdicionais2, GlobalStatus, soap::xoNillable),
    });
    return info;
}

// The code and the text are nillable independently of each other, so a lookup by CodigoIntegracao
// has to handle a description that comes without a code.
VORDA_SOAP_CLASS_DEFINED(TipoDT2)
const soap::ClassInfo& TipoDT2::StaticClass()
{
    static const auto info = soap::Describe<TipoDT2>({
        VORDA_SOAP_PROP(TipoDT2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(TipoDT2, Descricao, soap::xoNillable),
    });
    return info;
}

// The rows have the same names and flags as those of TipoDT2, but the table cannot be shared:
// Describe takes the class as its template argument and each row names the class again.
VORDA_SOAP_CLASS_DEFINED(UnidadeNegocio2)
const soap::ClassInfo& UnidadeNegocio2::StaticClass()
{
    static const auto info = soap::Describe<UnidadeNegocio2>({
        VORDA_SOAP_PROP(UnidadeNegocio2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(UnidadeNegocio2, Descricao, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice

namespace webservice_rest {

// Reboques may be nil, so code that walks through it has to test it first. Placa is nillable too
// and needs a check before it serves as a key.
VORDA_SOAP_CLASS_DEFINED(Veiculo3)
const soap::ClassInfo& Veiculo3::StaticClass()
{
    static const auto info = soap::Describe<Veiculo3>({
        VORDA_SOAP_PROP(Veiculo3, Placa, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo3, Reboques, soap::xoNillable),
    });
    return info;
}

// These two nillable rows also appear among the thirty of Motorista6 in embarcador_carga. The
// classes have separate tables, so a property added to one does not show up in the other.
VORDA_SOAP_CLASS_DEFINED(Motorista4)
const soap::ClassInfo& Motorista4::StaticClass()
{
    static const auto info = soap::Describe<Motorista4>({
        VORDA_SOAP_PROP(Motorista4, CPF, soap::xoNillable),
        VORDA_SOAP_PROP(Motorista4, Nome, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_rest

namespace rest_cliente {

// ProtocoloPedido is nillable here but not in BlocosPedidosCarregamento2, and TipoPercurso is
// nillable here but not in Stage2. Occurrence belongs to class and property together, so a row
// cannot be copied between tables by name alone.
VORDA_SOAP_CLASS_DEFINED(Pedido5)
const soap::ClassInfo& Pedido5::StaticClass()
{
    static const auto info = soap::Describe<Pedido5>({
        VORDA_SOAP_PROP(Pedido5, ProtocoloPedido, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido5, Stage, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido5, TipoPercurso, soap::xoNillable),
    });
    return info;
}

}  // namespace rest_cliente

namespace webservice {

// Codigo has no nillable flag while Descricao does, so the code is the value to rely on. In
// TipoDT2 and UnidadeNegocio2 even the code may be nil.
VORDA_SOAP_CLASS_DEFINED(TipoPercurso2)
const soap::ClassInfo& TipoPercurso2::StaticClass()
{
    static const auto info = soap::Describe<TipoPercurso2>({
        VORDA_SOAP_PROP(TipoPercurso2, Codigo),
        VORDA_SOAP_PROP(TipoPercurso2, Descricao, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice

namespace rest_cliente {

// The fourteen rows split evenly, seven nillable and seven not, and names that look alike can
// differ: NumeroStage is nillable while its neighbour NumeroVeiculo is not. For the rows without
// the flag, such as Distancia or OrdemEntrega, nil is not available to say that a value was not
// given.
VORDA_SOAP_CLASS_DEFINED(Stage2)
const soap::ClassInfo& Stage2::StaticClass()
{
    static const auto info = soap::Describe<Stage2>({
        VORDA_SOAP_PROP(Stage2, Agrupamento, soap::xoNillable),
        VORDA_SOAP_PROP(Stage2, CanalEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(Stage2, CanalVenda, soap::xoNillable),
        VORDA_SOAP_PROP(Stage2, Distancia),
        VORDA_SOAP_PROP(Stage2, Expedidor, soap::xoNillable),
        VORDA_SOAP_PROP(Stage2, ModeloVeicular, soap::xoNillable),
        VORDA_SOAP_PROP(Stage2, NaoPossuiValePedagio),
        VORDA_SOAP_PROP(Stage2, NumeroStage, soap::xoNillable),
        VORDA_SOAP_PROP(Stage2, NumeroVeiculo),
        VORDA_SOAP_PROP(Stage2, OrdemEntrega),
        VORDA_SOAP_PROP(Stage2, Recebedor, soap::xoNillable),
        VORDA_SOAP_PROP(Stage2, RelevanciaCusto),
        VORDA_SOAP_PROP(Stage2, TipoModal),
        VORDA_SOAP_PROP(Stage2, TipoPercurso),
    });
    return info;
}

}  // namespace rest_cliente

namespace webservice_carga_agrupamento {

// All seven rows are nillable, so a group may come with nil Pedidos or nil Roteirizacao, and both
// need a test before use.
VORDA_SOAP_CLASS_DEFINED(Agrupador2)
const soap::ClassInfo& Agrupador2::StaticClass()
{
    static const auto info = soap::Describe<Agrupador2>({
        VORDA_SOAP_PROP(Agrupador2, CodigoAgrupador, soap::xoNillable),
        VORDA_SOAP_PROP(Agrupador2, DataPrevisaoInicioViagem, soap::xoNillable),
        VORDA_SOAP_PROP(Agrupador2, Pedidos, soap::xoNillable),
        VORDA_SOAP_PROP(Agrupador2, Roteirizacao, soap::xoNillable),
        VORDA_SOAP_PROP(Agrupador2, TipoViagem, soap::xoNillable),
        VORDA_SOAP_PROP(Agrupador2, Transportadora, soap::xoNillable),
        VORDA_SOAP_PROP(Agrupador2, Veiculo, soap::xoNillable),
    });
    return info;
}

// IDIntegracao, PedidoDeEncaixe and Reentrega are the three of ten rows without the nillable flag.
// Recebedor stands before Reentrega because their third letters decide: 'c' (0x63) is below 'e'
// (0x65).
VORDA_SOAP_CLASS_DEFINED(PedidoAgrupamento2)
const soap::ClassInfo& PedidoAgrupamento2::StaticClass()
{
    static const auto info = soap::Describe<PedidoAgrupamento2>({
        VORDA_SOAP_PROP(PedidoAgrupamento2, DataCarregamento, soap::xoNillable),
        VORDA_SOAP_PROP(PedidoAgrupamento2, DataPrevisaoEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(PedidoAgrupamento2, Expedidor, soap::xoNillable),
        VORDA_SOAP_PROP(PedidoAgrupamento2, IDIntegracao),
        VORDA_SOAP_PROP(PedidoAgrupamento2, NotasFiscal, soap::xoNillable),
        VORDA_SOAP_PROP(PedidoAgrupamento2, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(PedidoAgrupamento2, NumeroPedido, soap::xoNillable),
        VORDA_SOAP_PROP(PedidoAgrupamento2, PedidoDeEncaixe),
        VORDA_SOAP_PROP(PedidoAgrupamento2, Recebedor, soap::xoNillable),
        VORDA_SOAP_PROP(PedidoAgrupamento2, Reentrega),
    });
    return info;
}

// Sequencia and TempoDescarregamentoMinutos are not nillable but both dates are, so an entry can
// state its place in the sequence while its planned arrival is nil.
VORDA_SOAP_CLASS_DEFINED(Roteirizacao2)
const soap::ClassInfo& Roteirizacao2::StaticClass()
{
    static const auto info = soap::Describe<Roteirizacao2>({
        VORDA_SOAP_PROP(Roteirizacao2, DataInicioDescarregamento, soap::xoNillable),
        VORDA_SOAP_PROP(Roteirizacao2, DataPrevisaoChegada, soap::xoNillable),
        VORDA_SOAP_PROP(Roteirizacao2, Destinatario, soap::xoNillable),
        VORDA_SOAP_PROP(Roteirizacao2, IdEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(Roteirizacao2, JanelaDeRecebimento, soap::xoNillable),
        VORDA_SOAP_PROP(Roteirizacao2, Sequencia),
        VORDA_SOAP_PROP(Roteirizacao2, TempoDescarregamentoMinutos),
    });
    return info;
}

}  // namespace webservice_carga_agrupamento

namespace embarcador_pedido {

// ProtocoloPedido is not nillable and so ties the entry to an order, while BlocosCarregamento may
// be nil: an order can be listed without blocks.
VORDA_SOAP_CLASS_DEFINED(BlocosPedidosCarregamento2)
const soap::ClassInfo& BlocosPedidosCarregamento2::StaticClass()
{
    static const auto info = soap::Describe<BlocosPedidosCarregamento2>({
        VORDA_SOAP_PROP(BlocosPedidosCarregamento2, BlocosCarregamento, soap::xoNillable),
        VORDA_SOAP_PROP(BlocosPedidosCarregamento2, ProtocoloPedido),
    });
    return info;
}

}  // namespace embarcador_pedido

namespace embarcador_carga_montagemcarga {

// Codigo is not nillable but Bloco is. BlocoCarregamento4 in embarcador_carga is a different class
// whose rows are CodigoIntegracao and Descricao, so the two are not interchangeable.
VORDA_SOAP_CLASS_DEFINED(BlocoCarregamento3)
const soap::ClassInfo& BlocoCarregamento3::StaticClass()
{
    static const auto info = soap::Describe<BlocoCarregamento3>({
        VORDA_SOAP_PROP(BlocoCarregamento3, Bloco, soap::xoNillable),
        VORDA_SOAP_PROP(BlocoCarregamento3, Codigo),
    });
    return info;
}

}  // namespace embarcador_carga_montagemcarga

namespace webservice_gestaopatio {

// Data and Hora are separate nillable rows, so either can arrive without the other. Code that
// joins them into one moment has to decide what a date without a time means, and the reverse.
VORDA_SOAP_CLASS_DEFINED(AtualizacaoStatusEtapa2)
const soap::ClassInfo& AtualizacaoStatusEtapa2::StaticClass()
{
    static const auto info = soap::Describe<AtualizacaoStatusEtapa2>({
        VORDA_SOAP_PROP(AtualizacaoStatusEtapa2, Data, soap::xoNillable),
        VORDA_SOAP_PROP(AtualizacaoStatusEtapa2, Hora, soap::xoNillable),
        VORDA_SOAP_PROP(AtualizacaoStatusEtapa2, Status, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_gestaopatio
}  // namespace vorda::contratos_cargas
