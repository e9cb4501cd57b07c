/*
 * Describes the invoice port as macro tables plus one abstract class. An ENUM_ list feeds its
 * literals to L, a CONTRATO_ table feeds its fields to P, and VORDA_WSNFE_TIPOS feeds the types to
 * T, where the first column picks the kind of type. The kinds build on each other: item classes go
 * into arrays, arrays into pages, and pages into the reply envelopes that the paged queries of
 * INFe return. The tables generate nothing until VORDA_CONTRATOS_DECLARA expands them, and INFe
 * must follow that line because its signatures use the generated names.
 */
#pragma once
// The invoice port of the load-management service: its interface INFe and the contracts that only it
// declares (invoice summaries and keys, invoice tokens, delivery receipts and their pages and envelopes).
// It shares the loads port's contracts (WSCargas.h) and the manifest port's toll voucher (WSMDFe.h).
//
// Each type is written once, in the one-place form of RegistroContratos.h: the enumerations'
// literals, each contract's property table in wire order, and the list of the port's types in
// registration order, from which the classes, their tables and their registration all come. A
// row names every port that keeps its own record of the type.
#include "contratos_cargas/WSMDFe.h"

namespace vorda::contratos_cargas {

// ---- The enumerations' literals, in the order of their values.

#define ENUM_embarcador_enumeradores_StatusNfe(L, W, X) L(Autorizado) L(Cancelado)
// Position sets the value, so Faturamento comes before RemessaPallet and a new literal inserted
// between them would shift the later one. The list uses only L, but it must keep all three
// parameters because the macro is called with three arguments.
#define ENUM_embarcador_enumeradores_TipoNotaFiscalIntegrada(L, W, X) L(Faturamento) L(RemessaPallet)

// ---- The contracts' property tables, by namespace.

#define CONTRATO_webservice_nfe_DadosNotaFiscal2(P)                \
    P(soap::Opt<std::string>, Chave, N, "")                        \
    P(soap::Opt<std::string>, CodigoIntegracaoDestinatario, N, "") \
    P(soap::Opt<std::string>, CodigoIntegracaoEmitente, N, "")     \
    P(soap::Opt<std::int32_t>, Numero, O, "")                      \
    P(soap::Opt<std::string>, NumeroCarga, N, "")                  \
    P(soap::Opt<std::string>, Serie, N, "")
// The macro's name is CONTRATO_ plus the namespace and class of the type's row, here
// embarcador_nfe and CanhotoNotaFiscal2, so renaming one means renaming the other. BuscarCanhoto
// and BuscarCanhotoPorChaveNFe return this contract inside their envelope.
#define CONTRATO_embarcador_nfe_CanhotoNotaFiscal2(P) \
    P(soap::Opt<std::string>, Arquivo, N, "")         \
    P(soap::Opt<std::string>, Extensao, N, "")
// Row order is wire order, so a new field goes where the service expects it and not simply at the
// end. Destinatario is held by unique_ptr, which makes this contract its owner. DataEmissao is
// plain text, not a date type, so nothing in its type checks the format. The last field has the
// same name as its enumeration; the qualified type keeps the two apart.
#define CONTRATO_embarcador_nfe_CanhotoAvulso2(P)                                   \
    P(soap::Opt<std::string>, DataEmissao, N, "")                                   \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Destinatario, N, "") \
    P(soap::Opt<std::int32_t>, Numero, O, "")                                       \
    P(soap::Opt<std::string>, PDF, N, "")                                           \
    P(soap::Opt<embarcador_enumeradores::SituacaoCanhoto>, SituacaoCanhoto, O, "")
// In these tables the text and object fields carry N, while the integers and enumerations carry O;
// a new row should follow its type. Each token can own an Averbacao2 of its own, whereas
// IntegrarNotasFiscaisComAverbacaoeValePedagio also takes one beside the whole token list.
#define CONTRATO_embarcador_nfe_TokenNF2(P)                                                        \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Averbacao2>>, AverbacaoNF, N, "")                \
    P(soap::Opt<embarcador_enumeradores::TipoNotaFiscalIntegrada>, TipoNotaFiscalIntegrada, O, "") \
    P(soap::Opt<std::string>, Token, N, "")
