#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Types.h"

namespace vorda::ui {

class Form;
class PopupMenu;

using NotifyEvent = std::function<void(Component* Sender)>;
using KeyPressEvent = std::function<void(Component* Sender, char32_t& Key)>;
using KeyEvent = std::function<void(Component* Sender, Word& Key, ShiftState Shift)>;

// A visual component: its place in the parent tree, its layout hints (a renderer lays a form out
// from them without knowing its class), its state and its user events.
class Control : public Component {
public:
    explicit Control(Component* owner);
    ~Control() override;  // NOLINT(bugprone-exception-escape): see its definition
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    Control* AsControl() override { return this; }

    Control* Parent() const { return parent_; }
    void SetParent(Control* parent);
    const std::vector<Control*>& Controls() const { return controls_; }
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    virtual bool AcceptsControls() const { return false; }
    // The form this control is on (a form is its own).
    Form* ParentForm() const;
    void InsertChildObject(Component* child) override;
    void ReserveChildObjects(std::size_t count) override;

    Align GetAlign() const { return align_; }
    void SetAlign(Align align);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    // While a lock holds, the control stays disabled (or read-only) whatever SetEnabled (or
    // SetReadOnly) asks; the last value asked is what it shows once the lock is released.
    bool Enabled() const { return enabled_ && !enabledLocked_; }
    virtual void SetEnabled(bool enabled);
    void LockEnabled(bool locked);
    bool EnabledLocked() const { return enabledLocked_; }
    // Visible with every parent up to its form, and the form shown.
    bool Showing() const;
    // Enabled with every parent.
    bool EnabledChain() const;

    // Caption and Text are one value, as on the host's controls.
    const std::string& Caption() const { return text_; }
    void SetCaption(std::string caption) { SetText(std::move(caption)); }
    const std::string& Text() const { return text_; }
    virtual void SetText(std::string text);

    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v);
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    Color FontColor() const { return fontColor_; }
    void SetFontColor(Color color);
    FontStyles FontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyles style);
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string name);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    bool ReadOnly() const { return readOnly_ || readOnlyLocked_; }
    virtual void SetReadOnly(bool readOnly);
    void LockReadOnly(bool locked);
    Cursor GetCursor() const { return cursor_; }
    void SetCursor(Cursor cursor) { cursor_ = cursor; }
    ui::PopupMenu* GetPopupMenu() const { return popupMenu_; }
    void SetPopupMenu(ui::PopupMenu* menu);

    // Focus. Only windowed controls (edits, buttons, grids, panels, forms) take the focus;
    // TabStop decides whether Tab and Enter navigation stop on them.
    virtual bool IsWindowed() const { return false; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    int TabOrder() const;  // position among the windowed siblings, -1 for a graphic control
    void SetTabOrder(int order);
    bool CanFocus() const;
    bool Focused() const;
    // Throws EInvalidOperation on a disabled or invisible control, as the host does.
    void SetFocus();

    // Keys the control handles itself instead of the dialog navigation: Tab, Enter, Esc.
    virtual bool WantsKey(Word key) const;
    // The key events; descendants add their own handling around the base's event call.
    virtual void KeyDown(Word& key, ShiftState shift);
    virtual void KeyPress(char32_t& key);
    virtual void KeyUp(Word& key, ShiftState shift);
    // What a typed character does to the control after the key-press events let it through.
    virtual void CharInput(char32_t key);

    virtual void Click();
    virtual void DblClick();
    virtual void DoEnter();
    virtual void DoExit();

    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    NotifyEvent OnEnter;
    NotifyEvent OnExit;
    KeyPressEvent OnKeyPress;
    KeyEvent OnKeyDown;
    KeyEvent OnKeyUp;

    void Notification(Component* component, Operation operation) override;

protected:
    // Tells the screen's user (a renderer) that a property changed. The controls of a form being
    // read from its resource are in no window yet: the thousands of properties that the resource
    // sets are told to nobody (the form is shown whole later).
    void Changed(std::string_view property)
    {
        if (!Owner() || !Owner()->ReadingResources()) TellScreen(property);
    }
    template <class T>
    void Set(T& field, T value, std::string_view property)
    {
        if (field == value) return;
        field = std::move(value);
        Changed(property);
    }

private:
    void TellScreen(std::string_view property);

    Control* parent_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<Control*> tabList_;  // windowed children in tab order
    Align align_ = Align::None;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool enabledLocked_ = false;
    bool readOnlyLocked_ = false;
    std::string text_;
    std::string hint_;
    bool showHint_ = false;
    Color color_ = colors::BtnFace;
    Color fontColor_ = colors::WindowText;
    FontStyles fontStyle_;
    std::string fontName_ = "MS Sans Serif";
    int fontSize_ = 8;
    bool readOnly_ = false;
    Cursor cursor_ = Cursor::Default;
    ui::PopupMenu* popupMenu_ = nullptr;
    bool tabStop_ = false;
};

// A windowed control: it can take the focus and hold other controls.
class WinControl : public Control {
public:
    explicit WinControl(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    bool IsWindowed() const override { return true; }
};

}  // namespace vorda::ui
