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
#include <initializer_list>
#include <string_view>
#include <typeinfo>

#include "platform/soap/Codecs.h"
#include "platform/soap/UnitInitCounter.h"

namespace vorda::soap {

template <class P>
struct MemberTraits;
template <class C, class M>
struct MemberTraits<M C::*> {
    using Class = C;
    using Type = M;
};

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
    static void Release(Opt<V>& m) {
        auto value = m.Release();
        Codec<V>::Release(value);
    }
};

// The table entry of the member Member, written as the element name; optional members add
// xoOptional to the options given.
template <auto Member>
PropInfo Prop(std::string_view name, XmlOptions options = 0) {
    using C = typename MemberTraits<decltype(Member)>::Class;
    using M = typename MemberTraits<decltype(Member)>::Type;
    using S = Slot<M>;
    using V = typename S::Value;
    using K = Codec<V>;
    PropInfo p;
    p.name = name;
    p.options = options | (S::kOptional ? xoOptional : 0U);
    p.ownership = K::kOwnership;
    p.isArray = kIsArray<V>;
    p.valueType = &typeid(V);
    p.stored = [](const TRemotable& o) { return S::Stored(static_cast<const C&>(o).*Member); };
    p.isNil = [](const TRemotable& o) { return K::IsNil(S::Get(static_cast<const C&>(o).*Member)); };
    p.write = [](XmlWriter& w, pugi::xml_node e, const TRemotable& o, const ItemSpec& items) {
        K::Write(w, e, S::Get(static_cast<const C&>(o).*Member), items);
    };
    p.read = [](XmlReader& r, pugi::xml_node e, TRemotable& o, const ItemSpec& items) {
        V value{};
        K::Read(r, e, value, items);
        S::Assign(static_cast<C&>(o).*Member, std::move(value));
    };
    p.readNil = [](TRemotable& o) { S::Assign(static_cast<C&>(o).*Member, V{}); };
    p.equal = [](const TRemotable& a, const TRemotable& b) {
        const M& ma = static_cast<const C&>(a).*Member;
        const M& mb = static_cast<const C&>(b).*Member;
        return S::Stored(ma) == S::Stored(mb) && K::Equal(S::Get(ma), S::Get(mb));
    };
    p.release = [](TRemotable& o) { S::Release(static_cast<C&>(o).*Member); };
    return p;
}

// The property table of class C (its own properties, in wire order) over that of Base.
template <class C, class Base = TRemotable>
ClassInfo Describe(std::initializer_list<PropInfo> properties) {
    const ClassInfo* base = nullptr;
    if constexpr (!std::is_same_v<Base, TRemotable>) {
        static_assert(std::derived_from<C, Base>);
        base = &Base::StaticClass();
    }
    return ClassInfo(typeid(C), base, properties, []() -> std::unique_ptr<TRemotable> { return std::make_unique<C>(); });
}

}  // namespace vorda::soap

// A property whose element bears the member's own name.
#define VORDA_SOAP_PROP(Class, member, ...) ::vorda::soap::Prop<&Class::member>(#member __VA_OPT__(, ) __VA_ARGS__)
