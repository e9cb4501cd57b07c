// The property tables of products, freight values, loadings and load queries: each class's
// properties in wire order, with their occurrence.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace embarcador_pedido {

// Ordinal order decides several near-identical names: CSTICMS comes before Camada because S sorts
// before a, CodigocEAN comes after CodigoProduto because its lower-case c sorts after P, and
// QuantidadeCaixaPorPallet comes before QuantidadeCaixasVazias because P sorts before s. CodigoEAN
// and CodigocEAN are separate entries, so setting one does not fill the other.
VORDA_SOAP_CLASS_DEFINED(Produto3)
const soap::ClassInfo& Produto3::StaticClass()
{
    // Altura, Comprimento and Largura each have a second entry ending in CM. The table links
    // neither to the other and converts nothing, so whoever fills a product must keep each pair in
    // agreement. The same holds for QtdPalet and QuantidadePallet, which are listed as independent
    // properties.
    static const auto info = soap::Describe<Produto3>({
        VORDA_SOAP_PROP(Produto3, Altura),
        VORDA_SOAP_PROP(Produto3, AlturaCM),
        VORDA_SOAP_PROP(Produto3, Atualizar),
        VORDA_SOAP_PROP(Produto3, CSTICMS, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, Camada),
        VORDA_SOAP_PROP(Produto3, Canal, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, CanalDistribuicao, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, ClasseLogistica, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, Codigo),
        VORDA_SOAP_PROP(Produto3, CodigoDocumentacao, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, CodigoEAN, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, CodigoGrupoProduto, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, CodigoNCM, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, CodigoNFCI, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, CodigoOrganizacao, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, CodigoProduto, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, CodigocEAN, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, Comprimento),
        VORDA_SOAP_PROP(Produto3, ComprimentoCM),
        VORDA_SOAP_PROP(Produto3, DescricaoGrupoProduto, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, DescricaoProduto, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, EnderecoProduto, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, Filiais, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, FinalidadeProduto, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, IdDemanda, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, Imuno, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, InativarCadastro),
        VORDA_SOAP_PROP(Produto3, Largura),
        VORDA_SOAP_PROP(Produto3, LarguraCM),
        VORDA_SOAP_PROP(Produto3, Lastro),
        VORDA_SOAP_PROP(Produto3, LinhaSeparacao, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, MarcaProduto, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, MetroCubito),
        VORDA_SOAP_PROP(Produto3, Observacao, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, ObservacaoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, Organizacao, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, OrigemMercadoria, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, PalletFechado),
        VORDA_SOAP_PROP(Produto3, PesoLiquidoUnitario),
        VORDA_SOAP_PROP(Produto3, PesoTotalEmbalagem),
        VORDA_SOAP_PROP(Produto3, PesoUnitario),
        VORDA_SOAP_PROP(Produto3, ProdutoDivisoesCapacidade, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, ProdutoLotes, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, QtdPalet),
        VORDA_SOAP_PROP(Produto3, Quantidade),
        VORDA_SOAP_PROP(Produto3, QuantidadeCaixa),
        VORDA_SOAP_PROP(Produto3, QuantidadeCaixaPorPallet),
        VORDA_SOAP_PROP(Produto3, QuantidadeCaixasVazias),
        VORDA_SOAP_PROP(Produto3, QuantidadeCaixasVaziasPlanejadas),
        VORDA_SOAP_PROP(Produto3, QuantidadeEmbalagem),
        VORDA_SOAP_PROP(Produto3, QuantidadePallet),
        VORDA_SOAP_PROP(Produto3, QuantidadePlanejada),
        VORDA_SOAP_PROP(Produto3, QuantidadePorCaixa),
        VORDA_SOAP_PROP(Produto3, Setor, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, SetorLogistica, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, SiglaModalidade, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, SiglaUnidade, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, TemperaturaTransporte, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, TipoEmbalagem, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, UnidadeMedida, soap::xoNillable),
        VORDA_SOAP_PROP(Produto3, ValorDesconto),
        VORDA_SOAP_PROP(Produto3, ValorTotal),
        VORDA_SOAP_PROP(Produto3, ValorUnitario),
    });
    // Even for this long list the cost of building is paid on the first call alone; afterwards the
    // function just checks that the static is ready and returns it.
    return info;
}

