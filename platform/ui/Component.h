#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/text/NameTable.h"
#include "platform/text/TextHash.h"
#include "platform/ui/ClassInfo.h"
#include "platform/ui/Publisher.h"

namespace vorda::db {
class DataSet;
class DataSource;
}  // namespace vorda::db

namespace vorda::ui {

// A failure of the component model itself (a duplicate name, a focus on a hidden control, a
// resource naming an unknown handler): a programming error, reported loudly.
class EComponentError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
class EInvalidOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

enum class Operation { Insert, Remove };

// The root of the component-ownership tree. An owner frees what it owns; the tree is the only
// place in the project where raw owning pointers exist, so every component is created with
// Create<T>(owner) and freed with Free (or by its owner), never with a bare delete.
class Control;
class Component;
class SessionProvider;

// How the index of an owner's components reads a component's name.
struct ComponentName {
    std::string_view operator()(const Component* component) const;
};

class Component {
public:
    explicit Component(Component* owner);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static const ClassInfo& StaticInfo();
    virtual const ClassInfo& Info() const { return StaticInfo(); }
    // The class name that resources and listings use ("Button"; for a form or data module read
    // from a resource, the class its resource names: "TF_Erro").
    std::string ClassName() const { return resourceClass_.empty() ? Info().name : resourceClass_; }

    Component* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    // Names are unique (ignoring case) among the components of one owner.
    void SetName(std::string name);
    // SetName that answers false, the name unchanged, where it would throw for a taken name.
    bool TrySetName(std::string name);
    // TrySetName with the name's text::NameHash known (a form's compiled resources keep theirs).
    bool TrySetName(std::string name, std::size_t nameHash);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // The owned components in ownership (creation) order.
    const std::vector<Component*>& Components() const { return components_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* FindComponent(std::string_view name) const;  // direct children, ignoring case
    // Room for `count` more owned components, and in the index of their names, before they come.
    void ReserveComponents(std::size_t count);
    // FindComponent that must succeed with the given class.
    template <class T>
    T& Find(std::string_view name) const;

    // Asks to be told (Notification with Remove) when `other` is freed, so that references to
    // it can be cleared; the link is two-way and ends when either side is freed. Free sends the
    // notice while `other` is whole, but a receiver identifies it by its address as a Component,
    // never by a cast (a component destroyed without Free is told about as its base class).
    void FreeNotification(Component* other);
    void RemoveFreeNotification(Component* other);
    virtual void Notification(Component* component, Operation operation);

    bool Destroying() const { return destroying_; }

    // Frees every owned component, the last created first (an owner's destructor does this; an
    // owner whose derived part must still exist meanwhile calls it first).
    void DestroyComponents() { FreeOwned(); }

    // Moves this component to another owner (nullptr: no owner, the caller then holds it).
    void ChangeOwner(Component* newOwner);

    // Hooks of the two-phase life: after the constructor (resources are read here) and before
    // the destructor (destroy events run while the most-derived object is still whole).
    virtual void AfterConstruction() {}
    virtual void BeforeDestruction() {}
    // Called for each component after a resource tree has been read and bound.
    virtual void Loaded() {}
    // After SetName (a dataset keeps its name for its messages).
    virtual void NameChanged() {}
    // A resource nests `child` inside this component (a control in a panel, an item in a menu).
    virtual void InsertChildObject(Component* child);
    // Room for `count` more child objects, asked before a resource nests them here.
    virtual void ReserveChildObjects(std::size_t) {}
    // This component as a control, or nullptr: what a resource's reader asks of every component it
    // places, without a cast through a class tree that joins several bases.
    virtual Control* AsControl() { return nullptr; }
    // This component as the provider of the database session of what it owns, or nullptr: asked
    // of each owner up the chain by every query and database a resource makes.
    virtual SessionProvider* AsSessionProvider() { return nullptr; }
    // This component as a data set or a data source, or nullptr: what the references of a
    // resource's data controls resolve through, hundreds a form, where a cast across the two bases
    // that such a component joins would search its class tree.
    virtual db::DataSet* AsDataSet() { return nullptr; }
    virtual db::DataSource* AsDataSource() { return nullptr; }

    // The root of the ownership chain (the form, the data module, the application).
    Component* Root();

    // Creation from a resource: reads the tree of a root whose class published `table`.
    void ReadResources(const HandlerTable& table);
    // While the resources are read: nothing of the root is shown to anyone yet.
    bool ReadingResources() const { return readingResources_; }
    // The class name that the root's resource gives it.
    void SetResourceClassName(std::string name) { resourceClass_ = std::move(name); }

private:
    friend void Free(Component* component);
    void Insert(Component* child);
    void Remove(Component* child);
    void Index(Component* child) const;
    void Unindex(Component* child) const;
    void FreeOwned();
    // Tells the components that asked, and the owner, that this one goes; leaves the owner.
    void SendRemovalNotices();

    Component* owner_ = nullptr;
    std::string name_;
    std::string resourceClass_;
    int tag_ = 0;
    bool destroying_ = false;
    bool readingResources_ = false;
    std::vector<Component*> components_;
    std::vector<Component*> freeNotifies_;
    // The owned components by name, built at the first search of an owner of many (a form of
    // hundreds of controls is searched by name at every binding); kept as they come, go or are
    // renamed. A key views its component's own name: out of the index before the name changes.
    mutable text::NameTable<Component*, ComponentName> byName_;
    mutable bool byNameBuilt_ = false;
    std::size_t reserved_ = 0;  // the room asked for, taken by the index when it is built
};

// Frees a component and everything it owns; its destroy events run first.
void Free(Component* component);

// Frees the component a global or a field refers to and clears the reference first, so that
// nothing reached through the reference while it is freed sees a dying object.
template <class T>
void FreeAndNil(T*& reference)
{
    T* doomed = reference;
    reference = nullptr;
    Free(doomed);
}

// Holds a component that has no owner.
struct ComponentDeleter {
    void operator()(Component* c) const { Free(c); }
};
template <class T>
using Owned = std::unique_ptr<T, ComponentDeleter>;

namespace detail {
template <class T>
concept HasPublish = requires(Publisher& p)
{
    T::Publish(p);
};
}  // namespace detail

// Creates a component of class T owned by `owner`. A class that publishes handlers (a form or a
// data module with a resource) is read from its resource and its create event runs before this
// returns; `reference`, when given, is set before that, as the host's CreateForm does, so that
// the create handlers can reach the new object through its global.
template <class T>
T* Create(Component* owner, T** reference = nullptr)
{
    static_assert(std::is_base_of_v<Component, T>);
    T* object = new T(owner);
    if (reference) *reference = object;
    try {
        if constexpr (detail::HasPublish<T>) {
            // Built once per class, inside the library that defines the class, so that nothing
            // of a library outlives its unloading.
            static const HandlerTable table = HandlerTable::Build(&T::Publish);
            object->ReadResources(table);
        }
        static_cast<Component*>(object)->AfterConstruction();
    } catch (...) {
        if (reference) *reference = nullptr;
        Free(object);
        throw;
    }
    return object;
}

template <class T>
T& Component::Find(std::string_view name) const
{
    Component* found = FindComponent(name);
    if (!found) throw EComponentError("component '" + std::string(name) + "' not found in '" + name_ + "'");
    T* typed = dynamic_cast<T*>(found);
    if (!typed)
        throw EComponentError("component '" + std::string(name) + "' is a " + found->ClassName() + ", not a " +
                              T::StaticInfo().name);
    return *typed;
}

}  // namespace vorda::ui
