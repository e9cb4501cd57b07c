/*
 * Describes the PamCard classes to the SOAP layer and registers them, together with the
 * WSTransacional interface, in the shared registries. The class descriptions are generated from
 * the row macros of the header, so a field added there reaches both the declaration and the
 * description. Initialization runs its registrations through a counter, which finalization is
 * meant to balance.
 */
#include "monitoramento/WS_PamCard.h"

#include "platform/app/Settings.h"
#include "platform/soap/InvokeRegistry.h"

namespace vorda::monitoramento::WS_PamCard {
namespace {

soap::UnitInitCounter initCounter;

// PAMCARD_##Nome picks the row list by class name, so fieldTO needs a PAMCARD_fieldTO macro. The
// static local builds each description on first use and hands out the same object afterwards.
#define VORDA_PAMCARD_DESCRIBE_(Nome)                                                     \
    VORDA_SOAP_CLASS_DEFINED(Nome)                                                        \
    const soap::ClassInfo& Nome::StaticClass()                                            \
    {                                                                                     \
        using Self = Nome;                                                                \
        static const auto info = soap::Describe<Self>({VORDA_SOAP_ROWS(PAMCARD_##Nome)}); \
        return info;                                                                      \
    }

}  // namespace

// Expanded outside the unnamed namespace because it defines members of classes declared in
// WS_PamCard.
VORDA_PAMCARD_CLASSES(VORDA_PAMCARD_DESCRIBE_)

std::string NamespaceServico()
{
    return app::SettingIfSet("VORDA_PAMCARD_NAMESPACE").value_or(std::string(kNamespaceNaoConfigurado));
}

void WS_PamCardInitialization()
{
    initCounter.Initialize([] {
        // Read once, so the interface and its three types are registered under the same namespace.
        const std::string ns = NamespaceServico();
        auto& invokables = soap::InvRegistry();
        invokables.RegisterInterface(soap::InterfaceOf<WSTransacional>(), ns, "");
        invokables.RegisterDefaultSOAPAction(typeid(WSTransacional), "");
        invokables.RegisterInvokeOptions(typeid(WSTransacional), soap::ioDocument);
        invokables.RegisterMethodInfo(typeid(WSTransacional), "execute", "", R"([ReturnName="return"])",
                                      soap::xoOptional | soap::xoUnqualified);
        invokables.RegisterParamInfo(typeid(WSTransacional), "execute", "arg0", "", "", soap::xoUnqualified);
        invokables.RegisterParamInfo(typeid(WSTransacional), "execute", "return", "", R"([ArrayItemName="fields"])",
                                     soap::xoUnqualified);
        auto registro = soap::RemClassRegistry().ForUnit("WS_PamCard");
        // responseTO is an alias of an array type, not a class with its own description, hence
        // RegisterXSInfo rather than RegisterXSClass.
        registro.RegisterXSInfo<responseTO>(ns, "responseTO");
        registro.RegisterXSClass<requestTO>(ns, "requestTO");
        {
            using Self = requestTO;
            // The macro's rows refer to the class as Self, which the alias above supplies.
            VORDA_SOAP_ITEM_NAMES(PAMCARD_requestTO)
        }
        registro.RegisterXSClass<fieldTO>(ns, "fieldTO");
    });
}

void WS_PamCardFinalization()
{
    initCounter.Finalize();
}

}  // namespace vorda::monitoramento::WS_PamCard
