/*
 * Describes the data that crosses the port and the calls that carry it. Macros list the literals
 * and fields, one type list collects them, and the classes generated from that list appear in the
 * signatures of ICTe. A request contract goes in as a const pointer and an array as a const
 * reference; the answer comes back as an envelope. For a paged query the envelope holds a page,
 * the page holds an array, and the array holds the items: BuscarTitulosPorPeriodo leads through
 * PaginacaoOfTitulopIzbOyUQ2 and ArrayOfTitulo to Titulo2. Macro names follow the list's rows:
 * CONTRATO_webservice_cte_CCe2 belongs to the row webservice_cte, CCe2.
 */
#pragma once
// The transport-document port of the load-management service: its interface ICTe and the contracts
// that only it declares (correction letters, the items of the paged CT-e queries, invoices and
// titles of a CT-e, occurrences, insurance endorsements, and its pages and envelopes). It shares
// the loads port's contracts (WSCargas.h) and the manifest port's document-return enumeration.
//
// Each type is written once, in the one-place form of RegistroContratos.h: the enumerations'
// literals, each contract's property table in wire order, and the list of the port's types in
// registration order, from which the classes, their tables and their registration all come. A
// row names every port that keeps its own record of the type.
#include <cstdint>
#include <memory>
#include <string>

#include "contratos_cargas/WSMDFe.h"

namespace vorda::contratos_cargas {

// ---- The enumerations' literals, in the order of their values.

// clang-format off
#define ENUM_dominio_enumeradores_IntegradoraAverbacao(L, W, X) \
    L(NaoDefinido) L(ATM) L(Quorum) L(PortoSeguro) L(ELT) L(Senig)
// Carried by the Status field of CCe2. The Status field of DadosAverbacao2 has another type,
// StatusAverbacaoCTe, so the two can't be compared. A literal inserted in the middle would shift
// the ones after it; the order here has to stay that of the values.
#define ENUM_dominio_enumeradores_StatusCCe(L, W, X) \
    L(EmDigitacao) L(Pendente) L(Enviado) L(Autorizado) L(Rejeicao)
// Tells how a CampoCCe2 is to be read. Whatever the kind, the new value itself stays text in
// ValorAlterado, so a Decimal or Data value has to be converted by whoever fills or reads it.
#define ENUM_dominio_enumeradores_TipoCampoCCe(L, W, X) \
    L(Texto) L(Inteiro) L(Decimal) L(Selecao) L(Data)
// Has no literal for an undefined party, unlike the two lists of endorsement integrators, which
// both begin with NaoDefinido. An unknown party therefore can't be expressed by a value of this
// type.
#define ENUM_embarcador_enumeradores_ResponsavelSeguro(L, W, X) \
    L(Transportador) L(Embarcador)
// Close to dominio_enumeradores' IntegradoraAverbacao but not interchangeable: the third literal
// is Bradesco here and Quorum there, while the other five agree. Converting by number would be
// right for ATM and wrong for that one. ApoliceSeguro2 uses this list; DadosAverbacao2 has a field
// of the same name that uses the other.
#define ENUM_embarcador_enumeradores_SeguradoraAverbacao(L, W, X) \
    L(NaoDefinido) L(ATM) L(Bradesco) L(PortoSeguro) L(ELT) L(Senig)
// Todas comes first, ahead of the three actual states, so the first literal must not be read as
// "open"; that is EmAberto, the second. Used by the SituacaoFechamento field of DadosAverbacao2.
#define ENUM_embarcador_enumeradores_SituacaoAverbacaoFechamento(L, W, X) \
    L(Todas) L(EmAberto) L(EmFechamento) L(Finalizada)
// The outcome that a SituacaoCTe2 item reports. A document that wasn't located has a literal of
// its own, so it can be told apart from a rejected or an inconsistent one.
#define ENUM_embarcador_enumeradores_SituacaoDocumento(L, W, X) \
    L(NaoLocalizado) L(Aprovado) L(Rejeitado) L(Inconsistente)
// "EmAntamento" is the service's own spelling.
#define ENUM_embarcador_enumeradores_SituacaoFatura(L, W, X) \
    L(EmAntamento) L(Fechado) L(Cancelado) L(Liquidado) L(EmFechamento) L(EmCancelamento) L(SemRegraAprovacao) \
    L(AguardandoAprovacao) L(AprovacaoRejeitada)
// "Atrazada" is the service's own spelling.
#define ENUM_embarcador_enumeradores_StatusTitulo(L, W, X) \
    L(Todos) L(EmAberto) L(Atrazada) L(Quitada) L(Cancelado) L(EmNegociacao) L(Bloqueado)
// clang-format on

// ---- The contracts' property tables, by namespace.

// Documents and paging: correction letters, the items of the paged queries, the invoice view of a
// CT-e, and the requests of this port alone.
#define CONTRATO_webservice_cte_CCe2(P)                                       \
    P(soap::Opt<ArrayOfCampoCCe>, CampoCCe, N, "CampoCCe")                    \
    P(soap::Opt<std::string>, ChaveCTe, N, "")                                \
    P(soap::Opt<std::int32_t>, CodigoErroSefaz, O, "")                        \
    P(soap::Opt<std::int32_t>, CodigoIntegrador, O, "")                       \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataEmissao, N, "")      \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataRetornoSefaz, N, "") \
    P(soap::Opt<std::string>, Log, N, "")                                     \
    P(soap::Opt<std::string>, MensagemRetornoSefaz, N, "")                    \
    P(soap::Opt<std::int32_t>, NumeroSequencialEvento, O, "")                 \
    P(soap::Opt<std::string>, Protocolo, N, "")                               \
    P(soap::Opt<dominio_enumeradores::StatusCCe>, Status, O, "")
