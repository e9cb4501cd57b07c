#pragma once
// The manifest port of the load-management service: its interface IMDFe and the contracts that only
// it declares (the manifest, the manual manifest request with its transport codes and toll vouchers,
// the waterway manifest). The contracts it shares with the loads port are those of WSCargas.h; the
// invoice port declares the toll voucher identically and uses these classes.
#include <cstdint>
#include <memory>
#include <string>

#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace dominio_enumeradores {
enum class TipoCompraValePedagio : std::uint8_t { Nenhum, Cartao, Tag, Cupom };
const soap::EnumInfo& EnumInfoOf(TipoCompraValePedagio);
}  // namespace dominio_enumeradores
namespace embarcador_enumeradores {
enum class TipoModalMDFe : std::uint8_t { Todos, Rodoviario, Aquaviario };
const soap::EnumInfo& EnumInfoOf(TipoModalMDFe);
enum class TipoDocumentoRetorno : std::uint8_t { Nenhum, PDF, XML, Todos };
const soap::EnumInfo& EnumInfoOf(TipoDocumentoRetorno);
}  // namespace embarcador_enumeradores
namespace mdfe {
class CIOT2;
class ValePedagio2;
using ArrayOfCIOT = soap::ObjectArray<CIOT2>;
using ArrayOfValePedagio = soap::ObjectArray<ValePedagio2>;
}  // namespace mdfe
namespace webservice_mdfe {
class ProtocoloMDFeManual2;
class MDFe2;
class MDFeAquaviario2;
class MDFeManual2;
using ArrayOfMDFe = soap::ObjectArray<MDFe2>;
}  // namespace webservice_mdfe
namespace embarcador_carga {
using ArrayOfTerminalPorto = soap::ObjectArray<TerminalPorto2>;
}  // namespace embarcador_carga

namespace mdfe {
class CIOT2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CIOT2)
    soap::Opt<std::string> CNPJCPFResponsavel;
    soap::Opt<std::string> Numero;
};
class CIOT : public CIOT2 {};
class ValePedagio2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ValePedagio2)
    soap::Opt<std::string> CNPJFornecedor;
    soap::Opt<std::string> CNPJResponsavel;
    soap::Opt<std::string> CodigoAgendamentoPorto;
    soap::Opt<std::string> NumeroComprovante;
    soap::Opt<std::int32_t> QuantidadeEixos;
    soap::Opt<dominio_enumeradores::TipoCompraValePedagio> TipoCompra;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorValePedagio;
};
class ValePedagio : public ValePedagio2 {};
}  // namespace mdfe
namespace webservice_mdfe {
class ProtocoloMDFeManual2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ProtocoloMDFeManual2)
    soap::Opt<std::int32_t> protocoloMDFeManual;
};
class ProtocoloMDFeManual : public ProtocoloMDFeManual2 {};
class MDFe2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(MDFe2)
    soap::Opt<std::string> Chave;
    soap::Opt<arrays::ArrayOfstring> ChavesDeCTe;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataAutorizacao;
    soap::Opt<std::string> DataEmissao;
    soap::Opt<std::int32_t> Numero;
    soap::Opt<std::string> PDF;
    soap::Opt<std::int32_t> Protocolo;
    soap::Opt<std::string> ProtocoloAutorizacao;
    soap::Opt<arrays::ArrayOfint> ProtocolosDeCTe;
    soap::Opt<std::int32_t> Serie;
    soap::Opt<dominio_enumeradores::StatusMDFe> StatusMDFe;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> TransportadoraEmitente;
    soap::Opt<std::string> UFDestino;
    soap::Opt<std::string> UFOrigem;
    soap::Opt<std::string> XML;
    soap::Opt<std::string> XMLAutorizacao;
};
class MDFe : public MDFe2 {};
class MDFeAquaviario2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(MDFeAquaviario2)
    soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>> Destino;
    soap::Opt<std::unique_ptr<webservice_mdfe::MDFe2>> MDFe;
    soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>> Origem;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> PortoDesembarque;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> PortoEmbarque;
    soap::Opt<embarcador_carga::ArrayOfTerminalPorto> TerminaisDestino;
    soap::Opt<embarcador_carga::ArrayOfTerminalPorto> TerminaisOrigem;
    soap::Opt<embarcador_enumeradores::TipoModalMDFe> TipoModalMDFe;
    soap::Opt<std::unique_ptr<objetos_de_valor::Empresa4>> TransportadoraEmitente;
    soap::Opt<bool> UsarDadosCTe;
    soap::Opt<bool> UsarSeguroCTe;
    soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>> Viagem;
};
class MDFeAquaviario : public MDFeAquaviario2 {};
class MDFeManual2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(MDFeManual2)
    soap::Opt<mdfe::ArrayOfCIOT> ListaCIOT;
    soap::Opt<mdfe::ArrayOfValePedagio> ListaValePedagio;
    soap::Opt<embarcador_carga::ArrayOfMotorista2> Motoristas;
    soap::Opt<arrays::ArrayOfint> ProtocolosDasCargas;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Veiculo;
};
class MDFeManual : public MDFeManual2 {};
}  // namespace webservice_mdfe

