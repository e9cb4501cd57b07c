/*
 * Tests how types, interfaces and option texts are registered and looked up again. Three of the
 * type tests work on the process-wide registry, which keeps what earlier tests added, so counts
 * are compared with a starting value instead of a fixed number; the module test builds a registry
 * of its own. For types, the first registration of a class within a unit stays and a repeated one
 * is dropped. Methods and parameters need an interface that was registered before them.
 */
#include <gtest/gtest.h>

#include "TestContracts.h"
#include "platform/soap/Contract.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

// Two units that declare a contract of one XML identity, each under its own class.
namespace unit_a {
class Banco2 : public vorda::soap::TRemotable {
    VORDA_SOAP_CLASS(Banco2)
    vorda::soap::Opt<std::string> Codigo;
};
const vorda::soap::ClassInfo& Banco2::StaticClass()
{
    static const auto info = vorda::soap::Describe<Banco2>({VORDA_SOAP_PROP(Banco2, Codigo)});
    return info;
}
}  // namespace unit_a
namespace unit_b {
class Banco2 : public vorda::soap::TRemotable {
    VORDA_SOAP_CLASS(Banco2)
    vorda::soap::Opt<std::string> Codigo;
};
const vorda::soap::ClassInfo& Banco2::StaticClass()
{
    static const auto info = vorda::soap::Describe<Banco2>({VORDA_SOAP_PROP(Banco2, Codigo)});
    return info;
}
// Stays without a registration of its own, so that a test can attach a property option to an
// unregistered type.
class NeverRegistered : public Banco2 {};
}  // namespace unit_b

namespace vorda::soap::testing {
namespace {

constexpr std::string_view kBancoNs = "http://schemas.example.org/2004/07/Pessoas.Banco";

XmlName Identity(std::type_index type)
{
    // The "?" pair stands for a type without a record, so a missing registration shows up as a
    // failed comparison and not as an access to an empty optional.
    return RemClassRegistry().IdentityOf(type).value_or(XmlName{"?", "?"});
}

TEST(RemotableRegistry, ASecondRegistrationOfOneClassSideNameChangesNothing)
{
    RegisterTestContracts();
    auto& types = RemClassRegistry();
    const auto count = types.Count();
    // The class and its name are already known from RegisterTestContracts, so the new namespace
    // and XML name are ignored and Pessoa2 still answers Pessoa.
    types.RegisterXSClass<Pessoa2>("urn:outro", "Pessoa2", "Outra");
    types.RegisterXSInfo<ArrayOfstring>("urn:outro", "ArrayOfstring");
    // A property option cannot create a record: its class was never registered, so the call leaves
    // the count as it was.
    types.RegisterExternalPropName<unit_b::NeverRegistered>("Codigo", R"([ArrayItemName="X"])");
    EXPECT_EQ(types.Count(), count);
    EXPECT_EQ(Identity(typeid(Pessoa2)), (XmlName{std::string(kPessoasNs), "Pessoa"}));
    EXPECT_EQ(Identity(typeid(ArrayOfstring)), (XmlName{std::string(kArraysNs), "ArrayOfstring"}));
    EXPECT_FALSE(types.IdentityOf(typeid(unit_b::NeverRegistered)));

    // Running a unit's registration again without its finalisation registers nothing either.
    RegisterTestContracts();
    EXPECT_EQ(types.Count(), count);
}

TEST(RemotableRegistry, TwoUnitsTypesWithOneXmlNameStayApart)
{
    auto& types = RemClassRegistry();
    const auto count = types.Count();
    types.RegisterXSClass<unit_a::Banco2>(kBancoNs, "Banco2", "Banco");
    types.RegisterXSClass<unit_b::Banco2>(kBancoNs, "Banco2", "Banco");
    EXPECT_EQ(types.Count(), count + 2);

    // From the type: each class's own record, with the same identity.
    const XmlName banco{std::string(kBancoNs), "Banco"};
    EXPECT_EQ(Identity(typeid(unit_a::Banco2)), banco);
    EXPECT_EQ(Identity(typeid(unit_b::Banco2)), banco);
    // From the identity: the class registered first.
    EXPECT_EQ(types.TypeByXml(banco), std::type_index(typeid(unit_a::Banco2)));

    // A reply naming that identity is read into the class its reader asks for.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        R"(<m xmlns:i="http://www.w3.org/2001/XMLSchema-instance" xmlns:b="http://schemas.example.org/2004/07/Pessoas.Banco">)"
        R"(<v i:type="b:Banco"><Codigo>001</Codigo></v></m>)"));
    XmlReader reader(types, doc.document_element());
    std::unique_ptr<unit_b::Banco2> fromB;
    // The i:type names an identity that TypeByXml resolves to unit_a::Banco2, which does not fit a
    // unit_b pointer. The read has to go by the type of the target, or the Banco2 of the wrong
    // unit would be built.
    Codec<std::unique_ptr<unit_b::Banco2>>::Read(reader, doc.document_element().first_child(), fromB, ItemSpec{});
    // typeid on a dereferenced null pointer throws std::bad_typeid, so a read that left fromB
    // empty fails here too.
    EXPECT_EQ(typeid(*fromB), typeid(unit_b::Banco2));
    EXPECT_EQ(fromB->Codigo.Get(), "001");
    std::unique_ptr<unit_a::Banco2> fromA;
    Codec<std::unique_ptr<unit_a::Banco2>>::Read(reader, doc.document_element().first_child(), fromA, ItemSpec{});
    EXPECT_EQ(typeid(*fromA), typeid(unit_a::Banco2));
}

