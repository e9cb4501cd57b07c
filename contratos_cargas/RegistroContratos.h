#pragma once
// What every contract module of the load-management service and of the fiscal-document services
// shares: the namespaces by name, the reply envelopes, and the registration of an interface with
// its operations and parameters from a table.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/soap/Contract.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"
#include "platform/soap/VariantCodec.h"

namespace vorda::contratos_cargas {

// The default service namespace of the service's interfaces and the stem of their SOAP actions.
inline constexpr std::string_view ServiceNamespace = "http://tempuri.org/";
// The data-contract namespace base: a data contract's namespace is this followed by its CLR
// namespace ("Dominio.ObjetosDeValor.Embarcador.Carga").
inline constexpr std::string_view ContractNamespaceBase = "http://schemas.datacontract.org/2004/07/";
// Arrays of plain values (ArrayOfstring, ArrayOfint, ArrayOfanyType).
inline constexpr std::string_view ArraysNamespace = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
// The byte stream of a message (StreamBody).
inline constexpr std::string_view MessageNamespace = "http://schemas.microsoft.com/Message";

// The byte stream of a message: base64 text of its bytes, nil when empty.
namespace message {
using StreamBody = soap::ByteArray;
}  // namespace message

// The data-contract namespace of a CLR namespace.
std::string Contrato(std::string_view clrNamespace);

// The REST namespace of the one client of the service that has contracts of its own: its last
// segment names the client and comes from the setting VORDA_CARGAS_REST_CLIENT, read once when
// the library loads (default kRestClientePadrao).
inline constexpr std::string_view kRestClientePadrao = "Cliente";
std::string RestClienteNamespace();
// The segment as the setting gives it now (what RestClienteNamespace keeps after its first call).
std::string LeRestCliente();

// Where a table names a namespace: a CLR namespace under the data-contract base, or one of the
// fixed namespaces.
struct Ns {
    enum class Base : std::uint8_t { Nenhum, Contrato, Arrays, Message, RestCliente };
    Base base = Base::Nenhum;
    std::string_view clr = {};

    std::string Completo() const;
};
constexpr Ns NsContrato(std::string_view clr)
{
    return {Ns::Base::Contrato, clr};
}
inline constexpr Ns NsArrays{Ns::Base::Arrays};
inline constexpr Ns NsMessage{Ns::Base::Message};
inline constexpr Ns NsRestCliente{Ns::Base::RestCliente};

// A parameter registration: the options text names its namespace (and the item element of an
// array); a text, boolean, date-time or decimal parameter names none.
struct ParametroRegistrado {
    std::string_view nome;
    Ns ns = {};
    std::string_view itemArray = {};
    soap::XmlOptions xmlOptions = soap::xoNillable;
};
// An operation with the parameters that its port registers (in declaration order); the result
// element is the operation's name followed by "Result".
struct OperacaoRegistrada {
    std::string_view nome;
    std::vector<ParametroRegistrado> parametros;
};
struct InterfaceRegistrada {
    soap::InterfaceRef intf;
    std::string_view ns;
    std::string_view encoding;
    std::string_view soapAction;  // the action template; empty: the runtime's default
    bool document;
};

// The options text of a parameter: [Namespace="...", ArrayItemName="..."].
std::string OpcoesParametro(const ParametroRegistrado& parametro);
// The interface, its SOAP action and invoke options, then each operation's method entry (return
// name, XMLOptions 5), its registered parameters and its result (nillable, in the envelopes'
// namespace).
void RegistraInterface(const InterfaceRegistrada& intf, std::span<const OperacaoRegistrada> operacoes);
// The action template of a load-management port: ServiceNamespace, the interface's name and
// "/%operationName%".
std::string AcaoPadrao(std::string_view interfaceName);

// The options text that names the item element of an array property.
std::string ItemArray(std::string_view itemElement);

// A wire name given as a template argument (the envelopes' generated names).
template <std::size_t N>
struct NomeXml {
    char texto[N]{};
    constexpr NomeXml(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i) texto[i] = s[i];
    }
    constexpr std::string_view View() const { return {texto, N - 1}; }
};

// A payload that is a plain value (32-bit integer, Boolean, enumeration) is never nil.
template <class P>
inline constexpr bool kPayloadNillable = !(std::is_arithmetic_v<P> || std::is_enum_v<P>);

// The reply envelope of every load-management operation around its payload: a contract, an
// array, a page, text, a 32-bit integer, a Boolean or an enumeration value. Its XML name is the
// generated name that the service gives it; its namespace that of DIZ.WebService.
template <class Payload, NomeXml Nome>
class RetornoOf : public soap::TRemotable {
    VORDA_SOAP_CLASS(RetornoOf)
    static constexpr std::string_view kXmlName = Nome.View();
    soap::Opt<std::int32_t> CodigoMensagem;
    soap::Opt<std::string> DataRetorno;  // a date carried as text
    soap::Opt<std::string> Mensagem;
    soap::Opt<Payload> Objeto;
    soap::Opt<bool> Status;
};

template <class Payload, NomeXml Nome>
const soap::ClassInfo& RetornoOf<Payload, Nome>::StaticClass()
{
    static const auto info = soap::Describe<RetornoOf>({
        VORDA_SOAP_PROP(RetornoOf, CodigoMensagem),
        VORDA_SOAP_PROP(RetornoOf, DataRetorno, soap::xoNillable),
        VORDA_SOAP_PROP(RetornoOf, Mensagem, soap::xoNillable),
        VORDA_SOAP_PROP(RetornoOf, Objeto, kPayloadNillable<Payload> ? soap::xoNillable : 0U),
        VORDA_SOAP_PROP(RetornoOf, Status),
    });
    return info;
}

// One page of a list: its items and the total number of records.
template <class Itens_, NomeXml Nome>
class PaginacaoOf : public soap::TRemotable {
    VORDA_SOAP_CLASS(PaginacaoOf)
    static constexpr std::string_view kXmlName = Nome.View();
    soap::Opt<Itens_> Itens;
    soap::Opt<std::int32_t> NumeroTotalDeRegistro;
};

template <class Itens_, NomeXml Nome>
const soap::ClassInfo& PaginacaoOf<Itens_, Nome>::StaticClass()
{
    static const auto info = soap::Describe<PaginacaoOf>({
        VORDA_SOAP_PROP(PaginacaoOf, Itens, soap::xoNillable),
        VORDA_SOAP_PROP(PaginacaoOf, NumeroTotalDeRegistro),
    });
    return info;
}

}  // namespace vorda::contratos_cargas
