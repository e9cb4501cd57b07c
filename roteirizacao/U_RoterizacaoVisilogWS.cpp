/*
 * Sends the route service's operations as SOAP calls and registers their interface with the SOAP
 * runtime. A caller obtains a proxy from the factory, which settles the endpoint; each operation
 * then hands its name and named texts to the HTTP caller and returns the answer text unchanged.
 * The registration ties namespace, action and document style to the same typeid that the proxy
 * passes with every call.
 */
#include "roteirizacao/U_RoterizacaoVisilogWS.h"

#include "platform/app/Settings.h"
#include "platform/soap/Contract.h"

namespace vorda::roteirizacao {
namespace {

class VisilogProxy final : public VisiLog_Rotas_PRO_WSSoap {
public:
    // `rio_` is the caller used by each operation, while `owned_` only keeps alive one created for
    // this proxy. A caller passed in from outside must therefore outlive the proxy.
    VisilogProxy(std::unique_ptr<soap::HttpRio> owned, soap::HttpRio& rio) : owned_(std::move(owned)), rio_(rio) {}

    std::string getRotas(const std::string& SeacAut, const std::string& Lote, const std::string& status,
                         const std::string& codRota, const std::string& date) override
    {
        return rio_.Invoke<std::string>(
            typeid(VisiLog_Rotas_PRO_WSSoap), "getRotas",
            {{"SeacAut", SeacAut}, {"Lote", Lote}, {"status", status}, {"codRota", codRota}, {"date", date}});
    }
    std::string deletePedidosLote(const std::string& SeacAut, const std::string& Lote,
                                  const std::string& Justificativa) override
    {
        return rio_.Invoke<std::string>(typeid(VisiLog_Rotas_PRO_WSSoap), "deletePedidosLote",
                                        {{"SeacAut", SeacAut}, {"Lote", Lote}, {"Justificativa", Justificativa}});
    }
    std::string getRotasPer(const std::string& SeacAut, const std::string& Lote, const std::string& status,
                            const std::string& codRota, const std::string& dateI, const std::string& dateF) override
    {
        return rio_.Invoke<std::string>(typeid(VisiLog_Rotas_PRO_WSSoap), "getRotasPer",
                                        {{"SeacAut", SeacAut},
                                         {"Lote", Lote},
                                         {"status", status},
                                         {"codRota", codRota},
                                         {"dateI", dateI},
                                         {"dateF", dateF}});
    }

private:
    std::unique_ptr<soap::HttpRio> owned_;
    soap::HttpRio& rio_;
};

soap::UnitInitCounter initCounter;

}  // namespace

std::unique_ptr<VisiLog_Rotas_PRO_WSSoap> GetVisiLog_Rotas_PRO_WSSoap(bool UseWSDL, std::string Addr,
                                                                      soap::HttpRio* HTTPRIO)
{
    if (Addr.empty()) {
        // The path starts with a slash, so trailing ones are dropped here: "host//" becomes "host"
        // before the join. An address given by the caller skips this block and gets no "?wsdl"
        // added.
        std::string servidor = app::SettingValue("VORDA_VISILOG_SERVER");
        while (!servidor.empty() && servidor.back() == '/') servidor.pop_back();
        Addr = servidor + std::string(kVisilogPath) + (UseWSDL ? "?wsdl" : "");
    }
    auto prepared = soap::PrepareProxyRio(HTTPRIO, UseWSDL, Addr, kVisilogService, kVisilogPort);
    return std::make_unique<VisilogProxy>(std::move(prepared.owned), prepared.rio);
}

void U_RoterizacaoVisilogWSInitialization()
{
    initCounter.Initialize([] {
        // The namespace is read when the registration runs, whereas the server setting is read
        // each time a proxy is made without an address.
        const std::string ns = app::SettingValue("VORDA_VISILOG_NAMESPACE");
        auto& invokables = soap::InvRegistry();
        invokables.RegisterInterface(soap::InterfaceOf<VisiLog_Rotas_PRO_WSSoap>(), ns, "utf-8");
        // The operation's name follows the namespace with no separator between them, so a
        // namespace "x/" gives the action "x/getRotas".
        invokables.RegisterDefaultSOAPAction(typeid(VisiLog_Rotas_PRO_WSSoap), ns + "%operationName%");
        invokables.RegisterInvokeOptions(typeid(VisiLog_Rotas_PRO_WSSoap), soap::ioDocument);
    });
}

void U_RoterizacaoVisilogWSFinalization()
{
    initCounter.Finalize();
}

}  // namespace vorda::roteirizacao
