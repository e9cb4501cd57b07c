/*
 * Builds a callable ISDMCep over a SOAP caller and describes the interface and its answer type to
 * the SOAP runtime. GetISDMCep settles the address, prepares the caller and wraps it in a proxy
 * whose methods turn their arguments into a named parameter list for Invoke. WS_CEPInitialization
 * supplies the registrations for these calls, so it belongs before the first one.
 */
#include "frame_roteirizacao/WS_CEP.h"

#include "platform/app/Settings.h"
#include "platform/soap/Contract.h"

namespace vorda::frame_roteirizacao {
namespace {

constexpr std::string_view kTypesNamespace = "urn:ActionWebService";
constexpr std::string_view kInterfaceNamespace = "urn:U_SDM-ISDMCep";

std::string ServerPath(const std::string& server, std::string_view path)
{
    // Trailing slashes are dropped because the path brings its own: "host//" and "/WS" give
    // "host/WS". An empty server leaves the path alone.
    std::string address = server;
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address + std::string(path);
}

// The interface over a SOAP caller that it owns or borrows.
class SDMCepProxy final : public ISDMCep {
public:
    // Calls go through rio_ in both cases. When owned is null, the caller's HttpRio is only
    // borrowed and must outlive this proxy.
    SDMCepProxy(std::unique_ptr<soap::HttpRio> owned, soap::HttpRio& rio) : owned_(std::move(owned)), rio_(rio) {}

    // The proxy does not read the settings for pHashAut and pInfo; whoever calls it passes the
    // access token and client information each time.
    CepStructArray ConsultaCep(const std::string& pHashAut, const std::string& cep, const std::string& pInfo) override
    {
        return rio_.Invoke<CepStructArray>(typeid(ISDMCep), "ConsultaCep",
                                           {{"pHashAut", pHashAut}, {"cep", cep}, {"pInfo", pInfo}});
    }

    CepStructArray ConsultaEndereco(const std::string& pHashAut, const std::string& endereco, const std::string& bairro,
                                    const std::string& nome_munic, const std::string& uf, std::int32_t limit,
                                    const std::string& pInfo) override
    {
        return rio_.Invoke<CepStructArray>(typeid(ISDMCep), "ConsultaEndereco",
                                           {{"pHashAut", pHashAut},
                                            {"endereco", endereco},
                                            {"bairro", bairro},
                                            {"nome_munic", nome_munic},
                                            {"uf", uf},
                                            {"limit", limit},
                                            {"pInfo", pInfo}});
    }

private:
    std::unique_ptr<soap::HttpRio> owned_;
    soap::HttpRio& rio_;
};

soap::UnitInitCounter initCounter;

}  // namespace

const soap::ClassInfo& CepStruct::StaticClass()
{
    static const auto info = soap::Describe<CepStruct>({
        VORDA_SOAP_PROP(CepStruct, cod_munic),
        VORDA_SOAP_PROP(CepStruct, cep),
        VORDA_SOAP_PROP(CepStruct, endereco),
        VORDA_SOAP_PROP(CepStruct, uf),
        VORDA_SOAP_PROP(CepStruct, nome_munic),
        VORDA_SOAP_PROP(CepStruct, bairro),
    });
    return info;
}

CepServiceSettings CepServiceSettings::FromEnvironment()
{
    // The order must follow the fields of the struct: all three are strings, so a swap would still
    // compile and send the token in the wrong place.
    return {app::SettingValue("VORDA_CEP_SERVER"), app::SettingValue("VORDA_CEP_TOKEN"),
            app::SettingValue("VORDA_CEP_CLIENT_INFO")};
}

std::string CepServiceSettings::WsdlAddress() const
{
    return ServerPath(server, "/WS/Pelomar.dll/wsdl/ISDMCep");
}

std::string CepServiceSettings::SoapAddress() const
{
    return ServerPath(server, "/WS/Pelomar.dll/soap/ISDMCep");
}

std::unique_ptr<ISDMCep> GetISDMCep(bool UseWSDL, std::string Addr, soap::HttpRio* HTTPRIO)
{
    // Settings are read only when no address is given, and again for each such call. A given Addr
    // is used as it is, and UseWSDL then decides only how it is interpreted.
    if (Addr.empty()) {
        const auto settings = CepServiceSettings::FromEnvironment();
        Addr = UseWSDL ? settings.WsdlAddress() : settings.SoapAddress();
    }
    auto prepared = soap::PrepareProxyRio(HTTPRIO, UseWSDL, Addr, kCepService, kCepPort);
    // Moving the unique_ptr does not move the HttpRio it points to, so the reference passed beside
    // it stays valid.
    return std::make_unique<SDMCepProxy>(std::move(prepared.owned), prepared.rio);
}

void WS_CEPInitialization()
{
    initCounter.Initialize([] {
        auto& invokables = soap::InvRegistry();
        invokables.RegisterInterface(soap::InterfaceOf<ISDMCep>(), kInterfaceNamespace, "utf-8");
        // The placeholder stands for the called method, so ConsultaCep is sent with the action
        // "urn:U_SDM-ISDMCep#ConsultaCep".
        invokables.RegisterDefaultSOAPAction(typeid(ISDMCep), "urn:U_SDM-ISDMCep#%operationName%");
        auto& types = soap::RemClassRegistry();
        types.RegisterXSClass<CepStruct>(kTypesNamespace, "CepStruct");
        types.RegisterXSInfo<CepStructArray>(kTypesNamespace, "CepStructArray");
    });
}

void WS_CEPFinalization()
{
    initCounter.Finalize();
}

}  // namespace vorda::frame_roteirizacao
