/*
 * Declares the SOAP contracts and the abstract interface through which manifests are searched,
 * issued, closed and updated. The macro tables are inert text until VORDA_CONTRATOS_DECLARA
 * expands the type list, which must happen after the tables are defined and before IMDFe uses the
 * classes. Requests come in as plain values, a stream or contract pointers; answers leave as
 * envelopes around a page of manifests, a single manifest, a status, a protocol, a boolean or a
 * text. The same list drives registration, where a port bit picks the rows that apply.
 */
#pragma once
// The manifest port of the load-management service: its interface IMDFe and the contracts that only
// it declares (the manifest, the manual manifest request with its transport codes and toll vouchers,
// the waterway manifest). The contracts it shares with the loads port are those of WSCargas.h; the
// invoice port declares the toll voucher identically and uses these classes.
//
// Each type is written once, in the one-place form of RegistroContratos.h: the enumerations'
// literals, each contract's property table in wire order, and the list of the port's types in
// registration order, from which the classes, their tables and their registration all come. A
// row names every port that keeps its own record of the type.
#include <cstdint>
#include <memory>
#include <string>

#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

// ---- The enumerations' literals, in the order of their values.

#define ENUM_dominio_enumeradores_TipoCompraValePedagio(L, W, X) L(Nenhum) L(Cartao) L(Tag) L(Cupom)
#define ENUM_embarcador_enumeradores_TipoModalMDFe(L, W, X) L(Todos) L(Rodoviario) L(Aquaviario)
// This is the type of the tipoDocumentoRetorno argument in the search operations. PDF and XML are
// also the names of two text properties of MDFe2. Only L is used in these lists; W and X are
// accepted but no literal here needs them.
#define ENUM_embarcador_enumeradores_TipoDocumentoRetorno(L, W, X) L(Nenhum) L(PDF) L(XML) L(Todos)

// ---- The contracts' property tables, by namespace.

#define CONTRATO_mdfe_CIOT2(P)                           \
    P(soap::Opt<std::string>, CNPJCPFResponsavel, N, "") \
    P(soap::Opt<std::string>, Numero, N, "")
// Rows stand in wire order, which here is alphabetical, so a new property goes at its sorted place
// and not at the end. TipoCompra carries N although it is an enumeration, while the enumerations
// StatusMDFe and TipoModalMDFe in the later tables carry O; the flag therefore cannot be inferred
// from the kind of type. The decimal value is held through a unique_ptr, so the contract owns it
// and the pointer may be null.
#define CONTRATO_mdfe_ValePedagio2(P)                                            \
    P(soap::Opt<std::string>, CNPJFornecedor, N, "")                             \
    P(soap::Opt<std::string>, CNPJResponsavel, N, "")                            \
    P(soap::Opt<std::string>, CodigoAgendamentoPorto, N, "")                     \
    P(soap::Opt<std::string>, NumeroComprovante, N, "")                          \
    P(soap::Opt<std::int32_t>, QuantidadeEixos, O, "")                           \
    P(soap::Opt<dominio_enumeradores::TipoCompraValePedagio>, TipoCompra, N, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorValePedagio, O, "")
