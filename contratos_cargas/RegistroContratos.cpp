/*
 * Turns descriptions of service interfaces into calls on the SOAP invocation registry.
 * RegistraInterface registers the interface first, then each operation with its parameters and its
 * result. The helpers build the namespaces and the bracketed option texts those calls take, such
 * as [name="value", name="value"].
 */
#include "contratos_cargas/RegistroContratos.h"

#include "platform/app/Settings.h"

namespace vorda::contratos_cargas {
namespace {

std::string Entrada(std::string_view chave, std::string_view valor)
{
    return std::string(chave) + "=\"" + std::string(valor) + "\"";
}

std::string Lista(std::initializer_list<std::string> entradas)
{
    std::string texto = "[";
    for (const auto& e : entradas) {
        // An empty entry stands for an option left out, so it is skipped before the separator is
        // added; a size above 1 means an entry already follows the bracket.
        if (e.empty()) continue;
        if (texto.size() > 1) texto += ", ";
        texto += e;
    }
    return texto + "]";
}

constexpr std::string_view kRestNamespace = "Dominio.ObjetosDeValor.WebService.Rest.";

}  // namespace

std::string Contrato(std::string_view clrNamespace)
{
    return std::string(ContractNamespaceBase) + std::string(clrNamespace);
}

std::string LeRestCliente()
{
    return app::SettingValue("VORDA_CARGAS_REST_CLIENT");
}

std::string RestClienteNamespace()
{
    // The setting is read on the first call only; a later change to it does not alter the
    // namespace within the same process.
    static const std::string ns = Contrato(std::string(kRestNamespace) + LeRestCliente());
    return ns;
}

std::string Ns::Completo() const
{
    switch (base) {
        case Base::Contrato:
            return Contrato(clr);
        case Base::Arrays:
            return std::string(ArraysNamespace);
        case Base::Message:
            return std::string(MessageNamespace);
        case Base::RestCliente:
            return RestClienteNamespace();
        case Base::Nenhum:
            break;
    }
    return {};
}

std::string OpcoesParametro(const ParametroRegistrado& parametro)
{
    // Without a namespace the result is empty text rather than "[]", and itemArray is ignored;
    // ItemArray builds the options for an item name alone.
    if (parametro.ns.base == Ns::Base::Nenhum) return {};
    return Lista({Entrada(soap::kNamespace, parametro.ns.Completo()),
                  parametro.itemArray.empty() ? std::string() : Entrada(soap::kArrayItemName, parametro.itemArray)});
}

std::string ItemArray(std::string_view itemElement)
{
    return Lista({Entrada(soap::kArrayItemName, itemElement)});
}

std::string AcaoPadrao(std::string_view interfaceName)
{
    return std::string(ServiceNamespace) + std::string(interfaceName) + "/%operationName%";
}

void RegistraInterface(const InterfaceRegistrada& intf, std::span<const OperacaoRegistrada> operacoes)
{
    auto& registro = soap::InvRegistry();
    const auto tipo = intf.intf.type;
    registro.RegisterInterface(intf.intf, intf.ns, intf.encoding);
    // An empty soapAction registers no default action for the interface.
    if (!intf.soapAction.empty()) registro.RegisterDefaultSOAPAction(tipo, intf.soapAction);
    if (intf.document) registro.RegisterInvokeOptions(tipo, soap::ioDocument);
    const std::string envelopes = Lista({Entrada(soap::kNamespace, Contrato("DIZ.WebService"))});
    for (const auto& op : operacoes) {
        // The result goes by the operation's name plus "Result": an operation Obter returns
        // ObterResult, and the same name must serve as return name here and as parameter name
        // below.
        const std::string resultado = std::string(op.nome) + "Result";
        registro.RegisterMethodInfo(tipo, op.nome, {}, Lista({Entrada(soap::kReturnName, resultado)}),
                                    soap::xoOptional | soap::xoNillable);
        for (const auto& p : op.parametros)
            registro.RegisterParamInfo(tipo, op.nome, p.nome, {}, OpcoesParametro(p), p.xmlOptions);
        registro.RegisterParamInfo(tipo, op.nome, resultado, {}, envelopes, soap::xoNillable);
    }
}

}  // namespace vorda::contratos_cargas
