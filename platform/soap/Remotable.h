#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/soap/OptionsText.h"

namespace pugi {
class xml_node;
}

namespace vorda::soap {

class ClassInfo;
class XmlWriter;
class XmlReader;

// The base of every data contract. A contract is a tree of owned objects: it cannot be copied,
// and it frees what it owns when it is destroyed (DestroyOwned).
class TRemotable {
public:
    TRemotable() = default;
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;
    virtual ~TRemotable() = default;

    // The property table of the object's class (an element class answers its complex type's).
    virtual const ClassInfo& Class() const = 0;
};

// An optional property: its value and its specified flag. Only Set marks it specified, whatever
// the value (an empty text, 0, false and an empty reference count as values); nothing clears the
// flag. Set hands back the value held before, so an object that the property owned passes to
// the caller instead of being freed behind its back.
template <class T>
class Opt {
public:
    const T& Get() const { return value_; }
    bool Specified() const { return specified_; }
    T Set(T value)
    {
        specified_ = true;
        return std::exchange(value_, std::move(value));
    }
    // Moves the value out (the property stays specified, holding an empty value).
    T Release() { return std::exchange(value_, T{}); }

private:
    T value_{};
    bool specified_ = false;
};

// An array of contract objects, each owned by the contract that holds the array.
template <class T>
using ObjectArray = std::vector<std::unique_ptr<T>>;

// How a property takes part in the destruction of its contract.
enum class Ownership {
    Value,        // released with the object
    ObjectArray,  // items freed first to last, then the array (first step)
    Object,       // a contract, date-time or decimal freed (second step)
};

// What an array-valued element needs to know of its items.
struct ItemSpec {
    std::string name;  // element name of each item; empty: "item"
    std::string ns;    // namespace of the item elements (document style)
    // The items lie inline among their holder's children: only the elements of the item name
    // are items.
    bool inlineItems = false;
};

// How one storage type of property is reached: one set of functions per type (an optional text,
// a required 32-bit integer, an optional reference to a Veiculo4 ...), shared by every property
// of that type. The functions take the address of the member.
struct PropCodec {
    Ownership ownership = Ownership::Value;
    bool isArray = false;
    const std::type_info* valueType = nullptr;  // the value's type (an array type for arrays)
    bool (*stored)(const void*) = nullptr;
    bool (*isNil)(const void*) = nullptr;
    void (*write)(XmlWriter&, pugi::xml_node, const void*, const ItemSpec&) = nullptr;
    void (*read)(XmlReader&, pugi::xml_node, void*, const ItemSpec&) = nullptr;
    void (*readNil)(void*) = nullptr;
    bool (*equal)(const void*, const void*) = nullptr;
    void (*release)(void*) = nullptr;
};

// One published property of a contract class: its element name, flags, where its member lies in
// the object (contracts derive from TRemotable alone, so an object and its TRemotable share their
// address) and the codec of the member's type.
struct PropInfo {
    std::string_view name;
    XmlOptions options = 0;
    Ownership ownership = Ownership::Value;
    bool isArray = false;
    const std::type_info* valueType = nullptr;
    std::size_t offset = 0;
    const PropCodec* codec = nullptr;

    bool Optional() const { return (options & xoOptional) != 0; }
    bool Nillable() const { return (options & xoNillable) != 0; }
    bool Unqualified() const { return (options & xoUnqualified) != 0; }
    bool Inline() const { return isArray && (options & xoUnbounded) != 0; }

    bool stored(const TRemotable& o) const { return codec->stored(At(o)); }
    bool isNil(const TRemotable& o) const { return codec->isNil(At(o)); }
    void write(XmlWriter& w, pugi::xml_node e, const TRemotable& o, const ItemSpec& items) const;
    void read(XmlReader& r, pugi::xml_node e, TRemotable& o, const ItemSpec& items) const;
    void readNil(TRemotable& o) const { codec->readNil(At(o)); }
    bool equal(const TRemotable& a, const TRemotable& b) const { return codec->equal(At(a), At(b)); }
    void release(TRemotable& o) const { codec->release(At(o)); }

private:
    const void* At(const TRemotable& o) const { return reinterpret_cast<const char*>(&o) + offset; }
    void* At(TRemotable& o) const { return reinterpret_cast<char*>(&o) + offset; }
};

// The property table of one class level: its own properties in declaration order (the wire
// order) and the table of its base contract, whose elements come first.
class ClassInfo {
public:
    using Factory = std::unique_ptr<TRemotable> (*)();

    ClassInfo(std::type_index type, const ClassInfo* base, std::vector<PropInfo> properties, Factory create)
        : type_(type), base_(base), properties_(std::move(properties)), create_(create)
    {}

    std::type_index Type() const { return type_; }
    const ClassInfo* Base() const { return base_; }
    const std::vector<PropInfo>& Properties() const { return properties_; }
    std::unique_ptr<TRemotable> Create() const { return create_(); }
    // This level and its bases, base-most first.
    std::vector<const ClassInfo*> Levels() const;

private:
    std::type_index type_;
    const ClassInfo* base_;
    std::vector<PropInfo> properties_;
    Factory create_;
};

// Frees what one class level of a contract owns: the items of its arrays of contracts, then its
// contract, date-time and decimal members, each in property order. Run by the class's own
// destructor (VORDA_SOAP_CLASS), so that a derived level is freed before its base.
void DestroyOwned(TRemotable& object, const ClassInfo& level);

// Same property table (an element class counts as its complex type) and every property equal:
// specified flags, values and owned trees alike.
bool Equal(const TRemotable& a, const TRemotable& b);

}  // namespace vorda::soap

// Declares a contract class's property table (defined with Describe in the unit) and its
// destructor, which frees the owned members in the order of the ownership rules.
// The members that follow the macro are public (the contract's published properties).
#define VORDA_SOAP_CLASS(Self)                             \
public:                                                    \
    static const ::vorda::soap::ClassInfo& StaticClass();  \
    const ::vorda::soap::ClassInfo& Class() const override \
    {                                                      \
        return StaticClass();                              \
    }                                                      \
    Self() = default;                                      \
    ~Self() override                                       \
    {                                                      \
        ::vorda::soap::DestroyOwned(*this, StaticClass()); \
    }

// The same with the constructor and destructor declared only, for contracts declared by the
// hundred in one header: each table's source defines them (VORDA_SOAP_CLASS_DEFINED), so that a
// unit that includes the header, or creates or registers its classes (an element class too), builds
// neither every member's construction nor its destruction.
#define VORDA_SOAP_CLASS_DECLARED(Self)                    \
public:                                                    \
    static const ::vorda::soap::ClassInfo& StaticClass();  \
    const ::vorda::soap::ClassInfo& Class() const override \
    {                                                      \
        return StaticClass();                              \
    }                                                      \
    Self();                                                \
    ~Self() override;

#define VORDA_SOAP_CLASS_DEFINED(Self)                     \
    Self::Self() = default;                                \
    Self::~Self()                                          \
    {                                                      \
        ::vorda::soap::DestroyOwned(*this, StaticClass()); \
    }