// The property starts with a lower-case letter, unlike the others in these tables. XML names are
// case-sensitive, so changing it to match its neighbours would change the message.
// SolicitarEmissaoMDFe returns this contract inside its envelope.
#define CONTRATO_webservice_mdfe_ProtocoloMDFeManual2(P) P(soap::Opt<std::int32_t>, protocoloMDFeManual, O, "")
// The two dates have different types: DataAutorizacao is an owned date-time object, whereas
// DataEmissao is plain text, so code that handles one cannot be reused for the other. Likewise
// Protocolo is a 32-bit integer and ProtocoloAutorizacao a text. The last column is filled only
// for arrays and names the item without the class suffix, such as "string" for ChavesDeCTe and
// "int" for ProtocolosDeCTe. StatusMDFe is both a property and a type, and the namespace prefix
// keeps the two apart.
#define CONTRATO_webservice_mdfe_MDFe2(P)                                                      \
    P(soap::Opt<std::string>, Chave, N, "")                                                    \
    P(soap::Opt<arrays::ArrayOfstring>, ChavesDeCTe, N, "string")                              \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataAutorizacao, O, "")                   \
    P(soap::Opt<std::string>, DataEmissao, N, "")                                              \
    P(soap::Opt<std::int32_t>, Numero, O, "")                                                  \
    P(soap::Opt<std::string>, PDF, N, "")                                                      \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")                                               \
    P(soap::Opt<std::string>, ProtocoloAutorizacao, N, "")                                     \
    P(soap::Opt<arrays::ArrayOfint>, ProtocolosDeCTe, N, "int")                                \
    P(soap::Opt<std::int32_t>, Serie, O, "")                                                   \
    P(soap::Opt<dominio_enumeradores::StatusMDFe>, StatusMDFe, O, "")                          \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, TransportadoraEmitente, N, "") \
    P(soap::Opt<std::string>, UFDestino, N, "")                                                \
    P(soap::Opt<std::string>, UFOrigem, N, "")                                                 \
    P(soap::Opt<std::string>, XML, N, "")                                                      \
    P(soap::Opt<std::string>, XMLAutorizacao, N, "")
// A complete MDFe2 is nested here as an owned object next to the ports, terminals and voyage.
// TransportadoraEmitente has the same property name as in MDFe2 but another class:
// objetos_de_valor::Empresa4 here, embarcador_pessoas::Empresa3 there, so a carrier cannot be
// moved from one to the other without conversion. Origin and destination share their types pair by
// pair, which means the compiler will not notice if Destino and Origem, or the two ports, are
// swapped.
#define CONTRATO_webservice_mdfe_MDFeAquaviario2(P)                                            \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>>, Destino, N, "")               \
    P(soap::Opt<std::unique_ptr<webservice_mdfe::MDFe2>>, MDFe, N, "")                         \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>>, Origem, N, "")                \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, PortoDesembarque, N, "")           \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, PortoEmbarque, N, "")              \
    P(soap::Opt<embarcador_carga::ArrayOfTerminalPorto>, TerminaisDestino, N, "TerminalPorto") \
    P(soap::Opt<embarcador_carga::ArrayOfTerminalPorto>, TerminaisOrigem, N, "TerminalPorto")  \
    P(soap::Opt<embarcador_enumeradores::TipoModalMDFe>, TipoModalMDFe, O, "")                 \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Empresa4>>, TransportadoraEmitente, N, "")   \
    P(soap::Opt<bool>, UsarDadosCTe, O, "")                                                    \
    P(soap::Opt<bool>, UsarSeguroCTe, O, "")                                                   \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>>, Viagem, N, "")
// Loads are referred to by their integer protocols, while drivers, transport codes and toll
// vouchers travel as full objects in arrays and the vehicle as one owned object. Class and item
// names differ on purpose: ListaValePedagio is an ArrayOfValePedagio whose elements are
// ValePedagio2 objects, yet each item is named "ValePedagio". Motoristas follows the same pattern,
// with ArrayOfMotorista2 and the item "Motorista".
#define CONTRATO_webservice_mdfe_MDFeManual2(P)                                   \
    P(soap::Opt<mdfe::ArrayOfCIOT>, ListaCIOT, N, "CIOT")                         \
    P(soap::Opt<mdfe::ArrayOfValePedagio>, ListaValePedagio, N, "ValePedagio")    \
    P(soap::Opt<embarcador_carga::ArrayOfMotorista2>, Motoristas, N, "Motorista") \
    P(soap::Opt<arrays::ArrayOfint>, ProtocolosDasCargas, N, "int")               \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Veiculo, N, "")

// ---- The port's types in registration order.