// The class is NotaFiscalChave2, but its type row gives the wire name NotaFiscalChave, which is
// also the item name that VincularNotaFiscal registers for its array. Both names must stay in step
// with that registration.
#define CONTRATO_embarcador_nfe_NotaFiscalChave2(P)                 \
    P(soap::Opt<std::string>, ChaveNFe, N, "")                      \
    P(soap::Opt<std::string>, NumeroFatura, N, "")                  \
    P(soap::Opt<embarcador_enumeradores::StatusNfe>, Status, O, "") \
    P(soap::Opt<embarcador_enumeradores::TipoNotaFiscalIntegrada>, TipoNotaFiscalIntegrada, O, "")

// ---- The port's types in registration order.

#define VORDA_WSNFE_TIPOS(T)                                                                                        \
    T(ENUM, NF, embarcador_enumeradores, StatusNfe, )                                                               \
    T(ENUM, NF, embarcador_enumeradores, TipoNotaFiscalIntegrada, )                                                 \
    T(ARRAY, NF, embarcador_nfe, ArrayOfCanhoto, , soap::ObjectArray<Canhoto2>)                                     \
    T(ARRAY, NF, embarcador_nfe, ArrayOfCanhotoAvulso, , soap::ObjectArray<CanhotoAvulso2>)                         \
    T(ARRAY, NF, webservice_nfe, ArrayOfDadosNotaFiscal, , soap::ObjectArray<DadosNotaFiscal2>)                     \
    T(ARRAY, NF, embarcador_nfe, ArrayOfNotaFiscalChave, , soap::ObjectArray<NotaFiscalChave2>)                     \
    T(ARRAY, NF, embarcador_nfe, ArrayOfTokenNF, , soap::ObjectArray<TokenNF2>)                                     \
    T(CLASSE, NF, webservice_nfe, DadosNotaFiscal2, DadosNotaFiscal, , soap::TRemotable)                            \
    T(CLASSE, NF, embarcador_nfe, NotaFiscalChave2, NotaFiscalChave, , soap::TRemotable)                            \
    T(CLASSE, NF, embarcador_nfe, TokenNF2, TokenNF, , soap::TRemotable)                                            \
    T(CLASSE, NF, embarcador_nfe, CanhotoAvulso2, CanhotoAvulso, , soap::TRemotable)                                \
    T(CLASSE, NF, embarcador_nfe, CanhotoNotaFiscal2, CanhotoNotaFiscal, , soap::TRemotable)                        \
    T(PAGINA, NF, diz_webservice, PaginacaoOfNotaFiscal6G1AQy_Sx, "NotaFiscal", embarcador_nfe::ArrayOfNotaFiscal2) \
    T(PAGINA, NF, diz_webservice, PaginacaoOfCanhoto6G1AQy_Sx, "Canhoto", embarcador_nfe::ArrayOfCanhoto)           \
    T(PAGINA, NF, diz_webservice, PaginacaoOfCanhotoAvulso6G1AQy_Sx, "CanhotoAvulso",                               \
      embarcador_nfe::ArrayOfCanhotoAvulso)                                                                         \
    T(PAGINA, NF, diz_webservice, PaginacaoOfDadosNotaFiscalgj5B5PAD, "DadosNotaFiscal",                            \
      webservice_nfe::ArrayOfDadosNotaFiscal)                                                                       \
    T(RETORNO, NF, diz_webservice, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU, "",                             \
      std::unique_ptr<diz_webservice::PaginacaoOfNotaFiscal6G1AQy_Sx2>)                                             \
    T(RETORNO, NF, diz_webservice, RetornoOfCanhotoNotaFiscal6G1AQy_Sx, "",                                         \
      std::unique_ptr<embarcador_nfe::CanhotoNotaFiscal2>)                                                          \
    T(RETORNO, NF, diz_webservice, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU, "",                          \
      std::unique_ptr<diz_webservice::PaginacaoOfCanhotoAvulso6G1AQy_Sx2>)                                          \
    T(RETORNO, NF, diz_webservice, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU, "",                                \
      std::unique_ptr<diz_webservice::PaginacaoOfCanhoto6G1AQy_Sx2>)                                                \
    T(RETORNO, NF, diz_webservice, RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU, "",                         \
      std::unique_ptr<diz_webservice::PaginacaoOfDadosNotaFiscalgj5B5PAD2>)

