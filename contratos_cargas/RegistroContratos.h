#pragma once
// What every contract module of the load-management service and of the fiscal-document services
// shares: the namespaces by name, the reply envelopes, the registration of an interface with its
// operations and parameters from a table, and the one-place form in which the modules write their
// contracts (below, "Contracts written once").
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

// The data-contract namespace of each C++ namespace of the contracts (the lists name a type's
// namespace by its C++ namespace).
namespace arrays {
inline constexpr Ns kNs = NsArrays;
}
namespace cte {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.CTe");
}
namespace diz_webservice {
inline constexpr Ns kNs = NsContrato("DIZ.WebService");
}
namespace dominio_enumeradores {
inline constexpr Ns kNs = NsContrato("Dominio.Enumeradores");
}
namespace embarcador_carga {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Carga");
}
namespace embarcador_carga_montagemcarga {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga");
}
namespace embarcador_configuracaocontabil {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil");
}
namespace embarcador_cte {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.CTe");
}
namespace embarcador_documentos {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Documentos");
}
namespace embarcador_enumeradores {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
}
namespace embarcador_escrituracao {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Escrituracao");
}
namespace embarcador_filial {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Filial");
}
namespace embarcador_financeiro {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Financeiro");
}
namespace embarcador_frete {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Frete");
}
namespace embarcador_frota {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Frota");
}
namespace embarcador_icms {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.ICMS");
}
namespace embarcador_iss {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.ISS");
}
namespace embarcador_localidade {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Localidade");
}
namespace embarcador_logistica {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Logistica");
}
namespace embarcador_nfe {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.NFe");
}
namespace embarcador_pedido {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Pedido");
}
namespace embarcador_pessoas {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Pessoas");
}
namespace embarcador_produtos {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Produtos");
}
namespace embarcador_usuarios {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Embarcador.Usuarios");
}
namespace enumerador {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.Enumerador");
}
namespace mdfe {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.MDFe");
}
namespace message {
inline constexpr Ns kNs = NsMessage;
}
namespace objetos_de_valor {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor");
}
namespace rest_cliente {
inline constexpr Ns kNs = NsRestCliente;
}
namespace webservice {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService");
}
namespace webservice_carga {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService.Carga");
}
namespace webservice_carga_agrupamento {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento");
}
namespace webservice_carga_resumo {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService.Carga.Resumo");
}
namespace webservice_cargacancelamento {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento");
}
namespace webservice_carregamento_encaixeretira {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira");
}
namespace webservice_cte {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService.CTe");
}
namespace webservice_gestaopatio {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService.GestaoPatio");
}
namespace webservice_mdfe {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService.MDFe");
}
namespace webservice_nfe {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService.NFe");
}
namespace webservice_ocorrencia {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService.Ocorrencia");
}
namespace webservice_pedido {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService.Pedido");
}
namespace webservice_rest {
inline constexpr Ns kNs = NsContrato("Dominio.ObjetosDeValor.WebService.Rest");
}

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

// ---- Contracts written once.
//
// Each port gives its types as one list in registration order, a row per type:
//   T(ENUM, ports, ns, Name, Xml)                        an enumeration, its literals ENUM_ns_Name(L, W, X)
//   T(ARRAY, ports, ns, Name, Xml, Storage)              an array (a vector of objects or of values)
//   T(CLASSE, ports, ns, Complex, Element, Xml, Base)    a complex type with its element class (derived,
//                                                        adding nothing), its properties CONTRATO_ns_Complex(P)
//   T(PAGINA, ports, ns, Name, "item", Items)            a page of a list (Name2 = PaginacaoOf<Items>)
//   T(RETORNO, ports, ns, Name, "item", Payload)         a reply envelope (Name2 = RetornoOf<Payload>)
// ns is the C++ namespace, which names the data-contract namespace (ns::kNs); Xml is the XML name where
// it differs from the type's (the element class's) own, else empty; "item" names the items of an array
// payload. ports is the set of ports (Porta) whose registration walks the list and keeps its own
// record of the row's type.
//
// A port whose records follow an order of their own (the manifest port's are numbered) lists them in
// that order, naming a type that another list declares instead of writing it again:
//   T(COMUM, ports, ns, Type)                            its record, as the declaring list makes it
//   T(COMPLEXO, ports, ns, Complex) / T(ELEMENTO, ports, ns, Complex)
//                                                        a complex type's record (with its item elements)
//                                                        and its element class's, apart
//   T(NOME, ports, ns, Type, Name, Xml)                  a record under a class-side name of the port's own
//   T(NOMECOMPLEXO, ports, ns, Complex, Name, Xml) / T(NOMEELEMENTO, ports, ns, Element, Name, Xml)
//                                                        the same for a complex type and its element class
//
// A property table CONTRATO_ns_Complex(P) has rows P(storage, element, options, "item element" or "")
// in wire order (see platform/soap/Contract.h). Literals: L(name), W(name) for a value whose literal
// the service withholds (never written, and no text reads as it), X(name, "literal") for a literal
// that is no C++ name.
//
// VORDA_CONTRATOS_DECLARA(LIST) declares every type of the list (in the port's header),
// VORDA_CONTRATOS_DEFINE(LIST) defines the property tables, literals and registrations (in one .cpp),
// and VORDA_CONTRATOS_REGISTRO(Funcao, LIST) defines void Funcao(soap::UnitRegistrar&, unsigned porta),
// which registers the rows whose ports hold porta, in the list's order.
enum Porta : unsigned { CG = 1U, NF = 2U, MD = 4U, CT = 8U };  // WSCargas, WSNFe, WSMDFe, WSCTe

