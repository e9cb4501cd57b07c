#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/EmbeddedFile.h"

namespace vorda::ui {

class Component;
struct ClassInfo;
class Publisher;
struct CompiledResources;
std::string DemangledName(const std::type_info& type);

// What a form (or data module) class publishes: its resources, ancestor first; its handlers by
// name; its component fields by name; the library's own component classes that its resources
// name. A descendant's Publish calls its ancestor's first, so a handler it publishes under the
// same name replaces the ancestor's, and the ancestor's resource bindings then reach it.
class HandlerTable {
public:
    struct Handler {
        std::string name;                     // as published
        std::type_index type = typeid(void);  // std::function<signature>
        std::string typeName;
        // A handler made from data binds to an instance of the class that its body takes: whether
        // a root is one (a cast down the form's class tree) is the same question for all of that
        // class's handlers, which share `takes`, so a reader asks it once a class. Null for a
        // member function's handler.
        bool (*takes)(Component& root) = nullptr;
        std::string takesName;  // the class that `takes` asks for
        // Puts the handler, bound to one instance (one that `takes` accepts), into an event's slot
        // (EventInfo::slot): made in place, since a form binds hundreds.
        std::function<void(Component& root, const std::any& slot)> bind;

        // Throws for a root that `takes` refuses.
        [[noreturn]] void RefuseRoot(const Component& root) const;
    };
    struct Field {
        std::string typeName;
        std::function<void(Component& root, Component* target)> assign;  // throws on a wrong class
    };
    struct Resource {
        std::string name;
        std::string_view text;
    };

    static HandlerTable Build(void (*publish)(Publisher&));

    const Handler* FindHandler(std::string_view name) const;
    const std::vector<Resource>& Resources() const { return resources_; }
    const std::map<std::string, Field>& Fields() const { return fields_; }
    const ClassInfo* FindClass(std::string_view name) const;  // the library's own classes only
    std::vector<std::string> HandlerNames() const;

    // The class's resources as the reader compiled them at the first creation (Resource.cpp):
    // kept with the table, so that they go with the library that defines the class.
    std::shared_ptr<const CompiledResources> Compiled() const;
    void KeepCompiled(std::shared_ptr<const CompiledResources> compiled) const;

private:
    friend class Publisher;
    std::map<std::string, Handler> handlers_;  // keys upper-cased: names ignore case
    std::map<std::string, Field> fields_;
    std::vector<Resource> resources_;
    std::vector<const ClassInfo*> classes_;
    mutable std::shared_ptr<const CompiledResources> compiled_;
};

class Publisher {
public:
    explicit Publisher(HandlerTable& table) : table_(table) {}

    // A published handler: p.Handler("B_GerarClick", &TF_X::B_GerarClick).
    template <class C, class R, class... A>
    void Handler(std::string_view name, R (C::*method)(A...))
    {
        using Signature = std::function<R(A...)>;
        HandlerTable::Handler entry;
        entry.type = typeid(Signature);
        entry.typeName = DemangledName(typeid(R(*)(A...)));
        entry.bind = [method](Component& root, const std::any& slot) {
            C* self = static_cast<C*>(&root);
            *std::any_cast<Signature*>(slot) = [self, method](A... args) -> R {
                return (self->*method)(std::forward<A>(args)...);
            };
        };
        AddHandler(name, std::move(entry));
    }

    // A handler made from data rather than a member function, for families of controls that a
    // table describes: body gets the instance it is bound to, then the event's arguments.
    // p.DataHandler<TF_X, Component*>("DBEdit5Exit", [row](TF_X& form, Component* sender) {...}).
    template <class C, class... A>
    void DataHandler(std::string_view name, std::type_identity_t<std::function<void(C&, A...)>> body)
    {
        using Signature = std::function<void(A...)>;
        HandlerTable::Handler entry;
        entry.type = typeid(Signature);
        entry.typeName = DemangledName(typeid(void (*)(A...)));
        entry.takes = &IsA<C>;
        entry.takesName = DemangledName(typeid(C));
        // Shared by every handler made from it: a body may hold a whole row of a table.
        auto shared = std::make_shared<const std::function<void(C&, A...)>>(std::move(body));
        entry.bind = [shared](Component& root, const std::any& slot) {
            C* self = static_cast<C*>(&root);
            *std::any_cast<Signature*>(slot) = [self, shared](A... args) {
                (*shared)(*self, std::forward<A>(args)...);
            };
        };
        AddHandler(name, std::move(entry));
    }

    // A published component field, set from the component of that name after the resource is
    // read: p.Field("B_Sair", &TF_Single_Form5::B_Sair).
    template <class C, class T>
    void Field(std::string_view name, T* C::*field)
    {
        HandlerTable::Field entry;
        entry.typeName = DemangledName(typeid(T));
        entry.assign = [field, name = std::string(name)](Component& root, Component* target) {
            T* typed = dynamic_cast<T*>(target);
            if (!typed) FieldTypeMismatch(name, target, DemangledName(typeid(T)));
            static_cast<C&>(root).*field = typed;
        };
        AddField(name, std::move(entry));
    }

    void Resource(std::string_view name, std::string_view text);
    void Resource(const EmbeddedFile& file) { Resource(file.name, file.text); }
    void UsesClass(const ClassInfo& info);

private:
    template <class C>
    static bool IsA(Component& root)
    {
        return dynamic_cast<C*>(&root) != nullptr;
    }
    [[noreturn]] static void FieldTypeMismatch(const std::string& name, Component* target, const std::string& expected);
    void AddHandler(std::string_view name, HandlerTable::Handler entry);
    void AddField(std::string_view name, HandlerTable::Field entry);
    HandlerTable& table_;
};

}  // namespace vorda::ui
