/*
 * Ties one model control to its widget: it copies the control's common state into the widget,
 * takes in the widgets of child controls and passes user actions to the window. SyncFrom writes
 * the common state before the derived class's Sync, which can therefore refine it. Adopt creates
 * the layout with the first child, and the layout then asks the window for the current children on
 * each pass. The control and the widget can each disappear before the binding, so both are tested
 * before a sync.
 */
#include "host/gui/Binding.h"

#include <QApplication>

#include "host/gui/FormWindow.h"
#include "host/gui/QtConvert.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Screen.h"

namespace vorda::gui {
namespace {

// The short part of a hint ("short|long").
std::string ShortHint(const std::string& hint)
{
    // Without a '|', find gives npos and substr keeps the whole hint.
    return hint.substr(0, hint.find('|'));
}

// The host shows a control's hint when it or one of its parents says so.
bool HintShown(const ui::Control& control)
{
    for (const ui::Control* c = &control; c; c = c->Parent())
        if (c->ShowHint()) return true;
    return false;
}

Qt::CursorShape CursorShapeOf(ui::Cursor cursor)
{
    switch (cursor) {
        case ui::Cursor::HandPoint:
            return Qt::PointingHandCursor;
        case ui::Cursor::HourGlass:
        case ui::Cursor::SqlWait:
            return Qt::WaitCursor;
        case ui::Cursor::Default:
            break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

// The focus change is delivered as a message of its own, before the action. If the control can
// take the focus but still lacks it afterwards, the action is dropped; a control that cannot take
// the focus gets the action directly.
void FocusThenDeliver(ui::Control& control, const std::function<void()>& action)
{
    if (control.CanFocus() && !control.Focused()) ui::TheScreen().Deliver(control, [&control] { control.SetFocus(); });
    if (control.CanFocus() && !control.Focused()) return;
    ui::TheScreen().Deliver(control, action);
}

Binding::Binding(FormWindow& window, ui::Control& control) : window_(window), control_(&control) {}

Binding::~Binding()
{
    // The layout belongs to the child area's widget and may outlive the binding. Its callbacks
    // capture `this`, and an empty children callback keeps both from being called.
    if (layout_) layout_->SetChildren({});
}

bool Binding::Syncing() const
{
    return window_.Syncing();
}

void Binding::Act(const std::function<void()>& action)
{
    window_.Act(action);
}

// The mode counts only on the call that creates the layout, so a binding that wants another one
// must call this before Adopt does so with the default.
void Binding::EnsureLayout(AlignLayout::Mode mode)
{
    QWidget* area = ChildArea();
    if (layout_ || !area) return;
    layout_ = new AlignLayout(
        area, [this] { return control_ ? window_.PlacedChildren(*control_) : std::vector<PlacedChild>{}; },
        [this](const ui::Control& child, QRect where) { window_.TakePlacement(child, where); }, mode);
}

void Binding::Adopt(Binding& child)
{
    QWidget* widget = child.Widget();
    if (!widget) return;
    QWidget* area = ChildArea();
    if (!area) {
        // A control the renderer does not treat as a container: its children keep their places.
        if (widget->parentWidget() != Widget()) widget->setParent(Widget());
        const ui::Control& c = *child.Model();
        widget->setGeometry(c.Left(), c.Top(), c.Width(), c.Height());
        return;
    }
    EnsureLayout();
    // Qt hides a widget when its parent is set, so this is done only on a real change. The indexOf
    // test keeps a repeated Adopt from adding a second item for the same widget.
    if (widget->parentWidget() != area) widget->setParent(area);
    if (layout_->indexOf(widget) < 0) layout_->addWidget(widget);
}

void Binding::Relayout()
{
    if (!layout_ || !ChildArea()) return;
    layout_->setGeometry(ChildArea()->contentsRect());
}

void Binding::SyncFrom(std::string_view property)
{
    if (!control_ || !Widget()) return;
    SyncCommon();
    Sync(property);
}

void Binding::SyncCommon()
{
    QWidget* widget = Widget();
    const ui::Control& c = *control_;
    widget->setObjectName(ToQt(c.Name()));
    // A form's window follows its form's show and hide; a page follows its page control.
    const bool ownVisibility = dynamic_cast<const ui::Form*>(&c) || dynamic_cast<const ui::TabSheet*>(&c);
    // isVisibleTo ignores hidden ancestors; isVisible would report a difference whenever the
    // window itself is hidden.
    if (!ownVisibility && widget->isVisibleTo(widget->parentWidget()) != c.Visible()) widget->setVisible(c.Visible());
    widget->setEnabled(c.Enabled());
    widget->setToolTip(HintShown(c) && !c.Hint().empty() ? ToQt(ShortHint(c.Hint())) : QString());
    // Only what differs is set: every set restyles the widget.
    if (const QFont font = FontOf(QApplication::font(widget), c.FontName(), c.FontSize(), c.FontStyle());
        widget->font() != font)
        widget->setFont(font);

    // Starting from the application's palette, not the widget's, lets a colour disappear when the
    // model no longer sets one.
    QPalette palette = QApplication::palette(widget);
    const auto background = ExplicitColor(c.GetColor());
    if (background && BackgroundRole() != QPalette::NoRole) {
        palette.setColor(BackgroundRole(), *background);
        // A child widget normally lets its parent's background show through, so the Window colour
        // would not be painted without this.
        if (BackgroundRole() == QPalette::Window) widget->setAutoFillBackground(true);
    }
    if (const auto foreground = ExplicitColor(c.FontColor()); foreground && ForegroundRole() != QPalette::NoRole) {
        palette.setColor(ForegroundRole(), *foreground);
        palette.setColor(QPalette::ButtonText, *foreground);
    }
    if (widget->palette() != palette) widget->setPalette(palette);

    if (c.GetCursor() == ui::Cursor::Default)
        widget->unsetCursor();
    else
        widget->setCursor(CursorShapeOf(c.GetCursor()));
}

}  // namespace vorda::gui