// Only the corrected fields, with no reference to the document they belong to. That is why
// GerarCCe takes a protocol number beside it, while CCe2 holds the same array together with its
// own ChaveCTe.
#define CONTRATO_webservice_cte_CamposCCe2(P) P(soap::Opt<ArrayOfCampoCCe>, CampoCCe, N, "CampoCCe")
// Puts the description of a correctable field (name, group, kind, size limits) and its new value
// into one row set. The sizes are split by kind: QuantidadeCaracteres counts characters, and
// QuantidadeInteiros and QuantidadeDecimais count the digits on either side of the decimal
// separator.
#define CONTRATO_webservice_cte_CampoCCe2(P)                           \
    P(soap::Opt<std::string>, Descricao, N, "")                        \
    P(soap::Opt<std::string>, GrupoCampo, N, "")                       \
    P(soap::Opt<bool>, IndicadorRepeticao, O, "")                      \
    P(soap::Opt<std::string>, NomeCampo, N, "")                        \
    P(soap::Opt<std::int32_t>, NumeroItemAlterado, O, "")              \
    P(soap::Opt<std::int32_t>, QuantidadeCaracteres, O, "")            \
    P(soap::Opt<std::int32_t>, QuantidadeDecimais, O, "")              \
    P(soap::Opt<std::int32_t>, QuantidadeInteiros, O, "")              \
    P(soap::Opt<dominio_enumeradores::TipoCampoCCe>, TipoCampo, O, "") \
    P(soap::Opt<std::string>, ValorAlterado, N, "")
// The item of the page that BuscarAverbacaoCTes returns. The definitive XML stands before the
// provisional one only because the rows are in alphabetical order, D before P; it says nothing
// about which is produced first. DadosAverbacao2 is a different and much larger contract for the
// endorsement itself.
#define CONTRATO_webservice_cte_CTeAverbacao2(P)             \
    P(soap::Opt<std::string>, Chave, N, "")                  \
    P(soap::Opt<std::int32_t>, Numero, O, "")                \
    P(soap::Opt<std::string>, NumeroControle, N, "")         \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")             \
    P(soap::Opt<std::string>, XMLAverbacaoDefinitiva, N, "") \
    P(soap::Opt<std::string>, XMLAverbacaoProvisoria, N, "")
// One CT-e with its billing data and an array of invoices, so the fields that belong to an invoice
// appear once per Faturas2 item and not here. The issue and due dates are text, each with a
// second, Formatado, text beside it. It's the content of the reply of
// BuscarFaturasCTePorProtocolo.
#define CONTRATO_webservice_cte_FaturasCTe2(P)                                    \
    P(soap::Opt<std::string>, Banco, N, "")                                       \
    P(soap::Opt<std::string>, Chave, N, "")                                       \
    P(soap::Opt<std::string>, DataEmissao, N, "")                                 \
    P(soap::Opt<std::string>, DataEmissaoFormatado, N, "")                        \
    P(soap::Opt<std::string>, DataVencimento, N, "")                              \
    P(soap::Opt<std::string>, DataVencimentoFormatado, N, "")                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Desconto, O, "")              \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Empresa, N, "")   \
    P(soap::Opt<ArrayOfFaturas>, Faturas, N, "Faturas")                           \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Favorecido, N, "") \
    P(soap::Opt<std::int32_t>, Numero, O, "")                                     \
    P(soap::Opt<std::string>, NumeroBoleto, N, "")                                \
    P(soap::Opt<std::string>, NumeroControle, N, "")                              \
    P(soap::Opt<std::int32_t>, NumeroFaturaIndividual, O, "")                     \
    P(soap::Opt<std::string>, PDFBoleto, N, "")                                   \
    P(soap::Opt<std::string>, PDFCTe, N, "")                                      \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")                                  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorIndividual, O, "")       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotal, O, "")            \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>>, Viagem, N, "")
// The key is spelled ChaveCte here, while CCe2 and SituacaoCTe2 write ChaveCTe. The difference is
// part of the element name on the wire, so evening out the spelling would change the message.
#define CONTRATO_webservice_cte_DadosDoMercante2(P)   \
    P(soap::Opt<std::string>, ChaveCte, N, "")        \
    P(soap::Opt<std::string>, NumeroCe, N, "")        \
    P(soap::Opt<std::string>, NumeroManifesto, N, "") \
    P(soap::Opt<std::string>, NumeroManifestoTransbordo, N, "")
// Names the document by its key and the load by its protocol number. The number is that of the
// load, so it must not be filled with a CT-e protocol, although both are 32-bit integers.
#define CONTRATO_webservice_cte_RequestAnulacaoGerencial2(P) \
    P(soap::Opt<std::string>, ChaveCte, N, "")               \
    P(soap::Opt<std::string>, Motivo, N, "")                 \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")
