// The literals of the enumerations of the loads port, in the order of their values. The
// values whose names the service's description withholds keep their place as withheld
// literals: they are never written, and no text reads as them.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace {
// Holds a one-letter alias so the long tables stay at one short entry per line. Copying a
// string_view copies only a pointer and a length, so each W refers to the same characters as
// soap::kWithheldLiteral. The unnamed namespace keeps the name local to this translation unit, so
// it cannot clash at link time. A known name may replace a W in place, but a W must not be
// deleted, since that would move every literal after it.
constexpr std::string_view W = soap::kWithheldLiteral;
}  // namespace

namespace enumerador {

// The parameter has no name because its value is not used: its type alone picks the overload, and
// any value of the enumeration gives the same table. Overload resolution happens at compile time,
// so asking for an enumeration without an overload fails to compile instead of failing at run
// time, unless an implicit conversion leads elsewhere. SJS and SJ stand side by side at places 12
// and 13, counted from zero, so a text has to be compared whole and not by its beginning.
const soap::EnumInfo& EnumInfoOf(OrgaoEmissorRG)
{
    // A function-local static is built on the first call and kept, so the table costs nothing
    // until it is needed and does not depend on the initialisation order of other translation
    // units. Since C++11 the language guarantees that concurrent first calls build it once. The
    // inner braces hold the literals and the text after them is the name of the enumeration; the
    // other overloads follow the same pattern.
    static const soap::EnumInfo info{{
                                         "Nenhum",
                                         "SSP",
                                         "CNH",
                                         "MMA",
                                         "DIC",
                                         "POF",
                                         "IFP",
                                         "POM",
                                         "IPF",
                                         "SES",
                                         "MAE",
                                         "MEX",
                                         "SJS",
                                         "SJ",
                                         "SPTC",
                                         "SECC",
                                         "SEJUSP",
                                     },
                                     "OrgaoEmissorRG"};
    // The reference stays good after the return because the object has static storage duration; it
    // ends only when statics are destroyed at program exit. Callers get the shared table itself,
    // const, and not a copy, so repeated calls give the same address.
    return info;
}

}  // namespace enumerador