// The options of a property row: nillable, or none; Z, none, for a plain (required) number, which
// starts at zero. The members carry no initializer of their own otherwise: an optional or a text
// starts empty by its type, and an initializer on each of the thousands of members would cost every
// unit that includes the contracts its check.
inline constexpr soap::XmlOptions N = soap::xoNillable;
inline constexpr soap::XmlOptions O = 0;
inline constexpr soap::XmlOptions Z = 0;

// A type's registration under its name, with its XML name where that differs.
template <class T>
void RegistraInfo(soap::UnitRegistrar& r, const Ns& ns, std::string_view nome, std::string_view xml)
{
    r.RegisterXSInfo<T>(ns.Completo(), nome, xml);
}
// A complex type's registration under its XML name (the element class's name when xml is empty).
template <class Complexo>
void RegistraComplexo(soap::UnitRegistrar& r, const Ns& ns, std::string_view nome, std::string_view elemento,
                      std::string_view xml)
{
    r.RegisterXSClass<Complexo>(ns.Completo(), nome, xml.empty() ? elemento : xml);
}
// An element class's registration, with its XML name where that differs from its own.
template <class Elemento>
void RegistraElemento(soap::UnitRegistrar& r, const Ns& ns, std::string_view nome, std::string_view xml)
{
    r.RegisterXSClass<Elemento>(ns.Completo(), nome, xml.empty() || xml == nome ? std::string_view() : xml);
}

// The registration of one listed type with a port's registrar: Em makes its record (a complex type's
// with the item elements of its arrays, then its element class's); Complexo, Itens and Elemento make
// a complex type's apart.
template <class T>
struct RegistroDoTipo;

}  // namespace vorda::contratos_cargas

#define VORDA_CT_NADA_(...)
#define VORDA_CT_FWD_(kind, ports, ns, ...) VORDA_CT_FWD_##kind(ns, __VA_ARGS__)
#define VORDA_CT_FWD_COMUM VORDA_CT_NADA_
#define VORDA_CT_FWD_COMPLEXO VORDA_CT_NADA_
#define VORDA_CT_FWD_ELEMENTO VORDA_CT_NADA_
#define VORDA_CT_FWD_NOME VORDA_CT_NADA_
#define VORDA_CT_FWD_NOMECOMPLEXO VORDA_CT_NADA_
#define VORDA_CT_FWD_NOMEELEMENTO VORDA_CT_NADA_
#define VORDA_CT_FWD_ENUM VORDA_CT_NADA_
#define VORDA_CT_FWD_ARRAY VORDA_CT_NADA_
#define VORDA_CT_FWD_PAGINA VORDA_CT_NADA_
#define VORDA_CT_FWD_RETORNO VORDA_CT_NADA_
#define VORDA_CT_FWD_CLASSE(ns, Complex, Element, ...) \
    namespace ns {                                     \
    class Complex;                                     \
    class Element;                                     \
    }

