#include "platform/ui/Component.h"

#include <algorithm>
#include <utility>

#include "platform/base/Erase.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"

namespace vorda::ui {

std::string_view ComponentName::operator()(const Component* component) const
{
    return component->Name();
}

const ClassInfo& Component::StaticInfo()
{
    static const ClassInfo info =
        ClassBuilder<Component>("Component", nullptr).Property("Tag", &Component::Tag, &Component::SetTag).Build();
    return info;
}

Component::Component(Component* owner)
{
    if (owner) owner->Insert(this);
}

Component::~Component()
{
    destroying_ = true;
    FreeOwned();
    // Only a component freed without Free gets here with notices unsent; by now its dynamic type
    // is the base, so the receivers can identify it by its address alone.
    SendRemovalNotices();
}

void Component::SendRemovalNotices()
{
    for (Component* other : std::vector<Component*>(freeNotifies_)) {
        auto& back = other->freeNotifies_;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        other->Notification(this, Operation::Remove);
    }
    freeNotifies_.clear();
    if (owner_) {
        Component* owner = owner_;
        owner->Remove(this);
        owner->Notification(this, Operation::Remove);
    }
}

void Component::FreeOwned()
{
    // The index of the names goes at once rather than name by name as each component leaves;
    // while they go, a search (a destroy handler's) reads the list in order.
    byName_.Clear();
    byNameBuilt_ = false;
    while (!components_.empty()) {
        Component* child = components_.back();
        if (child->destroying_) {
            Remove(child);  // already being freed by someone further up the stack
            continue;
        }
        Free(child);
    }
}

void Free(Component* component)
{
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    component->BeforeDestruction();
    // Owned components go while their owner is still whole: their destroy handlers may use it.
    component->FreeOwned();
    // The notices go while the object is whole, so that a receiver sees its real class.
    component->SendRemovalNotices();
    delete component;
}

void Component::SetName(std::string name)
{
    if (!TrySetName(name))
        throw EComponentError("a component named '" + name + "' already exists in '" + owner_->Name() + "'");
}

bool Component::TrySetName(std::string name)
{
    const std::size_t hash = text::NameHash{}(name);
    return TrySetName(std::move(name), hash);
}

bool Component::TrySetName(std::string name, std::size_t nameHash)
{
    if (owner_ && owner_->byNameBuilt_ && name_.empty() && !name.empty()) {
        // The first name of a component in an owner's index: checked and taken in one search (a
        // form reading its resource names hundreds of them). The key views the name it took.
        name_ = std::move(name);
        if (!owner_->byName_.Insert(this, nameHash)) {
            name_.clear();
            return false;
        }
        NameChanged();
        return true;
    }
    if (!text::EqualsIgnoringAsciiCase(name, name_) && owner_ && !name.empty() && owner_->FindComponent(name))
        return false;
    if (owner_) owner_->Unindex(this);
    name_ = std::move(name);
    if (owner_) owner_->Index(this);
    NameChanged();
    return true;
}

Component* Component::FindComponent(std::string_view name) const
{
    if (name.empty()) return nullptr;
    constexpr std::size_t kSearchedInOrder = 32;
    if (components_.size() <= kSearchedInOrder || destroying_) {
        for (Component* c : components_)
            if (text::EqualsIgnoringAsciiCase(c->name_, name)) return c;
        return nullptr;
    }
    if (!byNameBuilt_) {
        byName_.Clear();
        byName_.Reserve(std::max(components_.size(), reserved_));
        // The first of two of one name (an unnamed one never) is the one found, as in order.
        for (Component* c : components_)
            if (!c->name_.empty()) byName_.Insert(c);
        byNameBuilt_ = true;
    }
    return byName_.Find(name);
}

void Component::ReserveComponents(std::size_t count)
{
    reserved_ = components_.size() + count;
    components_.reserve(reserved_);
    if (byNameBuilt_) byName_.Reserve(reserved_);
}

void Component::FreeNotification(Component* other)
{
    if (!other || other == this) return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), other) == freeNotifies_.end()) {
        freeNotifies_.push_back(other);
        other->freeNotifies_.push_back(this);
    }
}

void Component::RemoveFreeNotification(Component* other)
{
    if (!other) return;
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), other), freeNotifies_.end());
    auto& back = other->freeNotifies_;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
}

void Component::Notification(Component*, Operation) {}

void Component::ChangeOwner(Component* newOwner)
{
    if (newOwner == owner_) return;
    if (newOwner && !name_.empty() && newOwner->FindComponent(name_))
        throw EComponentError("a component named '" + name_ + "' already exists in '" + newOwner->Name() + "'");
    if (owner_) owner_->Remove(this);
    if (newOwner) newOwner->Insert(this);
}

void Component::InsertChildObject(Component* child)
{
    throw EComponentError(ClassName() + " '" + name_ + "' cannot hold " + child->ClassName() + " '" + child->Name() +
                          "'");
}

Component* Component::Root()
{
    Component* c = this;
    while (c->owner_) c = c->owner_;
    return c;
}

void Component::Insert(Component* child)
{
    components_.push_back(child);
    child->owner_ = this;
    Index(child);
}

void Component::Remove(Component* child)
{
    Unindex(child);
    EraseLast(components_, child);
    child->owner_ = nullptr;
}

void Component::Index(Component* child) const
{
    if (byNameBuilt_ && !child->name_.empty()) byName_.Insert(child);
}

// Names are unique among an owner's components (SetName refuses a clash), so the name leaves the
// index with its component.
void Component::Unindex(Component* child) const
{
    if (byNameBuilt_ && !child->name_.empty()) byName_.Erase(child);
}

}  // namespace vorda::ui
