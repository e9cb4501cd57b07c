#pragma once
// The client-side contract of Safe Trace's meat-traceability reader service: the interface
// LeitorCarnesWS, whose one operation hands the service an XML document for a company and answers
// its text reply. The unit only registers the interface when the library loads
// (WSIntegracaoSafeTraceInitialization): no routine obtains or calls the service, and the unit
// holds no endpoint nor any password.
#include <string>
#include <string_view>

namespace vorda::monitoramento::WSIntegracaoSafeTrace {

class LeitorCarnesWS {
public:
    static constexpr std::string_view kInterfaceName = "LeitorCarnesWS";
    static constexpr std::string_view kGuid = "";

    virtual ~LeitorCarnesWS() = default;
    virtual std::string xml(const std::string& xml, const std::string& codigoEmpresa, const std::string& senha) = 0;
};

// The service's namespace: the setting VORDA_SAFETRACE_NAMESPACE, read when the library loads;
// unset, the interface registers under kNamespaceNaoConfigurado.
inline constexpr std::string_view kNamespaceNaoConfigurado = "urn:vorda:safetrace-namespace-nao-configurado/";
std::string NamespaceServico();

void WSIntegracaoSafeTraceInitialization();
void WSIntegracaoSafeTraceFinalization();

}  // namespace vorda::monitoramento::WSIntegracaoSafeTrace
