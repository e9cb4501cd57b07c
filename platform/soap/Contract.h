#pragma once
// Declaring a contract's property table: a unit describes each class once, as a table of its
// properties in wire order, and the runtime writes, reads, compares and frees it from there.
//
//   class CepStruct : public soap::TRemotable {
//       VORDA_SOAP_CLASS(CepStruct)
//       soap::Opt<std::string> cep;            // optional: written when set
//       std::string uf;                        // required: always written
//   };
//   const soap::ClassInfo& CepStruct::StaticClass() {
//       static const auto info = soap::Describe<CepStruct>({
//           VORDA_SOAP_PROP(CepStruct, cep),
//           VORDA_SOAP_PROP(CepStruct, uf, soap::xoNillable)});
//       return info;
//   }
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/soap/Codecs.h"
#include "platform/soap/TypeRegistry.h"
#include "platform/soap/UnitInitCounter.h"

namespace vorda::soap {

// A property's storage: an optional wrapper with its flag, or a plain (required) member.
template <class M>
struct Slot {
    using Value = M;
    static constexpr bool kOptional = false;
    static const M& Get(const M& m) { return m; }
    static void Assign(M& m, M&& v) { m = std::move(v); }
    static bool Stored(const M&) { return true; }
    static void Release(M& m) { Codec<M>::Release(m); }
};
template <class V>
struct Slot<Opt<V>> {
    using Value = V;
    static constexpr bool kOptional = true;
    static const V& Get(const Opt<V>& m) { return m.Get(); }
    static void Assign(Opt<V>& m, V&& v) { static_cast<void>(m.Set(std::move(v))); }
    static bool Stored(const Opt<V>& m) { return m.Specified(); }
    static void Release(Opt<V>& m)
    {
        auto value = m.Release();
        Codec<V>::Release(value);
    }
};

// The codec of the storage type M, built once per type.
template <class M>
const PropCodec& PropCodecOf()
{
    using S = Slot<M>;
    using V = typename S::Value;
    using K = Codec<V>;
    static const PropCodec codec{
        K::kOwnership,
        kIsArray<V>,
        &typeid(V),
        [](const void* m) { return S::Stored(*static_cast<const M*>(m)); },
        [](const void* m) { return K::IsNil(S::Get(*static_cast<const M*>(m))); },
        [](XmlWriter& w, pugi::xml_node e, const void* m, const ItemSpec& items) {
            K::Write(w, e, S::Get(*static_cast<const M*>(m)), items);
        },
        [](XmlReader& r, pugi::xml_node e, void* m, const ItemSpec& items) {
            V value{};
            K::Read(r, e, value, items);
            S::Assign(*static_cast<M*>(m), std::move(value));
        },
        [](void* m) { S::Assign(*static_cast<M*>(m), V{}); },
        [](const void* a, const void* b) {
            const M& ma = *static_cast<const M*>(a);
            const M& mb = *static_cast<const M*>(b);
            return S::Stored(ma) == S::Stored(mb) && K::Equal(S::Get(ma), S::Get(mb));
        },
        [](void* m) { S::Release(*static_cast<M*>(m)); },
    };
    return codec;
}

// The table entry of a member of type M at offset in its class, written as the element name;
// optional members add xoOptional to the options given.
template <class M>
PropInfo Prop(std::string_view name, std::size_t offset, XmlOptions options = 0)
{
    const PropCodec& codec = PropCodecOf<M>();
    PropInfo p;
    p.name = name;
    p.options = options | (Slot<M>::kOptional ? xoOptional : 0U);
    p.ownership = codec.ownership;
    p.isArray = codec.isArray;
    p.valueType = codec.valueType;
    p.offset = offset;
    p.codec = &codec;
    return p;
}

// The property table of class C (its own properties, in wire order) over that of Base.
template <class C, class Base = TRemotable>
ClassInfo Describe(std::initializer_list<PropInfo> properties)
{
    const ClassInfo* base = nullptr;
    if constexpr (!std::is_same_v<Base, TRemotable>) {
        static_assert(std::derived_from<C, Base>);
        base = &Base::StaticClass();
    }
    return ClassInfo(typeid(C), base, properties,
                     []() -> std::unique_ptr<TRemotable> { return std::make_unique<C>(); });
}

}  // namespace vorda::soap

// A property whose element bears the member's own name. Contract classes are not standard-layout
// (they are polymorphic), which offsetof supports on this compiler for classes without virtual
// bases; the warning is silenced for the expression alone.
#define VORDA_SOAP_PROP(Class, member, ...) \
    ::vorda::soap::Prop<decltype(Class::member)>(#member, VORDA_SOAP_OFFSET(Class, member) __VA_OPT__(, ) __VA_ARGS__)
#define VORDA_SOAP_OFFSET(Class, member)                                                            \
    [] {                                                                                            \
        _Pragma("GCC diagnostic push")                                                              \
            _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") constexpr std::size_t offset = \
                offsetof(Class, member);                                                            \
        _Pragma("GCC diagnostic pop") return offset;                                                \
    }()

// A contract written once. A unit gives each class's properties as one table macro, in wire order,
// of rows P(StorageType, Name, XmlOptions, "item element" or ""), and builds from it the class's
// members (VORDA_SOAP_MEMBERS, in the class), its property table (VORDA_SOAP_ROWS, inside the
// Describe of a StaticClass that declares `using Self = TheClass;`) and the item element names of
// its array properties (VORDA_SOAP_ITEM_NAMES, where `using Self [[maybe_unused]]` names the class and `registro`
// the registry or the unit's registrar).
//
//   #define CONTRATO_Coordenada(P) P(soap::Opt<double>, Latitude, 0, "") P(soap::Opt<double>, Longitude, 0, "")
#define VORDA_SOAP_MEMBER_(Type, Name, Options, Item) Type Name{};
#define VORDA_SOAP_MEMBERS(Table) Table(VORDA_SOAP_MEMBER_)
#define VORDA_SOAP_ROW_(Type, Name, Options, Item) VORDA_SOAP_PROP(Self, Name, Options),
#define VORDA_SOAP_ROWS(Table) Table(VORDA_SOAP_ROW_)
#define VORDA_SOAP_ITEM_NAME_(Type, Name, Options, Item) ::vorda::soap::RegisterItemName<Self>(registro, #Name, Item);
#define VORDA_SOAP_ITEM_NAMES(Table) Table(VORDA_SOAP_ITEM_NAME_)

namespace vorda::soap {

// The item element name of an array property of C, when the row gives one.
template <class C, class Registro>
void RegisterItemName(Registro& registro, std::string_view property, std::string_view item)
{
    if (item.empty()) return;
    registro.template RegisterExternalPropName<C>(property, "[ArrayItemName=\"" + std::string(item) + "\"]");
}

}  // namespace vorda::soap