#define VORDA_WSMDFE_TIPOS(T)                                                                          \
    T(ARRAY, MD, mdfe, ArrayOfValePedagio, , soap::ObjectArray<ValePedagio2>)                          \
    T(NOME, MD, embarcador_frota, ArrayOfVeiculo2, ArrayOfVeiculo, )                                   \
    T(COMUM, MD, embarcador_frota, ArrayOfEquipamento)                                                 \
    T(ARRAY, MD, mdfe, ArrayOfCIOT, , soap::ObjectArray<CIOT2>)                                        \
    T(ARRAY, MD, webservice_mdfe, ArrayOfMDFe, , soap::ObjectArray<MDFe2>)                             \
    T(COMUM, MD, embarcador_enumeradores, TipoInclusaoPedagioBaseCalculoICMS)                          \
    T(ENUM, MD, embarcador_enumeradores, TipoModalMDFe, )                                              \
    T(COMUM, MD, embarcador_enumeradores, DirecaoViagemMultimodal)                                     \
    T(COMUM, MD, embarcador_enumeradores, TipoEmbarcacao)                                              \
    T(COMUM, MD, embarcador_enumeradores, ModoCompraValePedagioTarget)                                 \
    T(COMUM, MD, embarcador_enumeradores, TipoVeiculo)                                                 \
    T(COMUM, MD, embarcador_enumeradores, TipoMotorista)                                               \
    T(COMUM, MD, embarcador_enumeradores, TipoCarroceria)                                              \
    T(COMUM, MD, embarcador_enumeradores, TipoRodado)                                                  \
    T(COMUM, MD, embarcador_enumeradores, TipoPropriedadeVeiculo)                                      \
    T(COMUM, MD, dominio_enumeradores, TipoProprietarioVeiculo)                                        \
    T(COMUM, MD, dominio_enumeradores, StatusMDFe)                                                     \
    T(NOME, MD, dominio_enumeradores, UnidadeMedida2, UnidadeMedida, )                                 \
    T(ENUM, MD | NF, dominio_enumeradores, TipoCompraValePedagio, )                                    \
    T(COMUM, MD, dominio_enumeradores, TipoPessoa)                                                     \
    T(COMUM, MD, embarcador_enumeradores, TipoModeloVeicularCarga)                                     \
    T(ENUM, MD | CT, embarcador_enumeradores, TipoDocumentoRetorno, )                                  \
    T(COMUM, MD, embarcador_enumeradores, ModalPropostaMultimodal)                                     \
    T(COMUM, MD, embarcador_enumeradores, TipoPropostaMultimodal)                                      \
    T(COMUM, MD, embarcador_enumeradores, TipoCobrancaMultimodal)                                      \
    T(COMUM, MD, arrays, ArrayOfstring)                                                                \
    T(COMUM, MD, embarcador_frota, TipoComunicacaoRastreador2)                                         \
    T(CLASSE, MD, mdfe, CIOT2, CIOT, , soap::TRemotable)                                               \
    T(COMUM, MD, embarcador_pessoas, Banco2)                                                           \
    T(COMUM, MD, embarcador_frota, Proprietario2)                                                      \
    T(COMUM, MD, arrays, ArrayOfint)                                                                   \
    T(COMPLEXO, MD, embarcador_localidade, Regiao2)                                                    \
    T(COMPLEXO, MD, embarcador_localidade, Pais2)                                                      \
    T(COMUM, MD, embarcador_frota, SegmentoVeiculo2)                                                   \
    T(COMUM, MD, embarcador_frota, TecnologiaRastreador2)                                              \
    T(PAGINA, MD, diz_webservice, PaginacaoOfMDFeUBGeyIFJ, "MDFe", webservice_mdfe::ArrayOfMDFe)       \
    T(CLASSE, MD, webservice_mdfe, ProtocoloMDFeManual2, ProtocoloMDFeManual, , soap::TRemotable)      \
    T(COMUM, MD, embarcador_financeiro, CentroResultado3)                                              \
    T(CLASSE, MD | NF, mdfe, ValePedagio2, ValePedagio, , soap::TRemotable)                            \
    T(NOME, MD | NF | CT, message, StreamBody, StreamBody, )                                           \
    T(CLASSE, MD, webservice_mdfe, MDFe2, MDFe, , soap::TRemotable)                                    \
    T(NOMECOMPLEXO, MD, objetos_de_valor, Empresa4, Empresa3, Empresa)                                 \
    T(COMUM, MD, objetos_de_valor, Localidade2)                                                        \
    T(COMUM, MD, embarcador_frota, Equipamento2)                                                       \
    T(COMUM, MD, embarcador_frota, Marca2)                                                             \
    T(RETORNO, MD, diz_webservice, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU, "",                       \
      std::unique_ptr<diz_webservice::PaginacaoOfMDFeUBGeyIFJ2>)                                       \
    T(RETORNO, MD, diz_webservice, RetornoOfStatusMDFeCgwIm_SdB, "", dominio_enumeradores::StatusMDFe) \
    T(COMUM, MD, diz_webservice, RetornoOfboolean2)                                                    \
    T(COMUM, MD, diz_webservice, RetornoOfstring2)                                                     \
    T(RETORNO, MD, diz_webservice, RetornoOfMDFeUBGeyIFJ, "", std::unique_ptr<webservice_mdfe::MDFe2>) \
    T(RETORNO, MD, diz_webservice, RetornoOfProtocoloMDFeManualUBGeyIFJ, "",                           \
      std::unique_ptr<webservice_mdfe::ProtocoloMDFeManual2>)                                          \
    T(COMUM, MD, embarcador_pessoas, Certificado2)                                                     \
    T(COMUM, MD, embarcador_frota, Modelo2)                                                            \
    T(COMUM, MD, embarcador_enumeradores, TipoContaBanco)                                              \
    T(COMUM, MD, embarcador_enumeradores, TipoPagamentoCIOT)                                           \
    T(COMUM, MD, embarcador_enumeradores, Escolaridade)                                                \
    T(COMUM, MD, embarcador_enumeradores, TipoParentesco)                                              \
    T(COMUM, MD, embarcador_enumeradores, EstadoCivil)                                                 \
    T(COMUM, MD, embarcador_enumeradores, TipoFavorecidoCIOT)                                          \
    T(COMUM, MD, embarcador_enumeradores, IndicadorIE)                                                 \
    T(COMUM, MD, embarcador_enumeradores, TipoServicoMultimodal)                                       \
    T(COMUM, MD, embarcador_enumeradores, ParametroRateioFormula)                                      \
    T(COMUM, MD, embarcador_enumeradores, TipoEmissaoCTeDocumentos)                                    \
    T(COMUM, MD, embarcador_enumeradores, RegimeTributario)                                            \
    T(NOMEELEMENTO, MD, objetos_de_valor, Empresa2, Empresa, )                                         \
    T(COMUM, MD, embarcador_pessoas, Pessoa2)                                                          \
    T(COMPLEXO, MD, embarcador_carga, Navio2)                                                          \
    T(COMUM, MD, embarcador_carga, Schedule2)                                                          \
    T(COMUM, MD, embarcador_carga, ArrayOfSchedule)                                                    \
    T(COMPLEXO, MD, embarcador_carga, Viagem2)                                                         \
    T(COMPLEXO, MD, embarcador_carga, TerminalPorto2)                                                  \
    T(COMUM, MD, embarcador_carga, ArrayOfAnexo)                                                       \
    T(COMPLEXO, MD, embarcador_carga, MotoristaContato2)                                               \
    T(COMPLEXO, MD, embarcador_carga, Anexo2)                                                          \
    T(ARRAY, MD, embarcador_carga, ArrayOfTerminalPorto, , soap::ObjectArray<TerminalPorto2>)          \
    T(CLASSE, MD, webservice_mdfe, MDFeAquaviario2, MDFeAquaviario, , soap::TRemotable)                \
    T(COMUM, MD, embarcador_carga, Porto2)                                                             \
    T(ELEMENTO, MD, embarcador_carga, Anexo2)                                                          \
    T(ELEMENTO, MD, embarcador_carga, TerminalPorto2)                                                  \
    T(ELEMENTO, MD, embarcador_carga, Navio2)                                                          \
    T(ELEMENTO, MD, embarcador_carga, Viagem2)                                                         \
    T(ELEMENTO, MD, embarcador_carga, MotoristaContato2)                                               \
    T(COMUM, MD, webservice, MesoRegiao2)                                                              \
    T(COMUM, MD, enumerador, OrgaoEmissorRG)                                                           \
    T(COMUM, MD, embarcador_carga, ArrayOfModeloVeicular)                                              \
    T(COMUM, MD, embarcador_localidade, EnderecoDadosComplementares2)                                  \
    T(COMUM, MD, embarcador_localidade, Endereco2)                                                     \
    T(ELEMENTO, MD, embarcador_localidade, Regiao2)                                                    \
    T(ELEMENTO, MD, embarcador_localidade, Pais2)                                                      \
    T(COMUM, MD, embarcador_pessoas, DadosBancarios2)                                                  \
    T(COMUM, MD, embarcador_carga, ArrayOfMotoristaContato)                                            \
    T(NOMECOMPLEXO, MD, embarcador_pessoas, Empresa3, Empresa4, Empresa)                               \
    T(NOMEELEMENTO, MD, embarcador_pessoas, Empresa, Empresa2, Empresa)                                \
    T(COMUM, MD, embarcador_pessoas, ArrayOfDadosBancarios)                                            \
    T(COMUM, MD, embarcador_carga, Motorista6)                                                         \
    T(NOME, MD, embarcador_carga, ArrayOfMotorista2, ArrayOfMotorista, )                               \
    T(CLASSE, MD, webservice_mdfe, MDFeManual2, MDFeManual, , soap::TRemotable)                        \
    T(COMUM, MD, embarcador_frota, Veiculo4)                                                           \
    T(COMUM, MD, embarcador_carga, DivisaoCapacidadeModeloVeicular2)                                   \
    T(COMUM, MD, embarcador_carga, ArrayOfDivisaoCapacidadeModeloVeicular)                             \
    T(COMUM, MD, embarcador_carga, ModeloVeicular2)                                                    \
    T(COMUM, MD, embarcador_carga, UnidadeDeMedida2)                                                   \
    T(COMUM, MD, embarcador_carga, TipoOperacao2)                                                      \
    T(COMUM, MD, embarcador_carga, ArrayOfTipoOperacao)                                                \
    T(COMUM, MD, embarcador_pessoas, GrupoPessoa2)

