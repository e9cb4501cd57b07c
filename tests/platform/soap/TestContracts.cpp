/*
 * Describes the test contracts to the SOAP runtime and registers them under their XML names. Each
 * StaticClass builds its description once, in a function-local static, and then keeps returning
 * the same object; the order of the properties in it is the order in which their elements are
 * written. RegisterTestContracts ties the types to namespaces and names, and has to run before a
 * test relies on them in the process-wide registry.
 */
#include "TestContracts.h"

#include "platform/soap/Contract.h"
#include "platform/soap/TypeRegistry.h"

namespace vorda::soap::testing {

const EnumInfo& EnumInfoOf(Situacao)
{
    // The texts stand in the order of the enumerators, so Bloqueada, with value 2, takes the
    // third.
    static const EnumInfo info{{"Ativa", "Inativa", "Bloqueada"}};
    return info;
}

const ClassInfo& Endereco2::StaticClass()
{
    static const auto info = Describe<Endereco2>({
        VORDA_SOAP_PROP(Endereco2, Cidade),
        VORDA_SOAP_PROP(Endereco2, Rua, xoNillable),
        VORDA_SOAP_PROP(Endereco2, Numero),
    });
    return info;
}

const ClassInfo& Pessoa2::StaticClass()
{
    static const auto info = Describe<Pessoa2>({
        VORDA_SOAP_PROP(Pessoa2, Nome, xoNillable),
        VORDA_SOAP_PROP(Pessoa2, Ativo),
        VORDA_SOAP_PROP(Pessoa2, Filhos),
        VORDA_SOAP_PROP(Pessoa2, Idade),
        VORDA_SOAP_PROP(Pessoa2, Documento),
        VORDA_SOAP_PROP(Pessoa2, Saldo),
        VORDA_SOAP_PROP(Pessoa2, Limite),
        VORDA_SOAP_PROP(Pessoa2, Nascimento),
        VORDA_SOAP_PROP(Pessoa2, Estado),
        VORDA_SOAP_PROP(Pessoa2, Residencia, xoNillable),
        VORDA_SOAP_PROP(Pessoa2, Outros, xoNillable),
        VORDA_SOAP_PROP(Pessoa2, Apelidos, xoNillable),
        VORDA_SOAP_PROP(Pessoa2, Notas),
        VORDA_SOAP_PROP(Pessoa2, Foto, xoNillable),
    });
    return info;
}

const ClassInfo& Cliente2::StaticClass()
{
    // Pessoa2 as the second argument makes the base's elements come first, ahead of Codigo and
    // Entrega.
    static const auto info = Describe<Cliente2, Pessoa2>({
        VORDA_SOAP_PROP(Cliente2, Codigo),
        VORDA_SOAP_PROP(Cliente2, Entrega),
    });
    return info;
}

const ClassInfo& No2::StaticClass()
{
    static const auto info = Describe<No2>({
        VORDA_SOAP_PROP(No2, Nome),
        VORDA_SOAP_PROP(No2, Filho),
        VORDA_SOAP_PROP(No2, Filhos),
    });
    return info;
}

void RegisterTestContracts()
{
    static UnitInitCounter counter;
    counter.Initialize([] {
        auto& types = RemClassRegistry();
        types.RegisterXSInfo<Situacao>(kPessoasNs, "Situacao");
        types.RegisterXSInfo<ArrayOfEndereco>(kPessoasNs, "ArrayOfEndereco");
        types.RegisterXSInfo<ArrayOfstring>(kArraysNs, "ArrayOfstring");
        // Endereco2 has to come before Endereco: both carry the XML name Endereco, and looking
        // that name up answers the class registered first.
        types.RegisterXSClass<Endereco2>(kPessoasNs, "Endereco2", "Endereco");
        types.RegisterXSClass<Endereco>(kPessoasNs, "Endereco");
        types.RegisterXSClass<Pessoa2>(kPessoasNs, "Pessoa2", "Pessoa");
        // Has to follow the registration of Pessoa2, as an option for a class without a record is
        // dropped.
        types.RegisterExternalPropName<Pessoa2>("Outros", R"([ArrayItemName="Endereco"])");
        types.RegisterExternalPropName<Pessoa2>("Apelidos", R"([ArrayItemName="string"])");
        types.RegisterExternalPropName<Pessoa2>("Notas", R"([ArrayItemName="int"])");
        types.RegisterXSClass<Pessoa>(kPessoasNs, "Pessoa");
        types.RegisterXSClass<Cliente2>(kPessoasNs, "Cliente2", "Cliente");
        types.RegisterXSClass<No2>(kPessoasNs, "No2", "No");
    });
}

}  // namespace vorda::soap::testing
