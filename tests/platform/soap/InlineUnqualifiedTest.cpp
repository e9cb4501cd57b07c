/*
 * Describes a small set of contracts, writes their objects to XML and reads them back, without a
 * server. Registra enters the types and one operation in the registries, Escreve and Le do the
 * writing and reading, and the tests compare names, text and restored objects. Most use a bare
 * message element as root; one builds a full request and parses a full reply. The registration
 * must come before the rest, so the fixture does it in SetUp.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/soap/Contract.h"
#include "platform/soap/Envelope.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/XmlDocument.h"

// Contracts of a Java-style service: unqualified elements, an array written inline as repeated
// elements, and a data set carrying its schema as an XML subtree.
namespace vorda::soap::inline_test {
namespace {

constexpr std::string_view kNs = "urn:teste-inline";
constexpr std::string_view kXs = "http://www.w3.org/2001/XMLSchema";

// Each Opt property knows whether it was set, and unset ones are left out of the XML.
class Campo : public TRemotable {
    VORDA_SOAP_CLASS(Campo)
    Opt<std::string> key;
    Opt<std::string> value;
};
using Campos = ObjectArray<Campo>;

class Pedido : public TRemotable {
    VORDA_SOAP_CLASS(Pedido)
    Opt<std::string> context;
    Opt<Campos> fields;
    Opt<std::string> depois;  // a qualified element after the inline items
};

class Conjunto : public TRemotable {
    VORDA_SOAP_CLASS(Conjunto)
    Opt<std::int32_t> ReturnID;
    // Not wrapped in Opt, so there is no unset state: an empty document is written as a nil
    // element, as the last test shows.
    XmlDocument schema;
};

class IServico {
public:
    static constexpr std::string_view kInterfaceName = "IServico";
    static constexpr std::string_view kGuid = "{0D3C1F0E-0000-4000-8000-000000000001}";
};

const ClassInfo& Campo::StaticClass()
{
    // The description is built on the first call and kept, so the returned reference stays valid.
    // Both properties are marked unqualified and lose the namespace prefix.
    static const auto info =
        Describe<Campo>({VORDA_SOAP_PROP(Campo, key, xoUnqualified), VORDA_SOAP_PROP(Campo, value, xoUnqualified)});
    return info;
}
const ClassInfo& Pedido::StaticClass()
{
    // xoUnbounded makes the array's items stand directly in the parent, without an element around
    // them. depois has no flags and therefore keeps its namespace, which shows that the
    // unqualified setting does not spread to its neighbour.
    static const auto info = Describe<Pedido>(
        {VORDA_SOAP_PROP(Pedido, context, xoUnqualified),
         VORDA_SOAP_PROP(Pedido, fields, xoUnbounded | xoNillable | xoUnqualified), VORDA_SOAP_PROP(Pedido, depois)});
    return info;
}
const ClassInfo& Conjunto::StaticClass()
{
    static const auto info =
        Describe<Conjunto>({VORDA_SOAP_PROP(Conjunto, ReturnID), VORDA_SOAP_PROP(Conjunto, schema)});
    return info;
}

void Registra()
{
    static UnitInitCounter counter;
    counter.Initialize([] {
        auto& types = RemClassRegistry();
        types.RegisterXSInfo<Campos>(kNs, "responseTO");
        types.RegisterXSClass<Pedido>(kNs, "requestTO");
        // Inline items are named by ArrayItemName. Here it equals the property name, so two items
        // give two fields elements in a row.
        types.RegisterExternalPropName<Pedido>("fields", R"([ArrayItemName="fields"])");
        types.RegisterXSClass<Campo>(kNs, "fieldTO");
        types.RegisterXSClass<Conjunto>(kNs, "ReturnDataset");
        auto& invokables = InvRegistry();
        invokables.RegisterInterface(InterfaceOf<IServico>(), kNs, "");
        invokables.RegisterInvokeOptions(typeid(IServico), ioDocument);
        // ReturnName picks the element called return, and the registration of a parameter with
        // that name below gives its item name and makes it unqualified.
        invokables.RegisterMethodInfo(typeid(IServico), "execute", "", R"([ReturnName="return"])",
                                      xoOptional | xoUnqualified);
        invokables.RegisterParamInfo(typeid(IServico), "execute", "arg0", "", "", xoUnqualified);
        invokables.RegisterParamInfo(typeid(IServico), "execute", "return", "", R"([ArrayItemName="fields"])",
                                     xoUnqualified);
    });
}

// Builds an item with both properties set. The casts to void discard what Set returns.
std::unique_ptr<Campo> NovoCampo(std::string key, std::string value)
{
    auto campo = std::make_unique<Campo>();
    static_cast<void>(campo->key.Set(std::move(key)));
    static_cast<void>(campo->value.Set(std::move(value)));
    return campo;
}

// Keeps the tree for checks of structure and the text for searches and for reading back. It is
// passed around by pointer because a pugi document cannot be copied.
struct Escrito {
    pugi::xml_document document;
    std::string text;
};

// The object written as <valor> of a document/literal message.
template <class T>
std::unique_ptr<Escrito> Escreve(const T& object)
{
    // The caller gets nodes that belong to this document, so the result has to live as long as
    // they are used; a temporary suffices within a single expression.
    auto escrito = std::make_unique<Escrito>();
    auto root = escrito->document.append_child("message");
    XmlWriter writer(MessageStyle::DocumentLiteral, RemClassRegistry(), root);
    auto element = writer.AddElement(root, kNs, "valor");
    writer.WriteObject(element, object, T::StaticClass());
    std::ostringstream out;
    // Raw format adds no line breaks or indentation, so tests can search for exact runs such as
    // <key>viagem.id</key><value>10</value>.
    escrito->document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    escrito->text = out.str();
    return escrito;
}

// Expects the shape Escreve produces: a root whose first child is the object. The parsed document
// is destroyed on return, so whatever the object keeps, a schema subtree included, must not depend
// on it.
template <class T>
std::unique_ptr<T> Le(const std::string& text)
{
    pugi::xml_document parsed;
    EXPECT_TRUE(parsed.load_string(text.c_str()));
    XmlReader reader(RemClassRegistry(), parsed.document_element());
    auto object = std::make_unique<T>();
    reader.ReadObject(parsed.document_element().first_child(), *object);
    return object;
}

class InlineUnqualified : public ::testing::Test {
protected:
    void SetUp() override { Registra(); }
};

TEST_F(InlineUnqualified, OnlyWhatWasSetIsWrittenAndWithoutNamespace)
{
    Pedido vazio;
    // Nothing is set, so the valor element has no children.
    EXPECT_FALSE(Escreve(vazio)->document.document_element().first_child().first_child());

    Pedido pedido;
    static_cast<void>(pedido.context.Set("cadastro"));
    const auto escrito = Escreve(pedido);
    const auto valor = escrito->document.document_element().first_child();
    ASSERT_TRUE(valor.first_child());
    EXPECT_STREQ(valor.first_child().name(), "context");  // no prefix: no namespace
    // A sibling here would mean that fields or depois was written although it was not set.
    EXPECT_FALSE(valor.first_child().next_sibling());
}

TEST_F(InlineUnqualified, AnInlineArrayIsOneElementPerItemNamedByTheItemName)
{
    Pedido pedido;
    static_cast<void>(pedido.context.Set("ctx"));
    Campos campos;
    campos.push_back(NovoCampo("viagem.id", "10"));
    campos.push_back(NovoCampo("viagem.placa", "ABC1D23"));
    static_cast<void>(pedido.fields.Set(std::move(campos)));
    static_cast<void>(pedido.depois.Set("fim"));

    const auto escrito = Escreve(pedido);
    std::vector<std::string> nomes;
    for (auto child : escrito->document.document_element().first_child().children()) nomes.emplace_back(child.name());
    // Four elements: context, one fields per item, and depois. A wrapper around the items would
    // give three, and the indexing below relies on the size.
    ASSERT_EQ(nomes.size(), 4U) << escrito->text;
    EXPECT_EQ(nomes[0], "context");
    EXPECT_EQ(nomes[1], "fields");
    EXPECT_EQ(nomes[2], "fields");
    EXPECT_NE(nomes[3].find(":depois"), std::string::npos);  // the next element keeps its namespace
    EXPECT_NE(escrito->text.find("<fields><key>viagem.id</key><value>10</value></fields>"), std::string::npos)
        << escrito->text;

    const auto lido = Le<Pedido>(escrito->text);
    // The two separate fields elements must be gathered into one array again, and the element
    // after them must end it without being lost.
    EXPECT_TRUE(Equal(*lido, pedido));
    ASSERT_EQ(lido->fields.Get().size(), 2U);
    EXPECT_EQ(lido->fields.Get()[1]->value.Get(), "ABC1D23");
    EXPECT_EQ(lido->depois.Get(), "fim");
}

TEST_F(InlineUnqualified, AbsentInlineItemsLeaveThePropertyUnset)
{
    const auto lido = Le<Pedido>(R"(<message><valor><context>c</context></valor></message>)");
    // With no fields element at all the property is unset, which differs from being set to an
    // empty array.
    EXPECT_FALSE(lido->fields.Specified());
}

TEST_F(InlineUnqualified, UnqualifiedParameterAndResultOfACall)
{
    const auto call = InvRegistry().CallInfoFor(typeid(IServico), "execute");
    ASSERT_TRUE(call);
    Pedido pedido;
    static_cast<void>(pedido.context.Set("c"));
    const Argument args[] = {{"arg0", pedido}};
    const std::string request = BuildRequest(*call, args, RemClassRegistry());
    // The operation has a prefix and arg0 has none. The ">" right after execute also shows that no
    // namespace is declared on the operation itself.
    EXPECT_NE(request.find(":execute><arg0><context>c</context></arg0>"), std::string::npos) << request;

    // The items inside return are called fields, which the reader accepts because of the
    // ArrayItemName registered for the result.
    const auto reply =
        ParseReply(R"(<S:Envelope xmlns:S="http://schemas.xmlsoap.org/soap/envelope/"><S:Body>)"
                   R"(<ns2:executeResponse xmlns:ns2="urn:teste-inline"><return>)"
                   R"(<fields><key>a</key><value>1</value></fields><fields><key>b</key><value>2</value></fields>)"
                   R"(</return></ns2:executeResponse></S:Body></S:Envelope>)",
                   *call);
    const auto campos = ReadResult<Campos>(reply, RemClassRegistry());
    ASSERT_EQ(campos.size(), 2U);
    EXPECT_EQ(campos[0]->key.Get(), "a");
    EXPECT_EQ(campos[1]->value.Get(), "2");
}

TEST_F(InlineUnqualified, TheSchemaSubtreeTravelsWholeAndIsReleasedNotFreed)
{
    const std::string reply = R"(<message xmlns:xs="http://www.w3.org/2001/XMLSchema"><valor><ReturnID>3</ReturnID>)"
                              R"(<xs:schema id="NewDataSet"><xs:element name="Table"/></xs:schema></valor></message>)";
    auto conjunto = Le<Conjunto>(reply);
    ASSERT_FALSE(conjunto->schema.Empty());
    // The prefix xs is declared on the message element, outside the schema. The subtree has to
    // bring that declaration with it, or its own names would be unbound once the reply is gone.
    EXPECT_EQ(XmlReader::NamespaceOf(conjunto->schema.Root(), "xs"), kXs);  // the declaration came along
    EXPECT_EQ(conjunto->schema.Root().first_child().attribute("name").value(), std::string("Table"));

    const auto escrito = Escreve(*conjunto);
    EXPECT_NE(escrito->text.find(R"(<xs:schema id="NewDataSet")"), std::string::npos) << escrito->text;
    EXPECT_TRUE(Equal(*Le<Conjunto>(escrito->text), *conjunto));

    // Copying shares the document instead of duplicating it: the count is 2 with the object and
    // this copy, and 1 after the object is destroyed, when the content must still be readable.
    const XmlDocument mantido = conjunto->schema;  // another holder of the same document
    EXPECT_EQ(mantido.References(), 2);
    conjunto.reset();
    EXPECT_EQ(mantido.References(), 1);
    EXPECT_EQ(mantido.Root().attribute("id").value(), std::string("NewDataSet"));
}

TEST_F(InlineUnqualified, AnEmptySchemaIsNilAndMalformedTextIsRefused)
{
    Conjunto conjunto;
    EXPECT_NE(Escreve(conjunto)->text.find("nil=\"true\""), std::string::npos);
    EXPECT_THROW(XmlDocument::Parse("<a><b></a>"), SoapError);
    // Text returns the markup exactly as given, with no XML declaration and no added whitespace.
    EXPECT_EQ(XmlDocument::Parse("<a x=\"1\"/>").Text(), "<a x=\"1\"/>");
}

}  // namespace
}  // namespace vorda::soap::inline_test