// ProtolocoIntegracao: the service's own spelling
#define CONTRATO_embarcador_escrituracao_RetornoIntegracaoPagamento2(P) \
    P(soap::Opt<std::string>, MensagemRetorno, N, "")                   \
    P(soap::Opt<bool>, ProcessadoSucesso, O, "")                        \
    P(soap::Opt<std::int32_t>, ProtolocoIntegracao, O, "")
// Invoices, titles, occurrences and insurance.
#define CONTRATO_webservice_cte_Faturas2(P)                                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataEmissaoFatura, N, "")   \
    P(soap::Opt<std::string>, DataEmissaoFaturaFormatado, N, "")                 \
    P(soap::Opt<std::int32_t>, NumeroFaturaAgrupado, O, "")                      \
    P(soap::Opt<std::string>, PDFFatura, N, "")                                  \
    P(soap::Opt<embarcador_enumeradores::SituacaoFatura>, SituacaoFatura, N, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorAgrupado, O, "")
// The flat counterpart of FaturasCTe2: that contract's 19 fields other than the Faturas array,
// plus the 6 fields of Faturas2, give the 25 rows here. A new field in either of those two
// therefore probably concerns this one as well. DataEmissaoFatura is a typed date-time, but
// DataEmissao and DataVencimento are text. SituacaoFatura is marked N, as in Faturas2, where the
// other enumeration fields in these tables are marked O.
#define CONTRATO_webservice_cte_CTeFatura2(P)                                     \
    P(soap::Opt<std::string>, Banco, N, "")                                       \
    P(soap::Opt<std::string>, Chave, N, "")                                       \
    P(soap::Opt<std::string>, DataEmissao, N, "")                                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataEmissaoFatura, N, "")    \
    P(soap::Opt<std::string>, DataEmissaoFaturaFormatado, N, "")                  \
    P(soap::Opt<std::string>, DataEmissaoFormatado, N, "")                        \
    P(soap::Opt<std::string>, DataVencimento, N, "")                              \
    P(soap::Opt<std::string>, DataVencimentoFormatado, N, "")                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Desconto, O, "")              \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Empresa, N, "")   \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Favorecido, N, "") \
    P(soap::Opt<std::int32_t>, Numero, O, "")                                     \
    P(soap::Opt<std::string>, NumeroBoleto, N, "")                                \
    P(soap::Opt<std::string>, NumeroControle, N, "")                              \
    P(soap::Opt<std::int32_t>, NumeroFaturaAgrupado, O, "")                       \
    P(soap::Opt<std::int32_t>, NumeroFaturaIndividual, O, "")                     \
    P(soap::Opt<std::string>, PDFBoleto, N, "")                                   \
    P(soap::Opt<std::string>, PDFCTe, N, "")                                      \
    P(soap::Opt<std::string>, PDFFatura, N, "")                                   \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")                                  \
    P(soap::Opt<embarcador_enumeradores::SituacaoFatura>, SituacaoFatura, N, "")  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorAgrupado, O, "")         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorIndividual, O, "")       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotal, O, "")            \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>>, Viagem, N, "")
// Carries the complete CTe4 and not just its protocol, so a page of titles can be large. Both
// dates are text, while the amount is a decimal object.
#define CONTRATO_webservice_cte_Titulo2(P)                                      \
    P(soap::Opt<std::unique_ptr<CTe4>>, CTe, N, "")                             \
    P(soap::Opt<std::string>, DataPagamento, N, "")                             \
    P(soap::Opt<std::string>, DataVencimento, N, "")                            \
    P(soap::Opt<embarcador_enumeradores::StatusTitulo>, StatusPagamento, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTitulo, O, "")
// Repeats the document's key next to the outcome, so a caller of VerificarSituacaoCTe can match an
// answer to a question by ChaveCTe and needn't rely on the order of the array.
#define CONTRATO_webservice_cte_SituacaoCTe2(P)     \
    P(soap::Opt<std::string>, ChaveCTe, N, "")      \
    P(soap::Opt<std::int32_t>, ProtocoloCTe, O, "") \
    P(soap::Opt<embarcador_enumeradores::SituacaoDocumento>, SituacaoDocumento, O, "")
// The array type comes from embarcador_cte although the contract itself is in webservice_cte. Its
// items are therefore the shipper's CT-e contract, not the CTe4 that the paged queries return. The
// item element is "CTe" even though the field is spelled ListaCte.
#define CONTRATO_webservice_cte_DadosCTes2(P)                    \
    P(soap::Opt<embarcador_cte::ArrayOfCTe>, ListaCte, N, "CTe") \
    P(soap::Opt<std::int32_t>, ProtocoloDaCarga, O, "")
// The order is by character code, not by dictionary: CPFResponsavel precedes CodigoIntegracao
// because a capital P sorts before a small o. A new field has to be placed by the same rule to
// keep the wire order.
#define CONTRATO_webservice_ocorrencia_Ocorrencia2(P)       \
    P(soap::Opt<std::string>, CPFResponsavel, N, "")        \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")      \
    P(soap::Opt<std::string>, Descricao, N, "")             \
    P(soap::Opt<std::string>, NomeResponsavel, N, "")       \
    P(soap::Opt<std::string>, NumeroCargaEmbarcador, N, "") \
    P(soap::Opt<std::int32_t>, NumeroOcorrencia, O, "")     \
    P(soap::Opt<ArrayOfPedido>, Pedidos, N, "Pedido")       \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")            \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")
