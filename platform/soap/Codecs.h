#pragma once
// How each kind of value travels in a message: one codec per storage type. The property tables
// (Contract.h) and the call arguments (HttpRio.h) reach the values through these.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/soap/Remotable.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/XmlCodec.h"
#include "platform/soap/XsTypes.h"

namespace vorda::soap {

// A literal that the service's description withholds: the value keeps its place (count and
// order of the values hold), but nothing made up is ever written for it, and no text reads as it.
inline constexpr std::string_view kWithheldLiteral{"\0withheld", 9};

// The literals of a contract enumeration, in the order of its values (0, 1, 2 ...), and its
// name for messages. An enumeration makes them known by declaring
// `const EnumInfo& EnumInfoOf(E)` beside itself.
struct EnumInfo {
    std::vector<std::string_view> literals;
    std::string_view name = {};

    bool Withheld(std::size_t index) const { return literals[index] == kWithheldLiteral; }
};

template <class V>
struct Codec;

// Simple types: a text form and the XML Schema type name.
template <class V>
struct SimpleType;
template <>
struct SimpleType<std::string> {
    static constexpr std::string_view kName = "string";
    static std::string ToXS(const std::string& v) { return v; }
    static std::string FromXS(std::string text) { return text; }
};
template <>
struct SimpleType<bool> {
    static constexpr std::string_view kName = "boolean";
    static std::string ToXS(bool v) { return BooleanToXS(v); }
    static bool FromXS(const std::string& text) { return BooleanFromXS(text); }
};
template <>
struct SimpleType<double> {
    static constexpr std::string_view kName = "double";
    static std::string ToXS(double v) { return DoubleToXS(v); }
    static double FromXS(const std::string& text) { return DoubleFromXS(text); }
};
template <class Int, const char* Name>
struct IntegerType {
    static constexpr std::string_view kName = Name;
    static std::string ToXS(Int v) { return std::to_string(static_cast<std::int64_t>(v)); }
    static Int FromXS(const std::string& text) { return IntegerFromXS<Int>(text); }
};
inline constexpr char kShortName[] = "short";
inline constexpr char kIntName[] = "int";
inline constexpr char kLongName[] = "long";
inline constexpr char kUnsignedByteName[] = "unsignedByte";
template <>
struct SimpleType<std::int16_t> : IntegerType<std::int16_t, kShortName> {};
template <>
struct SimpleType<std::int32_t> : IntegerType<std::int32_t, kIntName> {};
template <>
struct SimpleType<std::int64_t> : IntegerType<std::int64_t, kLongName> {};
template <>
struct SimpleType<std::uint8_t> : IntegerType<std::uint8_t, kUnsignedByteName> {};

template <class V>
concept Simple = requires
{
    SimpleType<V>::kName;
};

template <Simple V>
struct Codec<V> {
    static constexpr Ownership kOwnership = Ownership::Value;
    static std::optional<XmlName> TypeName(const XmlWriter&)
    {
        return XmlName{std::string(kXsdNamespace), std::string(SimpleType<V>::kName)};
    }
    static bool IsNil(const V&) { return false; }
    static void Write(XmlWriter& w, pugi::xml_node e, const V& v, const ItemSpec&)
    {
        w.TypeHint(e, *TypeName(w));
        w.SetText(e, SimpleType<V>::ToXS(v));
    }
    static void Read(XmlReader& r, pugi::xml_node e, V& v, const ItemSpec&) { v = SimpleType<V>::FromXS(r.Text(e)); }
    static bool Equal(const V& a, const V& b) { return a == b; }
    static void Release(V&) {}
};

// A contract enumeration, written as the literal of its value.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static constexpr Ownership kOwnership = Ownership::Value;
    static std::optional<XmlName> TypeName(const XmlWriter& w) { return w.Types().IdentityOf(typeid(E)); }
    static bool IsNil(const E&) { return false; }
    static void Write(XmlWriter& w, pugi::xml_node e, const E& v, const ItemSpec&)
    {
        const EnumInfo& info = EnumInfoOf(E{});
        const auto index = static_cast<std::size_t>(v);
        if (index >= info.literals.size() || info.Withheld(index))
            throw SoapError("enumeration " + std::string(info.name) + " value " + std::to_string(index) +
                            " has no literal to write");
        if (const auto type = TypeName(w)) w.TypeHint(e, *type);
        w.SetText(e, info.literals[index]);
    }
    static void Read(XmlReader& r, pugi::xml_node e, E& v, const ItemSpec&)
    {
        const auto text = r.Text(e);
        const auto& literals = EnumInfoOf(E{}).literals;
        for (std::size_t i = 0; i < literals.size(); ++i)
            if (literals[i] == text) {
                v = static_cast<E>(i);
                return;
            }
        throw SoapError("unknown literal '" + text.substr(0, 40) + "' of enumeration " +
                        std::string(EnumInfoOf(E{}).name));
    }
    static bool Equal(const E& a, const E& b) { return a == b; }
    static void Release(E&) {}
};

// Owned objects: a reference that may be empty (written as nil), freed by its contract.
template <class T>
struct OwnedCodec {
    static constexpr Ownership kOwnership = Ownership::Object;
    static bool IsNil(const std::unique_ptr<T>& p) { return !p; }
    static void Release(std::unique_ptr<T>& p)
    {
        auto taken = std::move(p);  // the member is empty before the object goes
        taken.reset();
    }
};