// The macros are expanded here, so every table named by a row has to be defined above this line.
// PAGINA and RETORNO rows give the name without the final 2 that the C++ class has. For example,
// the row PaginacaoOfCanhoto6G1AQy_Sx is used as PaginacaoOfCanhoto6G1AQy_Sx2 by its RETORNO row,
// whose own class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2 is what
// BuscarCanhotosNotasFiscaisDigitalizados returns.
VORDA_CONTRATOS_DECLARA(VORDA_WSNFE_TIPOS)

// The invoice port: 34 operations, each answering with a reply envelope (held by the caller).
class INFe {
public:
    // WSNFeInitialization derives the SOAP action from this text, so changing it changes more than
    // a label.
    static constexpr std::string_view kInterfaceName = "INFe";
    static constexpr std::string_view kGuid = "{962A44B6-80C1-3A54-84D7-09A893F36BCC}";

    // Lets an implementation be destroyed correctly through a pointer to INFe.
    virtual ~INFe() = default;
    // Of the five parameters only chaveCTe has a row in OperacoesINFe, the others being 32-bit
    // integers. A method's position matters as well, because that table lists the operations in
    // this declaration order.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>
    BuscarNotasFiscaisVinculadas(std::int32_t protocoloCarga, std::int32_t protocoloPedido, const std::string& chaveCTe,
                                 std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> EnviarStreamImagemCanhoto(
        const message::StreamBody& imagem) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarImagemCanhotoLeituraOCR(
        std::int32_t usuario, const std::string& tokenImagem) = 0;
    // Several neighbours share a type, such as usuario and canhoto or numeroNota and serieNota, so
    // swapped arguments still compile. The date-time is a pointer and can be null; the texts are
    // references, so an absent text can't be told from an empty one here.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarImagemCanhoto(
        const std::string& latitude, const std::string& longitude, std::int32_t usuario, std::int32_t canhoto,
        const std::string& tokenImagem, const soap::TXSDateTime* dataEntregaNotaCliente, const std::string& chaveNFe,
        std::int32_t numeroNota, std::int32_t serieNota, const std::string& cnpjCpfEmissor) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>
    BuscarCargasAguardandoNotasFiscais(std::int32_t inicio, std::int32_t limite,
                                       const std::string& codigoTipoOperacao) = 0;
    // Contracts are passed as pointers to const: the caller keeps ownership, and null stands for a
    // missing contract, which matches the nillable registration of protocolo.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarRecebimentoCargaAguardandoNotasFiscais(
        const webservice_carga::Protocolos4* protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> EnviarArquivoXMLNFe(
        const message::StreamBody& arquivo) = 0;
    // The array is a reference and can't be null, so a call without tokens passes an empty array.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarNotasFiscais(
        const webservice_carga::Protocolos4* protocolo,
        const embarcador_nfe::ArrayOfTokenNF& TokensXMLNotasFiscais) = 0;
    // Averbacao and ValePedagio are separate nillable contracts that apply beside the token list,
    // not to a single token in it.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarNotasFiscaisComAverbacaoeValePedagio(
        const webservice_carga::Protocolos4* protocolo, const embarcador_nfe::ArrayOfTokenNF& TokensXMLNotasFiscais,
        const embarcador_carga::Averbacao2* Averbacao, const mdfe::ValePedagio2* ValePedagio) = 0;
    // Takes one token without a protocolo and answers with an integer, where the list form
    // IntegrarNotasFiscais answers with a boolean.
    virtual std::unique_ptr<diz_webservice::RetornoOfint2> IntegrarNotaFiscal(
        const embarcador_nfe::TokenNF2* tokenXML) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> InformarCancelamentoNotaFiscal(
        std::int32_t protocoloNFe) = 0;
    // Parameter names are capitalised as in OperacoesINFe; XML names are case-sensitive, so the
    // spelling there must not be normalised.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarNotaFiscalPorPedido(
        const webservice_carga::Pedido7* Pedido, const embarcador_nfe::TokenNF2* TokenXMLNotaFiscal) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> SolicitarNotasFiscais(std::int32_t protocoloCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2> BuscarCanhotosAvulsos(
        std::int32_t protocoloIntegracaoCarga, std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>
    BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(std::int32_t inicio, std::int32_t limite) = 0;
    // Accepts a single protocoloNFe, so the entries of a page need one call each.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2>
    ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario(std::int32_t protocoloNFe) = 0;
    // This and the next two operations differ in how they identify the invoice: by protocolo and
    // text key, by protocolo and integer, or by a NotaFiscal4 contract alone.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ExcluirNotaFiscalPorChave(
        const webservice_carga::Protocolos4* protocolo, const std::string& chaveNFe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ExcluirNotaFiscal(
        const webservice_carga::Protocolos4* protocolo, std::int32_t protocoloNotaFiscal) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> RemoverNotaFiscal(
        const webservice_carga::NotaFiscal4* notaFiscal) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> InformarNotasFiscaisPorNumeroControle(
        const embarcador_nfe::ArrayOfNotaFiscal2& notasFiscais, const std::string& NumeroControle) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> InformarDadosContabeisNotaFiscal(
        const embarcador_nfe::ArrayOfNotaFiscal2& notasFiscais) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarDadosNotasFiscais(
        const webservice_carga::Protocolos4* protocolo, const embarcador_nfe::ArrayOfNotaFiscal2& notasFiscais) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> EnviarStreamImagemOcorrencia(
        const message::StreamBody& imagem) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarDigitalizacaoCanhoto(
        const embarcador_nfe::Canhoto2* canhotoIntegracao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarImagemOcorrencia(
        std::int32_t usuario, std::int32_t ocorrencia, const std::string& tokenImagem) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2>
    BuscarCanhotosNotasFiscaisDigitalizados(std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais(
        std::int32_t protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2> BuscarCanhoto(
        std::int32_t protocolo) = 0;
    // Shares its envelope type with BuscarCanhoto, so one reply handler fits both lookups.
    virtual std::unique_ptr<diz_webservice::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2> BuscarCanhotoPorChaveNFe(
        const std::string& chaveNFe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
    SolicitarCancelamentoDoPedido(std::int32_t protocoloIntegracaoPedido, const std::string& motivoDoCancelamento) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnvioNFeColeta(
        const std::string& numeroOS, const std::string& numeroContainer, const soap::TXSDecimal* taraContainer,
        const arrays::ArrayOfstring& listaLacres, const arrays::ArrayOfstring& listaChaves) = 0;
    // The two creation dates are texts, unlike the TXSDateTime of EnviarImagemCanhoto, so the
    // caller does the formatting. The reply is a page although the operation has no inicio or
    // limite.
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2>
    BuscarNotasPorNumeroCarga(const arrays::ArrayOfstring& numerosCarga, const std::string& dataCriacaoCargaInicial,
                              const std::string& dataCriacaoCargaFinal, const std::string& codigoIntegracaoFilial,
                              const std::string& destinatario, const std::string& codigoTipoOperacao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> EnviarXMLNotaFiscal(
        const message::StreamBody& arquivo) = 0;
    // Takes NotaFiscalChave2 items, not the TokenNF2 items of the IntegrarNotasFiscais operations.
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> VincularNotaFiscal(
        const webservice_carga::Protocolos4* protocolo,
        const embarcador_nfe::ArrayOfNotaFiscalChave& listaNotasFiscaisChaves) = 0;
};

}  // namespace vorda::contratos_cargas