// A row's namespace and type also form the name of its table, so webservice_mdfe with MDFe2 leads
// to CONTRATO_webservice_mdfe_MDFe2; rename both together. RETORNO and PAGINA rows omit the final
// 2 of the class: RetornoOfMDFeUBGeyIFJ gives the RetornoOfMDFeUBGeyIFJ2 used below. Seven types,
// among them Navio2 and Pais2, have a COMPLEXO row and a later ELEMENTO row, so the repeated name
// is not a leftover. Rows may mention types listed further down, as ArrayOfValePedagio does with
// ValePedagio2, because the list follows registration order and not dependency order.
VORDA_CONTRATOS_DECLARA(VORDA_WSMDFE_TIPOS)

// The manifest port: 11 operations, each answering with a reply envelope (held by the caller).
class IMDFe {
public:
    // WSMDFeInitialization builds the default SOAP action from this text, so renaming it changes
    // the action that is registered for the port.
    static constexpr std::string_view kInterfaceName = "IMDFe";
    static constexpr std::string_view kGuid = "{5C66A51F-2581-396D-29FE-2EF0CA825275}";

    // Lets an implementation be destroyed correctly through a pointer to IMDFe.
    virtual ~IMDFe() = default;
    // The envelope holds a PaginacaoOfMDFeUBGeyIFJ2, whose items are an ArrayOfMDFe. The integers
    // inicio and limite stand side by side with the same type, so swapping them still compiles;
    // the interface sets no range for them, nor for the protocol.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2> BuscarMDFes(
        std::int32_t protocoloIntegracaoCarga, embarcador_enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite) = 0;
    // Has exactly the parameters and result of BuscarMDFes, so only the operation name separates
    // the two, and a call to the wrong one compiles without complaint.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2> BuscarMDFesPorCarga(
        std::int32_t protocoloIntegracaoCarga, embarcador_enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite) = 0;
    // Both ends of the period are plain texts, so the signature enforces neither a date format nor
    // that dataInicial comes before dataFinal. They are registered by name alone, unlike the
    // enumeration, which needs its namespace.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2> BuscarMDFesPorPeriodo(
        const std::string& dataInicial, const std::string& dataFinal,
        embarcador_enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, std::int32_t inicio,
        std::int32_t limite) = 0;
    // Looks up one manifest, so there are no paging arguments and the envelope owns a single MDFe2
    // instead of a page. That pointer can be null even when the envelope exists.
    virtual std::unique_ptr<diz_webservice::RetornoOfMDFeUBGeyIFJ2> BuscarMDFePorProtocolo(
        std::int32_t protocoloMDFe, embarcador_enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno) = 0;
    // The key is that of a CT-e and not of the manifest itself; MDFe2 carries such keys in
    // ChavesDeCTe. The boolean comes wrapped in an envelope, so receiving an object does not by
    // itself mean true.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> SolicitarEncerramentoMDFePorChaveCTe(
        const std::string& chaveCTe) = 0;
    // The document arrives as a stream body and not as text. Its type lives in the message
    // namespace, which is why its row in the operation table uses NsMessage.
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> EnviarArquivoXMLMDFe(
        const message::StreamBody& arquivo) = 0;
    // The envelope carries the StatusMDFe value directly, without the unique_ptr that the
    // envelopes for manifests and pages use.
    virtual std::unique_ptr<diz_webservice::RetornoOfStatusMDFeCgwIm_SdB2> ConsultaStatusMDFePorChaveCTe(
        const std::string& chaveCTe) = 0;
    // The request is a pointer because the parameter is registered as nillable, so an
    // implementation has to expect null. The const raw pointer gives read access only. The result
    // envelope owns a ProtocoloMDFeManual2, which holds one integer.
    virtual std::unique_ptr<diz_webservice::RetornoOfProtocoloMDFeManualUBGeyIFJ2> SolicitarEmissaoMDFe(
        const webservice_mdfe::MDFeManual2* mdfeManual) = 0;
    // Shares its shape with BuscarMDFes, but the first integer is the protocol of a manual
    // manifest and not of a load. The compiler cannot tell these protocols apart.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2> BuscarMDFesPorMDFeManual(
        std::int32_t protocoloIntegracaoMDFeManual, embarcador_enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite) = 0;
    // As with mdfeManual, the request can be null. It nests its own MDFe2, which may be null too,
    // so both levels need a check before use.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarMDFeAquaviario(
        const webservice_mdfe::MDFeAquaviario2* mdfeAquaviario) = 0;
    // Only five of the six parameters have a record in the operation table: dataEvento is left out
    // because date-times are never listed there. It is a pointer, so it can be null. The last two
    // texts, mensagemRetornoSefaz and motivo, are adjacent and of the same type, so their order
    // has to be watched in each call.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AtualizarSituacaoMDFeAquaviario(
        const std::string& chaveMDFe, dominio_enumeradores::StatusMDFe statusMDFe, const std::string& protocolo,
        const soap::TXSDateTime* dataEvento, const std::string& mensagemRetornoSefaz, const std::string& motivo) = 0;
};

// The manifest port's own types registered for the port porta (a Porta bit), and the fiscal types
// that the manifest, invoice and transport-document ports share with the loads port: the loads
// port's rows and the manifest port's that name porta. Each of those ports keeps its own record of
// them, registered through this one routine.
void WSMDFeTypeRegistration(soap::UnitRegistrar& r, unsigned porta);
// With MD every row of this port's list applies, since each one names that bit. With NF only
// TipoCompraValePedagio, ValePedagio2 and StreamBody are taken from it, and with CT only
// TipoDocumentoRetorno and StreamBody; the rest comes from the loads port's rows. Adding a bit to
// a row therefore changes what another port registers, and ArrayOfValePedagio stays with MD
// although its element type is shared.
void RegistraTiposFiscais(soap::UnitRegistrar& r, unsigned porta);

}  // namespace vorda::contratos_cargas
