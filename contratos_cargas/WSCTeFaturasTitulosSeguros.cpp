// The transport-document port's contracts of invoices, titles, status look-ups, occurrences and
// cargo insurance.
#include "contratos_cargas/WSCTe.h"

namespace vorda::contratos_cargas {

namespace webservice_cte {

// Despite the plural name, one object is one grouped invoice: it is the entry type of the Faturas
// array in FaturasCTe2, whose item element is also called Faturas. SituacaoFatura is nillable
// here, unlike SituacaoDocumento in SituacaoCTe2.
VORDA_SOAP_CLASS_DEFINED(Faturas2)
const soap::ClassInfo& Faturas2::StaticClass()
{
    static const auto info = soap::Describe<Faturas2>({
        VORDA_SOAP_PROP(Faturas2, DataEmissaoFatura, soap::xoNillable),
        VORDA_SOAP_PROP(Faturas2, DataEmissaoFaturaFormatado, soap::xoNillable),
        VORDA_SOAP_PROP(Faturas2, NumeroFaturaAgrupado),
        VORDA_SOAP_PROP(Faturas2, PDFFatura, soap::xoNillable),
        VORDA_SOAP_PROP(Faturas2, SituacaoFatura, soap::xoNillable),
        VORDA_SOAP_PROP(Faturas2, ValorAgrupado),
    });
    return info;
}

// Flat counterpart of FaturasCTe2 with its nested Faturas2. There is no array inside, so CT-es
// that share a grouped invoice each repeat its number, value, status and PDF.
VORDA_SOAP_CLASS_DEFINED(CTeFatura2)
const soap::ClassInfo& CTeFatura2::StaticClass()
{
    // Three dates come in pairs, a plain one and one ending in Formatado: DataEmissao,
    // DataEmissaoFatura and DataVencimento. They are described as separate properties and nothing
    // here derives one from the other, so code that fills an object has to set both.
    static const auto info = soap::Describe<CTeFatura2>({
        VORDA_SOAP_PROP(CTeFatura2, Banco, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, DataEmissao, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, DataEmissaoFatura, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, DataEmissaoFaturaFormatado, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, DataEmissaoFormatado, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, DataVencimento, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, DataVencimentoFormatado, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, Desconto),
        VORDA_SOAP_PROP(CTeFatura2, Empresa, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, Favorecido, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, Numero),
        VORDA_SOAP_PROP(CTeFatura2, NumeroBoleto, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, NumeroControle, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, NumeroFaturaAgrupado),
        VORDA_SOAP_PROP(CTeFatura2, NumeroFaturaIndividual),
        VORDA_SOAP_PROP(CTeFatura2, PDFBoleto, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, PDFCTe, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, PDFFatura, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, Protocolo),
        VORDA_SOAP_PROP(CTeFatura2, SituacaoFatura, soap::xoNillable),
        VORDA_SOAP_PROP(CTeFatura2, ValorAgrupado),
        VORDA_SOAP_PROP(CTeFatura2, ValorIndividual),
        VORDA_SOAP_PROP(CTeFatura2, ValorTotal),
        VORDA_SOAP_PROP(CTeFatura2, Viagem, soap::xoNillable),
    });
    return info;
}

// DataPagamento is nillable while StatusPagamento is not, so a title can state its status without
// having a payment date.
VORDA_SOAP_CLASS_DEFINED(Titulo2)
const soap::ClassInfo& Titulo2::StaticClass()
{
    static const auto info = soap::Describe<Titulo2>({
        VORDA_SOAP_PROP(Titulo2, CTe, soap::xoNillable),
        VORDA_SOAP_PROP(Titulo2, DataPagamento, soap::xoNillable),
        VORDA_SOAP_PROP(Titulo2, DataVencimento, soap::xoNillable),
        VORDA_SOAP_PROP(Titulo2, StatusPagamento),
        VORDA_SOAP_PROP(Titulo2, ValorTitulo),
    });
    return info;
}

// One answer of the status look-up. ChaveCTe may be nil, but ProtocoloCTe and SituacaoDocumento
// are not nillable, so the status and the protocol are the parts declared as present.
VORDA_SOAP_CLASS_DEFINED(SituacaoCTe2)
const soap::ClassInfo& SituacaoCTe2::StaticClass()
{
    static const auto info = soap::Describe<SituacaoCTe2>({
        VORDA_SOAP_PROP(SituacaoCTe2, ChaveCTe, soap::xoNillable),
        VORDA_SOAP_PROP(SituacaoCTe2, ProtocoloCTe),
        VORDA_SOAP_PROP(SituacaoCTe2, SituacaoDocumento),
    });
    return info;
}

// Ties a list of CT-es to one load. The entries of ListaCte are CTe elements, a name that cannot
// be derived from the property and is therefore set in WSCTeTypeRegistration2.
VORDA_SOAP_CLASS_DEFINED(DadosCTes2)
const soap::ClassInfo& DadosCTes2::StaticClass()
{
    static const auto info = soap::Describe<DadosCTes2>({
        VORDA_SOAP_PROP(DadosCTes2, ListaCte, soap::xoNillable),
        VORDA_SOAP_PROP(DadosCTes2, ProtocoloDaCarga),
    });
    return info;
}

}  // namespace webservice_cte

namespace webservice_ocorrencia {

// Pedidos holds Pedido elements, so one occurrence can cover several orders, while the load is
// given once, by ProtocoloCarga and NumeroCargaEmbarcador.
VORDA_SOAP_CLASS_DEFINED(Ocorrencia2)
const soap::ClassInfo& Ocorrencia2::StaticClass()
{
    // The order is ordinal, with capitals ahead of small letters: CPFResponsavel precedes
    // CodigoIntegracao because 'P' (80) is less than 'o' (111). An alphabetical sort that ignores
    // case would swap them.
    static const auto info = soap::Describe<Ocorrencia2>({
        VORDA_SOAP_PROP(Ocorrencia2, CPFResponsavel, soap::xoNillable),
        VORDA_SOAP_PROP(Ocorrencia2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Ocorrencia2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Ocorrencia2, NomeResponsavel, soap::xoNillable),
        VORDA_SOAP_PROP(Ocorrencia2, NumeroCargaEmbarcador, soap::xoNillable),
        VORDA_SOAP_PROP(Ocorrencia2, NumeroOcorrencia),
        VORDA_SOAP_PROP(Ocorrencia2, Pedidos, soap::xoNillable),
        VORDA_SOAP_PROP(Ocorrencia2, Protocolo),
        VORDA_SOAP_PROP(Ocorrencia2, ProtocoloCarga),
    });
    return info;
}

// Carries just enough to point at an order: a protocol that is not nillable and the shipper's
// number, which is.
VORDA_SOAP_CLASS_DEFINED(Pedido2)
const soap::ClassInfo& Pedido2::StaticClass()
{
    static const auto info = soap::Describe<Pedido2>({
        VORDA_SOAP_PROP(Pedido2, NumeroEmbarcador, soap::xoNillable),
        VORDA_SOAP_PROP(Pedido2, Protocolo),
    });
    return info;
}

}  // namespace webservice_ocorrencia

namespace embarcador_cte {

// Every property is nillable, so an object may exist without even a name; readers should not count
// on one.
VORDA_SOAP_CLASS_DEFINED(Seguradora2)
const soap::ClassInfo& Seguradora2::StaticClass()
{
    static const auto info = soap::Describe<Seguradora2>({
        VORDA_SOAP_PROP(Seguradora2, ClienteSeguradora, soap::xoNillable),
        VORDA_SOAP_PROP(Seguradora2, Nome, soap::xoNillable),
        VORDA_SOAP_PROP(Seguradora2, Observacao, soap::xoNillable),
    });
    return info;
}

// InicioVigencia and FimVigencia are the only dates here without the nillable mark: a policy is
// declared with both ends of its validity, while DataUltimoAlerta may be nil. Seguradora is a
// nested object and may be nil, whereas SeguradoraAverbacao may not.
VORDA_SOAP_CLASS_DEFINED(ApoliceSeguro2)
const soap::ClassInfo& ApoliceSeguro2::StaticClass()
{
    static const auto info = soap::Describe<ApoliceSeguro2>({
        VORDA_SOAP_PROP(ApoliceSeguro2, DataUltimoAlerta, soap::xoNillable),
        VORDA_SOAP_PROP(ApoliceSeguro2, Empresa, soap::xoNillable),
        VORDA_SOAP_PROP(ApoliceSeguro2, FimVigencia),
        VORDA_SOAP_PROP(ApoliceSeguro2, GrupoPessoa, soap::xoNillable),
        VORDA_SOAP_PROP(ApoliceSeguro2, InicioVigencia),
        VORDA_SOAP_PROP(ApoliceSeguro2, NumeroApolice, soap::xoNillable),
        VORDA_SOAP_PROP(ApoliceSeguro2, NumeroAverbacao, soap::xoNillable),
        VORDA_SOAP_PROP(ApoliceSeguro2, Observacao, soap::xoNillable),
        VORDA_SOAP_PROP(ApoliceSeguro2, Pessoa, soap::xoNillable),
        VORDA_SOAP_PROP(ApoliceSeguro2, Responsavel),
        VORDA_SOAP_PROP(ApoliceSeguro2, Seguradora, soap::xoNillable),
        VORDA_SOAP_PROP(ApoliceSeguro2, SeguradoraAverbacao),
        VORDA_SOAP_PROP(ApoliceSeguro2, ValorLimiteApolice),
    });
    return info;
}

// One endorsement record, returned in a list by RetornoOfArrayOfDadosAverbacao_S2VakUsz2. It
// refers to its CT-e twice, through the nested CTe and through the plain ChaveCTe, and each may be
// nil without the other.
VORDA_SOAP_CLASS_DEFINED(DadosAverbacao2)
const soap::ClassInfo& DadosAverbacao2::StaticClass()
{
    // tentativasIntegracao comes last because its small 't' (116) sorts after every capital, even
    // after the 'T' (84) of Tipo. Property names are case-sensitive in C++ and in XML, so it must
    // keep the small letter.
    static const auto info = soap::Describe<DadosAverbacao2>({
        VORDA_SOAP_PROP(DadosAverbacao2, Adicional),
        VORDA_SOAP_PROP(DadosAverbacao2, ApoliceSeguroAverbacao, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, Averbacao, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, CTe, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, ChaveCTe, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, ChaveNFe, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, CodigoIntegracao),
        VORDA_SOAP_PROP(DadosAverbacao2, CodigoRetorno, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, DataRetorno, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, Desconto),
        VORDA_SOAP_PROP(DadosAverbacao2, Forma),
        VORDA_SOAP_PROP(DadosAverbacao2, IOF),
        VORDA_SOAP_PROP(DadosAverbacao2, MensagemRetorno, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, NumeroOS, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, NummeroBooking, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, Percentual, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, Protocolo, soap::xoNillable),
        VORDA_SOAP_PROP(DadosAverbacao2, SeguradoraAverbacao),
        VORDA_SOAP_PROP(DadosAverbacao2, SituacaoFechamento),
        VORDA_SOAP_PROP(DadosAverbacao2, Status),
        VORDA_SOAP_PROP(DadosAverbacao2, Tipo),
        VORDA_SOAP_PROP(DadosAverbacao2, tentativasIntegracao),
    });
    return info;
}

// Wraps a single nillable string-like value in a class of its own, so that lists of it are lists
// of TokenCte elements and not of bare values.
VORDA_SOAP_CLASS_DEFINED(TokenCte2)
const soap::ClassInfo& TokenCte2::StaticClass()
{
    static const auto info = soap::Describe<TokenCte2>({
        VORDA_SOAP_PROP(TokenCte2, Token, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_cte

}  // namespace vorda::contratos_cargas
