/*
 * Declares the typed contract of the SMP service and generates its C++ classes from macro tables.
 * Two lists name the classes and arrays, and one APISULLOG_ table per class gives its rows; the
 * same lists are expanded here for declarations and again in the source file for property
 * descriptions and registration. A caller obtains an ISMP from GetISMP, fills a request class,
 * calls an operation with its token and owns the reply. All replies share the base RetornoModelo2,
 * so success is tested the same way after each call. Adding a type means adding both its list
 * entry and its row table, with bases listed before derived classes.
 */
#pragma once
// The client of ApisulLog's monitoring-request (SMP) service: a SOAP 1.1 document/literal service
// of the WCF kind, port BasicHttpBinding_ISMP of the service "SMP". The unit holds the interface
// ISMP with its twelve operations, the getter GetISMP, the data contracts (each complex type as a
// class XXX2 with its element class XXX) and the array types, and registers them with the SOAP
// runtime when the library loads (ApisulLogProdInitialization).
//
// Each contract is written once, in wire order, as a table of rows
// P(storage, element, options, item element) below; the classes, their property tables and the
// item names registered for their arrays all come from these tables.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/soap/Contract.h"
#include "platform/soap/HttpRio.h"

namespace vorda::monitoramento::ApisulLogProd {

// The storage of the properties: every property of the service is optional.
using Short = soap::Opt<std::int16_t>;
using Int = soap::Opt<std::int32_t>;
using Long = soap::Opt<std::int64_t>;
using Byte = soap::Opt<std::uint8_t>;
using Bool = soap::Opt<bool>;
using Double = soap::Opt<double>;
using Text = soap::Opt<std::string>;
using DateTime = soap::Opt<std::unique_ptr<soap::TXSDateTime>>;
using Decimal = soap::Opt<std::unique_ptr<soap::TXSDecimal>>;
// A nested contract held through an owning pointer. This lets RetornoBuscaSMP2 name
// SMPModeloIntegracao2 before that class is defined, because std::unique_ptr accepts an incomplete
// type as long as the code that destroys it sees the full one.
template <class T>
using Ref = soap::Opt<std::unique_ptr<T>>;
// An array property, held directly and not through a pointer. The fourth column of its row must
// name the item element; the other kinds of row leave that column empty.
template <class A>
using List = soap::Opt<A>;
// Marks an element that may be sent as an explicit nil. Text and array rows all carry it, and so
// do numbers and dates that may be null, such as IdRota.
inline constexpr soap::XmlOptions N = soap::xoNillable;
// No option: the element can be left out but is not declared nillable. In SMPModeloIntegracao,
// IdSMP is of this kind while IdRota, also a number, is nillable.
inline constexpr soap::XmlOptions O = 0;

// The CLR namespaces of the service's data contracts (each under the data-contract namespace root).
inline constexpr std::string_view kModeloRetorno = "ApisulLog.Modelo.Retorno";
// Namespace of the reply types except RetornoInserePreSMP. Their bases stay in kModeloRetorno, so
// one reply draws on two contract namespaces.
inline constexpr std::string_view kIntegracaoRetorno = "ApisulLog.Integracao.Modelo.Retorno";
// Used by RetornoInserePreSMP alone, both for the type and for its return element in the operation
// table.
inline constexpr std::string_view kNegocioRetorno = "ApisulLog.Negocio.Integracao.Modelo.Retorno";
// Namespace of the small request wrappers: search, cancel, finish and cargo types. Requests that
// carry a full model use kModelo or kPreSMP instead.
inline constexpr std::string_view kChamada = "ApisulLog.Integracao.Modelo.Chamada";
// Covers the filter item and its array only; the wrapper that holds them is in kChamada.
inline constexpr std::string_view kFiltro = "ApisulLog.Modelo.Filtro.SMPPlanoViagem";
// Shared by the models that travel in both directions, such as SMPModeloIntegracao, which
// InsereSMP sends and BuscaSMP returns.
inline constexpr std::string_view kModelo = "ApisulLog.Integracao.Modelo";
// Keeps the PreSMP models apart from the similar ones in kModelo. They are separate types with
// their own rows, so a value of one cannot be passed where the other is expected.
inline constexpr std::string_view kPreSMP = "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP";

// The complex types in registration order, bases before what derives from them:
// C(XML name, base class, CLR namespace).
#define VORDA_APISULLOG_CLASSES(C)                                                   \
    C(RetornoMensagem, soap::TRemotable, kModeloRetorno)                             \
    C(RetornoModelo, soap::TRemotable, kModeloRetorno)                               \
    C(RetornoMensagemModelo, RetornoModelo2, kModeloRetorno)                         \
    C(RetornoInsereSMP, RetornoMensagemModelo2, kIntegracaoRetorno)                  \
    C(RetornoBuscaSMP, RetornoModelo2, kIntegracaoRetorno)                           \
    C(RetornoBuscaListaSMP, RetornoModelo2, kIntegracaoRetorno)                      \
    C(RetornoCancelaSMP, RetornoModelo2, kIntegracaoRetorno)                         \
    C(RetornoInserePontoSMP, RetornoMensagemModelo2, kIntegracaoRetorno)             \
    C(RetornoFinalizaSMP, RetornoModelo2, kIntegracaoRetorno)                        \
    C(RetornoBuscaTiposCarga, RetornoModelo2, kIntegracaoRetorno)                    \
    C(RetornoBuscaTipoCarga, RetornoModelo2, kIntegracaoRetorno)                     \
    C(RetornoBuscaSMPPlanoViagem, RetornoModelo2, kIntegracaoRetorno)                \
    C(RetornoAtualizaPreSMPCarregamento, RetornoMensagemModelo2, kIntegracaoRetorno) \
    C(RetornoReprogramaSMP, RetornoMensagemModelo2, kIntegracaoRetorno)              \
    C(RetornoInserePreSMP, RetornoMensagemModelo2, kNegocioRetorno)                  \
    C(BuscaSMPModeloIntegracao, soap::TRemotable, kChamada)                          \
    C(CancelaSMPModeloIntegracao, soap::TRemotable, kChamada)                        \
    C(FinalizaSMPModeloIntegracao, soap::TRemotable, kChamada)                       \
    C(BuscaTiposCargaModeloIntegracao, soap::TRemotable, kChamada)                   \
    C(BuscaTipoCargaModeloIntegracao, soap::TRemotable, kChamada)                    \
    C(BuscaSMPPlanoViagemModeloIntegracao, soap::TRemotable, kChamada)               \
    C(FiltroBuscaSMPPlanoViagem, soap::TRemotable, kFiltro)                          \
    C(BaseModeloIntegracao, soap::TRemotable, kModelo)                               \
    C(SMPModeloIntegracao, BaseModeloIntegracao2, kModelo)                           \
    C(VeiculoModeloIntegracao, BaseModeloIntegracao2, kModelo)                       \
    C(RastreadorModeloIntegracao, BaseModeloIntegracao2, kModelo)                    \
    C(MotoristaModeloIntegracao, BaseModeloIntegracao2, kModelo)                     \
    C(SMPPontoModeloIntegracao, BaseModeloIntegracao2, kModelo)                      \
    C(SMPPontoCargaModeloIntegracao, BaseModeloIntegracao2, kModelo)                 \
    C(SMPPontoDocumentoSMPModeloIntegracao, BaseModeloIntegracao2, kModelo)          \
    C(Coordenada, soap::TRemotable, kModelo)                                         \
    C(SMPPontoReprogramacaoModeloIntegracao, SMPPontoModeloIntegracao2, kModelo)     \
    C(ReprogramaSMPModeloIntegracao, BaseModeloIntegracao2, kModelo)                 \
    C(PreSMPCarregamentoModeloIntegracao, BaseModeloIntegracao2, kModelo)            \
    C(SMPResumidaModeloIntegracao, soap::TRemotable, kModelo)                        \
    C(SMPPlanoViagemModeloIntegracao, soap::TRemotable, kModelo)                     \
    C(SMPPlanoViagemPontoInteresseModeloIntegracao, soap::TRemotable, kModelo)       \
    C(TipoCargaModeloIntegracao, soap::TRemotable, kModelo)                          \
    C(PreSMPModeloIntegracao, BaseModeloIntegracao2, kPreSMP)                        \
    C(PreSMPVeiculoModeloIntegracao, BaseModeloIntegracao2, kPreSMP)                 \
    C(PreSMPRastreadorModeloIntegracao, BaseModeloIntegracao2, kPreSMP)              \
    C(PreSMPMotoristaModeloIntegracao, BaseModeloIntegracao2, kPreSMP)               \
    C(PreSMPPontoModeloIntegracao, BaseModeloIntegracao2, kPreSMP)                   \
    C(PreSMPPontoCargaModeloIntegracao, BaseModeloIntegracao2, kPreSMP)

// The array types: A(name = XML name, item class, CLR namespace).
#define VORDA_APISULLOG_ARRAYS(A)                                                                                  \
    A(ArrayOfRetornoMensagem, RetornoMensagem2, kModeloRetorno)                                                    \
    A(ArrayOfFiltroBuscaSMPPlanoViagem, FiltroBuscaSMPPlanoViagem2, kFiltro)                                       \
    A(ArrayOfSMPPontoModeloIntegracao, SMPPontoModeloIntegracao2, kModelo)                                         \
    A(ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, SMPPlanoViagemPontoInteresseModeloIntegracao2, kModelo) \
    A(ArrayOfSMPPontoReprogramacaoModeloIntegracao, SMPPontoReprogramacaoModeloIntegracao2, kModelo)               \
    A(ArrayOfTipoCargaModeloIntegracao, TipoCargaModeloIntegracao2, kModelo)                                       \
    A(ArrayOfSMPPlanoViagemModeloIntegracao, SMPPlanoViagemModeloIntegracao2, kModelo)                             \
    A(ArrayOfCoordenada, Coordenada2, kModelo)                                                                     \
    A(ArrayOfSMPPontoCargaModeloIntegracao, SMPPontoCargaModeloIntegracao2, kModelo)                               \
    A(ArrayOfMotoristaModeloIntegracao, MotoristaModeloIntegracao2, kModelo)                                       \
    A(ArrayOfVeiculoModeloIntegracao, VeiculoModeloIntegracao2, kModelo)                                           \
    A(ArrayOfRastreadorModeloIntegracao, RastreadorModeloIntegracao2, kModelo)                                     \
    A(ArrayOfSMPResumidaModeloIntegracao, SMPResumidaModeloIntegracao2, kModelo)                                   \
    A(ArrayOfSMPPontoDocumentoSMPModeloIntegracao, SMPPontoDocumentoSMPModeloIntegracao2, kModelo)                 \
    A(ArrayOfPreSMPVeiculoModeloIntegracao, PreSMPVeiculoModeloIntegracao2, kPreSMP)                               \
    A(ArrayOfPreSMPPontoCargaModeloIntegracao, PreSMPPontoCargaModeloIntegracao2, kPreSMP)                         \
    A(ArrayOfPreSMPMotoristaModeloIntegracao, PreSMPMotoristaModeloIntegracao2, kPreSMP)                           \
    A(ArrayOfPreSMPRastreadorModeloIntegracao, PreSMPRastreadorModeloIntegracao2, kPreSMP)                         \
    A(ArrayOfPreSMPPontoModeloIntegracao, PreSMPPontoModeloIntegracao2, kPreSMP)

// ---- The reply bases, the replies, the request wrappers and the filter.
#define APISULLOG_RetornoMensagem(P) P(Int, Codigo, O, "") P(Text, Mensagem, N, "")
// Every reply inherits these rows. TransacaoOk is optional like the rest, so a reply may leave it
// unset; check that it is present before taking it as a yes or no. MensagensErro holds code and
// text pairs.
#define APISULLOG_RetornoModelo(P) \
    P(List<ArrayOfRetornoMensagem>, MensagensErro, N, "RetornoMensagem") P(Bool, TransacaoOk, O, "")
// Adds warning and success messages to the error list of RetornoModelo. Only the replies of
// InsereSMP, InserePontoSMP, AtualizaPreSMPCarregamento, ReprogramaSMP and InserePreSMP derive
// from it; code written for the other replies cannot read these two lists.
#define APISULLOG_RetornoMensagemModelo(P)                                \
    P(List<ArrayOfRetornoMensagem>, MensagensAviso, N, "RetornoMensagem") \
    P(List<ArrayOfRetornoMensagem>, MensagensSucesso, N, "RetornoMensagem")
// Returns the keys of the new SMP. Keep all three: cancelling and finishing ask for AnoSMP with
// NumeroSMP, while InserePontoSMP asks for IdSMP.
#define APISULLOG_RetornoInsereSMP(P) P(Short, AnoSMP, O, "") P(Long, IdSMP, O, "") P(Int, NumeroSMP, O, "")
// The SMP may be missing or nil, so test the pointer as well as the optional before using it.
#define APISULLOG_RetornoBuscaSMP(P) P(Ref<SMPModeloIntegracao2>, SMP, N, "")
// Holds summary rows, not full SMP models; BuscaSMP returns the full model.
#define APISULLOG_RetornoBuscaListaSMP(P) \
    P(List<ArrayOfSMPResumidaModeloIntegracao>, ListaResumidaSMPs, N, "SMPResumidaModeloIntegracao")
// Separate from the inherited TransacaoOk, so a caller that needs the cancellation itself
// confirmed has this value to read too.
#define APISULLOG_RetornoCancelaSMP(P) P(Bool, SMPCancelada, O, "")
// The empty table is intentional in form: the class still needs its own XML name, and all its
// content is inherited from RetornoMensagemModelo and RetornoModelo.
#define APISULLOG_RetornoInserePontoSMP(P)
// Same shape as the cancel reply: one flag of its own beside the inherited TransacaoOk.
#define APISULLOG_RetornoFinalizaSMP(P) P(Bool, SMPFinalizada, O, "")
// An array of code and description pairs. The single search below returns the same item type as
// one nested object.
#define APISULLOG_RetornoBuscaTiposCarga(P) \
    P(List<ArrayOfTipoCargaModeloIntegracao>, TiposCarga, N, "TipoCargaModeloIntegracao")
// Here TipoCarga is a nested object, while the element of the same name in the request is text.
#define APISULLOG_RetornoBuscaTipoCarga(P) P(Ref<TipoCargaModeloIntegracao2>, TipoCarga, N, "")
// One request can hold several filters, so the reply is a list too; match the plans by their
// AnoSMP and NumeroSMP rather than by position.
#define APISULLOG_RetornoBuscaSMPPlanoViagem(P) \
    P(List<ArrayOfSMPPlanoViagemModeloIntegracao>, ListaSMPPlanoViagem, N, "SMPPlanoViagemModeloIntegracao")
// Has no IdSMP, unlike the replies of InsereSMP and ReprogramaSMP, so the SMP is identified here
// by year and number.
#define APISULLOG_RetornoAtualizaPreSMPCarregamento(P) P(Short, AnoSMP, O, "") P(Int, NumeroSMP, O, "")
// Same rows as the InsereSMP reply. It stays a separate table because each reply is a distinct XML
// type.
#define APISULLOG_RetornoReprogramaSMP(P) P(Short, AnoSMP, O, "") P(Long, IdSMP, O, "") P(Int, NumeroSMP, O, "")
// Supplies the year and number that PreSMPModeloIntegracao has no rows for; this reply is where a
// caller learns them.
#define APISULLOG_RetornoInserePreSMP(P) P(Short, AnoSMP, O, "") P(Int, NumeroSMP, O, "")
// Offers two ways to name an SMP: by IdSMP, or by AnoSMP with NumeroSMP. The rows are all
// optional, so nothing in the class forces a caller to fill either.
#define APISULLOG_BuscaSMPModeloIntegracao(P) P(Short, AnoSMP, O, "") P(Long, IdSMP, O, "") P(Int, NumeroSMP, O, "")
// Takes the year and number only. A caller that stored just IdSMP has to obtain these first, for
// instance from the model BuscaSMP returns.
#define APISULLOG_CancelaSMPModeloIntegracao(P) P(Short, AnoSMP, O, "") P(Int, NumeroSMP, O, "")
// Same two keys as the cancel request, in a type of its own, so the compiler keeps one from being
// passed to the other operation.
#define APISULLOG_FinalizaSMPModeloIntegracao(P) P(Short, AnoSMP, O, "") P(Int, NumeroSMP, O, "")
// The text is nillable and optional, so a request can be sent with no value in it.
#define APISULLOG_BuscaTiposCargaModeloIntegracao(P) P(Text, TipoCarga, N, "")
// Identical rows to the table above, but a distinct type: the two operations expect different XML
// type names.
#define APISULLOG_BuscaTipoCargaModeloIntegracao(P) P(Text, TipoCarga, N, "")
// The element differs from the operation's parameter buscaSMPPlanoViagem only in its first letter.
// XML names are case-sensitive, so the two spellings must both be kept.
#define APISULLOG_BuscaSMPPlanoViagemModeloIntegracao(P) \
    P(List<ArrayOfFiltroBuscaSMPPlanoViagem>, BuscaSMPPlanoViagem, N, "FiltroBuscaSMPPlanoViagem")
// One filter names one SMP by year and number; several go into the array of the wrapper above.
#define APISULLOG_FiltroBuscaSMPPlanoViagem(P) P(Short, AnoSMP, O, "") P(Int, NumeroSMP, O, "")

// ---- The model contracts.
#define APISULLOG_BaseModeloIntegracao(P)
// Sent by InsereSMP and returned by BuscaSMP. As in the other tables, rows follow ordinal order,
// the data-contract default, in which capitals precede small letters: IdSMP comes before
// IdTipoOperacao because S precedes T. Insert a new row at its sorted place, since the serializer
// on the other side reads elements in sequence and can drop one that arrives late.
#define APISULLOG_SMPModeloIntegracao(P)                                                      \
    P(Short, AnoSMP, O, "")                                                                   \
    P(Text, CNPJEmbarcador, N, "")                                                            \
    P(Text, CNPJTransportadora, N, "")                                                        \
    P(DateTime, DataInicioViagem, O, "")                                                      \
    P(Text, DocumentoControle, N, "")                                                         \
    P(Int, IdEmitenteEmbarcador, O, "")                                                       \
    P(Int, IdEmitenteTransportadora, O, "")                                                   \
    P(Int, IdRota, N, "")                                                                     \
    P(Long, IdSMP, O, "")                                                                     \
    P(Short, IdTipoOperacao, O, "")                                                           \
    P(Text, Manifesto, N, "")                                                                 \
    P(List<ArrayOfMotoristaModeloIntegracao>, Motoristas, N, "MotoristaModeloIntegracao")     \
    P(Text, NomeRota, N, "")                                                                  \
    P(Text, NomeSolicitante, N, "")                                                           \
    P(Int, NumeroSMP, O, "")                                                                  \
    P(Text, Observacao, N, "")                                                                \
    P(List<ArrayOfSMPPontoModeloIntegracao>, Pontos, N, "SMPPontoModeloIntegracao")           \
    P(List<ArrayOfRastreadorModeloIntegracao>, Rastreadores, N, "RastreadorModeloIntegracao") \
    P(Text, Status, N, "")                                                                    \
    P(List<ArrayOfVeiculoModeloIntegracao>, Veiculos, N, "VeiculoModeloIntegracao")
// Carries its own Rastreadores list, apart from the one on the SMP. The order is by character
// code, so ANTT precedes Altura: capital N sorts before small l. Autonomo, Emblemado and
// IdTipoClassificacao are not nillable here, though they are in the PreSMP vehicle; leave them
// unset rather than sending nil.
#define APISULLOG_VeiculoModeloIntegracao(P)                                                  \
    P(Text, ANTT, N, "")                                                                      \
    P(Int, Altura, N, "")                                                                     \
    P(Short, AnoFabricacao, N, "")                                                            \
    P(Short, AnoModelo, N, "")                                                                \
    P(Bool, Autonomo, O, "")                                                                  \
    P(Int, Capacidade, N, "")                                                                 \
    P(Text, Chassi, N, "")                                                                    \
    P(Bool, Emblemado, O, "")                                                                 \
    P(Text, EmitenteCNPJ, N, "")                                                              \
    P(Text, Frota, N, "")                                                                     \
    P(Short, IdCor, N, "")                                                                    \
    P(Short, IdPerfil, N, "")                                                                 \
    P(Short, IdTipoClassificacao, O, "")                                                      \
    P(Short, IdTipoCombustivel, N, "")                                                        \
    P(Byte, IdTipoFaturamento, N, "")                                                         \
    P(Int, IdVeiculo, O, "")                                                                  \
    P(Int, Largura, N, "")                                                                    \
    P(Text, Marca, N, "")                                                                     \
    P(Text, Modelo, N, "")                                                                    \
    P(Text, Observacao, N, "")                                                                \
    P(Text, Placa, N, "")                                                                     \
    P(Int, Profundidade, N, "")                                                               \
    P(List<ArrayOfRastreadorModeloIntegracao>, Rastreadores, N, "RastreadorModeloIntegracao") \
    P(Text, Renavam, N, "")                                                                   \
    P(Text, TipoVeiculo, N, "")                                                               \
    P(Short, VelocidadeMedia, N, "")
// Used both inside a vehicle and directly on the SMP. IdTipoComunicacao is stored as an unsigned
// 8-bit number, so it holds 0 to 255 and a larger value would be cut on conversion.
#define APISULLOG_RastreadorModeloIntegracao(P) \
    P(Text, EmitenteCNPJ, N, "")                \
    P(Bool, EquipamentoMovel, O, "")            \
    P(Int, IdFabricante, O, "")                 \
    P(Int, IdRastreador, O, "")                 \
    P(Byte, IdTipoComunicacao, O, "")           \
    P(Text, Numero, N, "")
// DataInclusao is a nillable date held by pointer, so it can be absent, nil or a value. IdPais is
// nillable too, while the other identifiers can only be left out.
#define APISULLOG_MotoristaModeloIntegracao(P) \
    P(Bool, Ativo, O, "")                      \
    P(DateTime, DataInclusao, N, "")           \
    P(Int, IdMotorista, O, "")                 \
    P(Int, IdPais, N, "")                      \
    P(Short, IdTipoDocumento, O, "")           \
    P(Short, IdTipoMotorista, O, "")           \
    P(Text, Nome, N, "")                       \
    P(Text, NumeroDocumento, N, "")            \
    P(Text, Sobrenome, N, "")
// A stop with its cargo, coordinates and documents as nested arrays. SMPPontoReprogramacao derives
// from this class, so a row added here also appears in the points sent by ReprogramaSMP, and in
// those of InserePontoSMP and the loading request.
#define APISULLOG_SMPPontoModeloIntegracao(P)                                                                   \
    P(Text, Apelido, N, "")                                                                                     \
    P(Text, ApelidoRota, N, "")                                                                                 \
    P(Text, CEP, N, "")                                                                                         \
    P(Text, CNPJ, N, "")                                                                                        \
    P(List<ArrayOfSMPPontoCargaModeloIntegracao>, Cargas, N, "SMPPontoCargaModeloIntegracao")                   \
    P(Text, Cidade, N, "")                                                                                      \
    P(Int, CodigoIBGECidade, N, "")                                                                             \
    P(List<ArrayOfCoordenada>, Coordenadas, N, "Coordenada")                                                    \
    P(List<ArrayOfSMPPontoDocumentoSMPModeloIntegracao>, Documentos, N, "SMPPontoDocumentoSMPModeloIntegracao") \
    P(Text, Endereco, N, "")                                                                                    \
    P(Text, Estado, N, "")                                                                                      \
    P(Int, IdPontoGeografico, N, "")                                                                            \
    P(Long, IdSMPPonto, O, "")                                                                                  \
    P(Byte, IdTipoPontoSMP, O, "")                                                                              \
    P(Text, Identificador, N, "")                                                                               \
    P(DateTime, JanelaFinal, N, "")                                                                             \
    P(DateTime, JanelaInicial, N, "")                                                                           \
    P(Text, NomeRota, N, "")                                                                                    \
    P(Text, Pais, N, "")                                                                                        \
    P(DateTime, PrevisaoChegada, N, "")                                                                         \
    P(Int, Raio, N, "")                                                                                         \
    P(Text, Telefone, N, "")                                                                                    \
    P(Int, TempoPermanencia, N, "")
// ValorCarga uses the XML decimal type and not a double, so an amount such as 0.10 need not pass
// through a binary fraction. IdTipoCarga and the text TipoCarga are independent rows; nothing here
// keeps them in agreement.
#define APISULLOG_SMPPontoCargaModeloIntegracao(P) \
    P(Text, CNPJRemetente, N, "")                  \
    P(Int, IdEmitente, O, "")                      \
    P(Int, IdProjeto, O, "")                       \
    P(Long, IdSMPPonto, O, "")                     \
    P(Int, IdTipoCarga, O, "")                     \
    P(Text, Projeto, N, "")                        \
    P(Text, TipoCarga, N, "")                      \
    P(Decimal, ValorCarga, O, "")
// Recursive: ListDocumentoSMP is an array of this same type, so a document can contain further
// documents. Code that walks it has to descend at every level, and the array alias must exist
// before the class body, which the expansion order below ensures.
#define APISULLOG_SMPPontoDocumentoSMPModeloIntegracao(P)                                                             \
    P(Text, Documento, N, "")                                                                                         \
    P(Byte, IdTipoDocumentoSMP, O, "")                                                                                \
    P(List<ArrayOfSMPPontoDocumentoSMPModeloIntegracao>, ListDocumentoSMP, N, "SMPPontoDocumentoSMPModeloIntegracao") \
    P(Decimal, Valor, O, "")
// Latitude and longitude are separate optionals, so one can be set without the other; check both
// before using the pair.
#define APISULLOG_Coordenada(P) P(Double, Latitude, O, "") P(Double, Longitude, O, "")
// Lists only what it adds to SMPPontoModeloIntegracao. Data contracts send base members first, so
// StatusPonto follows all 23 inherited rows, after TempoPermanencia, and is not sorted in between
// Raio and Telefone.
#define APISULLOG_SMPPontoReprogramacaoModeloIntegracao(P) P(Int, StatusPonto, O, "")
// Identifies the SMP by year and number and has no IdSMP row. Its points are the derived type with
// StatusPonto, so an array of plain SMPPonto items does not fit.
#define APISULLOG_ReprogramaSMPModeloIntegracao(P) \
    P(Short, AnoSMP, O, "")                        \
    P(Text, NomeRota, N, "")                       \
    P(Int, NumeroSMP, O, "")                       \
    P(List<ArrayOfSMPPontoReprogramacaoModeloIntegracao>, Pontos, N, "SMPPontoReprogramacaoModeloIntegracao")
// Refers to an existing SMP by year and number and uses the full vehicle and point models from
// kModelo, not the PreSMP ones, despite its name.
#define APISULLOG_PreSMPCarregamentoModeloIntegracao(P)                             \
    P(Short, AnoSMP, O, "")                                                         \
    P(Text, CNPJEmbarcador, N, "")                                                  \
    P(Text, CNPJTransportadora, N, "")                                              \
    P(DateTime, DataInicioCarregamento, O, "")                                      \
    P(Text, DocumentoControle, N, "")                                               \
    P(Short, IdTipoOperacao, O, "")                                                 \
    P(Int, NumeroSMP, O, "")                                                        \
    P(List<ArrayOfSMPPontoModeloIntegracao>, Pontos, N, "SMPPontoModeloIntegracao") \
    P(List<ArrayOfVeiculoModeloIntegracao>, Veiculos, N, "VeiculoModeloIntegracao")
// A flat row with no nested arrays. It has NumeroSMP but no AnoSMP, so a row alone does not fill
// the year and number keys that cancelling and finishing take.
#define APISULLOG_SMPResumidaModeloIntegracao(P) \
    P(Text, CNPJTransportadora, N, "")           \
    P(DateTime, DataInicioViagem, O, "")         \
    P(Text, DocumentoControle, N, "")            \
    P(Text, Frota, N, "")                        \
    P(Int, NumeroSMP, O, "")                     \
    P(Text, Placa, N, "")                        \
    P(Text, Status, N, "")
// Pontos are the full stops of the SMP, whereas PontosInteresse is a lighter type with text rows
// only. Both planned dates can be left out but not nil, unlike PrevisaoChegada in a stop, which is
// nillable.
#define APISULLOG_SMPPlanoViagemModeloIntegracao(P)                                       \
    P(Short, AnoSMP, O, "")                                                               \
    P(Text, DescricaoRota, N, "")                                                         \
    P(Text, DocumentoControle, N, "")                                                     \
    P(Text, Embarcador, N, "")                                                            \
    P(Text, LocalizacaoDestino, N, "")                                                    \
    P(Text, LocalizacaoOrigem, N, "")                                                     \
    P(List<ArrayOfMotoristaModeloIntegracao>, Motoristas, N, "MotoristaModeloIntegracao") \
    P(Int, NumeroSMP, O, "")                                                              \
    P(Text, ObservacaoSMP, N, "")                                                         \
    P(Text, OrientacoesGerais, N, "")                                                     \
    P(List<ArrayOfSMPPontoModeloIntegracao>, Pontos, N, "SMPPontoModeloIntegracao")       \
    P(List<ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao>, PontosInteresse, N,      \
      "SMPPlanoViagemPontoInteresseModeloIntegracao")                                     \
    P(DateTime, PrevisaoChegada, O, "")                                                   \
    P(DateTime, PrevisaoInicio, O, "")                                                    \
    P(Text, TipoOperacao, N, "")                                                          \
    P(Text, Transportador, N, "")                                                         \
    P(List<ArrayOfVeiculoModeloIntegracao>, Veiculos, N, "VeiculoModeloIntegracao")
// Text rows only, with no coordinates and no identifier number; Identificador is the one row that
// could tell two points apart by key.
#define APISULLOG_SMPPlanoViagemPontoInteresseModeloIntegracao(P) \
    P(Text, Cidade, N, "")                                        \
    P(Text, Endereco, N, "")                                      \
    P(Text, Identificador, N, "")                                 \
    P(Text, Tipo, N, "")                                          \
    P(Text, UF, N, "")
// Pairs the number with its text, which correspond to the IdTipoCarga and TipoCarga rows of a
// cargo entry.
#define APISULLOG_TipoCargaModeloIntegracao(P) P(Int, IdTipoCarga, O, "") P(Text, TipoCarga, N, "")
// Has no year, number or IdSMP, so it cannot refer to an existing SMP. Drivers, stops, trackers
// and vehicles are the PreSMP variants, and each array's item name must carry the PreSMP prefix to
// match its type.
#define APISULLOG_PreSMPModeloIntegracao(P)                                                               \
    P(Text, CNPJEmbarcador, N, "")                                                                        \
    P(Text, CNPJTransportadora, N, "")                                                                    \
    P(DateTime, DataInicioViagem, O, "")                                                                  \
    P(Text, DocumentoControle, N, "")                                                                     \
    P(Short, IdTipoOperacao, O, "")                                                                       \
    P(List<ArrayOfPreSMPMotoristaModeloIntegracao>, Motoristas, N, "PreSMPMotoristaModeloIntegracao")     \
    P(Text, NomeRota, N, "")                                                                              \
    P(Text, Observacao, N, "")                                                                            \
    P(List<ArrayOfPreSMPPontoModeloIntegracao>, Pontos, N, "PreSMPPontoModeloIntegracao")                 \
    P(List<ArrayOfPreSMPRastreadorModeloIntegracao>, Rastreadores, N, "PreSMPRastreadorModeloIntegracao") \
    P(List<ArrayOfPreSMPVeiculoModeloIntegracao>, Veiculos, N, "PreSMPVeiculoModeloIntegracao")
// Like VeiculoModeloIntegracao without IdVeiculo, Rastreadores and VelocidadeMedia. Trackers are
// therefore given only on the PreSMP itself, not per vehicle. Every row here is nillable, flags
// included, so an unknown Autonomo can be sent as nil.
#define APISULLOG_PreSMPVeiculoModeloIntegracao(P) \
    P(Text, ANTT, N, "")                           \
    P(Int, Altura, N, "")                          \
    P(Short, AnoFabricacao, N, "")                 \
    P(Short, AnoModelo, N, "")                     \
    P(Bool, Autonomo, N, "")                       \
    P(Int, Capacidade, N, "")                      \
    P(Text, Chassi, N, "")                         \
    P(Bool, Emblemado, N, "")                      \
    P(Text, EmitenteCNPJ, N, "")                   \
    P(Text, Frota, N, "")                          \
    P(Short, IdCor, N, "")                         \
    P(Short, IdPerfil, N, "")                      \
    P(Short, IdTipoClassificacao, N, "")           \
    P(Short, IdTipoCombustivel, N, "")             \
    P(Byte, IdTipoFaturamento, N, "")              \
    P(Int, Largura, N, "")                         \
    P(Text, Marca, N, "")                          \
    P(Text, Modelo, N, "")                         \
    P(Text, Observacao, N, "")                     \
    P(Text, Placa, N, "")                          \
    P(Int, Profundidade, N, "")                    \
    P(Text, Renavam, N, "")                        \
    P(Text, TipoVeiculo, N, "")
// The tracker model without IdRastreador: the device is described by its Numero and IdFabricante.
#define APISULLOG_PreSMPRastreadorModeloIntegracao(P) \
    P(Text, EmitenteCNPJ, N, "")                      \
    P(Bool, EquipamentoMovel, O, "")                  \
    P(Int, IdFabricante, O, "")                       \
    P(Byte, IdTipoComunicacao, O, "")                 \
    P(Text, Numero, N, "")
// The driver model reduced to document, name and type. Code that converts from
// MotoristaModeloIntegracao loses Ativo, DataInclusao, IdMotorista and IdPais.
#define APISULLOG_PreSMPMotoristaModeloIntegracao(P) \
    P(Short, IdTipoDocumento, O, "")                 \
    P(Short, IdTipoMotorista, O, "")                 \
    P(Text, Nome, N, "")                             \
    P(Text, NumeroDocumento, N, "")                  \
    P(Text, Sobrenome, N, "")
// The stop model without Documentos, IdPontoGeografico and IdSMPPonto. Its cargo is the PreSMP
// variant, but Coordenadas is the same array type the kModelo stops use, so this contract mixes
// two namespaces.
#define APISULLOG_PreSMPPontoModeloIntegracao(P)                                                    \
    P(Text, Apelido, N, "")                                                                         \
    P(Text, ApelidoRota, N, "")                                                                     \
    P(Text, CEP, N, "")                                                                             \
    P(Text, CNPJ, N, "")                                                                            \
    P(List<ArrayOfPreSMPPontoCargaModeloIntegracao>, Cargas, N, "PreSMPPontoCargaModeloIntegracao") \
    P(Text, Cidade, N, "")                                                                          \
    P(Int, CodigoIBGECidade, N, "")                                                                 \
    P(List<ArrayOfCoordenada>, Coordenadas, N, "Coordenada")                                        \
    P(Text, Endereco, N, "")                                                                        \
    P(Text, Estado, N, "")                                                                          \
    P(Byte, IdTipoPontoSMP, O, "")                                                                  \
    P(Text, Identificador, N, "")                                                                   \
    P(DateTime, JanelaFinal, N, "")                                                                 \
    P(DateTime, JanelaInicial, N, "")                                                               \
    P(Text, NomeRota, N, "")                                                                        \
    P(Text, Pais, N, "")                                                                            \
    P(DateTime, PrevisaoChegada, N, "")                                                             \
    P(Int, Raio, N, "")                                                                             \
    P(Text, Telefone, N, "")                                                                        \
    P(Int, TempoPermanencia, N, "")
// Keeps the texts Projeto and TipoCarga and leaves out the numeric identifiers of SMPPontoCarga,
// so project and cargo type can only be given by text.
#define APISULLOG_PreSMPPontoCargaModeloIntegracao(P) \
    P(Text, CNPJRemetente, N, "")                     \
    P(Text, Projeto, N, "")                           \
    P(Text, TipoCarga, N, "")                         \
    P(Decimal, ValorCarga, O, "")

// Declares the suffixed classes ahead of their bodies, so that arrays and nested references may
// name a class that comes later in the list.
#define VORDA_APISULLOG_FORWARD_(Xml, Base, Ns) class Xml##2;
// An alias and not a new class: two arrays with the same item class would be one C++ type. The
// registration relies on each alias having a distinct item.
#define VORDA_APISULLOG_ARRAY_(Name, Item, Ns) using Name = soap::ObjectArray<Item>;
// Produces two classes per entry. Xml##2 holds the members and derives from the base in the list;
// Xml adds nothing and serves as the element class. Operations take and return the suffixed one,
// so an object of the element class can be passed where a reference to it is expected.
#define VORDA_APISULLOG_DECLARE_(Xml, Base, Ns)                                                        \
    class Xml##2 : public Base{VORDA_SOAP_CLASS_DECLARED(Xml##2) VORDA_SOAP_MEMBERS(APISULLOG_##Xml)}; \
    class Xml : public Xml##2 {};

// The three expansions depend on each other in this order: the array aliases name the
// forward-declared classes, and the class bodies use the aliases. A base must be complete when a
// class derives from it, which is why the class list puts bases first.
VORDA_APISULLOG_CLASSES(VORDA_APISULLOG_FORWARD_)
VORDA_APISULLOG_ARRAYS(VORDA_APISULLOG_ARRAY_)
VORDA_APISULLOG_CLASSES(VORDA_APISULLOG_DECLARE_)

// The service's operations; every reply belongs to the caller. A call that cannot reach the
// endpoint, gets an HTTP error or a fault, or cannot read the reply raises; the service's own
// refusals are replies with TransacaoOk false.
class ISMP {
public:
    static constexpr std::string_view kInterfaceName = "ISMP";
    static constexpr std::string_view kGuid = "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}";

