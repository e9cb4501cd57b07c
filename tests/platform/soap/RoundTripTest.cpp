/*
 * Writes contracts to XML text, parses that text anew and checks that the objects read equal the
 * ones written. Message does both halves: its constructor writes through XmlWriter and a Codec and
 * keeps the document for checks on names and attributes, while ReadBack starts from the saved text
 * alone. The SoapRoundTrip tests run once for each message style and register the test contracts
 * first, because writer and reader are given the process-wide registry. A last test feeds
 * hand-written replies to the reader, nearly all of which it has to refuse.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "TestContracts.h"
#include "platform/soap/Contract.h"
#include "platform/soap/TypeRegistry.h"

namespace vorda::soap::testing {
namespace {

// Writes a contract into <message> as the element <valor>, in one of the two styles.
class Message {
public:
    Message(MessageStyle style, const std::unique_ptr<Pessoa2>& value)
    {
        auto root = document.append_child("message");
        XmlWriter writer(style, RemClassRegistry(), root);
        element = writer.AddElement(root, style == MessageStyle::RpcEncoded ? "" : kPessoasNs, "valor");
        Codec<std::unique_ptr<Pessoa2>>::Write(writer, element, value, ItemSpec{});
        std::ostringstream out;
        // Raw format with an empty indent adds no whitespace, so the text holds nothing between
        // the elements that the writer did not put there.
        document.save(out, "", pugi::format_raw);
        text = out.str();
    }

    // Reads the text back as a fresh message would be read.
    std::unique_ptr<Pessoa2> ReadBack() const
    {
        pugi::xml_document parsed;
        EXPECT_TRUE(parsed.load_string(text.c_str()));
        XmlReader reader(RemClassRegistry(), parsed.document_element());
        std::unique_ptr<Pessoa2> value;
        Codec<std::unique_ptr<Pessoa2>>::Read(reader, parsed.document_element().first_child(), value, ItemSpec{});
        return value;
    }

    // The prefix under which the message declares a namespace.
    std::string PrefixOf(std::string_view ns) const
    {
        // Cuts the six characters of "xmlns:" off the attribute name, so a declaration xmlns:NS1
        // gives "NS1:".
        for (const auto& a : document.document_element().attributes())
            if (a.value() == ns) return std::string(a.name()).substr(6) + ":";
        return "?:";
    }

    std::vector<std::string> ChildNames(pugi::xml_node parent) const
    {
        std::vector<std::string> names;
        for (auto child : parent.children()) names.emplace_back(child.name());
        return names;
    }

    pugi::xml_document document;
    // A handle into document, valid while this Message lives.
    pugi::xml_node element;
    std::string text;
};

std::unique_ptr<Endereco2> MakeEndereco(std::string cidade, std::string rua)
{
    auto e = std::make_unique<Endereco>();  // an element-class object travels as its complex type
    e->Cidade = std::move(cidade);
    e->Rua.Set(std::move(rua));
    return e;
}

std::unique_ptr<Pessoa2> FullPerson()
{
    auto p = std::make_unique<Pessoa2>();
    p->Nome.Set("José da Silva & <Filhos>");
    p->Ativo.Set(true);
    p->Filhos.Set(-3);
    p->Idade.Set(255);
    // This is 2^53 + 1, which a double cannot hold: a detour through floating point would bring
    // back 9007199254740992.
    p->Documento.Set(9007199254740993LL);
    p->Saldo.Set(-0.1);
    // With 24 significant digits this is beyond the precision of a double, so the decimal has to
    // be carried as text or in another exact form.
    p->Limite.Set(std::make_unique<TXSDecimal>(TXSDecimal::FromXS("12345678901234567890.0123")));
    p->Nascimento.Set(std::make_unique<TXSDateTime>(TXSDateTime::FromXS("1980-02-29T23:59:58.5-03:00")));
    p->Estado.Set(Situacao::Bloqueada);
    p->Residencia.Set(MakeEndereco("Goiânia", "Rua 1"));
    ObjectArray<Endereco2> outros;
    outros.push_back(MakeEndereco("Anápolis", ""));
    // A null item keeps its place, so the list comes back with three items and a null at index 1.
    outros.push_back(nullptr);
    outros.push_back(MakeEndereco("Rio Verde", "Av. B"));
    p->Outros.Set(std::move(outros));
    p->Apelidos.Set({"Zé", "", "J"});
    p->Notas.Set({1, -2, 2147483647});
    p->Foto.Set({std::byte{0}, std::byte{0xFF}, std::byte{0x10}, std::byte{0x80}});
    return p;
}

class SoapRoundTrip : public ::testing::TestWithParam<MessageStyle> {
protected:
    void SetUp() override { RegisterTestContracts(); }
};

TEST_P(SoapRoundTrip, AnObjectWrittenAndReadBackEqualsItself)
{
    const auto original = FullPerson();
    const Message message(GetParam(), original);
    const auto copy = message.ReadBack();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(Equal(*original, *copy)) << message.text;
    EXPECT_EQ(copy->Nome.Get(), "José da Silva & <Filhos>");
    EXPECT_EQ(copy->Limite.Get()->ToXS(), "12345678901234567890.0123");
    EXPECT_EQ(copy->Outros.Get().size(), 3U);
    EXPECT_EQ(copy->Outros.Get()[1], nullptr);

    // Changes one member to show that Equal can also answer false, without which the comparison
    // above would prove little.
    copy->Apelidos.Set({"outro"});
    EXPECT_FALSE(Equal(*original, *copy));
}

TEST_P(SoapRoundTrip, ElementsFollowPropertyOrderAndOnlySpecifiedOnesAreWritten)
{
    auto person = std::make_unique<Pessoa2>();
    const Message empty(GetParam(), person);
    EXPECT_TRUE(empty.ChildNames(empty.element).empty()) << empty.text;
    const auto readEmpty = empty.ReadBack();
    EXPECT_FALSE(readEmpty->Nome.Specified());
    EXPECT_FALSE(readEmpty->Residencia.Specified());

    // Set to an empty value: specified, so written, and specified again when read.
    person->Residencia.Set(nullptr);
    // The members are set in another order than Pessoa2 describes them, so the expected names
    // below show that the writer follows the description and not the calls.
    person->Notas.Set({});
    person->Ativo.Set(false);
    person->Nome.Set("");
    const Message set(GetParam(), person);
    const std::string p = GetParam() == MessageStyle::RpcEncoded ? "" : "NS1:";
    EXPECT_EQ(set.ChildNames(set.element),
              (std::vector<std::string>{p + "Nome", p + "Ativo", p + "Residencia", p + "Notas"}));
    // A null object is written as an element with xsi:nil, an empty string as an element without
    // it. That difference lets null and empty come back as they were.
    EXPECT_TRUE(set.element.child((p + "Residencia").c_str()).attribute("xsi:nil")) << set.text;
    EXPECT_FALSE(set.element.child((p + "Nome").c_str()).attribute("xsi:nil")) << set.text;
    const auto readSet = set.ReadBack();
    EXPECT_TRUE(readSet->Nome.Specified());
    EXPECT_EQ(readSet->Nome.Get(), "");
    EXPECT_TRUE(readSet->Residencia.Specified());
    EXPECT_EQ(readSet->Residencia.Get(), nullptr);
    EXPECT_TRUE(readSet->Ativo.Specified());
    EXPECT_FALSE(readSet->Ativo.Get());
    EXPECT_FALSE(readSet->Saldo.Specified());
    EXPECT_TRUE(Equal(*person, *readSet));
}

TEST_P(SoapRoundTrip, ArraysUseTheirItemNames)
{
    const auto person = FullPerson();
    const Message message(GetParam(), person);
    const bool encoded = GetParam() == MessageStyle::RpcEncoded;
    const std::string p = encoded ? "" : "NS1:";
    const auto outros = message.element.child((p + "Outros").c_str());
    EXPECT_EQ(message.ChildNames(outros), (std::vector<std::string>{p + "Endereco", p + "Endereco", p + "Endereco"}));
    const auto apelidos = message.element.child((p + "Apelidos").c_str());
    // ArrayOfstring is registered under kArraysNs, and its items take the prefix of that namespace
    // in the document style. The int items of Notas, checked last, keep the contract's prefix.
    const std::string arrays = encoded ? "" : message.PrefixOf(kArraysNs);
    EXPECT_EQ(message.ChildNames(apelidos),
              (std::vector<std::string>{arrays + "string", arrays + "string", arrays + "string"}))
        << message.text;
    if (encoded) {
        EXPECT_STREQ(outros.attribute("xsi:type").value(), "SOAP-ENC:Array");
        EXPECT_STREQ(outros.attribute("SOAP-ENC:arrayType").value(), "NS1:Endereco[3]");
        EXPECT_STREQ(message.element.attribute("xsi:type").value(), "NS1:Pessoa");
    }
    EXPECT_EQ(message.ChildNames(message.element.child((p + "Notas").c_str())),
              (std::vector<std::string>{p + "int", p + "int", p + "int"}));
}

TEST_P(SoapRoundTrip, ADerivedContractWritesItsBaseElementsFirstAndIsReadAsItself)
{
    auto client = std::make_unique<Cliente2>();
    client->Codigo.Set("C-1");
    client->Nome.Set("Maria");
    client->Entrega.Set(MakeEndereco("Jataí", "R. 2"));
    // From here on the static type is Pessoa2, so writing Codigo and Entrega depends on the
    // object's runtime type. The xsi:type checked below carries that type to the reader.
    const std::unique_ptr<Pessoa2> asPerson = std::move(client);
    const Message message(GetParam(), asPerson);
    const std::string p = GetParam() == MessageStyle::RpcEncoded ? "" : "NS1:";
    EXPECT_EQ(message.ChildNames(message.element), (std::vector<std::string>{p + "Nome", p + "Codigo", p + "Entrega"}));
    EXPECT_STREQ(message.element.attribute("xsi:type").value(), "NS1:Cliente") << message.text;

    const auto copy = message.ReadBack();
    ASSERT_NE(dynamic_cast<Cliente2*>(copy.get()), nullptr);
    EXPECT_TRUE(Equal(*asPerson, *copy));
}

INSTANTIATE_TEST_SUITE_P(Styles, SoapRoundTrip,
                         ::testing::Values(MessageStyle::RpcEncoded, MessageStyle::DocumentLiteral),
                         [](const auto& style) {
                             return style.param == MessageStyle::RpcEncoded ? std::string("RpcEncoded")
                                                                            : std::string("DocumentLiteral");
                         });

// A reply is outside input: values that are not of their type, references that lead nowhere
// or in a circle, and nesting without end are refused with SoapError.
TEST(SoapReading, BadRepliesAreRefusedWithAClearError)
{
    RegisterTestContracts();
    const auto read = [](const std::string& xml) {
        pugi::xml_document doc;
        // Another exception type than SoapError, so a sample that is not well-formed XML fails the
        // test instead of passing as a refusal.
        if (!doc.load_string(xml.c_str())) throw std::logic_error("test XML");
        XmlReader reader(RemClassRegistry(), doc.document_element());
        std::unique_ptr<Pessoa2> value;
        Codec<std::unique_ptr<Pessoa2>>::Read(reader, doc.document_element().first_child(), value, ItemSpec{});
        return value;
    };
    // Each sample breaks one rule: for instance, 256 exceeds std::uint8_t, 12a has a stray letter,
    // Extinta is no Situacao, a decimal takes no exponent, 2023 had no 29 February, #x has no
    // target, and a and b refer to each other.
    for (const std::string bad :
         {"<m><v><Idade>256</Idade></v></m>", "<m><v><Documento>12a</Documento></v></m>",
          "<m><v><Ativo>sim</Ativo></v></m>", "<m><v><Estado>Extinta</Estado></v></m>",
          "<m><v><Limite>1e5</Limite></v></m>", "<m><v><Nascimento>2023-02-29T00:00:00</Nascimento></v></m>",
          "<m><v><Foto>***</Foto></v></m>", "<m><v><Residencia href='#x'/></v></m>",
          "<m><v><Residencia href='#a'/></v><r id='a' href='#b'/><r id='b' href='#a'/></m>"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(read(bad), SoapError);
    }

    std::string deep = "<m><v>";
    // No2 may contain itself without limit, so the type does not bound the depth; the reader has
    // to give up by itself within these 200 levels.
    for (int i = 0; i < 200; ++i) deep += "<Filho>";
    for (int i = 0; i < 200; ++i) deep += "</Filho>";
    deep += "</v></m>";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(deep.c_str()));
    XmlReader reader(RemClassRegistry(), doc.document_element());
    std::unique_ptr<No2> node;
    EXPECT_THROW(Codec<std::unique_ptr<No2>>::Read(reader, doc.document_element().first_child(), node, ItemSpec{}),
                 SoapError);

    // Two references to one element give two separate objects, as each unique_ptr owns its own.
    // The array item is named i, not Endereco, and is read all the same.
    const auto shared = read(
        "<m><v><Residencia href='#1'/><Outros><i href='#1'/></Outros></v>"
        "<e id='1'><Cidade>Catalão</Cidade></e></m>");
    EXPECT_EQ(shared->Residencia.Get()->Cidade, "Catalão");
    EXPECT_EQ(shared->Outros.Get().at(0)->Cidade, "Catalão");
}

}  // namespace
}  // namespace vorda::soap::testing
