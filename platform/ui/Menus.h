#pragma once
#include <vector>

#include "platform/ui/Control.h"

namespace vorda::ui {

class MenuItem;

// The items of a menu or of a sub-menu, in order.
class MenuItemList {
public:
    const std::vector<MenuItem*>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    // The enabled item with this shortcut, searching sub-menus; nullptr when none.
    MenuItem* FindShortCut(ShortCut shortCut) const;

protected:
    void AddItem(MenuItem* item);
    void RemoveItem(MenuItem* item);

private:
    friend class MenuItem;
    std::vector<MenuItem*> items_;
};

class MenuItem : public Component, public MenuItemList {
public:
    explicit MenuItem(Component* owner);
    ~MenuItem() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c) { caption_ = std::move(c); }
    ui::ShortCut GetShortCut() const { return shortCut_; }
    void SetShortCut(ui::ShortCut s) { shortCut_ = s; }
    bool Enabled() const { return enabled_ && !enabledLocked_; }
    void SetEnabled(bool v);
    // While locked the item stays disabled whatever SetEnabled asks.
    void LockEnabled(bool locked);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Checked() const { return checked_; }
    void SetChecked(bool v) { checked_ = v; }
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string h) { hint_ = std::move(h); }
    // The menu or item that holds this item.
    MenuItemList* ParentList() const { return parentList_; }
    void Add(MenuItem* item);
    void InsertChildObject(Component* child) override;

    // Runs OnClick when the item is enabled, as the host's menus do.
    virtual void Click();
    NotifyEvent OnClick;

private:
    friend class MenuItemList;
    std::string caption_;
    ui::ShortCut shortCut_;
    bool enabled_ = true, visible_ = true, checked_ = false, enabledLocked_ = false;
    std::string hint_;
    MenuItemList* parentList_ = nullptr;
};

class PopupMenu : public Component, public MenuItemList {
public:
    explicit PopupMenu(Component* owner);
    ~PopupMenu() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    void Add(MenuItem* item);
    void InsertChildObject(Component* child) override;
    // A key that is the shortcut of an enabled item clicks it; true when it did.
    bool IsShortCut(ShortCut shortCut);

    NotifyEvent OnPopup;
};

}  // namespace vorda::ui