    // Callers hold the proxy as std::unique_ptr to ISMP. The virtual destructor lets that pointer
    // destroy the real object and, with it, an HttpRio the proxy owns.
    virtual ~ISMP() = default;
    // The new SMP is built entirely from smp, which is only read. Take the keys from the reply;
    // they are not written back into the argument.
    virtual std::unique_ptr<RetornoInsereSMP2> InsereSMP(std::int32_t token, const SMPModeloIntegracao2& smp) = 0;
    // Returns the full model inside the reply. The reply owns it, so a reference to the SMP must
    // not outlive the reply.
    virtual std::unique_ptr<RetornoBuscaSMP2> BuscaSMP(std::int32_t token,
                                                       const BuscaSMPModeloIntegracao2& buscaSMPModeloIntegracao) = 0;
    // The token is the only input: there is no filter and no paging argument, so any narrowing is
    // done by the caller on the returned list.
    virtual std::unique_ptr<RetornoBuscaListaSMP2> BuscaListaSMP(std::int32_t token) = 0;
    // The long parameter names in this interface are the wire names. The proxy shortens its own
    // and passes the wire name as a string, so renaming one here changes nothing that is sent.
    virtual std::unique_ptr<RetornoCancelaSMP2> CancelaSMP(
        std::int32_t token, const CancelaSMPModeloIntegracao2& cancelaSMPModeloIntegracao) = 0;
    // Adds points to the SMP given by idSMP, the number InsereSMP returns as IdSMP and not its
    // NumeroSMP. The array is borrowed for the call.
    virtual std::unique_ptr<RetornoInserePontoSMP2> InserePontoSMP(std::int32_t token,
                                                                   const ArrayOfSMPPontoModeloIntegracao& listPontoSMP,
                                                                   std::int64_t idSMP) = 0;
    // The SMP is named inside the request by year and number, not by idSMP as in InserePontoSMP.
    virtual std::unique_ptr<RetornoFinalizaSMP2> FinalizaSMP(
        std::int32_t token, const FinalizaSMPModeloIntegracao2& finalizaSMPModeloIntegracao) = 0;
    // Plural form: the reply holds a list, possibly missing or empty. BuscaTipoCarga takes an
    // equal-looking request but answers with one object.
    virtual std::unique_ptr<RetornoBuscaTiposCarga2> BuscaTiposCarga(
        std::int32_t token, const BuscaTiposCargaModeloIntegracao2& buscaTiposCargaModeloIntegracao) = 0;
    // Look at the nested TipoCarga before using it, as the reply can come back without one.
    virtual std::unique_ptr<RetornoBuscaTipoCarga2> BuscaTipoCarga(
        std::int32_t token, const BuscaTipoCargaModeloIntegracao2& buscaTipoCargaModeloIntegracao) = 0;
    // The request wraps an array of filters, so a single plan still needs an array with one filter
    // in it.
    virtual std::unique_ptr<RetornoBuscaSMPPlanoViagem2> BuscaSMPPlanoViagem(
        std::int32_t token, const BuscaSMPPlanoViagemModeloIntegracao2& buscaSMPPlanoViagem) = 0;
    // The wire name preSMPModeloIntegracao does not match the argument's type,
    // PreSMPCarregamentoModeloIntegracao. Nor is it the type InserePreSMP takes.
    virtual std::unique_ptr<RetornoAtualizaPreSMPCarregamento2> AtualizaPreSMPCarregamento(
        std::int32_t token, const PreSMPCarregamentoModeloIntegracao2& preSMPModeloIntegracao) = 0;
    // The wire name starts with reprogramacao while the type starts with Reprograma; both
    // spellings are part of the contract and have to stay different.
    virtual std::unique_ptr<RetornoReprogramaSMP2> ReprogramaSMP(
        std::int32_t token, const ReprogramaSMPModeloIntegracao2& reprogramacaoModeloIntegracao) = 0;
    // Its argument and reply come from the Negocio namespaces, unlike the other operations, which
    // is why the operation table gives it kPreSMP and kNegocioRetorno.
    virtual std::unique_ptr<RetornoInserePreSMP2> InserePreSMP(std::int32_t token,
                                                               const PreSMPModeloIntegracao2& preSMP) = 0;
};

// The service's settings, read from the environment when asked (never written to a log):
// VORDA_APISULLOG_URL, scheme and host of the endpoint ("https://smp.example.com"), and
// VORDA_APISULLOG_NAMESPACE, the service's default namespace. Without the namespace the unit
// registers under kNamespaceNaoConfigurado, with the same counts and look-ups; without either, a
// call is refused before anything is sent.
inline constexpr std::string_view kNamespaceNaoConfigurado = "urn:vorda:apisullog-namespace-nao-configurado/";
// Starts with a slash because EnderecoPadrao strips the trailing ones from the setting before
// joining the two.
inline constexpr std::string_view kCaminhoServico = "/ApisulLog.Integracao.SMP.svc";
// GetISMP passes this and kPorta to PrepareProxyRio together with the address, whether or not a
// WSDL is used.
inline constexpr std::string_view kServico = "SMP";
// The port name follows the WCF pattern of binding and contract, so the part after the underscore
// is the interface name ISMP.
inline constexpr std::string_view kPorta = "BasicHttpBinding_ISMP";
// The service's default namespace: the setting, else the placeholder.
std::string NamespaceServico();
// The endpoint's address; empty when VORDA_APISULLOG_URL is unset.
std::string EnderecoPadrao();
// The data-contract namespace of a CLR namespace of the service.
std::string Contrato(std::string_view clr);

// The service over a SOAP caller: the one given (which stays its owner's) or a new one that the
// interface owns. An empty address takes the configured endpoint (its "?singleWsdl" with UseWSDL).
// Raises, before any exchange, when the endpoint or the namespace is not configured.
std::unique_ptr<ISMP> GetISMP(bool UseWSDL = false, std::string Addr = {}, soap::HttpRio* HTTPRIO = nullptr);

// Registration with the SOAP runtime, once per load of the library.
void ApisulLogProdInitialization();
// The counterpart of the initialization: both go through the same counter, so each call here
// should match an earlier one there.
void ApisulLogProdFinalization();

}  // namespace vorda::monitoramento::ApisulLogProd