// Capacidade, Quantidade and QuantidadePlanejada have no nil state, while Coluna, Piso and
// UnidadeDeMedida do. A capacity can therefore arrive without its unit, and code that compares two
// capacities must handle a nil UnidadeDeMedida first.
VORDA_SOAP_CLASS_DEFINED(ProdutoDivisaoCapacidade2)
const soap::ClassInfo& ProdutoDivisaoCapacidade2::StaticClass()
{
    static const auto info = soap::Describe<ProdutoDivisaoCapacidade2>({
        VORDA_SOAP_PROP(ProdutoDivisaoCapacidade2, Capacidade),
        VORDA_SOAP_PROP(ProdutoDivisaoCapacidade2, Coluna, soap::xoNillable),
        VORDA_SOAP_PROP(ProdutoDivisaoCapacidade2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(ProdutoDivisaoCapacidade2, Piso, soap::xoNillable),
        VORDA_SOAP_PROP(ProdutoDivisaoCapacidade2, Quantidade),
        VORDA_SOAP_PROP(ProdutoDivisaoCapacidade2, QuantidadePlanejada),
        VORDA_SOAP_PROP(ProdutoDivisaoCapacidade2, UnidadeDeMedida, soap::xoNillable),
    });
    return info;
}

// CodigoIntegracao is nillable, as in CentroCusto2 and Componente2 but not in Container2 or
// TipoContainer2. A packaging type may thus be known by its description alone.
VORDA_SOAP_CLASS_DEFINED(TipoEmbalagem2)
const soap::ClassInfo& TipoEmbalagem2::StaticClass()
{
    static const auto info = soap::Describe<TipoEmbalagem2>({
        VORDA_SOAP_PROP(TipoEmbalagem2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(TipoEmbalagem2, Descricao, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_pedido

namespace embarcador_frete {

// ICMS and ISS are nillable entries of their own, so a freight value may carry either tax, both or
// neither. The totals are separate entries that the table does not compute or check against the
// components, so a change to ComponentesAdicionais does not update ValorTotalAReceber.
VORDA_SOAP_CLASS_DEFINED(FreteValor2)
const soap::ClassInfo& FreteValor2::StaticClass()
{
    static const auto info = soap::Describe<FreteValor2>({
        VORDA_SOAP_PROP(FreteValor2, ComponentesAdicionais, soap::xoNillable),
        VORDA_SOAP_PROP(FreteValor2, FreteFilialEmissora),
        VORDA_SOAP_PROP(FreteValor2, FreteProprio),
        VORDA_SOAP_PROP(FreteValor2, ICMS, soap::xoNillable),
        VORDA_SOAP_PROP(FreteValor2, ISS, soap::xoNillable),
        VORDA_SOAP_PROP(FreteValor2, ValorAReceberSemImpostoIncluso),
        VORDA_SOAP_PROP(FreteValor2, ValorPrestacaoServico),
        VORDA_SOAP_PROP(FreteValor2, ValorTotalAReceber),
    });
    return info;
}

}  // namespace embarcador_frete

namespace embarcador_icms {

// CST and ObservacaoCTe are the nillable entries. The rates, bases, amounts and switches cannot be
// nil, so a zero Aliquota is an ordinary value here; a missing tax is expressed one level up, by a
// nil ICMS in FreteValor2.
VORDA_SOAP_CLASS_DEFINED(ICMS2)
const soap::ClassInfo& ICMS2::StaticClass()
{
    static const auto info = soap::Describe<ICMS2>({
        VORDA_SOAP_PROP(ICMS2, Aliquota),
        VORDA_SOAP_PROP(ICMS2, CST, soap::xoNillable),
        VORDA_SOAP_PROP(ICMS2, ExibirNaDacte),
        VORDA_SOAP_PROP(ICMS2, IncluirICMSBC),
        VORDA_SOAP_PROP(ICMS2, ObservacaoCTe, soap::xoNillable),
        VORDA_SOAP_PROP(ICMS2, PercentualInclusaoBC),
        VORDA_SOAP_PROP(ICMS2, PercentualReducaoBC),
        VORDA_SOAP_PROP(ICMS2, SimplesNacional),
        VORDA_SOAP_PROP(ICMS2, ValorBaseCalculoICMS),
        VORDA_SOAP_PROP(ICMS2, ValorCreditoPresumido),
        VORDA_SOAP_PROP(ICMS2, ValorICMS),
        VORDA_SOAP_PROP(ICMS2, ValorTotalTributos),
    });
    return info;
}

}  // namespace embarcador_icms

namespace embarcador_iss {

// No entry here is nillable, so once an ISS2 object is present each of its figures counts as
// stated. The place to say that there is no ISS is the nillable ISS entry of FreteValor2, not a
// property in this table.
VORDA_SOAP_CLASS_DEFINED(ISS2)
const soap::ClassInfo& ISS2::StaticClass()
{
    static const auto info = soap::Describe<ISS2>({
        VORDA_SOAP_PROP(ISS2, Aliquota),
        VORDA_SOAP_PROP(ISS2, IncluirISSBaseCalculo),
        VORDA_SOAP_PROP(ISS2, PercentualRetencao),
        VORDA_SOAP_PROP(ISS2, ValorBaseCalculoISS),
        VORDA_SOAP_PROP(ISS2, ValorISS),
        VORDA_SOAP_PROP(ISS2, ValorRetencaoISS),
    });
    return info;
}

}  // namespace embarcador_iss

namespace embarcador_pedido {

// ValorRateado comes before ValorRateadoFreteLiquido because a name that is a prefix of another
// sorts first. The four shares have no nil state, while ChaveNFe, NumeroCarga and NumeroPedido do,
// so an amount may arrive without the keys needed to trace it to an invoice, load or order.
VORDA_SOAP_CLASS_DEFINED(RateioFreteProduto2)
const soap::ClassInfo& RateioFreteProduto2::StaticClass()
{
    static const auto info = soap::Describe<RateioFreteProduto2>({
        VORDA_SOAP_PROP(RateioFreteProduto2, ChaveNFe, soap::xoNillable),
        VORDA_SOAP_PROP(RateioFreteProduto2, CodigoProduto, soap::xoNillable),
        VORDA_SOAP_PROP(RateioFreteProduto2, DescricaoProduto, soap::xoNillable),
        VORDA_SOAP_PROP(RateioFreteProduto2, ListaRateioComponentes, soap::xoNillable),
        VORDA_SOAP_PROP(RateioFreteProduto2, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(RateioFreteProduto2, NumeroPedido, soap::xoNillable),
        VORDA_SOAP_PROP(RateioFreteProduto2, ValorRateado),
        VORDA_SOAP_PROP(RateioFreteProduto2, ValorRateadoFreteLiquido),
        VORDA_SOAP_PROP(RateioFreteProduto2, ValorRateadoICMS),
        VORDA_SOAP_PROP(RateioFreteProduto2, ValorRateadoValePedagio),
    });
    return info;
}

// ValorRateadoComponete has to keep this exact spelling, since the macro is given the name as
// written. It is also the one entry without the nillable flag: the component's code and
// description may be nil while its amount may not.
VORDA_SOAP_CLASS_DEFINED(RateioFreteProdutoComponentes2)
const soap::ClassInfo& RateioFreteProdutoComponentes2::StaticClass()
{
    static const auto info = soap::Describe<RateioFreteProdutoComponentes2>({
        VORDA_SOAP_PROP(RateioFreteProdutoComponentes2, CodigoIntegracaoComponente, soap::xoNillable),
        VORDA_SOAP_PROP(RateioFreteProdutoComponentes2, DescricaoComponente, soap::xoNillable),
        VORDA_SOAP_PROP(RateioFreteProdutoComponentes2, ValorRateadoComponete),
    });
    return info;
}

}  // namespace embarcador_pedido

namespace webservice_carregamento_encaixeretira {

// Carregamento3 has a similar name but a different layout, in another namespace. It refers to
// branch, load type and operation type through CodigoIntegracao entries, while this table has
// Filial, TipoCarga and TipoOperacao. All entries here are nillable, so even DataHoraEncaixe needs
// a check before use.
VORDA_SOAP_CLASS_DEFINED(Carregamento4)
const soap::ClassInfo& Carregamento4::StaticClass()
{
    static const auto info = soap::Describe<Carregamento4>({
        VORDA_SOAP_PROP(Carregamento4, DataHoraEncaixe, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento4, Filial, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento4, ModeloVeicular, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento4, Motorista, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento4, Pedidos, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento4, TipoCarga, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento4, TipoOperacao, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento4, Transportador, soap::xoNillable),
        VORDA_SOAP_PROP(Carregamento4, Veiculo, soap::xoNillable),
    });
    return info;
}

// This is a much smaller order than Pedido7 and cannot stand in for it. CodigoIntegracao, IdLote
// and IdProposta have no nil state, which leaves zero or another agreed value as the sole way to
// mark one as unused.
VORDA_SOAP_CLASS_DEFINED(Pedido8)
const soap::ClassInfo& Pedido8::StaticClass()
{
    static const auto info = soap::Describe<Pedido8>({
        VORDA_SOAP_PROP(Pedido8, CodigoIntegracao),
        VORDA_SOAP_PROP(Pedido8, IdLote),
        VORDA_SOAP_PROP(Pedido8, IdProposta),
        VORDA_SOAP_PROP(Pedido8, Produtos, soap::xoNillable),
    });
    return info;
}

// CodigoIntegracao is nillable here although it is not in Pedido8, so an order can be identified
// while one of its products is not. Peso and Quantidade have no nil state.
VORDA_SOAP_CLASS_DEFINED(Produto4)
const soap::ClassInfo& Produto4::StaticClass()
{
    static const auto info = soap::Describe<Produto4>({
        VORDA_SOAP_PROP(Produto4, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Produto4, Peso),
        VORDA_SOAP_PROP(Produto4, Quantidade),
    });
    return info;
}

}  // namespace webservice_carregamento_encaixeretira

namespace embarcador_carga {

// Motoristas is plural here, whereas Carregamento3 and Carregamento4 have a single Motorista. Code
// that moves a pre-load into a loading must decide which driver to take, and must allow for nil,
// since every entry in this table is nillable.
VORDA_SOAP_CLASS_DEFINED(CarregamentoPreCarga2)
const soap::ClassInfo& CarregamentoPreCarga2::StaticClass()
{
    static const auto info = soap::Describe<CarregamentoPreCarga2>({
        VORDA_SOAP_PROP(CarregamentoPreCarga2, Motoristas, soap::xoNillable),
        VORDA_SOAP_PROP(CarregamentoPreCarga2, NumeroPreCarga, soap::xoNillable),
        VORDA_SOAP_PROP(CarregamentoPreCarga2, Transportador, soap::xoNillable),
        VORDA_SOAP_PROP(CarregamentoPreCarga2, Veiculo, soap::xoNillable),
    });
    return info;
}

// ProtocoloCargaAgrupadora precedes ProtocoloCargasAgrupadas because A sorts before s. The names
// differ by little, but their flags do not match: the grouping load cannot be nil, while the
// grouped loads can, so test the second before looping over it.
VORDA_SOAP_CLASS_DEFINED(AgrupamentoCarga2)
const soap::ClassInfo& AgrupamentoCarga2::StaticClass()
{
    static const auto info = soap::Describe<AgrupamentoCarga2>({
        VORDA_SOAP_PROP(AgrupamentoCarga2, ProtocoloCargaAgrupadora),
        VORDA_SOAP_PROP(AgrupamentoCarga2, ProtocoloCargasAgrupadas, soap::xoNillable),
    });
    return info;
}

// ProtocoloCarga has no nil state, as in CargaAtualizacaoRolagem2, so the load is named even when
// EDI or DataCriacaoEDI is nil. A reader must check EDI for nil before parsing it.
VORDA_SOAP_CLASS_DEFINED(EDINotfis2)
const soap::ClassInfo& EDINotfis2::StaticClass()
{
    static const auto info = soap::Describe<EDINotfis2>({
        VORDA_SOAP_PROP(EDINotfis2, DataCriacaoEDI, soap::xoNillable),
        VORDA_SOAP_PROP(EDINotfis2, EDI, soap::xoNillable),
        VORDA_SOAP_PROP(EDINotfis2, ProtocoloCarga),
    });
    return info;
}

}  // namespace embarcador_carga
}  // namespace vorda::contratos_cargas
