#pragma once
#include <memory>
#include <string>

#include "platform/soap/HttpRio.h"

// The client of Visilog's route web service (service VisiLog_Rotas_PRO_WS, port
// VisiLog_Rotas_PRO_WSSoap): a document/literal SOAP interface whose operations take texts and
// answer a text. The route fetch of the route-planning form calls getRotasPer.
namespace vorda::roteirizacao {

class VisiLog_Rotas_PRO_WSSoap {
public:
    static constexpr std::string_view kInterfaceName = "VisiLog_Rotas_PRO_WSSoap";
    static constexpr std::string_view kGuid = "{9077118E-58D1-808B-0617-66BCB229FBDB}";

    virtual ~VisiLog_Rotas_PRO_WSSoap() = default;
    virtual std::string getRotas(const std::string& SeacAut, const std::string& Lote, const std::string& status,
                                 const std::string& codRota, const std::string& date) = 0;
    virtual std::string deletePedidosLote(const std::string& SeacAut, const std::string& Lote,
                                          const std::string& Justificativa) = 0;
    // The routes of a period, as JSON text.
    virtual std::string getRotasPer(const std::string& SeacAut, const std::string& Lote, const std::string& status,
                                    const std::string& codRota, const std::string& dateI, const std::string& dateF) = 0;
};

inline constexpr std::string_view kVisilogService = "VisiLog_Rotas_PRO_WS";
inline constexpr std::string_view kVisilogPort = "VisiLog_Rotas_PRO_WSSoap";
inline constexpr std::string_view kVisilogPath = "/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx";

// The service over a SOAP caller. An empty Addr takes the default endpoint: the path above on the
// host of the setting VORDA_VISILOG_SERVER, with "?wsdl" for UseWSDL. Without a caller given the
// interface creates one and owns it.
std::unique_ptr<VisiLog_Rotas_PRO_WSSoap> GetVisiLog_Rotas_PRO_WSSoap(bool UseWSDL = false, std::string Addr = {},
                                                                      soap::HttpRio* HTTPRIO = nullptr);

// Registration with the SOAP runtime under the namespace of the setting VORDA_VISILOG_NAMESPACE,
// once per load of the library.
void U_RoterizacaoVisilogWSInitialization();
void U_RoterizacaoVisilogWSFinalization();

}  // namespace vorda::roteirizacao