namespace dominio_enumeradores {

// Eight literals, with no neutral or catch-all entry: the first place is already Normal, so a
// field left at the first value states an ordinary service and not a missing one. RedIntermediario
// is spelled in short here, while TipoServicoCarga and TipoServicoMultimodal write
// RedespachoIntermediario, so the texts cannot be shared between the three.
const soap::EnumInfo& EnumInfoOf(TipoServico)
{
    // The list is positional. Redespacho is at place 2 and RedIntermediario at place 3, counted
    // from zero; swapping the two lines would still compile, yet each value would then be written
    // under the other's name.
    static const soap::EnumInfo info{{
                                         "Normal",
                                         "SubContratacao",
                                         "Redespacho",
                                         "RedIntermediario",
                                         "ServVinculadoMultimodal",
                                         "TransporteDePessoas",
                                         "TransporteDeValores",
                                         "ExcessoDeBagagem",
                                     },
                                     "TipoServico"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(TipoCTE)
{
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "Normal",
                                         "Complemento",
                                         "Anulacao",
                                         "Substituto",
                                     },
                                     "TipoCTE"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(StatusMDFe)
{
    // A new state belongs at the place its value demands. Put between Autorizado (4) and
    // EmEncerramento (5), one extra line would push the eight literals from EmEncerramento on by
    // one, and stored or exchanged values would change their text.
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "EmDigitacao",
                                         "Pendente",
                                         "Enviado",
                                         "Autorizado",
                                         "EmEncerramento",
                                         "Encerrado",
                                         "EmCancelamento",
                                         "Cancelado",
                                         "Rejeicao",
                                         "EmitidoContingencia",
                                         "AguardandoCompraValePedagio",
                                         "EventoInclusaoMotoristaEnviado",
                                     },
                                     "StatusMDFe"};
    return info;
}

// NF is the beginning of NFe, so the two differ by a single trailing letter. A comparison has to
// cover the whole text, otherwise place 1 could be taken for place 0.
const soap::EnumInfo& EnumInfoOf(TipoDocumentoCTe)
{
    static const soap::EnumInfo info{{
                                         "NFe",
                                         "NF",
                                         "Outros",
                                     },
                                     "TipoDocumentoCTe"};
    return info;
}

// Starts with NFe like TipoDocumentoCTe but parts from it at place 1, which is CTe here and NF
// there. The literal CTouNF covers two kinds of document with one value, so it cannot be mapped
// back to a single kind.
const soap::EnumInfo& EnumInfoOf(TipoDocumentoAnulacao)
{
    static const soap::EnumInfo info{{
                                         "NFe",
                                         "CTe",
                                         "CTouNF",
                                     },
                                     "TipoDocumentoAnulacao"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(OpcaoSimNao)
{
    static const soap::EnumInfo info{{
                                         "Nao",
                                         "Sim",
                                         "Todos",
                                     },
                                     "OpcaoSimNao"};
    return info;
}

// Two literals and no neutral one, so a value at the first place writes Autorizacao. A caller that
// needs to express "not stated" has to do it outside this enumeration, for instance by leaving the
// element out where the contract allows it.
const soap::EnumInfo& EnumInfoOf(TipoAverbacaoCTe)
{
    static const soap::EnumInfo info{{
                                         "Autorizacao",
                                         "Cancelamento",
                                     },
                                     "TipoAverbacaoCTe"};
    return info;
}

// The underscore in A_Pagar is part of the literal, since this is the text that is exchanged;
// writing it as APagar would be a different text. ModalidadePagamentoFrete repeats these three
// literals in the same places and adds a fourth, so the two tables agree only for places 0 to 2.
const soap::EnumInfo& EnumInfoOf(TipoPagamento)
{
    static const soap::EnumInfo info{{
                                         "Pago",
                                         "A_Pagar",
                                         "Outros",
                                     },
                                     "TipoPagamento"};
    return info;
}

// A two-way choice with Conhecimento in the first place. Both literals are plain words without
// accents, so their length in bytes equals their number of letters.
const soap::EnumInfo& EnumInfoOf(TipoDocumentoAverbacao)
{
    static const soap::EnumInfo info{{
                                         "Conhecimento",
                                         "OrdemServico",
                                     },
                                     "TipoDocumentoAverbacao"};
    return info;
}

// The type name ends in CTE with a capital E, unlike TipoAverbacaoCTe and StatusAverbacaoCTe. C++
// identifiers are case-sensitive and the name in the table copies that spelling, so the two have
// to be kept alike.
const soap::EnumInfo& EnumInfoOf(FormaAverbacaoCTE)
{
    static const soap::EnumInfo info{{
                                         "Definitiva",
                                         "Provisoria",
                                     },
                                     "FormaAverbacaoCTE"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(StatusAverbacaoCTe)
{
    // The states do not run in the order of a process: Sucesso is at place 1, before Enviado at
    // place 3 and AgEmissao at place 4. Only equality between values says something here, not
    // which one is greater.
    static const soap::EnumInfo info{{
                                         "Pendente",
                                         "Sucesso",
                                         "Cancelado",
                                         "Enviado",
                                         "AgEmissao",
                                         "AgCancelamento",
                                         "Rejeicao",
                                         "Todos",
                                     },
                                     "StatusAverbacaoCTe"};
    return info;
}

// NaoInformado holds the first place, so the parties begin at place 1 with Remetente and end at
// place 5 with Intermediario, before Outros at place 6. TipoSeguro lists four of the same parties
// one place earlier.
const soap::EnumInfo& EnumInfoOf(TipoTomador)
{
    static const soap::EnumInfo info{{
                                         "NaoInformado",
                                         "Remetente",
                                         "Expedidor",
                                         "Recebedor",
                                         "Destinatario",
                                         "Intermediario",
                                         "Outros",
                                     },
                                     "TipoTomador"};
    return info;
}

// Only the last of the four values has a published literal. Outros is at place 3 because the three
// withheld entries stand before it; it would fall to place 0 if they were dropped as useless.
const soap::EnumInfo& EnumInfoOf(TipoPropostaFeeder)
{
    // The three W entries are equal to each other, so the table can be searched by place but not
    // by the marker's text: a search for that text could not tell places 0, 1 and 2 apart.
    static const soap::EnumInfo info{{
                                         W,
                                         W,
                                         W,
                                         "Outros",
                                     },
                                     "TipoPropostaFeeder"};
    return info;
}

// Remetente, Expedidor, Recebedor and Destinatario are at places 0 to 3, while TipoTomador has
// them at places 1 to 4. Casting from one to the other would turn Remetente into NaoInformado, so
// a conversion has to go name by name. Emitente_CTE and Tomador_Servico keep their underscores as
// part of the text.
const soap::EnumInfo& EnumInfoOf(TipoSeguro)
{
    static const soap::EnumInfo info{{
                                         "Remetente",
                                         "Expedidor",
                                         "Recebedor",
                                         "Destinatario",
                                         "Emitente_CTE",
                                         "Tomador_Servico",
                                     },
                                     "TipoSeguro"};
    return info;
}

// Nenhum comes first, so a field left at the first value asks for no apportionment, and the two
// real criteria, Peso and Valor, follow at places 1 and 2.
const soap::EnumInfo& EnumInfoOf(TipoRateioProdutos)
{
    static const soap::EnumInfo info{{
                                         "Nenhum",
                                         "Peso",
                                         "Valor",
                                     },
                                     "TipoRateioProdutos"};
    return info;
}

// Retrato is portrait and Paisagem landscape. With no neutral entry, a value at the first place
// already chooses portrait.
const soap::EnumInfo& EnumInfoOf(TipoImpressao)
{
    static const soap::EnumInfo info{{
                                         "Retrato",
                                         "Paisagem",
                                     },
                                     "TipoImpressao"};
    return info;
}

// Production and test are told apart by place alone: Producao is at 1 and Homologacao at 2, with
// Nenhum at 0 before them. Removing Nenhum as unneeded would move Homologacao to the place that
// Producao holds now.
const soap::EnumInfo& EnumInfoOf(TipoAmbiente)
{
    static const soap::EnumInfo info{{
                                         "Nenhum",
                                         "Producao",
                                         "Homologacao",
                                     },
                                     "TipoAmbiente"};
    return info;
}

// The two TAC literals share their first four letters, TACA and TACI differing only at the fourth,
// and Outros closes the list at place 2. A further kind would have to go after Outros if the
// present values are to keep their texts.
const soap::EnumInfo& EnumInfoOf(TipoProprietarioVeiculo)
{
    static const soap::EnumInfo info{{
                                         "TACAgregado",
                                         "TACIndependente",
                                         "Outros",
                                     },
                                     "TipoProprietarioVeiculo"};
    return info;
}

// Natural person first, legal person second. There is no entry for an unknown kind, so a value at
// the first place is written as Fisica even where nobody chose it.
const soap::EnumInfo& EnumInfoOf(TipoPessoa)
{
    static const soap::EnumInfo info{{
                                         "Fisica",
                                         "Juridica",
                                     },
                                     "TipoPessoa"};
    return info;
}

// M3 at place 0 is also the beginning of M3_ST at place 6, so reading has to match the whole text:
// a test on the first two characters would take one unit for the other and misread a quantity. The
// digit in the type name belongs to it and is repeated in the table's name.
const soap::EnumInfo& EnumInfoOf(UnidadeMedida2)
{
    static const soap::EnumInfo info{{
                                         "M3",
                                         "KG",
                                         "TON",
                                         "UN",
                                         "LT",
                                         "MMBTU",
                                         "M3_ST",
                                     },
                                     "UnidadeMedida2"};
    return info;
}

}  // namespace dominio_enumeradores

namespace embarcador_enumeradores {

// The doubled Tipo is part of the type's name, and the table gives it in the same form.
// Carregamento at place 4 is contained in Descarregamento at place 5 but for the capital letter,
// so a case-insensitive search for a part of the text would find both.
const soap::EnumInfo& EnumInfoOf(TipoTipoSubareaCliente)
{
    static const soap::EnumInfo info{{
                                         "Portaria",
                                         "Patio",
                                         "Estacionamento",
                                         "Balanca",
                                         "Carregamento",
                                         "Descarregamento",
                                     },
                                     "TipoTipoSubareaCliente"};
    return info;
}

// By far the longest table: 117 entries, of which nine have a published literal and 108 are
// withheld. The nine are scattered through the list, so their places depend on the number of W
// lines between them. A value that lands on a W is still a valid place in the table, but it has no
// text to be exchanged under, and a caller has to be ready for that.
const soap::EnumInfo& EnumInfoOf(TipoIntegracao)
{
    // Count the lines before and after an edit. NaoInformada, NaoPossuiIntegracao, one W, FTP and
    // Email take places 0 to 4; if that single W were lost, FTP would move from 3 to 2 and each
    // later literal would follow. The compiler would accept the shorter list, so nothing here
    // reports the slip.
    static const soap::EnumInfo info{{
                                         "NaoInformada",
                                         "NaoPossuiIntegracao",
                                         W,
                                         "FTP",
                                         "Email",
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         "CIOT",
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         "DiariaMotoristaProprio",
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         "ANTT",
                                         W,
                                         W,
                                         "Sefaz",
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         "Sintegra",
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                         W,
                                     },
                                     "TipoIntegracao"};
    // Even this long list is built only once, so callers can ask for it for each value they
    // convert without paying for 117 entries again.
    return info;
}

const soap::EnumInfo& EnumInfoOf(TipoUltimoPontoRoteirizacao)
{
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "Retornando",
                                         "AteOrigem",
                                         "PontoMaisDistante",
                                     },
                                     "TipoUltimoPontoRoteirizacao"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(Vazio)
{
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "Ida",
                                         "Volta",
                                     },
                                     "Vazio"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(TipoModal)
{
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "Rodoviario",
                                         "Aereo",
                                         "Aquaviario",
                                         "Ferroviario",
                                         "Dutoviario",
                                         "Multimodal",
                                     },
                                     "TipoModal"};
    return info;
}

// Circle by radius, polygon and point, at places 0 to 2. Which geometric data make sense depends
// on this value, and a value at the first place means Raio, not an undefined area.
const soap::EnumInfo& EnumInfoOf(TipoArea)
{
    static const soap::EnumInfo info{{
                                         "Raio",
                                         "Poligono",
                                         "Ponto",
                                     },
                                     "TipoArea"};
    return info;
}

// None of the four values has a published literal, so the table gives no text that can be written
// or read for this enumeration. It still has to exist, with its four places and its name, so that
// generic code asking for EnumInfoOf finds an overload here as for the other types.
const soap::EnumInfo& EnumInfoOf(ModoCompraValePedagioTarget)
{
    // Four markers rather than an empty list keep the number of values known. If a name becomes
    // known, it goes in the place of its own W, and the others stay.
    static const soap::EnumInfo info{{
                                         W,
                                         W,
                                         W,
                                         W,
                                     },
                                     "ModoCompraValePedagioTarget"};
    return info;
}

// Tracao comes before Reboque here, at places 0 and 1. TipoModeloVeicularCarga has the two in the
// reverse order, Reboque at 3 and Tracao at 4, so even a fixed offset cannot turn one enumeration
// into the other.
const soap::EnumInfo& EnumInfoOf(TipoVeiculo)
{
    static const soap::EnumInfo info{{
                                         "Tracao",
                                         "Reboque",
                                     },
                                     "TipoVeiculo"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(TipoMotorista)
{
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "Proprio",
                                         "Terceiro",
                                     },
                                     "TipoMotorista"};
    return info;
}

// Eighteen literals, with Nenhum and Outro ahead of the actual relations, which begin with Pai at
// place 2 and end with Esposo at place 17.
const soap::EnumInfo& EnumInfoOf(TipoParentesco)
{
    // Several literals contain others: Neto is at place 7, Bisneto at 11, Trineto at 14 and
    // SobrinhoNeto at 16, and Tio at 8 begins TioAvo at 15. Only a comparison of the full text
    // keeps these relations apart.
    static const soap::EnumInfo info{{
                                         "Nenhum",
                                         "Outro",
                                         "Pai",
                                         "Mae",
                                         "Filhos",
                                         "Irmao",
                                         "Avo",
                                         "Neto",
                                         "Tio",
                                         "Sobrinho",
                                         "Bisavo",
                                         "Bisneto",
                                         "Primo",
                                         "Trisavo",
                                         "Trineto",
                                         "TioAvo",
                                         "SobrinhoNeto",
                                         "Esposo",
                                     },
                                     "TipoParentesco"};
    return info;
}

// NaoAplicavel opens the list and Outros closes it at place 6; the first says that the question
// does not arise, the second that the answer is not among the five named kinds. VAN is in capitals
// while its neighbours are not, and that case is part of the text.
const soap::EnumInfo& EnumInfoOf(TipoRodado)
{
    static const soap::EnumInfo info{{
                                         "NaoAplicavel",
                                         "Truck",
                                         "Toco",
                                         "CavaloMecanico",
                                         "VAN",
                                         "Utilitario",
                                         "Outros",
                                     },
                                     "TipoRodado"};
    return info;
}

// A two-way choice, Proprio at place 0 and Terceiros at place 1. With no entry for "unknown", a
// value at the first place declares the vehicle as owned.
const soap::EnumInfo& EnumInfoOf(TipoPropriedadeVeiculo)
{
    static const soap::EnumInfo info{{
                                         "Proprio",
                                         "Terceiros",
                                     },
                                     "TipoPropriedadeVeiculo"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(TipoCarroceria)
{
    static const soap::EnumInfo info{{
                                         "NaoAplicavel",
                                         "Aberta",
                                         "FechadaBau",
                                         "Graneleira",
                                         "PortaContainer",
                                         "Utilitario",
                                         "Sider",
                                         "Todos",
                                     },
                                     "TipoCarroceria"};
    return info;
}

// Nenhum is the neutral first entry, and the two kinds of ownership follow at places 1 and 2. In
// TipoPropriedadeVeiculo Proprio is at place 0, so the two tables do not line up.
const soap::EnumInfo& EnumInfoOf(TipoPropriedadeContainer)
{
    static const soap::EnumInfo info{{
                                         "Nenhum",
                                         "Proprio",
                                         "Soc",
                                     },
                                     "TipoPropriedadeContainer"};
    return info;
}

// Seventeen states of a load. The catch-all Todas is neither first nor last but at place 15,
// followed by PermiteCTeManual at place 16, so a loop that stops at Todas would leave out one real
// state.
const soap::EnumInfo& EnumInfoOf(SituacaoCarga)
{
    // From NaLogistica (0) to Encerrada (10) the order resembles the course of a load, but
    // Cancelada (11), AgIntegracao (12) and EmTransbordo (13) break it. A test such as "greater
    // than EmTransporte" would therefore also catch cancelled loads and those awaiting
    // integration.
    static const soap::EnumInfo info{{
                                         "NaLogistica",
                                         "Nova",
                                         "CalculoFrete",
                                         "AgTransportador",
                                         "AgNFe",
                                         "PendeciaDocumentos",
                                         "AgImpressaoDocumentos",
                                         "ProntoTransporte",
                                         "EmTransporte",
                                         "LiberadoPagamento",
                                         "Encerrada",
                                         "Cancelada",
                                         "AgIntegracao",
                                         "EmTransbordo",
                                         "Anulada",
                                         "Todas",
                                         "PermiteCTeManual",
                                     },
                                     "SituacaoCarga"};
    return info;
}

// Fourteen states, among them two different refusals: Reprovada at place 5 and
// SolicitacaoReprovada at place 13. Cancelada is at place 2 here but at 11 in SituacaoCarga, and
// Anulada at 4 against 14, so the state of a cancellation must not be read as the state of a load.
const soap::EnumInfo& EnumInfoOf(SituacaoCancelamentoCarga)
{
    // Places 6 to 9 form two pairs, first the MDFe and its Averbacao, then the CTe and its
    // Averbacao. The literals in each pair differ only by that word in the middle, so a swapped
    // line is easy to overlook and would exchange two waiting states.
    static const soap::EnumInfo info{{
                                         "AgConfirmacao",
                                         "EmCancelamento",
                                         "Cancelada",
                                         "RejeicaoCancelamento",
                                         "Anulada",
                                         "Reprovada",
                                         "AgCancelamentoMDFe",
                                         "AgCancelamentoAverbacaoMDFe",
                                         "AgCancelamentoCTe",
                                         "AgCancelamentoAverbacaoCTe",
                                         "AgIntegracao",
                                         "FinalizandoCancelamento",
                                         "AgAprovacaoSolicitacao",
                                         "SolicitacaoReprovada",
                                     },
                                     "SituacaoCancelamentoCarga"};
    return info;
}

// The literals mix two styles: most are wholly in capitals, while ValorKM and ValorKMExcedente are
// not. Changing them to one style would change the exchanged text. ValorKM at place 8 is also the
// beginning of its neighbour at place 9, so a match has to reach the end of the text.
const soap::EnumInfo& EnumInfoOf(TipoComponenteFrete)
{
    static const soap::EnumInfo info{{
                                         "TODOS",
                                         "ICMS",
                                         "PEDAGIO",
                                         "DESCARGA",
                                         "FRETE",
                                         "ADVALOREM",
                                         "ISS",
                                         "OUTROS",
                                         "ValorKM",
                                         "ValorKMExcedente",
                                         "CLIENTE",
                                         "PISCONFIS",
                                         "INCONSISTENTE",
                                     },
                                     "TipoComponenteFrete"};
    return info;
}

// NaoDefinido at the first place and Outros at the last, 5, are different statements: nothing
// chosen, against a packing that the four named kinds do not cover.
const soap::EnumInfo& EnumInfoOf(AcondicionamentoCarga)
{
    static const soap::EnumInfo info{{
                                         "NaoDefinido",
                                         "Paletizado",
                                         "Estivado",
                                         "Pendurado",
                                         "Granel",
                                         "Outros",
                                     },
                                     "AcondicionamentoCarga"};
    return info;
}

// Eighteen states. The first three, Autorizada, Cancelada and Denegada, hold the same places as in
// SituacaoNFeSefaz, but that table ends there, so a value from 3 on has no counterpart in it. A
// value at the first place reads as Autorizada, which makes an unset field look like an authorised
// document.
const soap::EnumInfo& EnumInfoOf(SituacaoCTeSefaz)
{
    // Finished and pending states are interleaved: Cancelada is at 1 and EmCancelamento at 8,
    // Inutilizada at 6 and EmInutilizacao at 9. Anulado at 10 and AnuladoGerencialmente at 17 are
    // two states, and the shorter text begins the longer one. Code that groups the states has to
    // name each one and not use a range.
    static const soap::EnumInfo info{{
                                         "Autorizada",
                                         "Cancelada",
                                         "Denegada",
                                         "Rejeitada",
                                         "Pendente",
                                         "Enviada",
                                         "Inutilizada",
                                         "EmDigitacao",
                                         "EmCancelamento",
                                         "EmInutilizacao",
                                         "Anulado",
                                         "AguardandoAssinatura",
                                         "AguardandoAssinaturaCancelamento",
                                         "AguardandoAssinaturaInutilizacao",
                                         "AguardandoEmissaoEmail",
                                         "AguardandoNFSe",
                                         "ContingenciaFSDA",
                                         "AnuladoGerencialmente",
                                     },
                                     "SituacaoCTeSefaz"};
    return info;
}

// Cancelling and annulling are separate operations with one place each, 0 and 1. The first is also
// what a value at the first place means, since there is no neutral literal.
const soap::EnumInfo& EnumInfoOf(TipoCancelamentoCarga)
{
    static const soap::EnumInfo info{{
                                         "Cancelamento",
                                         "Anulacao",
                                     },
                                     "TipoCancelamentoCarga"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(DirecaoViagemMultimodal)
{
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "Norte",
                                         "Sul",
                                         "Leste",
                                         "Oeste",
                                     },
                                     "DirecaoViagemMultimodal"};
    return info;
}

// Resale, further processing, consumption and fixed assets, without a neutral entry: a value at
// the first place means Revenda. ClassificacaoNFe also has the text Revenda, but at place 2.
const soap::EnumInfo& EnumInfoOf(UsoMaterial)
{
    static const soap::EnumInfo info{{
                                         "Revenda",
                                         "ContinuacaoProcessamento",
                                         "Consumo",
                                         "Imobilizado",
                                     },
                                     "UsoMaterial"};
    return info;
}

// Nine literals, from a first entry for no situation to three about discontinuation at places 5 to
// 7 and a last one for records created by mistake at place 8. Whether a branch is in use cannot be
// read from one boundary alone, because the last two places have different reasons.
const soap::EnumInfo& EnumInfoOf(SituacaoFilial)
{
    static const soap::EnumInfo info{{
                                         "SemSitaucao",
                                         "RecibidoDeMRDR",
                                         "RequisitoDeCompra",
                                         "PrecoPadraoEstimado",
                                         "ProntoTodosUsuarios",
                                         "IntencaoDescontinuar",
                                         "EmDescontinuacao",
                                         "Descontinuado",
                                         "DesativadoCriadoComErro",
                                     },
                                     "SituacaoFilial"};
    return info;
}

// Three ways to settle whether the toll enters the tax base: the default, always, or never. It is
// not a yes-or-no flag; UsarPadrao at place 0 defers the decision, so a caller has to resolve it
// elsewhere before it computes a tax base.
const soap::EnumInfo& EnumInfoOf(TipoInclusaoPedagioBaseCalculoICMS)
{
    static const soap::EnumInfo info{{
                                         "UsarPadrao",
                                         "SempreIncluir",
                                         "NuncaIncluir",
                                     },
                                     "TipoInclusaoPedagioBaseCalculoICMS"};
    return info;
}

// The longest table with no withheld entry, 56 literals from Nenhum at place 0 to Psv at place 55.
// Outros is in the middle, at place 38, with further types of vessel after it, so neither the end
// of the list nor a value above Outros marks an unknown type.
const soap::EnumInfo& EnumInfoOf(TipoEmbarcacao)
{
    // The literals are not in alphabetical order, so sorting them for tidiness would give almost
    // every value another text. Glp at place 27 and TanqueGlp at 47 are separate types, as are
    // Balsa at 39 and BalsaMotorizada at 52. LançamentoDeLinhas at place 50 has a letter outside
    // ASCII: in UTF-8 its 18 letters take 19 bytes, so the encoding of the source matters for the
    // text that is compared and written.
    static const soap::EnumInfo info{{
                                         "Nenhum",
                                         "Alvarenga",
                                         "Barcaca",
                                         "BarcacaPropulsada",
                                         "Cargueiro",
                                         "CatamaraMisto",
                                         "CatamaraPassageiros",
                                         "ChataCargueira",
                                         "ChataGraneleira",
                                         "ChataMista",
                                         "ChataTanque",
                                         "Empurrador",
                                         "Estimulacao",
                                         "FerryBoat",
                                         "Flotel",
                                         "Flutuante",
                                         "CabreaGuindaste",
                                         "LanchaMista",
                                         "LanchaPassageiros",
                                         "LanchaPratico",
                                         "ManuseioDeEspias",
                                         "Pesquisa",
                                         "Rebocador",
                                         "Suprimento",
                                         "Transbordador",
                                         "CargaPesada",
                                         "Frigorifico",
                                         "Glp",
                                         "Graneleiro",
                                         "MineroPetroleiro",
                                         "MultiProposito",
                                         "NavioCisterna",
                                         "Passageiros",
                                         "Petroleiro",
                                         "PortaConteiner",
                                         "TanqueQuimico",
                                         "RoRo",
                                         "Draga",
                                         "Outros",
                                         "Balsa",
                                         "Dsv",
                                         "Swath",
                                         "Rov",
                                         "Ahts",
                                         "Ut4000",
                                         "Ut750",
                                         "Rsv",
                                         "TanqueGlp",
                                         "PatrolVessel",
                                         "TanqueGnl",
                                         "LançamentoDeLinhas",
                                         "BarcoAMotor",
                                         "BalsaMotorizada",
                                         "Mpsv",
                                         "Pesqueiro",
                                         "Psv",
                                     },
                                     "TipoEmbarcacao"};
    return info;
}

// Nine literals, with the neutral one last: NaoInformado is at place 8 and Normal at place 0. A
// field left at the first value therefore claims a normal service rather than an unstated one,
// unlike in TipoServicoMultimodal, where Nenhum comes first.
const soap::EnumInfo& EnumInfoOf(TipoServicoCarga)
{
    // NormalESubContratada at place 2 is one value for the two kinds before it at places 0 and 1.
    // The places are not bit flags, so a test for SubContratada does not include it and has to
    // name both.
    static const soap::EnumInfo info{{
                                         "Normal",
                                         "SubContratada",
                                         "NormalESubContratada",
                                         "Redespacho",
                                         "RedespachoIntermediario",
                                         "SVMProprio",
                                         "SVMTerceiro",
                                         "Feeder",
                                         "NaoInformado",
                                     },
                                     "TipoServicoCarga"};
    return info;
}

// Inbound is at place 0 and outbound at place 1. With two values and no neutral one, a mistake in
// their order would silently reverse the direction of a document.
const soap::EnumInfo& EnumInfoOf(TipoOperacaoNotaFiscal)
{
    static const soap::EnumInfo info{{
                                         "Entrada",
                                         "Saida",
                                     },
                                     "TipoOperacaoNotaFiscal"};
    return info;
}

// Outros is in the first place here, while other tables such as TipoTomador and TipoRodado have it
// at the end. Casado is also contained in no other literal, but Divorciado and Desquitado are kept
// as two states, at places 3 and 4.
const soap::EnumInfo& EnumInfoOf(EstadoCivil)
{
    static const soap::EnumInfo info{{
                                         "Outros",
                                         "Solteiro",
                                         "Casado",
                                         "Divorciado",
                                         "Desquitado",
                                         "Viuvo",
                                     },
                                     "EstadoCivil"};
    return info;
}

// The week begins on Sunday: Domingo is at place 0 and Sabado at place 6, the same count as
// tm_wday in the C library. ISO 8601 counts Monday as 1 and Sunday as 7, so a number in that form
// needs a conversion first: 7 modulo 7 gives 0, Domingo, and 1 stays 1, Segunda.
const soap::EnumInfo& EnumInfoOf(DiaSemana)
{
    static const soap::EnumInfo info{{
                                         "Domingo",
                                         "Segunda",
                                         "Terca",
                                         "Quarta",
                                         "Quinta",
                                         "Sexta",
                                         "Sabado",
                                     },
                                     "DiaSemana"};
    return info;
}

// Filial, the branch, comes before Matriz, the head office, so a value at the first place means a
// branch. Agencia follows at place 2.
const soap::EnumInfo& EnumInfoOf(TipoFilial)
{
    static const soap::EnumInfo info{{
                                         "Filial",
                                         "Matriz",
                                         "Agencia",
                                     },
                                     "TipoFilial"};
    return info;
}

// The payee is either the carrier, at place 0, or the driver, at place 1. There is no neutral
// literal, so the first value already names the carrier as the one to be paid.
const soap::EnumInfo& EnumInfoOf(TipoFavorecidoCIOT)
{
    static const soap::EnumInfo info{{
                                         "Transportador",
                                         "Motorista",
                                     },
                                     "TipoFavorecidoCIOT"};
    return info;
}

// The places do not pair up the way the names suggest: grouped by order is at 1 and individual by
// order at 4, while grouped by invoice is at 2 and individual by invoice at 3.
const soap::EnumInfo& EnumInfoOf(TipoEmissaoCTeDocumentos)
{
    // EmitePorNotaFiscalAgrupada at place 2 is the beginning of
    // EmitePorNotaFiscalAgrupadaEntrePedidos at place 5. A reader that accepts a matching prefix
    // would choose place 2 for both and group documents within each order instead of across
    // orders.
    static const soap::EnumInfo info{{
                                         "NaoInformado",
                                         "EmitePorPedidoAgrupado",
                                         "EmitePorNotaFiscalAgrupada",
                                         "EmitePorNotaFiscalIndividual",
                                         "EmitePorPedidoIndividual",
                                         "EmitePorNotaFiscalAgrupadaEntrePedidos",
                                     },
                                     "TipoEmissaoCTeDocumentos"};
    return info;
}

// NaoInformado is at place 0, so a regime that nobody set can be told from the three real ones at
// places 1 to 3. LucroReal and LucroPresumido share their first word and need a full comparison.
const soap::EnumInfo& EnumInfoOf(RegimeTributario)
{
    static const soap::EnumInfo info{{
                                         "NaoInformado",
                                         "SimplesNacional",
                                         "LucroReal",
                                         "LucroPresumido",
                                     },
                                     "RegimeTributario"};
    return info;
}

// The seven levels rise from SemInstrucaoFormal at place 0 to Doutorado at place 6. The first
// entry states a lack of formal schooling and does not mean that the level is unknown.
const soap::EnumInfo& EnumInfoOf(Escolaridade)
{
    static const soap::EnumInfo info{{
                                         "SemInstrucaoFormal",
                                         "EnsinoFundamental",
                                         "EnsinoMedio",
                                         "EnsinoSuperior",
                                         "PosGraduacao",
                                         "Mestrado",
                                         "Doutorado",
                                     },
                                     "Escolaridade"};
    return info;
}

// Poupança is written with its cedilla. In UTF-8 its 8 letters take 9 bytes, so the source has to
// keep its encoding, and a text spelled Poupanca is not equal to this literal. Corrente and
// Salario have no such letter.
const soap::EnumInfo& EnumInfoOf(TipoContaBanco)
{
    static const soap::EnumInfo info{{
                                         "Nenhum",
                                         "Corrente",
                                         "Poupança",
                                         "Salario",
                                     },
                                     "TipoContaBanco"};
    return info;
}

// SemPgto at place 0 says that no payment is made, and the three means of payment follow at places
// 1 to 3. Deposito and Transferencia are separate values even though both go to an account.
const soap::EnumInfo& EnumInfoOf(TipoPagamentoCIOT)
{
    static const soap::EnumInfo info{{
                                         "SemPgto",
                                         "Cartao",
                                         "Deposito",
                                         "Transferencia",
                                     },
                                     "TipoPagamentoCIOT"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(ParametroRateioFormula)
{
    // Peso appears twice with different meanings, as peso at place 1 and inside PesoLiquido at
    // place 10, and porCTe at 5 stands beside porValorCTe at 6. Choosing the neighbour by mistake
    // would divide a freight by another measure without any error.
    static const soap::EnumInfo info{{
                                         "todos",
                                         "peso",
                                         "distancia",
                                         "porNotaFiscal",
                                         "ValorMercadoria",
                                         "porCTe",
                                         "porValorCTe",
                                         "MetroCubico",
                                         "porFracionadaTonelada",
                                         "porFracionadaMetroCubico",
                                         "PesoLiquido",
                                         "Volume",
                                     },
                                     "ParametroRateioFormula"};
    return info;
}

// The last literal writes CTE in capitals, CTEAquaviario, while the two before it write
// CTeRodoviario and CTeMultimodal. The difference is part of the text, so a literal cannot be
// composed from a common prefix and the name of a mode.
const soap::EnumInfo& EnumInfoOf(TipoCobrancaMultimodal)
{
    static const soap::EnumInfo info{{
                                         "Nenhum",
                                         "BLLongoCurso",
                                         "NotaFiscalServico",
                                         "CTeRodoviario",
                                         "CTeMultimodal",
                                         "CTEAquaviario",
                                     },
                                     "TipoCobrancaMultimodal"};
    return info;
}

// The names read from origin to destination, so PortoPorta at place 1 and PortaPorto at place 2
// are opposite routes that differ only in two letters. The two routes with equal ends follow at
// places 3 and 4.
const soap::EnumInfo& EnumInfoOf(ModalPropostaMultimodal)
{
    static const soap::EnumInfo info{{
                                         "Nenhum",
                                         "PortoPorta",
                                         "PortaPorto",
                                         "PortaPorta",
                                         "PortoPorto",
                                     },
                                     "ModalPropostaMultimodal"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(TipoModeloVeicularCarga)
{
    static const soap::EnumInfo info{{
                                         "SemModeloVeicular",
                                         "Todos",
                                         "Geral",
                                         "Reboque",
                                         "Tracao",
                                     },
                                     "TipoModeloVeicularCarga"};
    return info;
}

// Three answers about registration for the tax, without a neutral one: a value at the first place
// declares a taxpayer. ContribuinteIsento and NaoContribuinte are different statements, exempt and
// not a taxpayer, and have to stay apart.
const soap::EnumInfo& EnumInfoOf(IndicadorIE)
{
    static const soap::EnumInfo info{{
                                         "ContribuinteICMS",
                                         "ContribuinteIsento",
                                         "NaoContribuinte",
                                     },
                                     "IndicadorIE"};
    return info;
}

// Redespacho comes last, at place 6, three places after RedespachoIntermediario at 3, whereas
// TipoServicoCarga has the two next to each other at 3 and 4. A value 3 thus means
// RedespachoIntermediario here and Redespacho there.
const soap::EnumInfo& EnumInfoOf(TipoServicoMultimodal)
{
    static const soap::EnumInfo info{{
                                         "Nenhum",
                                         "Normal",
                                         "Subcontratacao",
                                         "RedespachoIntermediario",
                                         "VinculadoMultimodalTerceiro",
                                         "VinculadoMultimodalProprio",
                                         "Redespacho",
                                     },
                                     "TipoServicoMultimodal"};
    return info;
}

// The text Feeder occurs at place 3 as a type of its own and again at the end of TakePayFeeder at
// place 5, so searching for a part of the text would mix them up. Nenhum at place 0 is the neutral
// entry.
const soap::EnumInfo& EnumInfoOf(TipoPropostaMultimodal)
{
    static const soap::EnumInfo info{{
                                         "Nenhum",
                                         "CargaFechada",
                                         "CargaFracionada",
                                         "Feeder",
                                         "VAS",
                                         "TakePayFeeder",
                                         "TAkePayCabotagem",
                                         "NoShowCabotagem",
                                         "FaturamentoContabilidade",
                                     },
                                     "TipoPropostaMultimodal"};
    return info;
}

// Coleta is at place 1 and Entrega at place 2, after NaoInformado. TipoPedido has Entrega at 0 and
// Coleta at 1, so an indicator has to be turned into an order type by name: a cast would make
// Entrega, place 2, a Reentrega.
const soap::EnumInfo& EnumInfoOf(IndicativoColetaEntrega)
{
    static const soap::EnumInfo info{{
                                         "NaoInformado",
                                         "Coleta",
                                         "Entrega",
                                     },
                                     "IndicativoColetaEntrega"};
    return info;
}

// GerenteNacional, GerenteRede and GerenteArea at places 4 to 6 all begin with Gerente, itself a
// literal at place 2, so only a full match tells the ranks apart. The places do not follow
// seniority, since Supervisor at 3 stands between the managers.
const soap::EnumInfo& EnumInfoOf(TipoComercial)
{
    // The withheld entry is the last of the nine, at place 8. Dropping it would move no other
    // literal, but the table would then be one entry short and would no longer cover that value.
    static const soap::EnumInfo info{{
                                         "NaoComercial",
                                         "Vendedor",
                                         "Gerente",
                                         "Supervisor",
                                         "GerenteNacional",
                                         "GerenteRede",
                                         "GerenteArea",
                                         "Promotor",
                                         W,
                                     },
                                     "TipoComercial"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(SituacaoRetornoFreteRota)
{
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "FreteValido",
                                         "TabelaNaoEncontrada",
                                         "NaoEncontrouTipoCarga",
                                         "NaoEncontrouModeloVeicularCarga",
                                         "MaisQueUmaTabelaParaRota",
                                     },
                                     "SituacaoRetornoFreteRota"};
    return info;
}

// CTe at place 4 is the beginning of CTeSubcontratacao at place 3. As the longer literal stands
// first, a search by prefix for CTe would stop at the wrong one.
const soap::EnumInfo& EnumInfoOf(TipoCanhoto)
{
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "NFe",
                                         "Avulso",
                                         "CTeSubcontratacao",
                                         "CTe",
                                     },
                                     "TipoCanhoto"};
    return info;
}

// Describes the scanned image of the receipt, while SituacaoCanhoto describes the receipt itself.
// Both begin with Todas, but Cancelada is at place 5 here and Cancelado, in the masculine form, at
// place 8 there, so neither text nor place can be passed from one to the other.
const soap::EnumInfo& EnumInfoOf(SituacaoDigitalizacaoCanhoto)
{
    static const soap::EnumInfo info{{
                                         "Todas",
                                         "PendenteDigitalizacao",
                                         "AgAprovocao",
                                         "Digitalizado",
                                         "DigitalizacaoRejeitada",
                                         "Cancelada",
                                     },
                                     "SituacaoDigitalizacaoCanhoto"};
    return info;
}

// Nine literals that follow the paper: received, lost, handed to the driver, sent to the customer,
// received by the customer. RecebidoFisicamente at place 3 and RecebidoCliente at place 7 are two
// receipts by different parties, with Extraviado at 4 between them, so a later place does not mean
// a better outcome.
const soap::EnumInfo& EnumInfoOf(SituacaoCanhoto)
{
    static const soap::EnumInfo info{{
                                         "Todas",
                                         "Pendente",
                                         "Justificado",
                                         "RecebidoFisicamente",
                                         "Extraviado",
                                         "EntregueMotorista",
                                         "EnviadoCliente",
                                         "RecebidoCliente",
                                         "Cancelado",
                                     },
                                     "SituacaoCanhoto"};
    return info;
}

// Collect is at place 0, with no neutral entry before it. PagamentoMaritimo has the same three
// literals one place later, after NaoDefinido, so a cast from this type would turn Prepaid, place
// 1, into Collect.
const soap::EnumInfo& EnumInfoOf(FretePrepaid)
{
    static const soap::EnumInfo info{{
                                         "Collect",
                                         "Prepaid",
                                         "PrepaidAbroad",
                                     },
                                     "FretePrepaid"};
    return info;
}

// Rodoferroviario and Rodoviario are neighbours at places 2 and 3 and look alike at a glance; the
// first combines road and rail, the second is road alone.
const soap::EnumInfo& EnumInfoOf(TipoTrafego)
{
    static const soap::EnumInfo info{{
                                         "Proprio",
                                         "Mutuo",
                                         "Rodoferroviario",
                                         "Rodoviario",
                                     },
                                     "TipoTrafego"};
    return info;
}

// Names the railway at the origin or the one at the destination, at places 0 and 1. A value at the
// first place already charges the origin with the responsibility, as there is no literal for
// neither.
const soap::EnumInfo& EnumInfoOf(FerroviaResponsavel)
{
    static const soap::EnumInfo info{{
                                         "FerroviaOrigem",
                                         "FerroviaDestino",
                                     },
                                     "FerroviaResponsavel"};
    return info;
}

// The number in a literal is not its place. Im01 is at place 0 and Im15 at place 14, so the number
// is one more than the place, but Im99 follows directly at place 15, where that rule would give
// 16.
const soap::EnumInfo& EnumInfoOf(InformacaoManuseio)
{
    // Im99 has to remain the sixteenth line. A new code between Im15 and Im99 would move Im99 from
    // place 15 to 16 and change the text of the present value.
    static const soap::EnumInfo info{{
                                         "Im01",
                                         "Im02",
                                         "Im03",
                                         "Im04",
                                         "Im05",
                                         "Im06",
                                         "Im07",
                                         "Im08",
                                         "Im09",
                                         "Im10",
                                         "Im11",
                                         "Im12",
                                         "Im13",
                                         "Im14",
                                         "Im15",
                                         "Im99",
                                     },
                                     "InformacaoManuseio"};
    return info;
}

// Quilograma at place 0 is the beginning of QuilogramaBruto at place 1, so a prefix match would
// lose the word that marks the gross weight. Units are written out here, while UnidadeMedida2 uses
// short forms such as KG, so the two tables share no text.
const soap::EnumInfo& EnumInfoOf(UnidadeDeMedidaCTeAereo)
{
    static const soap::EnumInfo info{{
                                         "Quilograma",
                                         "QuilogramaBruto",
                                         "Litros",
                                         "TI",
                                         "Unidades",
                                     },
                                     "UnidadeDeMedidaCTeAereo"};
    return info;
}

// Dutoviario is a document type at place 1 here and a mode of transport at place 5 in TipoModal.
// Equal text in two tables says nothing about equal values, so the type has to be known before a
// literal is read.
const soap::EnumInfo& EnumInfoOf(TipoOutroDocumento)
{
    static const soap::EnumInfo info{{
                                         "Declaracao",
                                         "Dutoviario",
                                         "Outros",
                                     },
                                     "TipoOutroDocumento"};
    return info;
}

// The digits 01 with their leading zero belong to the text NFModelo01Avulsa; they are not a number
// to be formatted. Produtor is the other choice, at place 1.
const soap::EnumInfo& EnumInfoOf(ModeloNotaFiscal)
{
    static const soap::EnumInfo info{{
                                         "NFModelo01Avulsa",
                                         "Produtor",
                                     },
                                     "ModeloNotaFiscal"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(ClassificacaoNFe)
{
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "SemClassificacao",
                                         "Revenda",
                                         "NaoRevenda",
                                         "NFEletronicos",
                                         "GrandesVolumes",
                                         "MateriaPrima",
                                         "Retira",
                                         "VM",
                                     },
                                     "ClassificacaoNFe"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(TipoIMO)
{
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "ApenasIMO",
                                         "TodosDocumentos",
                                     },
                                     "TipoIMO"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(SituacaoTrackingDocumentacao)
{
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "SemRegistros",
                                         "TodosRegistros",
                                     },
                                     "SituacaoTrackingDocumentacao"};
    return info;
}

// NaoDefinido is the neutral first entry. The text Probe at place 1 is also part of the type's own
// name, but the table keeps the name and the literals in separate fields, so they do not
// interfere.
const soap::EnumInfo& EnumInfoOf(TipoProbe)
{
    static const soap::EnumInfo info{{
                                         "NaoDefinido",
                                         "Probe",
                                         "Termografo",
                                     },
                                     "TipoProbe"};
    return info;
}

// Two separate approvals may be awaited, at places 0 and 1, and the shorter literal
// AguardandoAprovacao begins the longer one for the carrier. Code that asks whether a change is
// still open has to test for both; the decided states are at places 2 and 3.
const soap::EnumInfo& EnumInfoOf(SituacaoAlteracaoPedido)
{
    static const soap::EnumInfo info{{
                                         "AguardandoAprovacao",
                                         "AguardandoAprovacaoTransportador",
                                         "Aprovada",
                                         "Reprovada",
                                     },
                                     "SituacaoAlteracaoPedido"};
    return info;
}

// The outcome of a request, with the final Cancelada first and AguardandoAprovacao last at place
// 3. A value at the first place reads as a completed cancellation, so a reply has to be set
// explicitly and not left at its start value. SituacaoCancelamentoCarga has Cancelada at place 2.
const soap::EnumInfo& EnumInfoOf(RetornoSolicitacaoCancelamento)
{
    static const soap::EnumInfo info{{
                                         "Cancelada",
                                         "EmCancelamento",
                                         "CancelamentoRejeitado",
                                         "AguardandoAprovacao",
                                     },
                                     "RetornoSolicitacaoCancelamento"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(TipoTrackingDocumentacao)
{
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "Cabotagem",
                                         "Feeder",
                                     },
                                     "TipoTrackingDocumentacao"};
    return info;
}

// Entrega at place 0 is what a value at the first place means, as there is no neutral literal.
// Reentrega at place 2 ends in the same letters but for the capital, so a case-insensitive search
// for part of the text would find both.
const soap::EnumInfo& EnumInfoOf(TipoPedido)
{
    static const soap::EnumInfo info{{
                                         "Entrega",
                                         "Coleta",
                                         "Reentrega",
                                     },
                                     "TipoPedido"};
    return info;
}

// NaoDefinido at place 0 puts Collect, Prepaid and PrepaidAbroad at places 1 to 3, each one higher
// than in FretePrepaid. Going back to that type by number would need a subtraction of one, and
// NaoDefinido would have no counterpart at all.
const soap::EnumInfo& EnumInfoOf(PagamentoMaritimo)
{
    static const soap::EnumInfo info{{
                                         "NaoDefinido",
                                         "Collect",
                                         "Prepaid",
                                         "PrepaidAbroad",
                                     },
                                     "PagamentoMaritimo"};
    return info;
}

// Its three literals match the first three of SituacaoCTeSefaz in text and place. There is no
// pending state, so a document that is still being processed cannot be expressed here, and a value
// at the first place reads as Autorizada.
const soap::EnumInfo& EnumInfoOf(SituacaoNFeSefaz)
{
    static const soap::EnumInfo info{{
                                         "Autorizada",
                                         "Cancelada",
                                         "Denegada",
                                     },
                                     "SituacaoNFeSefaz"};
    return info;
}

// NaoDefinido stands last, at place 3, which keeps Pago, A_Pagar and Outros at the same places as
// in TipoPagamento. Moving it to the front, as in PagamentoMaritimo, would end that agreement. It
// also means that a field left at the first value says Pago and not undefined.
const soap::EnumInfo& EnumInfoOf(ModalidadePagamentoFrete)
{
    static const soap::EnumInfo info{{
                                         "Pago",
                                         "A_Pagar",
                                         "Outros",
                                         "NaoDefinido",
                                     },
                                     "ModalidadePagamentoFrete"};
    return info;
}

// Nenhum first, then the calculation by weight at place 1 and by volume at place 2. The two bases
// give quite different freights for the same goods, so their order must not change.
const soap::EnumInfo& EnumInfoOf(TipoCalculoCargaFracionada)
{
    static const soap::EnumInfo info{{
                                         "Nenhum",
                                         "Tonelada",
                                         "MetroCubito",
                                     },
                                     "TipoCalculoCargaFracionada"};
    return info;
}

const soap::EnumInfo& EnumInfoOf(StatusPedidoEmbarcador)
{
    // The withheld entry at place 5 lies between the two named blocks and Liberado. It keeps
    // Liberado at 6 and Encerrado at 7; without it a value 6 would be written as Encerrado, and
    // value 7 would lie past the end of the table.
    static const soap::EnumInfo info{{
                                         "Todos",
                                         "NaoDefinido",
                                         "Aberto",
                                         "BloqueadoPorRegra",
                                         "BloqueadoPorVerba",
                                         W,
                                         "Liberado",
                                         "Encerrado",
                                     },
                                     "StatusPedidoEmbarcador"};
    return info;
}

// Partial and complete states are not next to each other: PEGerado is at place 2 and
// PEParcialGerado at place 4, with EXPCancelada between them at 3. Progress can therefore not be
// judged by comparing places, since a value above PEGerado may be a cancelled one.
const soap::EnumInfo& EnumInfoOf(StatusEXP)
{
    static const soap::EnumInfo info{{
                                         "NaoDefinido",
                                         "AguardandoDistrib",
                                         "PEGerado",
                                         "EXPCancelada",
                                         "PEParcialGerado",
                                         "EXPEXPParcialDistrib",
                                         "Distrib",
                                         "PVGerado",
                                     },
                                     "StatusEXP"};
    return info;
}

}  // namespace embarcador_enumeradores

}  // namespace vorda::contratos_cargas