// A reference to an order by number and protocol, without its contents. It exists for the Pedidos
// array of Ocorrencia2.
#define CONTRATO_webservice_ocorrencia_Pedido2(P)      \
    P(soap::Opt<std::string>, NumeroEmbarcador, N, "") \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")
// An item of the complementary-CT-e page; not the loads port's one-field CTeComplementar2 of the
// shipper's CT-e namespace.
#define CONTRATO_webservice_cte_CTeComplementar3(P)                                      \
    P(soap::Opt<std::unique_ptr<CTe4>>, CTe, N, "")                                      \
    P(soap::Opt<std::unique_ptr<webservice_ocorrencia::Ocorrencia2>>, Ocorrencia, N, "") \
    P(soap::Opt<std::int32_t>, ProtocoloCTeComplementado, O, "")
// The insurer as an object with a name and a person record. ApoliceSeguro2 holds it in Seguradora,
// right beside SeguradoraAverbacao, which is only an enumeration value; the two are filled
// independently.
#define CONTRATO_embarcador_cte_Seguradora2(P)                                           \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, ClienteSeguradora, N, "") \
    P(soap::Opt<std::string>, Nome, N, "")                                               \
    P(soap::Opt<std::string>, Observacao, N, "")
// The three dates share one C++ type but not one mark: the validity bounds InicioVigencia and
// FimVigencia are O, and DataUltimoAlerta is N. The mark can't be worked out from the type, so a
// row copied for a new date needs its own decision. The policy owns its insurer, company, group
// and person through unique_ptr, so a copy of one of those pointers can't be shared between two
// policies.
#define CONTRATO_embarcador_cte_ApoliceSeguro2(P)                                          \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataUltimoAlerta, N, "")              \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Empresa, N, "")            \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, FimVigencia, O, "")                   \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::GrupoPessoa2>>, GrupoPessoa, N, "")    \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, InicioVigencia, O, "")                \
    P(soap::Opt<std::string>, NumeroApolice, N, "")                                        \
    P(soap::Opt<std::string>, NumeroAverbacao, N, "")                                      \
    P(soap::Opt<std::string>, Observacao, N, "")                                           \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Pessoa, N, "")              \
    P(soap::Opt<embarcador_enumeradores::ResponsavelSeguro>, Responsavel, O, "")           \
    P(soap::Opt<std::unique_ptr<Seguradora2>>, Seguradora, N, "")                          \
    P(soap::Opt<embarcador_enumeradores::SeguradoraAverbacao>, SeguradoraAverbacao, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorLimiteApolice, O, "")
// The endorsement of a document. Its SeguradoraAverbacao is the integrator enumeration, and
// NummeroBooking and tentativasIntegracao keep the service's spelling (the latter sorts last).
#define CONTRATO_embarcador_cte_DadosAverbacao2(P)                                                \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Adicional, O, "")                             \
    P(soap::Opt<std::unique_ptr<ApoliceSeguro2>>, ApoliceSeguroAverbacao, N, "")                  \
    P(soap::Opt<std::string>, Averbacao, N, "")                                                   \
    P(soap::Opt<std::unique_ptr<CTe3>>, CTe, N, "")                                               \
    P(soap::Opt<std::string>, ChaveCTe, N, "")                                                    \
    P(soap::Opt<std::string>, ChaveNFe, N, "")                                                    \
    P(soap::Opt<std::int32_t>, CodigoIntegracao, O, "")                                           \
    P(soap::Opt<std::string>, CodigoRetorno, N, "")                                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataRetorno, N, "")                          \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Desconto, O, "")                              \
    P(soap::Opt<dominio_enumeradores::FormaAverbacaoCTE>, Forma, O, "")                           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, IOF, O, "")                                   \
    P(soap::Opt<std::string>, MensagemRetorno, N, "")                                             \
    P(soap::Opt<std::string>, NumeroCarga, N, "")                                                 \
    P(soap::Opt<std::string>, NumeroOS, N, "")                                                    \
    P(soap::Opt<std::string>, NummeroBooking, N, "")                                              \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Percentual, N, "")                            \
    P(soap::Opt<std::string>, Protocolo, N, "")                                                   \
    P(soap::Opt<dominio_enumeradores::IntegradoraAverbacao>, SeguradoraAverbacao, O, "")          \
    P(soap::Opt<embarcador_enumeradores::SituacaoAverbacaoFechamento>, SituacaoFechamento, O, "") \
    P(soap::Opt<dominio_enumeradores::StatusAverbacaoCTe>, Status, O, "")                         \
    P(soap::Opt<dominio_enumeradores::TipoAverbacaoCTe>, Tipo, O, "")                             \
    P(soap::Opt<std::int32_t>, tentativasIntegracao, O, "")
// Wraps a single text, so an ArrayOfTokenCte is a list of TokenCte elements that each contain a
// Token element. A plain list of strings, such as the keys of VerificarSituacaoCTe, uses
// ArrayOfstring and has no such inner level.
#define CONTRATO_embarcador_cte_TokenCte2(P) P(soap::Opt<std::string>, Token, N, "")

// ---- The port's types in registration order.

