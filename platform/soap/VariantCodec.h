/*
 * Sends a variant as a pair of XML Schema type name and text, and rebuilds it from that pair. Form
 * picks the pair from the variant's type for Write, and Read chooses the variant's type from the
 * name it finds, so the two lists of names must be kept in step. A small integer 5 travels as
 * xsd:short with the text 5 and returns as a small integer, while single and currency values
 * travel as xsd:double and return as doubles.
 */
#pragma once
// The anyType of XML Schema as the host's variant: the value travels with xsi:type naming its
// type (in both styles, since the receiver has nothing else to go by); a null is nil.
#include "platform/db/Variant.h"
#include "platform/soap/Codecs.h"

namespace vorda::soap {

template <>
struct Codec<db::Variant> {
    static constexpr Ownership kOwnership = Ownership::Value;
    static std::optional<XmlName> TypeName(const XmlWriter&) { return XmlName{std::string(kXsdNamespace), "anyType"}; }
    static bool IsNil(const db::Variant& v) { return v.IsNull(); }

    static void Write(XmlWriter& w, pugi::xml_node e, const db::Variant& v, const ItemSpec&)
    {
        const auto [type, text] = Form(v);
        w.SetType(e, {std::string(kXsdNamespace), type});
        w.SetText(e, text);
    }

    static void Read(XmlReader& r, pugi::xml_node e, db::Variant& v, const ItemSpec&)
    {
        const auto text = r.Text(e);
        const auto type = r.TypeOf(e);
        // Without xsi:type, or with a type from another namespace, the value is read as text.
        const std::string name = type && type->ns == kXsdNamespace ? type->name : "string";
        // The text must fit the named type: xsd:unsignedByte with 300 makes IntegerFromXS throw. A
        // name without a branch, such as xsd:integer, keeps its text as a string.
        if (name == "boolean")
            v = db::Variant::Boolean(BooleanFromXS(text));
        else if (name == "short")
            v = db::Variant::SmallInt(IntegerFromXS<std::int16_t>(text));
        else if (name == "int")
            v = db::Variant::Integer(IntegerFromXS<std::int32_t>(text));
        else if (name == "long")
            v = db::Variant::Int64(IntegerFromXS<std::int64_t>(text));
        else if (name == "unsignedByte")
            v = db::Variant::Byte(IntegerFromXS<std::uint8_t>(text));
        else if (name == "unsignedShort")
            v = db::Variant::Word(IntegerFromXS<std::uint16_t>(text));
        else if (name == "double" || name == "float" || name == "decimal")
            v = db::Variant::Double(DoubleFromXS(text));
        else if (name == "dateTime")
            v = db::Variant::DateTime(TXSDateTime::FromXS(text).AsDateTime());
        else
            v = db::Variant::String(text);
    }

    // The types are compared first, so a small integer 1 and an integer 1 count as different
    // whatever the variant's own comparison makes of them.
    static bool Equal(const db::Variant& a, const db::Variant& b) { return a.Type() == b.Type() && a == b; }
    static void Release(db::Variant&) {}

private:
    static std::pair<std::string, std::string> Form(const db::Variant& v)
    {
        using db::VarType;
        switch (v.Type()) {
            case VarType::Boolean:
                return {"boolean", BooleanToXS(v.AsBoolean())};
            case VarType::SmallInt:
                return {"short", std::to_string(v.AsInt64())};
            case VarType::Integer:
                return {"int", std::to_string(v.AsInt64())};
            case VarType::Int64:
                return {"long", std::to_string(v.AsInt64())};
            case VarType::Byte:
                return {"unsignedByte", std::to_string(v.AsInt64())};
            case VarType::Word:
                return {"unsignedShort", std::to_string(v.AsInt64())};
            case VarType::Single:
            case VarType::Double:
            case VarType::Currency:
                return {"double", DoubleToXS(v.AsFloat())};
            case VarType::DateTime:
                // FromDateTime sets no offset, so the text carries no zone suffix.
                return {"dateTime", TXSDateTime::FromDateTime(v.AsDateTime()).ToXS()};
            default:
                return {"string", v.IsText() ? std::string(v.Text()) : std::string()};
        }
    }
};

}  // namespace vorda::soap