#define VORDA_CT_IDENT_(Name) Name,
#define VORDA_CT_IDENT_X_(Name, Literal) Name,
#define VORDA_CT_ENUM_(kind, ports, ns, ...) VORDA_CT_ENUM_##kind(ns, __VA_ARGS__)
#define VORDA_CT_ENUM_COMUM VORDA_CT_NADA_
#define VORDA_CT_ENUM_COMPLEXO VORDA_CT_NADA_
#define VORDA_CT_ENUM_ELEMENTO VORDA_CT_NADA_
#define VORDA_CT_ENUM_NOME VORDA_CT_NADA_
#define VORDA_CT_ENUM_NOMECOMPLEXO VORDA_CT_NADA_
#define VORDA_CT_ENUM_NOMEELEMENTO VORDA_CT_NADA_
#define VORDA_CT_ENUM_ENUM(ns, Name, Xml)                                                                       \
    namespace ns {                                                                                              \
    enum class Name : std::uint8_t { ENUM_##ns##_##Name(VORDA_CT_IDENT_, VORDA_CT_IDENT_, VORDA_CT_IDENT_X_) }; \
    const ::vorda::soap::EnumInfo& EnumInfoOf(Name);                                                            \
    }
#define VORDA_CT_ENUM_ARRAY VORDA_CT_NADA_
#define VORDA_CT_ENUM_PAGINA VORDA_CT_NADA_
#define VORDA_CT_ENUM_RETORNO VORDA_CT_NADA_
#define VORDA_CT_ENUM_CLASSE VORDA_CT_NADA_

#define VORDA_CT_ARRAY_(kind, ports, ns, ...) VORDA_CT_ARRAY_##kind(ns, __VA_ARGS__)
#define VORDA_CT_ARRAY_COMUM VORDA_CT_NADA_
#define VORDA_CT_ARRAY_COMPLEXO VORDA_CT_NADA_
#define VORDA_CT_ARRAY_ELEMENTO VORDA_CT_NADA_
#define VORDA_CT_ARRAY_NOME VORDA_CT_NADA_
#define VORDA_CT_ARRAY_NOMECOMPLEXO VORDA_CT_NADA_
#define VORDA_CT_ARRAY_NOMEELEMENTO VORDA_CT_NADA_
#define VORDA_CT_ARRAY_ENUM VORDA_CT_NADA_
#define VORDA_CT_ARRAY_ARRAY(ns, Name, Xml, ...) \
    namespace ns {                               \
    using Name = __VA_ARGS__;                    \
    }
#define VORDA_CT_ARRAY_PAGINA VORDA_CT_NADA_
#define VORDA_CT_ARRAY_RETORNO VORDA_CT_NADA_
#define VORDA_CT_ARRAY_CLASSE VORDA_CT_NADA_

#define VORDA_CT_PAGINA_(kind, ports, ns, ...) VORDA_CT_PAGINA_##kind(ns, __VA_ARGS__)
#define VORDA_CT_PAGINA_COMUM VORDA_CT_NADA_
#define VORDA_CT_PAGINA_COMPLEXO VORDA_CT_NADA_
#define VORDA_CT_PAGINA_ELEMENTO VORDA_CT_NADA_
#define VORDA_CT_PAGINA_NOME VORDA_CT_NADA_
#define VORDA_CT_PAGINA_NOMECOMPLEXO VORDA_CT_NADA_
#define VORDA_CT_PAGINA_NOMEELEMENTO VORDA_CT_NADA_
#define VORDA_CT_PAGINA_ENUM VORDA_CT_NADA_
#define VORDA_CT_PAGINA_ARRAY VORDA_CT_NADA_
#define VORDA_CT_PAGINA_PAGINA(ns, Name, Item, ...)                             \
    namespace ns {                                                              \
    using Name##2 = ::vorda::contratos_cargas::PaginacaoOf<__VA_ARGS__, #Name>; \
    }
#define VORDA_CT_PAGINA_RETORNO VORDA_CT_NADA_
#define VORDA_CT_PAGINA_CLASSE VORDA_CT_NADA_

#define VORDA_CT_RETORNO_(kind, ports, ns, ...) VORDA_CT_RETORNO_##kind(ns, __VA_ARGS__)
#define VORDA_CT_RETORNO_COMUM VORDA_CT_NADA_
#define VORDA_CT_RETORNO_COMPLEXO VORDA_CT_NADA_
#define VORDA_CT_RETORNO_ELEMENTO VORDA_CT_NADA_
#define VORDA_CT_RETORNO_NOME VORDA_CT_NADA_
#define VORDA_CT_RETORNO_NOMECOMPLEXO VORDA_CT_NADA_
#define VORDA_CT_RETORNO_NOMEELEMENTO VORDA_CT_NADA_
#define VORDA_CT_RETORNO_ENUM VORDA_CT_NADA_
#define VORDA_CT_RETORNO_ARRAY VORDA_CT_NADA_
#define VORDA_CT_RETORNO_PAGINA VORDA_CT_NADA_
#define VORDA_CT_RETORNO_RETORNO(ns, Name, Item, ...)                         \
    namespace ns {                                                            \
    using Name##2 = ::vorda::contratos_cargas::RetornoOf<__VA_ARGS__, #Name>; \
    }
#define VORDA_CT_RETORNO_CLASSE VORDA_CT_NADA_

#define VORDA_CT_INICIO_N
#define VORDA_CT_INICIO_O
#define VORDA_CT_INICIO_Z \
    {}
#define VORDA_CT_MEMBRO_(Type, Name, Options, Item) Type Name VORDA_CT_INICIO_##Options;
#define VORDA_CT_CLASSE_(kind, ports, ns, ...) VORDA_CT_CLASSE_##kind(ns, __VA_ARGS__)
#define VORDA_CT_CLASSE_COMUM VORDA_CT_NADA_
#define VORDA_CT_CLASSE_COMPLEXO VORDA_CT_NADA_
#define VORDA_CT_CLASSE_ELEMENTO VORDA_CT_NADA_
#define VORDA_CT_CLASSE_NOME VORDA_CT_NADA_
#define VORDA_CT_CLASSE_NOMECOMPLEXO VORDA_CT_NADA_
#define VORDA_CT_CLASSE_NOMEELEMENTO VORDA_CT_NADA_
#define VORDA_CT_CLASSE_ENUM VORDA_CT_NADA_
#define VORDA_CT_CLASSE_ARRAY VORDA_CT_NADA_
#define VORDA_CT_CLASSE_PAGINA VORDA_CT_NADA_
#define VORDA_CT_CLASSE_RETORNO VORDA_CT_NADA_
#define VORDA_CT_CLASSE_CLASSE(ns, Complex, Element, Xml, ...) \
    namespace ns {                                             \
    class Complex : public __VA_ARGS__ {                       \
        VORDA_SOAP_CLASS_DECLARED(Complex)                     \
        CONTRATO_##ns##_##Complex(VORDA_CT_MEMBRO_)            \
    };                                                         \
    class Element : public Complex {};                         \
    }

#define VORDA_CT_ELEMENTO_(kind, ports, ns, ...) VORDA_CT_ELEMENTO_##kind(ns, __VA_ARGS__)
#define VORDA_CT_ELEMENTO_COMUM VORDA_CT_NADA_
#define VORDA_CT_ELEMENTO_COMPLEXO VORDA_CT_NADA_
#define VORDA_CT_ELEMENTO_ELEMENTO VORDA_CT_NADA_
#define VORDA_CT_ELEMENTO_NOME VORDA_CT_NADA_
#define VORDA_CT_ELEMENTO_NOMECOMPLEXO VORDA_CT_NADA_
#define VORDA_CT_ELEMENTO_NOMEELEMENTO VORDA_CT_NADA_
#define VORDA_CT_ELEMENTO_ENUM VORDA_CT_NADA_
#define VORDA_CT_ELEMENTO_ARRAY VORDA_CT_NADA_
#define VORDA_CT_ELEMENTO_PAGINA(ns, Name, ...) \
    namespace ns {                              \
    class Name : public Name##2 {};             \
    }
#define VORDA_CT_ELEMENTO_RETORNO(ns, Name, ...) VORDA_CT_ELEMENTO_PAGINA(ns, Name)
#define VORDA_CT_ELEMENTO_CLASSE VORDA_CT_NADA_

#define VORDA_CT_TIPO_(kind, ports, ns, ...) VORDA_CT_TIPO_##kind(ns, __VA_ARGS__)
#define VORDA_CT_TIPO_COMUM VORDA_CT_NADA_
#define VORDA_CT_TIPO_COMPLEXO VORDA_CT_NADA_
#define VORDA_CT_TIPO_ELEMENTO VORDA_CT_NADA_
#define VORDA_CT_TIPO_NOME VORDA_CT_NADA_
#define VORDA_CT_TIPO_NOMECOMPLEXO VORDA_CT_NADA_
#define VORDA_CT_TIPO_NOMEELEMENTO VORDA_CT_NADA_
#define VORDA_CT_TIPO_UM_(Type)                                 \
    template <>                                                 \
    struct RegistroDoTipo<Type> {                               \
        static void Em(::vorda::soap::UnitRegistrar& registro); \
    };
#define VORDA_CT_TIPO_ENUM(ns, Name, ...) VORDA_CT_TIPO_UM_(ns::Name)
#define VORDA_CT_TIPO_ARRAY(ns, Name, ...) VORDA_CT_TIPO_UM_(ns::Name)
#define VORDA_CT_TIPO_PAGINA(ns, Name, ...) VORDA_CT_TIPO_UM_(ns::Name##2)
#define VORDA_CT_TIPO_RETORNO(ns, Name, ...) VORDA_CT_TIPO_UM_(ns::Name##2)
#define VORDA_CT_TIPO_CLASSE(ns, Complex, ...)                        \
    template <>                                                       \
    struct RegistroDoTipo<ns::Complex> {                              \
        static void Em(::vorda::soap::UnitRegistrar& registro);       \
        static void Complexo(::vorda::soap::UnitRegistrar& registro); \
        static void Itens(::vorda::soap::UnitRegistrar& registro);    \
        static void Elemento(::vorda::soap::UnitRegistrar& registro); \
    };

// Forward declarations first, then enumerations, arrays, pages, envelopes, the classes (a base before
// what derives from it, as the list orders them), the envelopes' element classes, and last each
// type's registration.
#define VORDA_CONTRATOS_DECLARA(LIST) \
    LIST(VORDA_CT_FWD_)               \
    LIST(VORDA_CT_ENUM_)              \
    LIST(VORDA_CT_ARRAY_)             \
    LIST(VORDA_CT_PAGINA_)            \
    LIST(VORDA_CT_RETORNO_)           \
    LIST(VORDA_CT_CLASSE_)            \
    LIST(VORDA_CT_ELEMENTO_)          \
    LIST(VORDA_CT_TIPO_)

#define VORDA_CT_LITERAL_(Name) #Name,
#define VORDA_CT_RETIDO_(Name) ::vorda::soap::kWithheldLiteral,
#define VORDA_CT_TEXTO_(Name, Literal) Literal,
#define VORDA_CT_DEF_(kind, ports, ns, ...) VORDA_CT_DEF_##kind(ns, __VA_ARGS__)
#define VORDA_CT_DEF_COMUM VORDA_CT_NADA_
#define VORDA_CT_DEF_COMPLEXO VORDA_CT_NADA_
#define VORDA_CT_DEF_ELEMENTO VORDA_CT_NADA_
#define VORDA_CT_DEF_NOME VORDA_CT_NADA_
#define VORDA_CT_DEF_NOMECOMPLEXO VORDA_CT_NADA_
#define VORDA_CT_DEF_NOMEELEMENTO VORDA_CT_NADA_
#define VORDA_CT_DEF_ENUM(ns, Name, Xml)                                                        \
    namespace ns {                                                                              \
    const ::vorda::soap::EnumInfo& EnumInfoOf(Name)                                             \
    {                                                                                           \
        static const ::vorda::soap::EnumInfo info{                                              \
            {ENUM_##ns##_##Name(VORDA_CT_LITERAL_, VORDA_CT_RETIDO_, VORDA_CT_TEXTO_)}, #Name}; \
        return info;                                                                            \
    }                                                                                           \
    }                                                                                           \
    void RegistroDoTipo<ns::Name>::Em(::vorda::soap::UnitRegistrar& registro)                   \
    {                                                                                           \
        RegistraInfo<ns::Name>(registro, ns::kNs, #Name, #Xml);                                 \
    }
#define VORDA_CT_DEF_ARRAY(ns, Name, Xml, ...)                                \
    void RegistroDoTipo<ns::Name>::Em(::vorda::soap::UnitRegistrar& registro) \
    {                                                                         \
        RegistraInfo<ns::Name>(registro, ns::kNs, #Name, #Xml);               \
    }
#define VORDA_CT_DEF_PAGINA(ns, Name, Item, ...) VORDA_CT_DEF_ENVELOPE_(ns, Name, Item, "Itens")
#define VORDA_CT_DEF_RETORNO(ns, Name, Item, ...) VORDA_CT_DEF_ENVELOPE_(ns, Name, Item, "Objeto")
#define VORDA_CT_DEF_ENVELOPE_(ns, Name, Item, Propriedade)                        \
    void RegistroDoTipo<ns::Name##2>::Em(::vorda::soap::UnitRegistrar& registro)   \
    {                                                                              \
        RegistraComplexo<ns::Name##2>(registro, ns::kNs, #Name "2", #Name, {});    \
        ::vorda::soap::RegisterItemName<ns::Name##2>(registro, Propriedade, Item); \
        RegistraElemento<ns::Name>(registro, ns::kNs, #Name, {});                  \
    }
#define VORDA_CT_DEF_CLASSE(ns, Complex, Element, Xml, ...)                                           \
    namespace ns {                                                                                    \
    VORDA_SOAP_CLASS_DEFINED(Complex)                                                                 \
    const ::vorda::soap::ClassInfo& Complex::StaticClass()                                            \
    {                                                                                                 \
        using Self = Complex;                                                                         \
        static const auto info =                                                                      \
            ::vorda::soap::Describe<Self, __VA_ARGS__>({VORDA_SOAP_ROWS(CONTRATO_##ns##_##Complex)}); \
        return info;                                                                                  \
    }                                                                                                 \
    }                                                                                                 \
    void RegistroDoTipo<ns::Complex>::Itens(::vorda::soap::UnitRegistrar& registro)                   \
    {                                                                                                 \
        using Self [[maybe_unused]] = ns::Complex;                                                    \
        VORDA_SOAP_ITEM_NAMES(CONTRATO_##ns##_##Complex)                                              \
    }                                                                                                 \
    void RegistroDoTipo<ns::Complex>::Complexo(::vorda::soap::UnitRegistrar& registro)                \
    {                                                                                                 \
        RegistraComplexo<ns::Complex>(registro, ns::kNs, #Complex, #Element, #Xml);                   \
        Itens(registro);                                                                              \
    }                                                                                                 \
    void RegistroDoTipo<ns::Complex>::Elemento(::vorda::soap::UnitRegistrar& registro)                \
    {                                                                                                 \
        RegistraElemento<ns::Element>(registro, ns::kNs, #Element, #Xml);                             \
    }                                                                                                 \
    void RegistroDoTipo<ns::Complex>::Em(::vorda::soap::UnitRegistrar& registro)                      \
    {                                                                                                 \
        Complexo(registro);                                                                           \
        Elemento(registro);                                                                           \
    }
#define VORDA_CONTRATOS_DEFINE(LIST) LIST(VORDA_CT_DEF_)

#define VORDA_CT_REG_(kind, ports, ns, ...)  \
    if (((ports)&porta) != 0U) {             \
        VORDA_CT_REG_##kind(ns, __VA_ARGS__) \
    }
#define VORDA_CT_REG_ENUM(ns, Name, ...) RegistroDoTipo<ns::Name>::Em(r);
#define VORDA_CT_REG_ARRAY(ns, Name, ...) RegistroDoTipo<ns::Name>::Em(r);
#define VORDA_CT_REG_PAGINA(ns, Name, ...) RegistroDoTipo<ns::Name##2>::Em(r);
#define VORDA_CT_REG_RETORNO(ns, Name, ...) RegistroDoTipo<ns::Name##2>::Em(r);
#define VORDA_CT_REG_CLASSE(ns, Complex, ...) RegistroDoTipo<ns::Complex>::Em(r);
#define VORDA_CT_REG_COMUM(ns, Type) RegistroDoTipo<ns::Type>::Em(r);
#define VORDA_CT_REG_COMPLEXO(ns, Complex) RegistroDoTipo<ns::Complex>::Complexo(r);
#define VORDA_CT_REG_ELEMENTO(ns, Complex) RegistroDoTipo<ns::Complex>::Elemento(r);
#define VORDA_CT_REG_NOME(ns, Type, Name, Xml) RegistraInfo<ns::Type>(r, ns::kNs, #Name, #Xml);
#define VORDA_CT_REG_NOMECOMPLEXO(ns, Complex, Name, Xml)       \
    RegistraComplexo<ns::Complex>(r, ns::kNs, #Name, {}, #Xml); \
    RegistroDoTipo<ns::Complex>::Itens(r);
#define VORDA_CT_REG_NOMEELEMENTO(ns, Element, Name, Xml) RegistraElemento<ns::Element>(r, ns::kNs, #Name, #Xml);
#define VORDA_CONTRATOS_REGISTRO(Funcao, LIST)                                                     \
    void Funcao([[maybe_unused]] ::vorda::soap::UnitRegistrar& r, [[maybe_unused]] unsigned porta) \
    {                                                                                              \
        LIST(VORDA_CT_REG_)                                                                        \
    }
