#pragma once
// The invoice port of the load-management service: its interface INFe and the contracts that only it
// declares (invoice summaries and keys, invoice tokens, delivery receipts and their pages and envelopes).
// It shares the loads port's contracts (WSCargas.h) and the manifest port's toll voucher (WSMDFe.h).
#include "contratos_cargas/WSMDFe.h"

namespace vorda::contratos_cargas {

namespace embarcador_enumeradores {
enum class StatusNfe : std::uint8_t { Autorizado, Cancelado };
const soap::EnumInfo& EnumInfoOf(StatusNfe);
}  // namespace embarcador_enumeradores
namespace embarcador_enumeradores {
enum class TipoNotaFiscalIntegrada : std::uint8_t { Faturamento, RemessaPallet };
const soap::EnumInfo& EnumInfoOf(TipoNotaFiscalIntegrada);
}  // namespace embarcador_enumeradores
namespace webservice_nfe {
class DadosNotaFiscal2;
using ArrayOfDadosNotaFiscal = soap::ObjectArray<DadosNotaFiscal2>;
}  // namespace webservice_nfe
namespace embarcador_nfe {
class CanhotoNotaFiscal2;
class CanhotoAvulso2;
class TokenNF2;
class NotaFiscalChave2;
using ArrayOfCanhoto = soap::ObjectArray<Canhoto2>;
using ArrayOfCanhotoAvulso = soap::ObjectArray<CanhotoAvulso2>;
using ArrayOfNotaFiscalChave = soap::ObjectArray<NotaFiscalChave2>;
using ArrayOfTokenNF = soap::ObjectArray<TokenNF2>;
}  // namespace embarcador_nfe

namespace webservice_nfe {
class DadosNotaFiscal2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(DadosNotaFiscal2)
    soap::Opt<std::string> Chave;
    soap::Opt<std::string> CodigoIntegracaoDestinatario;
    soap::Opt<std::string> CodigoIntegracaoEmitente;
    soap::Opt<std::int32_t> Numero;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<std::string> Serie;
};
class DadosNotaFiscal : public DadosNotaFiscal2 {};
}  // namespace webservice_nfe
namespace embarcador_nfe {
class CanhotoNotaFiscal2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CanhotoNotaFiscal2)
    soap::Opt<std::string> Arquivo;
    soap::Opt<std::string> Extensao;
};
class CanhotoNotaFiscal : public CanhotoNotaFiscal2 {};
class CanhotoAvulso2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CanhotoAvulso2)
    soap::Opt<std::string> DataEmissao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Destinatario;
    soap::Opt<std::int32_t> Numero;
    soap::Opt<std::string> PDF;
    soap::Opt<embarcador_enumeradores::SituacaoCanhoto> SituacaoCanhoto;
};
class CanhotoAvulso : public CanhotoAvulso2 {};
class TokenNF2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(TokenNF2)
    soap::Opt<std::unique_ptr<embarcador_carga::Averbacao2>> AverbacaoNF;
    soap::Opt<embarcador_enumeradores::TipoNotaFiscalIntegrada> TipoNotaFiscalIntegrada;
    soap::Opt<std::string> Token;
};
class TokenNF : public TokenNF2 {};
class NotaFiscalChave2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(NotaFiscalChave2)
    soap::Opt<std::string> ChaveNFe;
    soap::Opt<std::string> NumeroFatura;
    soap::Opt<embarcador_enumeradores::StatusNfe> Status;
    soap::Opt<embarcador_enumeradores::TipoNotaFiscalIntegrada> TipoNotaFiscalIntegrada;
};
class NotaFiscalChave : public NotaFiscalChave2 {};
}  // namespace embarcador_nfe

namespace diz_webservice {
using PaginacaoOfNotaFiscal6G1AQy_Sx2 =
    PaginacaoOf<embarcador_nfe::ArrayOfNotaFiscal2, "PaginacaoOfNotaFiscal6G1AQy_Sx">;
class PaginacaoOfNotaFiscal6G1AQy_Sx : public PaginacaoOfNotaFiscal6G1AQy_Sx2 {};
using PaginacaoOfCanhoto6G1AQy_Sx2 = PaginacaoOf<embarcador_nfe::ArrayOfCanhoto, "PaginacaoOfCanhoto6G1AQy_Sx">;
class PaginacaoOfCanhoto6G1AQy_Sx : public PaginacaoOfCanhoto6G1AQy_Sx2 {};
using PaginacaoOfCanhotoAvulso6G1AQy_Sx2 =
    PaginacaoOf<embarcador_nfe::ArrayOfCanhotoAvulso, "PaginacaoOfCanhotoAvulso6G1AQy_Sx">;
class PaginacaoOfCanhotoAvulso6G1AQy_Sx : public PaginacaoOfCanhotoAvulso6G1AQy_Sx2 {};
using PaginacaoOfDadosNotaFiscalgj5B5PAD2 =
    PaginacaoOf<webservice_nfe::ArrayOfDadosNotaFiscal, "PaginacaoOfDadosNotaFiscalgj5B5PAD">;
class PaginacaoOfDadosNotaFiscalgj5B5PAD : public PaginacaoOfDadosNotaFiscalgj5B5PAD2 {};
using RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfNotaFiscal6G1AQy_Sx2>,
              "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU">;
class RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU : public RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2 {};
using RetornoOfCanhotoNotaFiscal6G1AQy_Sx2 =
    RetornoOf<std::unique_ptr<embarcador_nfe::CanhotoNotaFiscal2>, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx">;
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx : public RetornoOfCanhotoNotaFiscal6G1AQy_Sx2 {};
using RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfCanhotoAvulso6G1AQy_Sx2>,
              "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU">;
class RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU : public RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2 {
};
using RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfCanhoto6G1AQy_Sx2>,
              "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU">;
class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU : public RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2 {};
using RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfDadosNotaFiscalgj5B5PAD2>,
              "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU">;
class RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU
    : public RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2 {};
}  // namespace diz_webservice

