/*
 * Checks that values of varying type survive a trip through XML in both message styles. An object
 * holding one null value and a list of ten values is written by XmlWriter, saved as text, parsed
 * again and read by XmlReader into a fresh object. Only what the text carries can reach the copy,
 * which is then compared with the source.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/soap/Contract.h"
#include "platform/soap/VariantCodec.h"

namespace vorda::soap {
namespace {

class Valores2 : public TRemotable {
    VORDA_SOAP_CLASS(Valores2)
    Opt<db::Variant> Valor;
    Opt<std::vector<db::Variant>> Lista;
};
const ClassInfo& Valores2::StaticClass()
{
    static const auto info =
        Describe<Valores2>({VORDA_SOAP_PROP(Valores2, Valor, xoNillable), VORDA_SOAP_PROP(Valores2, Lista)});
    return info;
}

// An anyType value keeps its type on the wire, in both styles.
TEST(SoapVariant, EachValueTravelsWithItsTypeAndReadsBackAsItself)
{
    RemClassRegistry().RegisterXSClass<Valores2>("urn:valores", "Valores2", "Valores");
    for (const auto style : {MessageStyle::RpcEncoded, MessageStyle::DocumentLiteral}) {
        auto values = std::make_unique<Valores2>();
        // A null that is set differs from a property never set: the copy must report it as
        // specified and as null.
        values->Valor.Set(db::Variant::Null());
        // Several values need their exact type: 1 << 40 exceeds 32 bits, and 60000 exceeds a
        // signed 16-bit integer.
        values->Lista.Set({db::Variant::Boolean(true), db::Variant::SmallInt(-2), db::Variant::Integer(7),
                           db::Variant::Int64(1LL << 40), db::Variant::Byte(200), db::Variant::Word(60000),
                           db::Variant::Double(2.5), db::Variant::DateTime(45000.5), db::Variant::String("texto ç"),
                           db::Variant::Null()});
        pugi::xml_document doc;
        auto root = doc.append_child("m");
        XmlWriter writer(style, RemClassRegistry(), root);
        auto element = writer.AddElement(root, "", "v");
        writer.WriteObject(element, *values, Valores2::StaticClass());
        std::ostringstream text;
        doc.save(text, "", pugi::format_raw);
        SCOPED_TRACE(text.str());
        // Day 45000 counted from 1899-12-30 is 2023-03-15, and the fraction .5 is noon.
        EXPECT_NE(text.str().find(R"(xsi:type="xsd:dateTime">2023-03-15T12:00:00<)"), std::string::npos);

        pugi::xml_document parsed;
        ASSERT_TRUE(parsed.load_string(text.str().c_str()));
        XmlReader reader(RemClassRegistry(), parsed.document_element());
        Valores2 copy;
        reader.ReadObject(parsed.document_element().first_child(), copy);
        EXPECT_TRUE(copy.Valor.Specified());
        EXPECT_TRUE(copy.Valor.Get().IsNull());
        EXPECT_TRUE(Equal(*values, copy));
    }
}

}  // namespace
}  // namespace vorda::soap
