/*
 * Connects the ISMP interface to the SOAP runtime and hands out proxies that carry its calls. At
 * load, ApisulLogProdInitialization registers the operations from one table and the types from the
 * header's macro tables. Later GetISMP checks the settings, prepares a caller and wraps it in
 * SMPProxy, whose methods pass their arguments by name to HttpRio::Invoke. The names in the proxy
 * and in the operation table are separate literals, so a change to one needs the same change in
 * the other. The namespace setting has to be present before the registration runs, because the
 * registration keeps the value it read then.
 */
#include "monitoramento/ApisulLogProd.h"

#include "platform/app/Settings.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/SoapError.h"

namespace vorda::monitoramento::ApisulLogProd {
namespace {

// Ends in a slash because Contrato appends the CLR namespace with no separator of its own.
constexpr std::string_view kDataContractRoot = "http://schemas.datacontract.org/2004/07/";

// The operations in declaration order: the parameter after token with its registered namespace
// (none for an operation without one), and the namespace of its return element.
struct Operacao {
    // Also the stem of the return element: RegistraInterface appends "Result" to it.
    std::string_view nome;
    // Empty for an operation that takes the token alone, which makes RegistraInterface skip the
    // parameter's registration.
    std::string_view parametro;
    std::string_view nsParametro;
    // Filled only where the parameter is an array, here listPontoSMP: it names the element that
    // wraps each item.
    std::string_view itemParametro;
    std::string_view nsRetorno;
};
// Plain number parameters have no row entry: token and the idSMP of InserePontoSMP are passed at
// call time only.
constexpr Operacao kOperacoes[] = {
    {"InsereSMP", "smp", kModelo, {}, kIntegracaoRetorno},
    {"BuscaSMP", "buscaSMPModeloIntegracao", kChamada, {}, kIntegracaoRetorno},
    {"BuscaListaSMP", {}, {}, {}, kIntegracaoRetorno},
    {"CancelaSMP", "cancelaSMPModeloIntegracao", kChamada, {}, kIntegracaoRetorno},
    {"InserePontoSMP", "listPontoSMP", kModelo, "SMPPontoModeloIntegracao", kIntegracaoRetorno},
    {"FinalizaSMP", "finalizaSMPModeloIntegracao", kChamada, {}, kIntegracaoRetorno},
    {"BuscaTiposCarga", "buscaTiposCargaModeloIntegracao", kChamada, {}, kIntegracaoRetorno},
    {"BuscaTipoCarga", "buscaTipoCargaModeloIntegracao", kChamada, {}, kIntegracaoRetorno},
    {"BuscaSMPPlanoViagem", "buscaSMPPlanoViagem", kChamada, {}, kIntegracaoRetorno},
    {"AtualizaPreSMPCarregamento", "preSMPModeloIntegracao", kModelo, {}, kIntegracaoRetorno},
    {"ReprogramaSMP", "reprogramacaoModeloIntegracao", kModelo, {}, kIntegracaoRetorno},
    {"InserePreSMP", "preSMP", kPreSMP, {}, kNegocioRetorno},
};

// Builds the bracketed option text of the registry. For kModelo and "SMPPontoModeloIntegracao" it
// gives a Namespace entry with the full contract namespace, then a comma and
// ArrayItemName="SMPPontoModeloIntegracao"; with no item the text closes right after the
// namespace.
std::string OpcoesNamespace(std::string_view clr, std::string_view item = {})
{
    std::string opcoes = "[Namespace=\"" + Contrato(clr) + "\"";
    if (!item.empty()) opcoes += ", ArrayItemName=\"" + std::string(item) + "\"";
    return opcoes + "]";
}

// Registers ISMP first and then, per operation, the method, its contract parameter if it has one,
// and its return element.
void RegistraInterface()
{
    auto& invokables = soap::InvRegistry();
    const std::string ns = NamespaceServico();
    invokables.RegisterInterface(soap::InterfaceOf<ISMP>(), ns, "utf-8");
    // The service namespace is joined directly to "ISMP/", so it must end in a slash, as the
    // placeholder does; otherwise the two run together in the SOAP action.
    invokables.RegisterDefaultSOAPAction(typeid(ISMP), ns + "ISMP/%operationName%");
    invokables.RegisterInvokeOptions(typeid(ISMP), soap::ioDocument);
    for (const Operacao& op : kOperacoes) {
        // "BuscaSMP" gives "BuscaSMPResult", the element WCF wraps a return value in. The same
        // name must go to the method entry and to the parameter entry below.
        const std::string retorno = std::string(op.nome) + "Result";
        invokables.RegisterMethodInfo(typeid(ISMP), op.nome, "", "[ReturnName=\"" + retorno + "\"]",
                                      soap::xoOptional | soap::xoNillable);
        if (!op.parametro.empty())
            invokables.RegisterParamInfo(typeid(ISMP), op.nome, op.parametro, "",
                                         OpcoesNamespace(op.nsParametro, op.itemParametro), soap::xoNillable);
        invokables.RegisterParamInfo(typeid(ISMP), op.nome, retorno, "", OpcoesNamespace(op.nsRetorno),
                                     soap::xoNillable);
    }
}

// These macros use a local variable called registro, so they expand only inside RegistraTipos. An
// array is registered under its own C++ name.
#define VORDA_APISULLOG_REGISTER_ARRAY_(Name, Item, Ns) registro.RegisterXSInfo<Name>(Contrato(Ns), #Name);
// The class with the suffix 2 is registered with the plain XML name as an extra argument, since
// the type has no 2 on the wire; the element class needs no such mapping.
#define VORDA_APISULLOG_REGISTER_CLASS_(Xml, Base, Ns)              \
    registro.RegisterXSClass<Xml##2>(Contrato(Ns), #Xml "2", #Xml); \
    registro.RegisterXSClass<Xml>(Contrato(Ns), #Xml);
// The braces keep each Self alias to its own class, so the expansion can repeat in one function. A
// contract with an empty table may leave the alias unused, hence the attribute.
#define VORDA_APISULLOG_REGISTER_ITEMS_(Xml, Base, Ns) \
    {                                                  \
        using Self [[maybe_unused]] = Xml##2;          \
        VORDA_SOAP_ITEM_NAMES(APISULLOG_##Xml)         \
    }

// Item names come last, when the arrays and classes they refer to are already registered.
void RegistraTipos()
{
    auto registro = soap::RemClassRegistry().ForUnit("ApisulLogProd");
    VORDA_APISULLOG_ARRAYS(VORDA_APISULLOG_REGISTER_ARRAY_)
    VORDA_APISULLOG_CLASSES(VORDA_APISULLOG_REGISTER_CLASS_)
    VORDA_APISULLOG_CLASSES(VORDA_APISULLOG_REGISTER_ITEMS_)
}

// The interface over a SOAP caller that it owns or borrows.
class SMPProxy final : public ISMP {
public:
    // owned is null when the caller lent its own HttpRio. Moving the pointer leaves the object
    // where it is, so a reference to it stays valid.
    SMPProxy(std::unique_ptr<soap::HttpRio> owned, soap::HttpRio& rio) : owned_(std::move(owned)), rio_(rio) {}

    // Shared path of the operations that take a token and one contract. BuscaListaSMP and
    // InserePontoSMP have other argument counts and call Invoke themselves.
    template <class R, class A>
    std::unique_ptr<R> Chama(std::string_view operacao, std::int32_t token, std::string_view nome, const A& argumento)
    {
        return rio_.Invoke<std::unique_ptr<R>>(typeid(ISMP), operacao, {{"token", token}, {nome, argumento}});
    }

    std::unique_ptr<RetornoInsereSMP2> InsereSMP(std::int32_t token, const SMPModeloIntegracao2& smp) override
    {
        return Chama<RetornoInsereSMP2>("InsereSMP", token, "smp", smp);
    }
    std::unique_ptr<RetornoBuscaSMP2> BuscaSMP(std::int32_t token, const BuscaSMPModeloIntegracao2& busca) override
    {
        return Chama<RetornoBuscaSMP2>("BuscaSMP", token, "buscaSMPModeloIntegracao", busca);
    }
    std::unique_ptr<RetornoBuscaListaSMP2> BuscaListaSMP(std::int32_t token) override
    {
        return rio_.Invoke<std::unique_ptr<RetornoBuscaListaSMP2>>(typeid(ISMP), "BuscaListaSMP", {{"token", token}});
    }
    std::unique_ptr<RetornoCancelaSMP2> CancelaSMP(std::int32_t token, const CancelaSMPModeloIntegracao2& c) override
    {
        return Chama<RetornoCancelaSMP2>("CancelaSMP", token, "cancelaSMPModeloIntegracao", c);
    }
    // Sends idSMP as a third argument because the points do not say which SMP they belong to.
    std::unique_ptr<RetornoInserePontoSMP2> InserePontoSMP(std::int32_t token,
                                                           const ArrayOfSMPPontoModeloIntegracao& listPontoSMP,
                                                           std::int64_t idSMP) override
    {
        return rio_.Invoke<std::unique_ptr<RetornoInserePontoSMP2>>(
            typeid(ISMP), "InserePontoSMP", {{"token", token}, {"listPontoSMP", listPontoSMP}, {"idSMP", idSMP}});
    }
    std::unique_ptr<RetornoFinalizaSMP2> FinalizaSMP(std::int32_t token, const FinalizaSMPModeloIntegracao2& f) override
    {
        return Chama<RetornoFinalizaSMP2>("FinalizaSMP", token, "finalizaSMPModeloIntegracao", f);
    }
    std::unique_ptr<RetornoBuscaTiposCarga2> BuscaTiposCarga(std::int32_t token,
                                                             const BuscaTiposCargaModeloIntegracao2& b) override
    {
        return Chama<RetornoBuscaTiposCarga2>("BuscaTiposCarga", token, "buscaTiposCargaModeloIntegracao", b);
    }
    std::unique_ptr<RetornoBuscaTipoCarga2> BuscaTipoCarga(std::int32_t token,
                                                           const BuscaTipoCargaModeloIntegracao2& b) override
    {
        return Chama<RetornoBuscaTipoCarga2>("BuscaTipoCarga", token, "buscaTipoCargaModeloIntegracao", b);
    }
    std::unique_ptr<RetornoBuscaSMPPlanoViagem2> BuscaSMPPlanoViagem(
        std::int32_t token, const BuscaSMPPlanoViagemModeloIntegracao2& b) override
    {
        return Chama<RetornoBuscaSMPPlanoViagem2>("BuscaSMPPlanoViagem", token, "buscaSMPPlanoViagem", b);
    }
    std::unique_ptr<RetornoAtualizaPreSMPCarregamento2> AtualizaPreSMPCarregamento(
        std::int32_t token, const PreSMPCarregamentoModeloIntegracao2& p) override
    {
        return Chama<RetornoAtualizaPreSMPCarregamento2>("AtualizaPreSMPCarregamento", token, "preSMPModeloIntegracao",
                                                         p);
    }
    std::unique_ptr<RetornoReprogramaSMP2> ReprogramaSMP(std::int32_t token,
                                                         const ReprogramaSMPModeloIntegracao2& r) override
    {
        return Chama<RetornoReprogramaSMP2>("ReprogramaSMP", token, "reprogramacaoModeloIntegracao", r);
    }
    std::unique_ptr<RetornoInserePreSMP2> InserePreSMP(std::int32_t token, const PreSMPModeloIntegracao2& p) override
    {
        return Chama<RetornoInserePreSMP2>("InserePreSMP", token, "preSMP", p);
    }

private:
    // Held only to keep the caller alive as long as the proxy; calls go through rio_ in both
    // cases.
    std::unique_ptr<soap::HttpRio> owned_;
    soap::HttpRio& rio_;
};

// Shared by the initialization and finalization functions, which must work on the same counter.
soap::UnitInitCounter initCounter;

}  // namespace

// Defines StaticClass for one contract. The property description is built on the first call, kept
// in a function static and returned by reference, so it outlives its callers.
#define VORDA_APISULLOG_DESCRIBE_(Xml, Base, Ns)                                                 \
    VORDA_SOAP_CLASS_DEFINED(Xml##2)                                                             \
    const soap::ClassInfo& Xml##2 ::StaticClass()                                                \
    {                                                                                            \
        using Self = Xml##2;                                                                     \
        static const auto info = soap::Describe<Self, Base>({VORDA_SOAP_ROWS(APISULLOG_##Xml)}); \
        return info;                                                                             \
    }
VORDA_APISULLOG_CLASSES(VORDA_APISULLOG_DESCRIBE_)

std::string Contrato(std::string_view clr)
{
    return std::string(kDataContractRoot) + std::string(clr);
}

std::string NamespaceServico()
{
    return app::SettingIfSet("VORDA_APISULLOG_NAMESPACE").value_or(std::string(kNamespaceNaoConfigurado));
}

std::string EnderecoPadrao()
{
    auto servidor = app::SettingIfSet("VORDA_APISULLOG_URL");
    // An empty result tells GetISMP that no endpoint is configured, so the path is never returned
    // without a host.
    if (!servidor) return {};
    while (!servidor->empty() && servidor->back() == '/') servidor->pop_back();
    // The path brings its own leading slash; with the trailing ones removed, a setting with or
    // without them gives the same address.
    return *servidor + std::string(kCaminhoServico);
}

// The namespace is required even when the caller supplies an address. A supplied address is used
// as it stands: UseWSDL adds "?singleWsdl" only to the configured endpoint.
std::unique_ptr<ISMP> GetISMP(bool UseWSDL, std::string Addr, soap::HttpRio* HTTPRIO)
{
    if (!app::SettingIfSet("VORDA_APISULLOG_NAMESPACE"))
        throw soap::SoapError("o serviço SMP da ApisulLog não está configurado: falta VORDA_APISULLOG_NAMESPACE");
    if (Addr.empty()) {
        Addr = EnderecoPadrao();
        if (Addr.empty())
            throw soap::SoapError("o serviço SMP da ApisulLog não está configurado: falta VORDA_APISULLOG_URL");
        if (UseWSDL) Addr += "?singleWsdl";
    }
    // A null HTTPRIO is allowed. The result's owned part goes to the proxy, which then frees the
    // caller with itself.
    auto prepared = soap::PrepareProxyRio(HTTPRIO, UseWSDL, Addr, kServico, kPorta);
    return std::make_unique<SMPProxy>(std::move(prepared.owned), prepared.rio);
}

void ApisulLogProdInitialization()
{
    initCounter.Initialize([] {
        RegistraInterface();
        RegistraTipos();
    });
}

void ApisulLogProdFinalization()
{
    // Passes no clean-up action, so this unit removes none of its registrations here.
    initCounter.Finalize();
}

}  // namespace vorda::monitoramento::ApisulLogProd