// The invoice port: 34 operations, each answering with a reply envelope (held by the caller).
class INFe {
public:
    static constexpr std::string_view kInterfaceName = "INFe";
    static constexpr std::string_view kGuid = "{962A44B6-80C1-3A54-84D7-09A893F36BCC}";

    virtual ~INFe() = default;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>
    BuscarNotasFiscaisVinculadas(std::int32_t protocoloCarga, std::int32_t protocoloPedido, const std::string& chaveCTe,
                                 std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> EnviarStreamImagemCanhoto(
        const message::StreamBody& imagem) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarImagemCanhotoLeituraOCR(
        std::int32_t usuario, const std::string& tokenImagem) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarImagemCanhoto(
        const std::string& latitude, const std::string& longitude, std::int32_t usuario, std::int32_t canhoto,
        const std::string& tokenImagem, const soap::TXSDateTime* dataEntregaNotaCliente, const std::string& chaveNFe,
        std::int32_t numeroNota, std::int32_t serieNota, const std::string& cnpjCpfEmissor) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>
    BuscarCargasAguardandoNotasFiscais(std::int32_t inicio, std::int32_t limite,
                                       const std::string& codigoTipoOperacao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarRecebimentoCargaAguardandoNotasFiscais(
        const webservice_carga::Protocolos4* protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> EnviarArquivoXMLNFe(
        const message::StreamBody& arquivo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarNotasFiscais(
        const webservice_carga::Protocolos4* protocolo,
        const embarcador_nfe::ArrayOfTokenNF& TokensXMLNotasFiscais) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarNotasFiscaisComAverbacaoeValePedagio(
        const webservice_carga::Protocolos4* protocolo, const embarcador_nfe::ArrayOfTokenNF& TokensXMLNotasFiscais,
        const embarcador_carga::Averbacao2* Averbacao, const mdfe::ValePedagio2* ValePedagio) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfint2> IntegrarNotaFiscal(
        const embarcador_nfe::TokenNF2* tokenXML) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> InformarCancelamentoNotaFiscal(
        std::int32_t protocoloNFe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarNotaFiscalPorPedido(
        const webservice_carga::Pedido7* Pedido, const embarcador_nfe::TokenNF2* TokenXMLNotaFiscal) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> SolicitarNotasFiscais(std::int32_t protocoloCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2> BuscarCanhotosAvulsos(
        std::int32_t protocoloIntegracaoCarga, std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>
    BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2>
    ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario(std::int32_t protocoloNFe) = 0;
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
    virtual std::unique_ptr<diz_webservice::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2> BuscarCanhotoPorChaveNFe(
        const std::string& chaveNFe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
    SolicitarCancelamentoDoPedido(std::int32_t protocoloIntegracaoPedido, const std::string& motivoDoCancelamento) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnvioNFeColeta(
        const std::string& numeroOS, const std::string& numeroContainer, const soap::TXSDecimal* taraContainer,
        const arrays::ArrayOfstring& listaLacres, const arrays::ArrayOfstring& listaChaves) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2>
    BuscarNotasPorNumeroCarga(const arrays::ArrayOfstring& numerosCarga, const std::string& dataCriacaoCargaInicial,
                              const std::string& dataCriacaoCargaFinal, const std::string& codigoIntegracaoFilial,
                              const std::string& destinatario, const std::string& codigoTipoOperacao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> EnviarXMLNotaFiscal(
        const message::StreamBody& arquivo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> VincularNotaFiscal(
        const webservice_carga::Protocolos4* protocolo,
        const embarcador_nfe::ArrayOfNotaFiscalChave& listaNotasFiscaisChaves) = 0;
};

}  // namespace vorda::contratos_cargas