TEST(RemotableRegistry, AnIdentityAnswersTheComplexTypeRegisteredBeforeItsElementClass)
{
    RegisterTestContracts();
    const auto& types = RemClassRegistry();
    EXPECT_EQ(types.TypeByXml({std::string(kPessoasNs), "Endereco"}), std::type_index(typeid(Endereco2)));
    EXPECT_EQ(Identity(typeid(Endereco)), (XmlName{std::string(kPessoasNs), "Endereco"}));
    // The option was registered for Pessoa2 and not for Pessoa, so the answer comes from the
    // second type in the list.
    EXPECT_EQ(types.PropertyOption({typeid(Pessoa), typeid(Pessoa2)}, "Outros", kArrayItemName), "Endereco");
    EXPECT_FALSE(types.TypeByXml({std::string(kPessoasNs), "Pessoa2"}));
}

class ITeste {
public:
    static constexpr std::string_view kInterfaceName = "ITeste";
    static constexpr std::string_view kGuid = "{00000000-0000-0000-0000-000000000001}";
};
class INuncaRegistrada {};

TEST(InvokableRegistry, KeepsTheFirstInterfaceAndFindsOperationsWithoutRegardToCase)
{
    auto& registry = InvRegistry();
    registry.RegisterInterface(InterfaceOf<ITeste>(), "http://tempuri.org/", "utf-8");
    registry.RegisterInterface(InterfaceOf<ITeste>(), "urn:outro", "iso-8859-1");
    // The placeholder is replaced by the method name when a call is looked up, so the action for
    // this call ends in ITeste/BuscarMDFes.
    registry.RegisterDefaultSOAPAction(typeid(ITeste), "http://tempuri.org/ITeste/%operationName%");
    registry.RegisterInvokeOptions(typeid(ITeste), ioDocument);
    registry.RegisterMethodInfo(typeid(ITeste), "BuscarMDFes", "", R"([ReturnName="BuscarMDFesResult"])",
                                xoOptional | xoNillable);
    registry.RegisterParamInfo(typeid(ITeste), "buscarmdfes", "protocolo", "", R"([Namespace="urn:a"])", xoNillable);
    // Both names differ from the earlier call just in case, so this updates the same parameter
    // instead of adding one. The flags are joined, xoNillable with xoOptional, while for Namespace
    // the later text "urn:b" answers.
    registry.RegisterParamInfo(typeid(ITeste), "BuscarMDFes", "PROTOCOLO", "",
                               R"([Namespace="urn:b", ArrayItemName="int"])", xoOptional);
    // No RegisterInterface call precedes these two, so both are dropped and the lookups at the end
    // find nothing.
    registry.RegisterMethodInfo(typeid(INuncaRegistrada), "X", "", "", 0);
    registry.RegisterDefaultSOAPAction(typeid(INuncaRegistrada), "x");

    const auto info = registry.Find(typeid(ITeste));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ns, "http://tempuri.org/");
    EXPECT_EQ(info->encoding, "utf-8");
    ASSERT_EQ(info->methods.size(), 1U);
    ASSERT_EQ(info->methods[0].params.size(), 1U);
    EXPECT_EQ(info->methods[0].params[0].xmlOptions, xoOptional | xoNillable);
    EXPECT_EQ(FindOption(info->methods[0].params[0].options, kNamespace), "urn:b");

    const auto call = registry.CallInfoFor(typeid(ITeste), "BuscarMDFes");
    ASSERT_TRUE(call);
    EXPECT_TRUE(call->document);
    EXPECT_EQ(call->soapAction, "http://tempuri.org/ITeste/BuscarMDFes");
    EXPECT_EQ(call->returnName, "BuscarMDFesResult");
    EXPECT_FALSE(registry.Find(typeid(INuncaRegistrada)));
    EXPECT_FALSE(registry.CallInfoFor(typeid(INuncaRegistrada), "X"));
}

