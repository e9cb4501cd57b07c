/*
 * Menus and sub-menus hold their items as plain pointers in a list, and each item points back at
 * the one list that holds it. Adding, removing and destroying keep both sides in step, so a
 * destroyed item does not stay in a menu. A key enters through PopupMenu::IsShortCut, which
 * searches the tree and ends in the item's Click.
 */
#include "platform/ui/Menus.h"

#include <algorithm>

#include "platform/ui/ClassBuilder.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/Screen.h"

namespace vorda::ui {

MenuItem* MenuItemList::FindShortCut(ShortCut shortCut) const
{
    // Without this test an empty key would equal an item whose own shortcut is empty.
    if (shortCut.Empty()) return nullptr;
    for (MenuItem* item : items_) {
        if (item->GetShortCut() == shortCut) return item;
        // An item's whole sub-menu is searched before its next sibling, so the first match in that
        // order wins.
        if (MenuItem* inner = item->FindShortCut(shortCut)) return inner;
    }
    return nullptr;
}

void MenuItemList::AddItem(MenuItem* item)
{
    // An item is in one list at a time, so it leaves the old one first; adding it again to the
    // same list moves it to the end.
    if (item->parentList_) item->parentList_->RemoveItem(item);
    items_.push_back(item);
    item->parentList_ = this;
}

void MenuItemList::RemoveItem(MenuItem* item)
{
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    item->parentList_ = nullptr;
}

const ClassInfo& MenuItem::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<MenuItem>("MenuItem", &Component::StaticInfo())
                                      .Property("Caption", &MenuItem::Caption, &MenuItem::SetCaption)
                                      .Property("ShortCut", &MenuItem::GetShortCut, &MenuItem::SetShortCut)
                                      .Property("Enabled", &MenuItem::Enabled, &MenuItem::SetEnabled)
                                      .Property("Visible", &MenuItem::Visible, &MenuItem::SetVisible)
                                      .Property("Checked", &MenuItem::Checked, &MenuItem::SetChecked)
                                      .Property("Hint", &MenuItem::Hint, &MenuItem::SetHint)
                                      .Event("OnClick", &MenuItem::OnClick)
                                      .Build();
    return info;
}

MenuItem::MenuItem(Component* owner) : Component(owner) {}

MenuItem::~MenuItem()
{
    // Sub-items are not deleted here, but a back pointer left in place would lead their own
    // destructors into a dead list.
    for (MenuItem* item : Items()) item->parentList_ = nullptr;
    if (parentList_) parentList_->RemoveItem(this);
}

void MenuItem::SetEnabled(bool v)
{
    enabled_ = v;
    TheScreen().PropertyChanged(*this, "Enabled");
}

void MenuItem::LockEnabled(bool locked)
{
    // Kept apart from enabled_, so unlocking brings back whatever SetEnabled last asked for, even
    // during the lock.
    enabledLocked_ = locked;
    TheScreen().PropertyChanged(*this, "Enabled");
}

void MenuItem::SetVisible(bool v)
{
    visible_ = v;
    TheScreen().PropertyChanged(*this, "Visible");
}

void MenuItem::Add(MenuItem* item)
{
    AddItem(item);
}

void MenuItem::InsertChildObject(Component* child)
{
    if (auto* item = ComponentAs<MenuItem>(child)) return Add(item);
    Component::InsertChildObject(child);
}

void MenuItem::Click()
{
    if (Enabled() && OnClick) OnClick(this);
}

const ClassInfo& PopupMenu::StaticInfo()
{
    static const ClassInfo info =
        ClassBuilder<PopupMenu>("PopupMenu", &Component::StaticInfo()).Event("OnPopup", &PopupMenu::OnPopup).Build();
    return info;
}

PopupMenu::PopupMenu(Component* owner) : Component(owner) {}

PopupMenu::~PopupMenu()
{
    // RemoveItem erases from the very vector that Items() refers to, so the loop walks a copy.
    for (MenuItem* item : std::vector<MenuItem*>(Items())) RemoveItem(item);
}

void PopupMenu::Add(MenuItem* item)
{
    AddItem(item);
}

void PopupMenu::InsertChildObject(Component* child)
{
    if (auto* item = ComponentAs<MenuItem>(child)) return Add(item);
    Component::InsertChildObject(child);
}

bool PopupMenu::IsShortCut(ShortCut shortCut)
{
    MenuItem* item = FindShortCut(shortCut);
    if (!item || !item->Enabled()) return false;
    item->Click();
    return true;
}

}  // namespace vorda::ui