#define VORDA_WSCTE_TIPOS(T)                                                                                      \
    T(ENUM, CT, dominio_enumeradores, IntegradoraAverbacao, )                                                     \
    T(ENUM, CT, embarcador_enumeradores, ResponsavelSeguro, )                                                     \
    T(ENUM, CT, embarcador_enumeradores, SeguradoraAverbacao, )                                                   \
    T(ENUM, CT, embarcador_enumeradores, SituacaoAverbacaoFechamento, )                                           \
    T(ENUM, CT, embarcador_enumeradores, SituacaoDocumento, )                                                     \
    T(ENUM, CT, embarcador_enumeradores, SituacaoFatura, )                                                        \
    T(ENUM, CT, dominio_enumeradores, StatusCCe, )                                                                \
    T(ENUM, CT, embarcador_enumeradores, StatusTitulo, )                                                          \
    T(ENUM, CT, dominio_enumeradores, TipoCampoCCe, )                                                             \
    T(ARRAY, CT, webservice_cte, ArrayOfCampoCCe, , soap::ObjectArray<CampoCCe2>)                                 \
    T(ARRAY, CT, webservice_cte, ArrayOfCTeAverbacao, , soap::ObjectArray<CTeAverbacao2>)                         \
    T(ARRAY, CT, webservice_cte, ArrayOfCTeComplementar, , soap::ObjectArray<CTeComplementar3>)                   \
    T(ARRAY, CT, webservice_cte, ArrayOfCTeFatura, , soap::ObjectArray<CTeFatura2>)                               \
    T(ARRAY, CT, webservice_cte, ArrayOfTitulo, , soap::ObjectArray<Titulo2>)                                     \
    T(ARRAY, CT, webservice_cte, ArrayOfSituacaoCTe, , soap::ObjectArray<SituacaoCTe2>)                           \
    T(ARRAY, CT, webservice_cte, ArrayOfFaturas, , soap::ObjectArray<Faturas2>)                                   \
    T(ARRAY, CT, embarcador_cte, ArrayOfDadosAverbacao, , soap::ObjectArray<DadosAverbacao2>)                     \
    T(ARRAY, CT, embarcador_cte, ArrayOfTokenCte, , soap::ObjectArray<TokenCte2>)                                 \
    T(ARRAY, CT, webservice_ocorrencia, ArrayOfPedido, , soap::ObjectArray<Pedido2>)                              \
    T(CLASSE, CT, webservice_cte, CCe2, CCe, , soap::TRemotable)                                                  \
    T(CLASSE, CT, webservice_cte, CamposCCe2, CamposCCe, , soap::TRemotable)                                      \
    T(CLASSE, CT, webservice_cte, CampoCCe2, CampoCCe, , soap::TRemotable)                                        \
    T(CLASSE, CT, webservice_cte, CTeAverbacao2, CTeAverbacao, , soap::TRemotable)                                \
    T(CLASSE, CT, webservice_cte, CTeComplementar3, CTeComplementar, , soap::TRemotable)                          \
    T(CLASSE, CT, webservice_cte, FaturasCTe2, FaturasCTe, , soap::TRemotable)                                    \
    T(CLASSE, CT, webservice_cte, DadosDoMercante2, DadosDoMercante, , soap::TRemotable)                          \
    T(CLASSE, CT, webservice_cte, RequestAnulacaoGerencial2, RequestAnulacaoGerencial, , soap::TRemotable)        \
    T(CLASSE, CT, embarcador_escrituracao, RetornoIntegracaoPagamento2, RetornoIntegracaoPagamento, ,             \
      soap::TRemotable)                                                                                           \
    T(CLASSE, CT, webservice_cte, Faturas2, Faturas, , soap::TRemotable)                                          \
    T(CLASSE, CT, webservice_cte, CTeFatura2, CTeFatura, , soap::TRemotable)                                      \
    T(CLASSE, CT, webservice_cte, Titulo2, Titulo, , soap::TRemotable)                                            \
    T(CLASSE, CT, webservice_cte, SituacaoCTe2, SituacaoCTe, , soap::TRemotable)                                  \
    T(CLASSE, CT, webservice_cte, DadosCTes2, DadosCTes, , soap::TRemotable)                                      \
    T(CLASSE, CT, webservice_ocorrencia, Ocorrencia2, Ocorrencia, , soap::TRemotable)                             \
    T(CLASSE, CT, webservice_ocorrencia, Pedido2, Pedido, , soap::TRemotable)                                     \
    T(CLASSE, CT, embarcador_cte, ApoliceSeguro2, ApoliceSeguro, , soap::TRemotable)                              \
    T(CLASSE, CT, embarcador_cte, Seguradora2, Seguradora, , soap::TRemotable)                                    \
    T(CLASSE, CT, embarcador_cte, DadosAverbacao2, DadosAverbacao, , soap::TRemotable)                            \
    T(CLASSE, CT, embarcador_cte, TokenCte2, TokenCte, , soap::TRemotable)                                        \
    T(PAGINA, CT, diz_webservice, PaginacaoOfCTepIzbOyUQ, "CTe", webservice_cte::ArrayOfCTe2)                     \
    T(PAGINA, CT, diz_webservice, PaginacaoOfCTeAverbacaopIzbOyUQ, "CTeAverbacao",                                \
      webservice_cte::ArrayOfCTeAverbacao)                                                                        \
    T(PAGINA, CT, diz_webservice, PaginacaoOfCTeComplementarpIzbOyUQ, "CTeComplementar",                          \
      webservice_cte::ArrayOfCTeComplementar)                                                                     \
    T(PAGINA, CT, diz_webservice, PaginacaoOfCTeFaturapIzbOyUQ, "CTeFatura", webservice_cte::ArrayOfCTeFatura)    \
    T(PAGINA, CT, diz_webservice, PaginacaoOfTitulopIzbOyUQ, "Titulo", webservice_cte::ArrayOfTitulo)             \
    T(RETORNO, CT, diz_webservice, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU, "",                                   \
      std::unique_ptr<PaginacaoOfCTepIzbOyUQ2>)                                                                   \
    T(RETORNO, CT, diz_webservice, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU, "",                          \
      std::unique_ptr<PaginacaoOfCTeAverbacaopIzbOyUQ2>)                                                          \
    T(RETORNO, CT, diz_webservice, RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU, "",                       \
      std::unique_ptr<PaginacaoOfCTeComplementarpIzbOyUQ2>)                                                       \
    T(RETORNO, CT, diz_webservice, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU, "",                             \
      std::unique_ptr<PaginacaoOfCTeFaturapIzbOyUQ2>)                                                             \
    T(RETORNO, CT, diz_webservice, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU, "",                                \
      std::unique_ptr<PaginacaoOfTitulopIzbOyUQ2>)                                                                \
    T(RETORNO, CT, diz_webservice, RetornoOfCTepIzbOyUQ, "", std::unique_ptr<webservice_cte::CTe4>)               \
    T(RETORNO, CT, diz_webservice, RetornoOfCTe_S2VakUsz, "", std::unique_ptr<embarcador_cte::CTe3>)              \
    T(RETORNO, CT, diz_webservice, RetornoOfDocumentosCTepIzbOyUQ, "",                                            \
      std::unique_ptr<webservice_cte::DocumentosCTe2>)                                                            \
    T(RETORNO, CT, diz_webservice, RetornoOfFaturasCTepIzbOyUQ, "", std::unique_ptr<webservice_cte::FaturasCTe2>) \
    T(RETORNO, CT, diz_webservice, RetornoOfArrayOfSituacaoCTepIzbOyUQ, "SituacaoCTe",                            \
      webservice_cte::ArrayOfSituacaoCTe)                                                                         \
    T(RETORNO, CT, diz_webservice, RetornoOfArrayOfDadosAverbacao_S2VakUsz, "DadosAverbacao",                     \
      embarcador_cte::ArrayOfDadosAverbacao)