namespace diz_webservice {
using PaginacaoOfMDFeUBGeyIFJ2 = PaginacaoOf<webservice_mdfe::ArrayOfMDFe, "PaginacaoOfMDFeUBGeyIFJ">;
class PaginacaoOfMDFeUBGeyIFJ : public PaginacaoOfMDFeUBGeyIFJ2 {};
using RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfMDFeUBGeyIFJ2>, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU">;
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU : public RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 {};
using RetornoOfMDFeUBGeyIFJ2 = RetornoOf<std::unique_ptr<webservice_mdfe::MDFe2>, "RetornoOfMDFeUBGeyIFJ">;
class RetornoOfMDFeUBGeyIFJ : public RetornoOfMDFeUBGeyIFJ2 {};
using RetornoOfProtocoloMDFeManualUBGeyIFJ2 =
    RetornoOf<std::unique_ptr<webservice_mdfe::ProtocoloMDFeManual2>, "RetornoOfProtocoloMDFeManualUBGeyIFJ">;
class RetornoOfProtocoloMDFeManualUBGeyIFJ : public RetornoOfProtocoloMDFeManualUBGeyIFJ2 {};
using RetornoOfStatusMDFeCgwIm_SdB2 = RetornoOf<dominio_enumeradores::StatusMDFe, "RetornoOfStatusMDFeCgwIm_SdB">;
class RetornoOfStatusMDFeCgwIm_SdB : public RetornoOfStatusMDFeCgwIm_SdB2 {};
}  // namespace diz_webservice

// The manifest port: 11 operations, each answering with a reply envelope (held by the caller).
class IMDFe {
public:
    static constexpr std::string_view kInterfaceName = "IMDFe";
    static constexpr std::string_view kGuid = "{5C66A51F-2581-396D-29FE-2EF0CA825275}";

    virtual ~IMDFe() = default;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2> BuscarMDFes(
        std::int32_t protocoloIntegracaoCarga, embarcador_enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2> BuscarMDFesPorCarga(
        std::int32_t protocoloIntegracaoCarga, embarcador_enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2> BuscarMDFesPorPeriodo(
        const std::string& dataInicial, const std::string& dataFinal,
        embarcador_enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, std::int32_t inicio,
        std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfMDFeUBGeyIFJ2> BuscarMDFePorProtocolo(
        std::int32_t protocoloMDFe, embarcador_enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> SolicitarEncerramentoMDFePorChaveCTe(
        const std::string& chaveCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> EnviarArquivoXMLMDFe(
        const message::StreamBody& arquivo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfStatusMDFeCgwIm_SdB2> ConsultaStatusMDFePorChaveCTe(
        const std::string& chaveCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfProtocoloMDFeManualUBGeyIFJ2> SolicitarEmissaoMDFe(
        const webservice_mdfe::MDFeManual2* mdfeManual) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2> BuscarMDFesPorMDFeManual(
        std::int32_t protocoloIntegracaoMDFeManual, embarcador_enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarMDFeAquaviario(
        const webservice_mdfe::MDFeAquaviario2* mdfeAquaviario) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AtualizarSituacaoMDFeAquaviario(
        const std::string& chaveMDFe, dominio_enumeradores::StatusMDFe statusMDFe, const std::string& protocolo,
        const soap::TXSDateTime* dataEvento, const std::string& mensagemRetornoSefaz, const std::string& motivo) = 0;
};

}  // namespace vorda::contratos_cargas
