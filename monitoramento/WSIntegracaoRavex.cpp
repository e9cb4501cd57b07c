/*
 * Registers the Ravex SOAP contract with the platform's SOAP registries and builds the namespace
 * it is registered under. The class list of the header is run through macros twice here, once to
 * define StaticClass for the complex types and once inside the load-time lambda to register the
 * names, followed there by the array list. One namespace string is built per registration and
 * shared by the interfaces, classes and arrays, so they cannot disagree on the host.
 */
#include "monitoramento/WSIntegracaoRavex.h"

#include "platform/app/Settings.h"
#include "platform/soap/InvokeRegistry.h"

namespace vorda::monitoramento::WSIntegracaoRavex {
namespace {

soap::UnitInitCounter initCounter;

// The XML name where it differs from the class-side name.
constexpr std::string_view Externo(std::string_view classe, std::string_view xml)
{
    // Externo("ReturnDataset2", "ReturnDataset") gives "ReturnDataset", while Externo("Viagem",
    // "Viagem") gives an empty view.
    return classe == xml ? std::string_view() : xml;
}

}  // namespace

// The description is a function-local static, built at the first call and returned by reference
// from then on.
#define VORDA_RAVEX_DESCRIBE_(Classe, Xml)                                                \
    VORDA_SOAP_CLASS_DEFINED(Classe)                                                      \
    const soap::ClassInfo& Classe::StaticClass()                                          \
    {                                                                                     \
        using Self = Classe;                                                              \
        static const auto info = soap::Describe<Self>({VORDA_SOAP_ROWS(RAVEX_##Classe)}); \
        return info;                                                                      \
    }
VORDA_RAVEX_CLASSES(VORDA_RAVEX_DESCRIBE_, VORDA_RAVEX_NO_ELEMENT_)

std::string NamespaceServico()
{
    return "http://" + app::SettingIfSet("VORDA_RAVEX_SOAP_HOST").value_or(std::string(kHostNaoConfigurado)) +
           "/sivirafull/Service.asmx";
}

#define VORDA_RAVEX_REGISTER_ARRAY_(Nome, Item, Xml) registro.RegisterXSInfo<Nome>(ns, #Nome, Externo(#Nome, #Xml));
// The braces give each class its own scope, so Self can be declared again for the next class in
// the same lambda.
#define VORDA_RAVEX_REGISTER_CLASS_(Classe, Xml)                           \
    registro.RegisterXSClass<Classe>(ns, #Classe, Externo(#Classe, #Xml)); \
    {                                                                      \
        using Self [[maybe_unused]] = Classe;                              \
        VORDA_SOAP_ITEM_NAMES(RAVEX_##Classe)                              \
    }
#define VORDA_RAVEX_REGISTER_ELEMENT_(Classe, Base) registro.RegisterXSClass<Classe>(ns, #Classe);

void WSIntegracaoRavexInitialization()
{
    initCounter.Initialize([] {
        const std::string ns = NamespaceServico();
        auto& invokables = soap::InvRegistry();
        invokables.RegisterInterface(soap::InterfaceOf<SiviraFullWebServiceSoap>(), ns, "utf-8");
        invokables.RegisterDefaultSOAPAction(typeid(SiviraFullWebServiceSoap), ns + "/%operationName%");
        // Document style is asked for on the SOAP interface only; the GET and POST ones get no
        // such option and an empty action.
        invokables.RegisterInvokeOptions(typeid(SiviraFullWebServiceSoap), soap::ioDocument);
        invokables.RegisterInterface(soap::InterfaceOf<SiviraFullWebServiceHttpGet>(), ns, "utf-8");
        invokables.RegisterDefaultSOAPAction(typeid(SiviraFullWebServiceHttpGet), "");
        invokables.RegisterInterface(soap::InterfaceOf<SiviraFullWebServiceHttpPost>(), ns, "utf-8");
        invokables.RegisterDefaultSOAPAction(typeid(SiviraFullWebServiceHttpPost), "");
        auto registro = soap::RemClassRegistry().ForUnit("WSIntegracaoRavex");
        VORDA_RAVEX_CLASSES(VORDA_RAVEX_REGISTER_CLASS_, VORDA_RAVEX_REGISTER_ELEMENT_)
        VORDA_RAVEX_ARRAYS(VORDA_RAVEX_REGISTER_ARRAY_)
    });
}

void WSIntegracaoRavexFinalization()
{
    initCounter.Finalize();
}

}  // namespace vorda::monitoramento::WSIntegracaoRavex