// Has to stand before ICTe, whose signatures use the generated classes. PAGINA and RETORNO rows
// give the name without the final 2 that the class carries: the row PaginacaoOfTitulopIzbOyUQ
// yields PaginacaoOfTitulopIzbOyUQ2. CLASSE rows write both names, as in CTeComplementar3 and
// CTeComplementar. Rows also build on one another: arrays are named by pages, and pages by
// envelopes, so a new paged query needs a row of each kind.
VORDA_CONTRATOS_DECLARA(VORDA_WSCTE_TIPOS)

// The transport-document port: 42 operations, each answering with a reply envelope (held by the
// caller). Its dates travel as text.
class ICTe {
public:
    // Also the input from which WSCTeInitialization derives the SOAP action.
    static constexpr std::string_view kInterfaceName = "ICTe";
    static constexpr std::string_view kGuid = "{34419398-8DEB-8BCA-3692-08ABF2F5E622}";

    using TipoDocumentoRetorno = embarcador_enumeradores::TipoDocumentoRetorno;

    // Lets an implementation be deleted through an ICTe pointer.
    virtual ~ICTe() = default;
    // The same four parameters as BuscarCTes, but the items are CTeAverbacao2, which hold the
    // endorsement XMLs and not the documents.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2> BuscarAverbacaoCTes(
        const webservice_carga::Protocolos4* protocolo, TipoDocumentoRetorno tipoDocumentoRetorno, std::int32_t inicio,
        std::int32_t limite) = 0;
    // Eight queries return this same envelope type, so code that walks envelope, page and array
    // can be written once for all of them. The paging numbers inicio and limite are both 32-bit
    // integers, and an exchanged pair compiles.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTes(
        const webservice_carga::Protocolos4* protocolo, TipoDocumentoRetorno tipoDocumentoRetorno, std::int32_t inicio,
        std::int32_t limite) = 0;
    // The token stands between the document choice and the paging numbers. In
    // BuscarCTesPorPeriodoTk it comes last, so arguments can't be copied from one call to the
    // other in the same order.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesTk(
        const webservice_carga::Protocolos4* protocolo, TipoDocumentoRetorno tipoDocumentoRetorno,
        const std::string& token, std::int32_t inicio, std::int32_t limite) = 0;
    // Takes the load's protocol as a bare integer where BuscarCTes takes a Protocolos4. Being an
    // integer, it has no entry in the operation table, which lists only the document choice.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesPorCarga(
        std::int32_t protocoloIntegracaoCarga, TipoDocumentoRetorno tipoDocumentoRetorno, std::int32_t inicio,
        std::int32_t limite) = 0;
    // Has exactly the signature of BuscarCTesPorCarga, but the number is that of an occurrence.
    // Nothing in the types stops a load protocol from being passed here.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesPorOcorrencia(
        std::int32_t protocoloIntegracaoOcorrencia, TipoDocumentoRetorno tipoDocumentoRetorno, std::int32_t inicio,
        std::int32_t limite) = 0;
    // Both numbers are text, so leading zeros survive. They're neighbours of the same type, the
    // slip number first and the bank second.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesPorBoleto(
        const std::string& nossoNumeroBoleto, const std::string& numeroBanco, TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite) = 0;
    // The paging numbers sit in the middle: the two text filters, codigoTipoOperacao and situacao,
    // follow them. The operation table keeps that relative order but leaves inicio and limite out,
    // so it shows five entries for seven parameters.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesPorPeriodo(
        const std::string& dataInicial, const std::string& dataFinal, TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite, const std::string& codigoTipoOperacao,
        const std::string& situacao) = 0;
    // The parameters of BuscarCTesPorPeriodo with the token appended, so the first seven arguments
    // can be passed on unchanged.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesPorPeriodoTk(
        const std::string& dataInicial, const std::string& dataFinal, TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite, const std::string& codigoTipoOperacao, const std::string& situacao,
        const std::string& token) = 0;
    // The items are CTeComplementar3: the complementary document, the occurrence and the protocol
    // of the document it complements. codificarUTF8 is text, not bool, so the caller has to supply
    // the wording that the service expects.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2>
    BuscarCTesComplementaresAguardandoIntegracao(TipoDocumentoRetorno tipoDocumentoRetorno,
                                                 const std::string& codificarUTF8, std::int32_t inicio,
                                                 std::int32_t limite) = 0;
    // Takes one protocol at a time, so working through a page of
    // BuscarCTesComplementaresAguardandoIntegracao needs one call per document. The reply is a
    // boolean envelope, not the document.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarIntegracaoCTeComplementar(
        std::int32_t protocoloCTe) = 0;
    // The protocol says which document the fields in camposCCe correct, since CamposCCe2 holds no
    // key. Only camposCCe appears in the operation table.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> GerarCCe(const webservice_cte::CamposCCe2* camposCCe,
                                                                        std::int32_t protocoloCTe) = 0;
    // Needs no protocol parameter, because a CCe2 carries the document's key itself, along with
    // its status, sequence number and dates.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarCCe(const webservice_cte::CCe2* cce) = 0;
    // Same shape as ConfirmarIntegracaoCTeComplementar but for a cancellation, so check the method
    // name when copying a call.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarRecebimentoCancelamentoCTeComplementar(
        std::int32_t protocoloCTe) = 0;
    // A single document is expected, so the envelope holds a CTe4 directly, with no page or array
    // in between.
    virtual std::unique_ptr<diz_webservice::RetornoOfCTepIzbOyUQ2> BuscarCTePorProtocolo(
        std::int32_t protocoloCTe, TipoDocumentoRetorno tipoDocumentoRetorno) = 0;
    // Same parameter types as ConfirmarPagamentoCTe. This one announces a forecast date and that
    // one a payment made, and the compiler won't notice one being called for the other.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> InformarPrevisaoPagamentoCTe(
        std::int32_t protocoloCTe, const std::string& dataPrevisaoPagamento, const std::string& observacao) = 0;
    // The date is text like the other dates passed to the port, so its format is up to the caller
    // and isn't checked by the type.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarPagamentoCTe(std::int32_t protocoloCTe,
                                                                                     const std::string& dataPagamento,
                                                                                     const std::string& observacao) = 0;
    // Pages through bare integers, the protocols, and not through documents. The documents
    // themselves can then be asked for one by one with BuscarCTeCanceladoPorProtocolo.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfint51p1vPsU2>
    BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta(std::int32_t inicio, std::int32_t limite) = 0;
    // Here the paging numbers come before the period, the reverse of BuscarCTesPorPeriodo. As
    // integers and texts differ in type, a call with the wrong order fails to compile.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2> BuscarTitulosPorPeriodo(
        std::int32_t inicio, std::int32_t limite, const std::string& dataInicial, const std::string& dataFinal) = 0;
    // Returns the same envelope type as BuscarCTePorProtocolo, but takes a status text where that
    // one takes the document choice.
    virtual std::unique_ptr<diz_webservice::RetornoOfCTepIzbOyUQ2> BuscarCTeCanceladoPorProtocolo(
        std::int32_t protocoloCTe, const std::string& statusCTe) = 0;
    // Confirms a single document by its protocol and reports back only a boolean.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarConsultaCTeCancelado(
        std::int32_t protocoloCTe) = 0;
    // The parameters are the first five of BuscarCTesPorPeriodo; the operation type and situation
    // filters don't exist here.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarOutrosDocsPorPeriodo(
        const std::string& dataInicial, const std::string& dataFinal, TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite) = 0;
    // Returns pages of the flat CTeFatura2, with the invoice fields in the item itself.
    // BuscarFaturasCTePorProtocolo gives the nested form for one document.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2> BuscarFaturaCTes(
        const webservice_carga::Protocolos4* protocolo, TipoDocumentoRetorno tipoDocumentoRetorno, std::int32_t inicio,
        std::int32_t limite) = 0;
    // The first number identifies a title, not a CT-e. The addition and the discount are pointers
    // of the same type in adjacent places, so exchanging them compiles and reverses the effect on
    // the amount.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> QuitarTituloCTe(
        std::int32_t codigoTitulo, const std::string& dataPagamento, const std::string& observacao,
        const soap::TXSDecimal* valorAcrescimo, const soap::TXSDecimal* valorDesconto) = 0;
    // Not paged: one FaturasCTe2 comes back, and several invoices show up as items of its Faturas
    // array.
    virtual std::unique_ptr<diz_webservice::RetornoOfFaturasCTepIzbOyUQ2> BuscarFaturasCTePorProtocolo(
        std::int32_t protocoloCTe) = 0;
    // Looks up by the key of the invoice document, not that of the CT-e, and gets a
    // DocumentosCTe2. The key is text, as in the other lookups by key.
    virtual std::unique_ptr<diz_webservice::RetornoOfDocumentosCTepIzbOyUQ2> BuscarNotaFiscal(
        const std::string& chaveNFe) = 0;
    // Like the query for cancelled documents it yields only integers; each one confirmed goes back
    // through ConfirmarIntegracaoCTeFaturado.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfint51p1vPsU2> BuscarCTesFaturadosPendenteDeIntegracao(
        std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarIntegracaoCTeFaturado(
        std::int32_t protocoloCTe) = 0;
    // Asks about many documents in one call. The answer is a plain array in the envelope, without
    // paging, so its size follows from the request and can't be limited with inicio and limite.
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfSituacaoCTepIzbOyUQ2> VerificarSituacaoCTe(
        const arrays::ArrayOfstring& chavesCTe) = 0;
    // The file goes in as a message stream, which the operation table registers under NsMessage
    // and without flags, unlike an ordinary text parameter. The reply is a text envelope, not a
    // boolean one.
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> EnviarArquivoXMLCTe(
        const message::StreamBody& arquivo) = 0;
    // The value of the substitute document is a decimal pointer between two texts. The table
    // therefore shows four entries for six parameters: the integer and the decimal are missing
    // from it. The two observations are neighbours of the same type, the one for the annulment
    // first.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AnularCTe(
        std::int32_t protocoloCTe, const std::string& dataEventoDesacordo, const soap::TXSDecimal* valorCTeSustituicao,
        const std::string& cnpjTomador, const std::string& observacaoCTeAnulacao,
        const std::string& observacaoCTeSustituicao) = 0;
    // Sends whole documents next to the load's protocols. IntegrarDadosCTeAnteriores differs by a
    // single s in its name and packs the documents and a load protocol into one DadosCTes2.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarDadosCTesAnteriores(
        const webservice_carga::Protocolos4* protocolo, const embarcador_cte::ArrayOfCTe& Ctes) = 0;
    // Sends tokens in place of the documents, each wrapped in a TokenCte2; the protocols are the
    // same type as in IntegrarDadosCTesAnteriores.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarCTesAnteriores(
        const webservice_carga::Protocolos4* protocolo, const embarcador_cte::ArrayOfTokenCte& TokensXMLCtes) = 0;
    // The number is the load's protocol, so a single document can't be picked through this call.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ReemitirCTesRejeitados(std::int32_t protocoloCarga) = 0;
    // Despite its name the contract is an input: the caller reports a payment integration's result
    // to the service, with message, success mark and protocol.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> RetornarIntegracaoPagamento(
        const embarcador_escrituracao::RetornoIntegracaoPagamento2* retornoIntegracaoPagamento) = 0;
    // Returns the shipper's CTe3, whereas BuscarCTePorProtocolo returns a CTe4. The two envelope
    // names differ only in their suffix, and the documents inside aren't interchangeable.
    virtual std::unique_ptr<diz_webservice::RetornoOfCTe_S2VakUsz2> BuscarCTePorChave(const std::string& chaveCTe) = 0;
    // The load, booking and service-order numbers are three texts in a row, so their order has to
    // be watched. A document sent through EnviarCTe is tied to its load by an integer protocol
    // instead.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarCTeAnterior(const embarcador_cte::CTe3* cte,
                                                                                 const std::string& numeroCarga,
                                                                                 const std::string& numeroBooking,
                                                                                 const std::string& numeroOS) = 0;
    // The three numbers are passed separately although DadosAverbacao2 has fields for them too:
    // NumeroCarga, NummeroBooking and NumeroOS. Nothing here keeps the two sets equal.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarDadosAverbacao(
        const embarcador_cte::DadosAverbacao2* dadosAverbacao, const std::string& numeroCarga,
        const std::string& numeroBooking, const std::string& numeroOS) = 0;
    // One key can lead to several endorsements, so the envelope holds an array of DadosAverbacao2,
    // the same contract that EnviarDadosAverbacao sends.
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfDadosAverbacao_S2VakUsz2> BuscarDadosAverbacao(
        const std::string& chaveCTe) = 0;
    // The document is named inside the contract, by ChaveCte; the call has no protocol parameter.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> SalvarDadosDoMercante(
        const webservice_cte::DadosDoMercante2* dadosDoMercante) = 0;
    // The load is identified by the ProtocoloDaCarga field of the contract, a bare integer, where
    // IntegrarDadosCTesAnteriores uses a Protocolos4.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarDadosCTeAnteriores(
        const webservice_cte::DadosCTes2* dadosCtes) = 0;
    // Key, reason and load protocol all travel in the request contract, so a further input for
    // this call would be a new row in its table and not a new parameter.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> RealizarAnulacaoGerencial(
        const webservice_cte::RequestAnulacaoGerencial2* requestAnulacao) = 0;
    // protocoloCarga is an integer and so isn't in the operation table, whose entry for this call
    // lists only cte.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarCTe(const embarcador_cte::CTe3* cte,
                                                                         std::int32_t protocoloCarga) = 0;
};

}  // namespace vorda::contratos_cargas
