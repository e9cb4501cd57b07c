/*
 * Implements the visual tree that lies beside the ownership tree: a parent holds its controls in
 * controls_ and the windowed ones also in tabList_, whose order is the tab order. SetParent keeps
 * both lists and parent_ in step, which lets other methods climb through parent_ to find the form
 * or to judge visibility, enabling and focus. Plain property setters pass through Set with the
 * property's name, and TellScreen hands such a name to the screen. Input methods forward to the
 * event slots that have a handler.
 */
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/base/Erase.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"

namespace vorda::ui {

const ClassInfo& Control::StaticInfo()
{
    // Built on the first call, which obtains Component's info before its own, so the parent link
    // does not depend on start-up order.
    static const ClassInfo info = ClassBuilder<Control>("Control", &Component::StaticInfo())
                                      .Property("Left", &Control::Left, &Control::SetLeft)
                                      .Property("Top", &Control::Top, &Control::SetTop)
                                      .Property("Width", &Control::Width, &Control::SetWidth)
                                      .Property("Height", &Control::Height, &Control::SetHeight)
                                      .Property("Align", &Control::GetAlign, &Control::SetAlign)
                                      .Property("Visible", &Control::Visible, &Control::SetVisible)
                                      .Property("Enabled", &Control::Enabled, &Control::SetEnabled)
                                      .Property("Caption", &Control::Caption, &Control::SetCaption)
                                      .Property("Text", &Control::Text, &Control::SetText)
                                      .Property("Hint", &Control::Hint, &Control::SetHint)
                                      .Property("ShowHint", &Control::ShowHint, &Control::SetShowHint)
                                      .Property("Color", &Control::GetColor, &Control::SetColor)
                                      .Property("Font.Color", &Control::FontColor, &Control::SetFontColor)
                                      .Property("Font.Style", &Control::FontStyle, &Control::SetFontStyle)
                                      .Property("Font.Name", &Control::FontName, &Control::SetFontName)
                                      .Property("Font.Size", &Control::FontSize, &Control::SetFontSize)
                                      .Property("Cursor", &Control::GetCursor, &Control::SetCursor)
                                      .Property("PopupMenu", &Control::GetPopupMenu, &Control::SetPopupMenu)
                                      .Property("TabStop", &Control::TabStop, &Control::SetTabStop)
                                      .Property("TabOrder", &Control::TabOrder, &Control::SetTabOrder)
                                      .Event("OnClick", &Control::OnClick)
                                      .Event("OnDblClick", &Control::OnDblClick)
                                      .Event("OnEnter", &Control::OnEnter)
                                      .Event("OnExit", &Control::OnExit)
                                      .Event("OnKeyPress", &Control::OnKeyPress)
                                      .Event("OnKeyDown", &Control::OnKeyDown)
                                      .Event("OnKeyUp", &Control::OnKeyUp)
                                      .Build();
    return info;
}

Control::Control(Component* owner) : Component(owner) {}

// SetParent(nullptr) throws nothing: its refusals are of a parent given.
Control::~Control()  // NOLINT(bugprone-exception-escape)
{
    // The children are only detached, since their owner frees them. Their parent_ is cleared
    // directly because SetParent would erase from controls_ while this loop walks it.
    for (Control* child : controls_) child->parent_ = nullptr;
    controls_.clear();
    tabList_.clear();
    // Takes this control out of its parent's lists, which would otherwise keep a dangling pointer.
    SetParent(nullptr);
}

void Control::SetParent(Control* parent)
{
    if (parent == parent_) return;
    // Every refusal comes before the first change, so a throw leaves the control under its old
    // parent with both lists intact.
    if (parent && !parent->AcceptsControls())
        throw EComponentError(parent->ClassName() + " '" + parent->Name() + "' cannot hold controls ('" + Name() +
                              "')");
    // Only a control with controls of its own can be above its new parent (a resource places
    // hundreds of leaves).
    if (parent == this || !controls_.empty())
        for (Control* p = parent; p; p = p->parent_)
            if (p == this) throw EComponentError("control '" + Name() + "' cannot be its own parent");
    if (parent_) {
        EraseLast(parent_->controls_, this);
        EraseLast(parent_->tabList_, this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->controls_.push_back(this);
        // A control joins at the end, so a newly placed one is last in tab order until SetTabOrder
        // moves it.
        if (IsWindowed()) parent_->tabList_.push_back(this);
    }
    // Free marks the component before deleting it, so the SetParent call in the destructor then
    // announces nothing.
    if (!Destroying()) Changed("Parent");
}

Form* Control::ParentForm() const
{
    // The search starts at the control itself, so a form answers with itself, and a control inside
    // nested forms gets the innermost one.
    for (const Control* c = this; c; c = c->parent_)
        if (auto* form = dynamic_cast<const Form*>(c)) return const_cast<Form*>(form);
    return nullptr;
}

void Control::InsertChildObject(Component* child)
{
    if (Control* control = child->AsControl()) {
        control->SetParent(this);
        return;
    }
    // Something that is not a control has no place in the visual tree; the base method refuses it
    // by throwing.
    Component::InsertChildObject(child);
}

void Control::ReserveChildObjects(std::size_t count)
{
    // How many of the coming children are windowed is not known yet, so both lists get room for
    // all of them.
    controls_.reserve(controls_.size() + count);
    tabList_.reserve(tabList_.size() + count);
}

void Control::SetAlign(Align align)
{
    Set(align_, align, "Align");
}
void Control::SetLeft(int v)
{
    Set(left_, v, "Left");
}
void Control::SetTop(int v)
{
    Set(top_, v, "Top");
}
void Control::SetWidth(int v)
{
    Set(width_, v, "Width");
}
void Control::SetHeight(int v)
{
    Set(height_, v, "Height");
}
void Control::SetBounds(int left, int top, int width, int height)
{
    // The four values are set one after another, so code that runs on the first change can still
    // see the old values of the rest.
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

void Control::SetVisible(bool visible)
{
    Set(visible_, visible, "Visible");
}
void Control::SetEnabled(bool enabled)
{
    Set(enabled_, enabled, "Enabled");
}

void Control::LockEnabled(bool locked)
{
    // The lock is kept apart from enabled_, so locking and unlocking leave the value given to
    // SetEnabled as it was. A repeated call with the same state announces nothing.
    if (enabledLocked_ == locked) return;
    enabledLocked_ = locked;
    Changed("Enabled");
}

void Control::LockReadOnly(bool locked)
{
    if (readOnlyLocked_ == locked) return;
    readOnlyLocked_ = locked;
    Changed("ReadOnly");
}

bool Control::Showing() const
{
    const Control* c = this;
    for (; c; c = c->parent_) {
        if (!c->visible_) return false;
        // Stops on the topmost control instead of running off the chain, because the last test
        // needs it: a chain of visible controls that does not end in a form is not showing.
        if (!c->parent_) break;
    }
    return c && dynamic_cast<const Form*>(c);
}

bool Control::EnabledChain() const
{
    for (const Control* c = this; c; c = c->parent_)
        if (!c->Enabled()) return false;
    return true;
}

void Control::SetText(std::string text)
{
    Set(text_, std::move(text), "Text");
}
void Control::SetHint(std::string hint)
{
    Set(hint_, std::move(hint), "Hint");
}
void Control::SetShowHint(bool v)
{
    Set(showHint_, v, "ShowHint");
}
void Control::SetColor(Color color)
{
    Set(color_, color, "Color");
}
void Control::SetFontColor(Color color)
{
    Set(fontColor_, color, "Font.Color");
}
void Control::SetFontStyle(FontStyles style)
{
    Set(fontStyle_, style, "Font.Style");
}
void Control::SetFontName(std::string name)
{
    Set(fontName_, std::move(name), "Font.Name");
}
void Control::SetFontSize(int size)
{
    Set(fontSize_, size, "Font.Size");
}
void Control::SetReadOnly(bool readOnly)
{
    Set(readOnly_, readOnly, "ReadOnly");
}

void Control::SetPopupMenu(ui::PopupMenu* menu)
{
    // The menu is not owned here, so the control asks to be told when it is freed. The old link
    // ends first, or the control would still hear about a menu it no longer uses.
    if (popupMenu_) RemoveFreeNotification(popupMenu_);
    popupMenu_ = menu;
    if (menu) FreeNotification(menu);
}

void Control::Notification(Component* component, Operation operation)
{
    // Compares addresses only, as the menu may already be partly destroyed. Clearing the field
    // keeps the control from pointing at a freed menu.
    if (operation == Operation::Remove && component == popupMenu_) popupMenu_ = nullptr;
}

void Control::SetTabStop(bool tabStop)
{
    Set(tabStop_, tabStop, "TabStop");
}

int Control::TabOrder() const
{
    if (!parent_ || !IsWindowed()) return -1;
    const auto& tabs = parent_->tabList_;
    // The position is searched for, not stored, so moving one control renumbers its siblings
    // without further work.
    return static_cast<int>(std::find(tabs.begin(), tabs.end(), this) - tabs.begin());
}

void Control::SetTabOrder(int order)
{
    // Without a parent there is no list to move in, and the order is dropped, not remembered: the
    // parent must be set first.
    if (!parent_ || !IsWindowed()) return;
    auto& tabs = parent_->tabList_;
    tabs.erase(std::remove(tabs.begin(), tabs.end(), this), tabs.end());
    // The control has already left the list, so its size is the last valid place. With A, B, C,
    // moving A to 5 leaves two entries, clamps to 2 and gives B, C, A; a negative order means
    // first.
    const auto at = static_cast<std::size_t>(std::clamp(order, 0, static_cast<int>(tabs.size())));
    tabs.insert(tabs.begin() + static_cast<std::ptrdiff_t>(at), this);
}

bool Control::CanFocus() const
{
    return IsWindowed() && Showing() && EnabledChain();
}

bool Control::Focused() const
{
    // A control outside any form is never focused.
    Form* form = ParentForm();
    return form && form->ActiveControl() == this;
}

void Control::SetFocus()
{
    Form* form = ParentForm();
    if (!form || !CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window ('" + Name() + "')");
    // A form that focuses itself passes the same checks but has no control to hand over.
    if (form != this) form->FocusControl(this);
}

bool Control::WantsKey(Word) const
{
    return false;
}

void Control::KeyDown(Word& key, ShiftState shift)
{
    // Calling an empty std::function throws, so each event is tested for a handler first.
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void Control::KeyPress(char32_t& key)
{
    if (OnKeyPress) OnKeyPress(this, key);
}

void Control::KeyUp(Word& key, ShiftState shift)
{
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

void Control::CharInput(char32_t) {}

void Control::Click()
{
    if (OnClick) OnClick(this);
}

void Control::DblClick()
{
    if (OnDblClick) OnDblClick(this);
}

void Control::DoEnter()
{
    if (OnEnter) OnEnter(this);
}

void Control::DoExit()
{
    if (OnExit) OnExit(this);
}

void Control::TellScreen(std::string_view property)
{
    TheScreen().PropertyChanged(*this, property);
}

const ClassInfo& WinControl::StaticInfo()
{
    // Adds no properties or events of its own; lookups reach Control's through the parent link.
    // InheritsFrom compares addresses, so there must be just this one info for the class.
    static const ClassInfo info = ClassBuilder<WinControl>("WinControl", &Control::StaticInfo()).Build();
    return info;
}

WinControl::WinControl(Component* owner) : Control(owner) {}

}  // namespace vorda::ui
