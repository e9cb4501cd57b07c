// The transport-document port's contracts of documents and paging (correction letters, the items
// of the paged CT-e queries, the invoice view of a CT-e, its requests) and its own enumerations.
#include "contratos_cargas/WSCTe.h"

namespace vorda::contratos_cargas {

namespace dominio_enumeradores {
// The parameter has no name and its value is never read: its type alone picks this overload, so
// any enumerator of the type gets the same table. The names carry no numbers, so the place in the
// list is all that ties a name to an enumerator, and inserting or moving one shifts those after
// it.
const soap::EnumInfo& EnumInfoOf(IntegradoraAverbacao)
{
    // A function-local static is built on the first call and reused afterwards, and C++ lets only
    // one of several simultaneous first callers build it. That is also why a reference can be
    // returned: the object lives until the program ends.
    static const soap::EnumInfo info{{"NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig"},
                                     "IntegradoraAverbacao"};
    return info;
}
const soap::EnumInfo& EnumInfoOf(StatusCCe)
{
    static const soap::EnumInfo info{{"EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao"}, "StatusCCe"};
    return info;
}
const soap::EnumInfo& EnumInfoOf(TipoCampoCCe)
{
    static const soap::EnumInfo info{{"Texto", "Inteiro", "Decimal", "Selecao", "Data"}, "TipoCampoCCe"};
    return info;
}
}  // namespace dominio_enumeradores

namespace embarcador_enumeradores {
const soap::EnumInfo& EnumInfoOf(ResponsavelSeguro)
{
    static const soap::EnumInfo info{{"Transportador", "Embarcador"}, "ResponsavelSeguro"};
    return info;
}
const soap::EnumInfo& EnumInfoOf(SeguradoraAverbacao)
{
    // Same six-name shape as IntegradoraAverbacao, but the third name differs, so the two tables
    // cannot be swapped or merged. Their registrations differ too: this one goes under the
    // Embarcador enumerations, the other under Dominio.Enumeradores.
    static const soap::EnumInfo info{{"NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig"},
                                     "SeguradoraAverbacao"};
    return info;
}
const soap::EnumInfo& EnumInfoOf(SituacaoAverbacaoFechamento)
{
    // The first name means all states rather than one of them, so the actual states start in the
    // second place. StatusTitulo is laid out the same way.
    static const soap::EnumInfo info{{"Todas", "EmAberto", "EmFechamento", "Finalizada"},
                                     "SituacaoAverbacaoFechamento"};
    return info;
}
const soap::EnumInfo& EnumInfoOf(SituacaoDocumento)
{
    static const soap::EnumInfo info{{"NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente"}, "SituacaoDocumento"};
    return info;
}
const soap::EnumInfo& EnumInfoOf(SituacaoFatura)
{
    // The order does not follow the life of an invoice: "Liquidado" stands fourth, ahead of
    // "EmFechamento" in fifth, and the approval states come last. Sorting the names into a more
    // natural sequence would give them new places and so break their link to the enumerators.
    static const soap::EnumInfo info{
        {"EmAntamento", "Fechado", "Cancelado", "Liquidado", "EmFechamento", "EmCancelamento", "SemRegraAprovacao",
         "AguardandoAprovacao", "AprovacaoRejeitada"},
        "SituacaoFatura"};
    return info;
}
const soap::EnumInfo& EnumInfoOf(StatusTitulo)
{
    static const soap::EnumInfo info{
        {"Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado"}, "StatusTitulo"};
    return info;
}
}  // namespace embarcador_enumeradores

namespace webservice_cte {

// CampoCCe is an array here although its name is singular: WSCTeTypeRegistration2 gives it an item
// element, and that element is called CampoCCe as well.
VORDA_SOAP_CLASS_DEFINED(CCe2)
const soap::ClassInfo& CCe2::StaticClass()
{
    // xoNillable marks the properties that may travel as nil. CodigoErroSefaz, CodigoIntegrador,
    // NumeroSequencialEvento and Status go without it, so nil is not declared for them. The list
    // is kept in ordinal name order, and a new property belongs in its sorted place.
    static const auto info = soap::Describe<CCe2>({
        VORDA_SOAP_PROP(CCe2, CampoCCe, soap::xoNillable),
        VORDA_SOAP_PROP(CCe2, ChaveCTe, soap::xoNillable),
        VORDA_SOAP_PROP(CCe2, CodigoErroSefaz),
        VORDA_SOAP_PROP(CCe2, CodigoIntegrador),
        VORDA_SOAP_PROP(CCe2, DataEmissao, soap::xoNillable),
        VORDA_SOAP_PROP(CCe2, DataRetornoSefaz, soap::xoNillable),
        VORDA_SOAP_PROP(CCe2, Log, soap::xoNillable),
        VORDA_SOAP_PROP(CCe2, MensagemRetornoSefaz, soap::xoNillable),
        VORDA_SOAP_PROP(CCe2, NumeroSequencialEvento),
        VORDA_SOAP_PROP(CCe2, Protocolo, soap::xoNillable),
        VORDA_SOAP_PROP(CCe2, Status),
    });
    return info;
}

// Wraps a single property, a CampoCCe array like the one in CCe2. It still needs an item
// registration of its own, because those are made per class.
VORDA_SOAP_CLASS_DEFINED(CamposCCe2)
const soap::ClassInfo& CamposCCe2::StaticClass()
{
    static const auto info = soap::Describe<CamposCCe2>({
        VORDA_SOAP_PROP(CamposCCe2, CampoCCe, soap::xoNillable),
    });
    return info;
}

// One entry of the CampoCCe arrays. The description, group, name and changed value may be nil; the
// sizes, the item number, the repetition mark and TipoCampo may not.
VORDA_SOAP_CLASS_DEFINED(CampoCCe2)
const soap::ClassInfo& CampoCCe2::StaticClass()
{
    static const auto info = soap::Describe<CampoCCe2>({
        VORDA_SOAP_PROP(CampoCCe2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(CampoCCe2, GrupoCampo, soap::xoNillable),
        VORDA_SOAP_PROP(CampoCCe2, IndicadorRepeticao),
        VORDA_SOAP_PROP(CampoCCe2, NomeCampo, soap::xoNillable),
        VORDA_SOAP_PROP(CampoCCe2, NumeroItemAlterado),
        VORDA_SOAP_PROP(CampoCCe2, QuantidadeCaracteres),
        VORDA_SOAP_PROP(CampoCCe2, QuantidadeDecimais),
        VORDA_SOAP_PROP(CampoCCe2, QuantidadeInteiros),
        VORDA_SOAP_PROP(CampoCCe2, TipoCampo),
        VORDA_SOAP_PROP(CampoCCe2, ValorAlterado, soap::xoNillable),
    });
    return info;
}

// The two XML properties are nillable separately, so an entry can carry the provisional document
// without the definitive one.
VORDA_SOAP_CLASS_DEFINED(CTeAverbacao2)
const soap::ClassInfo& CTeAverbacao2::StaticClass()
{
    static const auto info = soap::Describe<CTeAverbacao2>({
        VORDA_SOAP_PROP(CTeAverbacao2, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAverbacao2, Numero),
        VORDA_SOAP_PROP(CTeAverbacao2, NumeroControle, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAverbacao2, Protocolo),
        VORDA_SOAP_PROP(CTeAverbacao2, XMLAverbacaoDefinitiva, soap::xoNillable),
        VORDA_SOAP_PROP(CTeAverbacao2, XMLAverbacaoProvisoria, soap::xoNillable),
    });
    return info;
}

// Nested form of the invoice data: the grouped invoice sits in the Faturas array, one Faturas2 per
// entry. CTeFatura2 holds the same properties flat: the 20 here without Faturas make 19, and the 6
// of Faturas2 bring them to 25. A change to one form should be checked against the other.
VORDA_SOAP_CLASS_DEFINED(FaturasCTe2)
const soap::ClassInfo& FaturasCTe2::StaticClass()
{
    static const auto info = soap::Describe<FaturasCTe2>({
        VORDA_SOAP_PROP(FaturasCTe2, Banco, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, DataEmissao, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, DataEmissaoFormatado, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, DataVencimento, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, DataVencimentoFormatado, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, Desconto),
        VORDA_SOAP_PROP(FaturasCTe2, Empresa, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, Faturas, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, Favorecido, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, Numero),
        VORDA_SOAP_PROP(FaturasCTe2, NumeroBoleto, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, NumeroControle, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, NumeroFaturaIndividual),
        VORDA_SOAP_PROP(FaturasCTe2, PDFBoleto, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, PDFCTe, soap::xoNillable),
        VORDA_SOAP_PROP(FaturasCTe2, Protocolo),
        VORDA_SOAP_PROP(FaturasCTe2, ValorIndividual),
        VORDA_SOAP_PROP(FaturasCTe2, ValorTotal),
        VORDA_SOAP_PROP(FaturasCTe2, Viagem, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(DadosDoMercante2)
const soap::ClassInfo& DadosDoMercante2::StaticClass()
{
    static const auto info = soap::Describe<DadosDoMercante2>({
        VORDA_SOAP_PROP(DadosDoMercante2, ChaveCte, soap::xoNillable),
        VORDA_SOAP_PROP(DadosDoMercante2, NumeroCe, soap::xoNillable),
        VORDA_SOAP_PROP(DadosDoMercante2, NumeroManifesto, soap::xoNillable),
        VORDA_SOAP_PROP(DadosDoMercante2, NumeroManifestoTransbordo, soap::xoNillable),
    });
    return info;
}

// ProtocoloCarga is the one property without the nillable mark; the key and the reason may both be
// nil as far as this description goes.
VORDA_SOAP_CLASS_DEFINED(RequestAnulacaoGerencial2)
const soap::ClassInfo& RequestAnulacaoGerencial2::StaticClass()
{
    static const auto info = soap::Describe<RequestAnulacaoGerencial2>({
        VORDA_SOAP_PROP(RequestAnulacaoGerencial2, ChaveCte, soap::xoNillable),
        VORDA_SOAP_PROP(RequestAnulacaoGerencial2, Motivo, soap::xoNillable),
        VORDA_SOAP_PROP(RequestAnulacaoGerencial2, ProtocoloCarga),
    });
    return info;
}

}  // namespace webservice_cte

namespace embarcador_escrituracao {

// Its C++ namespace mirrors the contract namespace it is registered under, which ends in
// Embarcador.Escrituracao and not in WebService.CTe like the classes around it.
VORDA_SOAP_CLASS_DEFINED(RetornoIntegracaoPagamento2)
const soap::ClassInfo& RetornoIntegracaoPagamento2::StaticClass()
{
    static const auto info = soap::Describe<RetornoIntegracaoPagamento2>({
        VORDA_SOAP_PROP(RetornoIntegracaoPagamento2, MensagemRetorno, soap::xoNillable),
        VORDA_SOAP_PROP(RetornoIntegracaoPagamento2, ProcessadoSucesso),
        VORDA_SOAP_PROP(RetornoIntegracaoPagamento2, ProtolocoIntegracao),
    });
    return info;
}

}  // namespace embarcador_escrituracao

namespace webservice_cte {

// The 3 is a C++ matter only: the class is registered with the external name CTeComplementar.
// embarcador_cte has a CTeComplementar2 with the same external name, and the contract namespace
// tells the two apart.
VORDA_SOAP_CLASS_DEFINED(CTeComplementar3)
const soap::ClassInfo& CTeComplementar3::StaticClass()
{
    static const auto info = soap::Describe<CTeComplementar3>({
        VORDA_SOAP_PROP(CTeComplementar3, CTe, soap::xoNillable),
        VORDA_SOAP_PROP(CTeComplementar3, Ocorrencia, soap::xoNillable),
        VORDA_SOAP_PROP(CTeComplementar3, ProtocoloCTeComplementado),
    });
    return info;
}

}  // namespace webservice_cte

}  // namespace vorda::contratos_cargas
