// The property tables of products, orders and branches: each class's
// properties in wire order, with their occurrence.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace embarcador_pedido {

// Describes sixteen contract classes to the SOAP layer. Each StaticClass builds, on its first
// call, the table that soap::Describe makes from the class's property entries, and later calls
// return a reference to that same table. An entry names a property and, where given, the option
// soap::xoNillable; its position in the list is its place on the wire. The type registration binds
// the same classes to their XML namespace and name, TipoCargaEmbarcador2 in
// WSCargasTypeRegistration5 and the others in WSCargasTypeRegistration2. The classes share no
// state, so no order of calls is needed among them.
VORDA_SOAP_CLASS_DEFINED(FinalidadeProduto2)
const soap::ClassInfo& FinalidadeProduto2::StaticClass()
{
    // A function-local static is initialized once, and C++ makes concurrent first callers wait
    // until that is done. Since auto deduces a plain object, info holds the result itself and
    // lives until the program ends.
    static const auto info = soap::Describe<FinalidadeProduto2>({
        VORDA_SOAP_PROP(FinalidadeProduto2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(FinalidadeProduto2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(FinalidadeProduto2, PlanoContaCredito, soap::xoNillable),
        VORDA_SOAP_PROP(FinalidadeProduto2, PlanoContaDebito, soap::xoNillable),
    });
    // The reference stays valid after the return because info has static storage; a plain local
    // here would leave the caller with a dangling reference.
    return info;
}

}  // namespace embarcador_pedido

namespace embarcador_financeiro {

VORDA_SOAP_CLASS_DEFINED(PlanoDeConta2)
const soap::ClassInfo& PlanoDeConta2::StaticClass()
{
    // Codigo comes before CodigoIntegracao because the names stand in character order, where a
    // name precedes a longer one that starts with it. It is the one entry here without
    // soap::xoNillable.
    static const auto info = soap::Describe<PlanoDeConta2>({
        VORDA_SOAP_PROP(PlanoDeConta2, Codigo),
        VORDA_SOAP_PROP(PlanoDeConta2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(PlanoDeConta2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(PlanoDeConta2, Plano, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_financeiro

namespace embarcador_pedido {

VORDA_SOAP_CLASS_DEFINED(MarcaProduto2)
const soap::ClassInfo& MarcaProduto2::StaticClass()
{
    static const auto info = soap::Describe<MarcaProduto2>({
        VORDA_SOAP_PROP(MarcaProduto2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(MarcaProduto2, Descricao, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_pedido

namespace embarcador_nfe {

VORDA_SOAP_CLASS_DEFINED(Lote2)
const soap::ClassInfo& Lote2::StaticClass()
{
    // NumeroLote is the one entry marked nillable. The other three carry no option, so the table
    // does not declare that they may travel as nil.
    static const auto info = soap::Describe<Lote2>({
        VORDA_SOAP_PROP(Lote2, DataFabricacao),
        VORDA_SOAP_PROP(Lote2, DataValidade),
        VORDA_SOAP_PROP(Lote2, NumeroLote, soap::xoNillable),
        VORDA_SOAP_PROP(Lote2, QuantidadeLote),
    });
    return info;
}

}  // namespace embarcador_nfe

namespace embarcador_pedido {

VORDA_SOAP_CLASS_DEFINED(LinhaSeparacao2)
const soap::ClassInfo& LinhaSeparacao2::StaticClass()
{
    // A new property goes in by character order, not at the end: one called Ordem would stand
    // between NivelPrioridade and Roteiriza. Appending it after Roteiriza would change the
    // sequence on the wire.
    static const auto info = soap::Describe<LinhaSeparacao2>({
        VORDA_SOAP_PROP(LinhaSeparacao2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(LinhaSeparacao2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(LinhaSeparacao2, Filial, soap::xoNillable),
        VORDA_SOAP_PROP(LinhaSeparacao2, NivelPrioridade),
        VORDA_SOAP_PROP(LinhaSeparacao2, Roteiriza),
    });
    return info;
}

}  // namespace embarcador_pedido

namespace embarcador_produtos {

VORDA_SOAP_CLASS_DEFINED(EnderecoProduto2)
const soap::ClassInfo& EnderecoProduto2::StaticClass()
{
    // The list equals that of LinhaSeparacao2 without Roteiriza, but the two tables are
    // independent, so a change to one does not reach the other.
    static const auto info = soap::Describe<EnderecoProduto2>({
        VORDA_SOAP_PROP(EnderecoProduto2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(EnderecoProduto2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(EnderecoProduto2, Filial, soap::xoNillable),
        VORDA_SOAP_PROP(EnderecoProduto2, NivelPrioridade),
    });
    return info;
}

}  // namespace embarcador_produtos

namespace webservice_pedido {

VORDA_SOAP_CLASS_DEFINED(Filiais2)
const soap::ClassInfo& Filiais2::StaticClass()
{
    // The plural is the class's own name. Produto3 uses the same word twice, as an array property
    // and as the element name of that array's items.
    static const auto info = soap::Describe<Filiais2>({
        VORDA_SOAP_PROP(Filiais2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Filiais2, NCM, soap::xoNillable),
        VORDA_SOAP_PROP(Filiais2, Situacao),
        VORDA_SOAP_PROP(Filiais2, UsoMaterial),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(Organizacao2)
const soap::ClassInfo& Organizacao2::StaticClass()
{
    // All six entries are nillable, Nivel included, whereas NivelPrioridade in LinhaSeparacao2 and
    // EnderecoProduto2 is not. The option is set per property and cannot be inferred from a
    // similar name.
    static const auto info = soap::Describe<Organizacao2>({
        VORDA_SOAP_PROP(Organizacao2, Canal, soap::xoNillable),
        VORDA_SOAP_PROP(Organizacao2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Organizacao2, DescricaoHierarquia, soap::xoNillable),
        VORDA_SOAP_PROP(Organizacao2, Hierarquia, soap::xoNillable),
        VORDA_SOAP_PROP(Organizacao2, Nivel, soap::xoNillable),
        VORDA_SOAP_PROP(Organizacao2, Setor, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_pedido

namespace embarcador_pedido {

VORDA_SOAP_CLASS_DEFINED(CanalEntrega2)
const soap::ClassInfo& CanalEntrega2::StaticClass()
{
    static const auto info = soap::Describe<CanalEntrega2>({
        VORDA_SOAP_PROP(CanalEntrega2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(CanalEntrega2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(CanalEntrega2, Filial, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(CanalVenda2)
const soap::ClassInfo& CanalVenda2::StaticClass()
{
    // The same three entries as CanalEntrega2, kept as a separate table because each class is
    // described through its own template argument.
    static const auto info = soap::Describe<CanalVenda2>({
        VORDA_SOAP_PROP(CanalVenda2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(CanalVenda2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(CanalVenda2, Filial, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_pedido

namespace webservice {

VORDA_SOAP_CLASS_DEFINED(MesoRegiao2)
const soap::ClassInfo& MesoRegiao2::StaticClass()
{
    static const auto info = soap::Describe<MesoRegiao2>({
        VORDA_SOAP_PROP(MesoRegiao2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(MesoRegiao2, Descricao, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice

namespace embarcador_carga {

VORDA_SOAP_CLASS_DEFINED(TipoCargaEmbarcador2)
const soap::ClassInfo& TipoCargaEmbarcador2::StaticClass()
{
    // Character order puts capitals before small letters, so CNPJsDoTipoCargaNoEmbarcador precedes
    // ClasseONU: the second letters are N and l. That first property is an array; its item element
    // name, string, is set when the class is registered.
    static const auto info = soap::Describe<TipoCargaEmbarcador2>({
        VORDA_SOAP_PROP(TipoCargaEmbarcador2, CNPJsDoTipoCargaNoEmbarcador, soap::xoNillable),
        VORDA_SOAP_PROP(TipoCargaEmbarcador2, ClasseONU, soap::xoNillable),
        VORDA_SOAP_PROP(TipoCargaEmbarcador2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(TipoCargaEmbarcador2, CodigoPSNONU, soap::xoNillable),
        VORDA_SOAP_PROP(TipoCargaEmbarcador2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(TipoCargaEmbarcador2, ObservacaoONU, soap::xoNillable),
        VORDA_SOAP_PROP(TipoCargaEmbarcador2, SequenciaONU, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_carga

namespace embarcador_nfe {

VORDA_SOAP_CLASS_DEFINED(Volume2)
const soap::ClassInfo& Volume2::StaticClass()
{
    // Numeracao precedes NumeroLacre because they first differ at the sixth letter, a before o.
    // The last three entries carry no option, the first four are nillable.
    static const auto info = soap::Describe<Volume2>({
        VORDA_SOAP_PROP(Volume2, Especie, soap::xoNillable),
        VORDA_SOAP_PROP(Volume2, MarcaVolume, soap::xoNillable),
        VORDA_SOAP_PROP(Volume2, Numeracao, soap::xoNillable),
        VORDA_SOAP_PROP(Volume2, NumeroLacre, soap::xoNillable),
        VORDA_SOAP_PROP(Volume2, PesoBruto),
        VORDA_SOAP_PROP(Volume2, PesoLiquido),
        VORDA_SOAP_PROP(Volume2, Quantidade),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(NotaFiscalContabilizacao2)
const soap::ClassInfo& NotaFiscalContabilizacao2::StaticClass()
{
    // Of the eighteen entries, four lack soap::xoNillable: CalcularPisCofins, CodigoEmpresa,
    // NumeroRecebimento and ReversaoRecebimento. CFOPEntrada leads because its capital F sorts
    // before the small a of CalcularPisCofins; a sort that ignores case would swap them and alter
    // the wire order.
    static const auto info = soap::Describe<NotaFiscalContabilizacao2>({
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, CFOPEntrada, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, CalcularPisCofins),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, CodigoEmpresa),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, CodigoTransacaoRecebimento, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, CodigoUnicoNF, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, ContaTransacao, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, DataContabilizacao, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, DataOrdemVenda, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, DataRecebimentoFisico, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, Especie, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, EstruturaVenda, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, ItemFrete, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, NomeEmpresa, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, NumeroRecebimento),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, OrdemVenda, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, ReversaoRecebimento),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, TransacaoRecebimento, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalContabilizacao2, UC, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_nfe

namespace webservice_pedido {

VORDA_SOAP_CLASS_DEFINED(AlteracaoPedido2)
const soap::ClassInfo& AlteracaoPedido2::StaticClass()
{
    // PesoBrutoTotal and ProtocoloIntegracaoPedido are the two entries that are not nillable. The
    // other fifteen may be nil, which lets a message state a change to one value without supplying
    // the rest.
    static const auto info = soap::Describe<AlteracaoPedido2>({
        VORDA_SOAP_PROP(AlteracaoPedido2, Companhia, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, DataPrevisaoEntrega, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, Destinatario, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, ETA, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, Navio, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, Ordem, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, PesoBrutoTotal),
        VORDA_SOAP_PROP(AlteracaoPedido2, PortoChegada, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, PortoSaida, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, ProtocoloIntegracaoPedido),
        VORDA_SOAP_PROP(AlteracaoPedido2, Recebedor, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, Remetente, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, Reserva, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, Resumo, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, Temperatura, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, TipoEmbarque, soap::xoNillable),
        VORDA_SOAP_PROP(AlteracaoPedido2, Vendedor, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_pedido

namespace embarcador_documentos {

VORDA_SOAP_CLASS_DEFINED(Protocolos3)
const soap::ClassInfo& Protocolos3::StaticClass()
{
    // A single entry still needs the braces, since soap::Describe takes a list. The class is
    // registered under the XML name Protocolos, without the 3.
    static const auto info = soap::Describe<Protocolos3>({
        VORDA_SOAP_PROP(Protocolos3, Protocolo),
    });
    return info;
}

}  // namespace embarcador_documentos
}  // namespace vorda::contratos_cargas
