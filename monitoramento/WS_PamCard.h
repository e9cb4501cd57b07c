#pragma once
// The client-side contract of PamCard's transactional web service: the interface WSTransacional
// with its one operation execute, a request of a context and key/value fields answered by a list of
// key/value fields. Every element travels without a namespace. The unit only registers the
// contract when the library loads (WS_PamCardInitialization): no routine obtains or calls the
// service, and the unit holds no endpoint.
#include <string>
#include <string_view>

#include "platform/soap/Contract.h"

namespace vorda::monitoramento::WS_PamCard {

class fieldTO;
// The fields of a request, and the reply of execute.
using responseTO = soap::ObjectArray<fieldTO>;

inline constexpr soap::XmlOptions U = soap::xoUnqualified;

// Each class once, in wire order: P(storage, element, options, item element).
#define PAMCARD_requestTO(P)                  \
    P(soap::Opt<std::string>, context, U, "") \
    P(soap::Opt<responseTO>, fields, soap::xoUnbounded | soap::xoNillable | U, "fields")
#define PAMCARD_fieldTO(P) P(soap::Opt<std::string>, key, U, "") P(soap::Opt<std::string>, value, U, "")

// The classes in registration order (no element classes: each is its own XML type).
#define VORDA_PAMCARD_CLASSES(C) C(requestTO) C(fieldTO)

#define VORDA_PAMCARD_DECLARE_(Nome)       \
    class Nome : public soap::TRemotable { \
        VORDA_SOAP_CLASS_DECLARED(Nome)    \
        VORDA_SOAP_MEMBERS(PAMCARD_##Nome) \
    };
VORDA_PAMCARD_CLASSES(VORDA_PAMCARD_DECLARE_)

class WSTransacional {
public:
    static constexpr std::string_view kInterfaceName = "WSTransacional";
    static constexpr std::string_view kGuid = "{A6A849BF-5D18-B19D-674A-39B261FB9539}";

    virtual ~WSTransacional() = default;
    // The reply belongs to the caller with its items.
    virtual responseTO execute(const requestTO& arg0) = 0;
};

// The service's target namespace: the setting VORDA_PAMCARD_NAMESPACE, read when the library
// loads; unset, the contract registers under kNamespaceNaoConfigurado (counts and look-ups alike).
inline constexpr std::string_view kNamespaceNaoConfigurado = "urn:vorda:pamcard-namespace-nao-configurado";
std::string NamespaceServico();

void WS_PamCardInitialization();
void WS_PamCardFinalization();

}  // namespace vorda::monitoramento::WS_PamCard
