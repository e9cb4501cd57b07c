#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/soap/HttpRio.h"
#include "platform/soap/Remotable.h"

// The client of the maker's postal-code (CEP) web service: an RPC/encoded SOAP interface whose
// answers are arrays of CepStruct. The unit registers the interface and its types with the SOAP
// runtime when the library loads (WS_CEPInitialization).
namespace vorda::frame_roteirizacao {

// One address of the service's answer; every property is text.
class CepStruct : public soap::TRemotable {
    VORDA_SOAP_CLASS(CepStruct)
    std::string cod_munic;   // municipality code of the national statistics institute
    std::string cep;         // eight digits
    std::string endereco;    // street
    std::string uf;          // state
    std::string nome_munic;  // municipality name
    std::string bairro;      // district
};

using CepStructArray = soap::ObjectArray<CepStruct>;

class ISDMCep {
public:
    static constexpr std::string_view kInterfaceName = "ISDMCep";
    static constexpr std::string_view kGuid = "{FBC15975-7967-BAC4-3087-4AD43087F34B}";

    virtual ~ISDMCep() = default;
    virtual CepStructArray ConsultaCep(const std::string& pHashAut, const std::string& cep,
                                       const std::string& pInfo) = 0;
    virtual CepStructArray ConsultaEndereco(const std::string& pHashAut, const std::string& endereco,
                                            const std::string& bairro, const std::string& nome_munic,
                                            const std::string& uf, std::int32_t limit, const std::string& pInfo) = 0;
};

// The service's settings, read from the environment of the process (never written in code nor
// to a log): VORDA_CEP_SERVER, the address of the maker's postal-code server (scheme, host and
// port, as "https://cep.example.com"); VORDA_CEP_TOKEN, the access token sent as pHashAut;
// VORDA_CEP_CLIENT_INFO, the client-information text sent as pInfo. Unset values are empty.
struct CepServiceSettings {
    std::string server;
    std::string accessToken;
    std::string clientInfo;

    static CepServiceSettings FromEnvironment();
    std::string WsdlAddress() const;  // server + "/WS/Pelomar.dll/wsdl/ISDMCep"
    std::string SoapAddress() const;  // server + "/WS/Pelomar.dll/soap/ISDMCep"
};

inline constexpr std::string_view kCepService = "ISDMCepservice";
inline constexpr std::string_view kCepPort = "ISDMCepPort";

// The service over a SOAP caller. An empty Addr takes the configured WSDL address (UseWSDL) or
// SOAP address. Without a caller given, the interface creates one and owns it; a given caller
// stays its owner's. With UseWSDL the caller gets the WSDL location, service and port; otherwise
// the URL.
std::unique_ptr<ISDMCep> GetISDMCep(bool UseWSDL = false, std::string Addr = {}, soap::HttpRio* HTTPRIO = nullptr);

// Registration with the SOAP runtime, once per load of the library.
void WS_CEPInitialization();
void WS_CEPFinalization();

}  // namespace vorda::frame_roteirizacao