template <class T>
requires std::derived_from<T, TRemotable>
struct Codec<std::unique_ptr<T>> : OwnedCodec<T> {
    static std::optional<XmlName> TypeName(const XmlWriter& w) { return w.Types().IdentityOf(typeid(T)); }
    static void Write(XmlWriter& w, pugi::xml_node e, const std::unique_ptr<T>& p, const ItemSpec&)
    {
        w.WriteObject(e, *p, T::StaticClass());
    }
    static void Read(XmlReader& r, pugi::xml_node e, std::unique_ptr<T>& p, const ItemSpec&)
    {
        auto object = r.Create<T>(e);
        r.ReadObject(e, *object);
        p = std::move(object);
    }
    static bool Equal(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b)
    {
        return a && b ? soap::Equal(*a, *b) : !a && !b;
    }
};

template <class X, const char* Name>
struct XsObjectCodec : OwnedCodec<X> {
    static std::optional<XmlName> TypeName(const XmlWriter&) { return XmlName{std::string(kXsdNamespace), Name}; }
    static void Write(XmlWriter& w, pugi::xml_node e, const std::unique_ptr<X>& p, const ItemSpec&)
    {
        w.TypeHint(e, *TypeName(w));
        w.SetText(e, p->ToXS());
    }
    static void Read(XmlReader& r, pugi::xml_node e, std::unique_ptr<X>& p, const ItemSpec&)
    {
        p = std::make_unique<X>(X::FromXS(r.Text(e)));
    }
    static bool Equal(const std::unique_ptr<X>& a, const std::unique_ptr<X>& b) { return a && b ? *a == *b : !a && !b; }
};
inline constexpr char kDecimalName[] = "decimal";
inline constexpr char kDateTimeName[] = "dateTime";
template <>
struct Codec<std::unique_ptr<TXSDecimal>> : XsObjectCodec<TXSDecimal, kDecimalName> {};
template <>
struct Codec<std::unique_ptr<TXSDateTime>> : XsObjectCodec<TXSDateTime, kDateTimeName> {};

// A byte stream, as base64Binary; an empty one is nil.
using ByteArray = std::vector<std::byte>;
template <>
struct Codec<ByteArray> {
    static constexpr Ownership kOwnership = Ownership::Value;
    static std::optional<XmlName> TypeName(const XmlWriter&)
    {
        return XmlName{std::string(kXsdNamespace), "base64Binary"};
    }
    static bool IsNil(const ByteArray& v) { return v.empty(); }
    static void Write(XmlWriter& w, pugi::xml_node e, const ByteArray& v, const ItemSpec&)
    {
        w.TypeHint(e, *TypeName(w));
        w.SetText(e, EncodeBase64(v));
    }
    static void Read(XmlReader& r, pugi::xml_node e, ByteArray& v, const ItemSpec&) { v = DecodeBase64(r.Text(e)); }
    static bool Equal(const ByteArray& a, const ByteArray& b) { return a == b; }
    static void Release(ByteArray&) {}
};

template <class E>
inline constexpr bool kIsContractPointer = false;
template <class T>
inline constexpr bool kIsContractPointer<std::unique_ptr<T>> = std::derived_from<T, TRemotable>;

// An array: one child element per item, named by the item name given for it ("item" when
// none is); an empty array is nil. Inline, the items are written straight into the element that
// holds the property and read from its children of the item name. Items that are contracts
// belong to the array's owner.
template <class E>
requires(!std::is_same_v<E, std::byte>) struct Codec<std::vector<E>> {
    static constexpr Ownership kOwnership = kIsContractPointer<E> ? Ownership::ObjectArray : Ownership::Value;
    static std::optional<XmlName> TypeName(const XmlWriter& w) { return w.Types().IdentityOf(typeid(std::vector<E>)); }
    static bool IsNil(const std::vector<E>& v) { return v.empty(); }
    static void Write(XmlWriter& w, pugi::xml_node e, const std::vector<E>& v, const ItemSpec& items)
    {
        if (!items.inlineItems) w.ArrayHint(e, Codec<E>::TypeName(w), v.size());
        const std::string_view name = items.name.empty() ? std::string_view("item") : std::string_view(items.name);
        for (const E& item : v) {
            auto child = w.AddElement(e, w.Encoded() ? std::string_view() : std::string_view(items.ns), name);
            if (Codec<E>::IsNil(item))
                w.SetNil(child);
            else
                Codec<E>::Write(w, child, item, ItemSpec{});
        }
    }
    static void Read(XmlReader& r, pugi::xml_node e, std::vector<E>& v, const ItemSpec& items)
    {
        const XmlReader::Nesting nesting(r);
        v.clear();
        for (auto child : e.children()) {
            if (child.type() != pugi::node_element) continue;
            if (items.inlineItems && XmlReader::LocalName(child) != items.name) continue;
            child = r.Resolve(child);
            E item{};
            if (!r.IsNil(child)) Codec<E>::Read(r, child, item, ItemSpec{});
            v.push_back(std::move(item));
        }
    }
    static bool Equal(const std::vector<E>& a, const std::vector<E>& b)
    {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Codec<E>::Equal(a[i], b[i])) return false;
        return true;
    }
    static void Release(std::vector<E>& v)
    {
        for (E& item : v) Codec<E>::Release(item);
        v.clear();
    }
};

template <class V>
inline constexpr bool kIsArray = false;
template <class E>
inline constexpr bool kIsArray<std::vector<E>> = !std::is_same_v<E, std::byte>;

}  // namespace vorda::soap