TEST(OptionsText, EntriesAreReadInOrder)
{
    const auto options = ParseOptions(R"([Namespace="urn:x:y", ArrayItemName="MDFe"])");
    ASSERT_EQ(options.size(), 2U);
    EXPECT_EQ(FindOption(options, "arrayitemname"), "MDFe");
    EXPECT_EQ(FindOption(options, "Namespace"), "urn:x:y");
    EXPECT_TRUE(ParseOptions("").empty());
    // The second entry has no value and the closing bracket is missing; the complete entry before
    // it is kept and no error is raised.
    EXPECT_EQ(ParseOptions(R"([ReturnName="A", broken)").size(), 1U);
}

}  // namespace
}  // namespace vorda::soap::testing

namespace vorda::soap::testing {
namespace {

// One class that two modules share: each module keeps its own record (and its own property
// options), a module's repeated registration is dropped, and the type still answers the first.
class Conta2 : public TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Conta2)
    Opt<std::vector<std::string>> Titulares;
};
VORDA_SOAP_CLASS_DEFINED(Conta2)
const ClassInfo& Conta2::StaticClass()
{
    static const auto info = Describe<Conta2>({VORDA_SOAP_PROP(Conta2, Titulares)});
    return info;
}

TEST(RemotableRegistry, ModulesThatShareAClassEachKeepTheirOwnRecord)
{
    // A local registry makes the record count exact. The two handles from ForUnit write into this
    // same registry, each under its own unit name.
    RemotableRegistry types;
    auto primeiro = types.ForUnit("Primeiro");
    auto segundo = types.ForUnit("Segundo");
    primeiro.RegisterXSClass<Conta2>("urn:a", "Conta2", "Conta");
    primeiro.RegisterExternalPropName<Conta2>("Titulares", R"([ArrayItemName="string"])");
    primeiro.RegisterXSClass<Conta2>("urn:b", "Conta2", "Conta");  // dropped: the first stays
    // The same type and identity again, but from another unit and under the class-side name
    // Conta4, so it gets a second record.
    segundo.RegisterXSClass<Conta2>("urn:a", "Conta4", "Conta");
    segundo.RegisterExternalPropName<Conta2>("Titulares", R"([ArrayItemName="string"])");
    segundo.RegisterExternalPropName<Pessoa2>("Apelidos", R"([ArrayItemName="x"])");  // not its class: dropped

    const auto records = types.Records();
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].unit, "Primeiro");
    EXPECT_EQ(records[1].unit, "Segundo");
    EXPECT_EQ(records[1].name, "Conta4");
    EXPECT_EQ(records[0].propertyOptions.size(), 1U);
    EXPECT_EQ(records[1].propertyOptions.size(), 1U);
    EXPECT_EQ(types.IdentityOf(typeid(Conta2)), (XmlName{"urn:a", "Conta"}));
    EXPECT_EQ(types.TypeByXml({"urn:a", "Conta"}), std::type_index(typeid(Conta2)));
}

}  // namespace
}  // namespace vorda::soap::testing
