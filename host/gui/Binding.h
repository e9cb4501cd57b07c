#pragma once
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "host/gui/AlignLayout.h"
#include "platform/ui/Control.h"

namespace vorda::gui {

class FormWindow;

// One control of the model shown by one widget. The binding writes the model's state into the
// widget (Sync) and turns what the person does to the widget into the model's user actions
// (through the window, which runs them as the message loop would). It knows the control only
// through the platform's classes, never a form's own.
//
// The control may be freed while its widget still exists (a handler frees a panel): the window
// then forgets the binding's control (Model() is null) and drops it.
class Binding {
public:
    Binding(FormWindow& window, ui::Control& control);
    virtual ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    ui::Control* Model() const { return control_; }
    void Forget() { control_ = nullptr; }
    FormWindow& Window() const { return window_; }

    // The widget that stands for the control (null once Qt has deleted it).
    virtual QWidget* Widget() const = 0;
    // Where the widgets of the control's children go; null for a control that holds none (they
    // are then put on the widget itself, at their designed place).
    virtual QWidget* ChildArea() const { return nullptr; }
    // Takes a child's widget in.
    virtual void Adopt(Binding& child);
    // The widgets whose key, focus and mouse events are the control's.
    virtual std::vector<QWidget*> InputWidgets() const { return {Widget()}; }
    // Sized to its contents by the layout (an auto-sized label).
    virtual bool AutoSize() const { return false; }
    // Given at least what its contents need, whatever the model says (a label's text in the
    // window's font, a group's title): the font is not the one the form was designed with.
    virtual bool GrowsToContents() const { return false; }
    // The control's widget as the layout places it.
    PlacedChild Placed() const { return {control_, Widget(), AutoSize(), GrowsToContents()}; }
    // Whether the window's key routing leaves this key event to Qt (an open cell editor).
    virtual bool LeavesKeyToQt(int /*qtKey*/) const { return false; }
    // A key press that the binding's widget takes itself instead of the model (typing that opens
    // a grid's cell editor); true when it took it.
    virtual bool TakesKey(QKeyEvent& /*event*/) { return false; }
    // Whether the binding takes a change of `property` later (once for many changes in a row)
    // rather than at once.
    virtual bool Postpones(std::string_view /*property*/) { return false; }

    // The model's state into the widget: what every control has (visibility, enabled, hint,
    // font, colours, cursor), then the control's own. `property` names what changed, empty for
    // a full pass.
    void SyncFrom(std::string_view property);
    // Lays the children out again (after a child was hidden, moved or resized).
    virtual void Relayout();
    // The layout of the child area, created with the first child.
    AlignLayout* Layout() const { return layout_; }

    // Mouse events on the control's widgets that a binding turns into user actions; true when
    // handled (the event is then not Qt's).
    virtual bool MousePress(QWidget* /*widget*/, QPoint /*pos*/) { return false; }
    virtual bool MouseDoubleClick(QWidget* /*widget*/, QPoint /*pos*/) { return false; }

protected:
    virtual void Sync(std::string_view property) = 0;
    // The colour role the control's Color paints (the background of a panel, the base of an edit).
    virtual QPalette::ColorRole BackgroundRole() const { return QPalette::Window; }
    virtual QPalette::ColorRole ForegroundRole() const { return QPalette::WindowText; }
    // Runs a user action on the model as the window's user.
    void Act(const std::function<void()>& action);
    bool Syncing() const;
    void EnsureLayout(AlignLayout::Mode mode = AlignLayout::Mode::Align);
    // The context of the binding's signal connections: they end with the binding, even when
    // its widgets outlive it until Qt deletes them.
    QObject* Guard() const { return guard_.get(); }

private:
    void SyncCommon();
    FormWindow& window_;
    ui::Control* control_;
    QPointer<AlignLayout> layout_;
    std::unique_ptr<QObject> guard_ = std::make_unique<QObject>();
};

// A click into a control that has no action of its own in UserInput: the control takes the focus
// (unless an exit handler keeps it elsewhere), then `action` runs as a delivered message.
void FocusThenDeliver(ui::Control& control, const std::function<void()>& action);

// Creates the binding that shows a control: the first entry of the renderer's table whose
// platform class the control is (most derived first), a generic container or box otherwise.
std::unique_ptr<Binding> CreateBinding(FormWindow& window, ui::Control& control);

}  // namespace vorda::gui
