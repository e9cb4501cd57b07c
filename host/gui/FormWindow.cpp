#include "host/gui/FormWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "host/gui/PopupMenus.h"
#include "host/gui/QtConvert.h"
#include "host/gui/QtUser.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UserInput.h"

namespace vorda::gui {
namespace {

// Properties whose change moves widgets: the parent's children are laid out again.
bool MovesWidgets(std::string_view property)
{
    static constexpr std::string_view kLayout[] = {"Visible", "Align", "Left",      "Top",       "Width",
                                                   "Height",  "Text",  "Font.Size", "Font.Name", "Font.Style"};
    return std::find(std::begin(kLayout), std::end(kLayout), property) != std::end(kLayout);
}

Qt::WindowFlags FlagsOf(ui::BorderStyle style)
{
    constexpr Qt::WindowFlags kFramed =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (style) {
        case ui::BorderStyle::None:
            return Qt::Dialog | Qt::FramelessWindowHint;
        case ui::BorderStyle::ToolWindow:
        case ui::BorderStyle::SizeToolWin:
            return Qt::Tool;
        // A sizeable window of the host can be minimised and maximised as well.
        case ui::BorderStyle::Sizeable:
            return kFramed | Qt::WindowMinMaxButtonsHint;
        default:
            return kFramed;
    }
}

void Activate(QWidget& window)
{
    window.activateWindow();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4 does not tell the widgets that a window shown again is still the platform's focus
    // window (no change of focus window is reported), so it would stay inactive.
    if (!window.isActiveWindow() && window.windowHandle() && QGuiApplication::focusWindow() == window.windowHandle())
        QApplication::setActiveWindow(&window);
#endif
}

bool Resizable(ui::BorderStyle style)
{
    return style == ui::BorderStyle::Sizeable || style == ui::BorderStyle::SizeToolWin;
}

// Where windows may go: the screen less its panels (nothing when there is no screen).
QRect AvailableArea()
{
    const QScreen* screen = QApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// A form designed larger than the screen, unless it is to fill the screen anyway (maximised):
// its window takes what the screen has and its client area scrolls.
bool Overflows(const ui::Form& form, QRect area)
{
    return !area.isEmpty() && form.GetWindowState() != ui::WindowState::Maximized &&
           (form.Width() > area.width() || form.Height() > area.height());
}

// The window's size: a form that is not sizeable keeps the size it is given, either kind within
// the screen's available area. One that overflows it takes room for the scroll bar across the way
// it overflows, so that it scrolls only that way.
void SizeWindow(QDialog& dialog, const ui::Form& form)
{
    QSize size(std::max(form.Width(), 120), std::max(form.Height(), 60));
    if (const QRect area = AvailableArea(); Overflows(form, area)) {
        const int bar = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (size.height() > area.height()) size.rwidth() += bar;
        if (size.width() > area.width()) size.rheight() += bar;
        size = size.boundedTo(area.size());
    } else if (!area.isEmpty()) {
        size = size.boundedTo(area.size());
    }
    if (Resizable(form.GetBorderStyle())) {
        dialog.setMinimumSize(0, 0);
        dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        dialog.resize(size);
    } else {
        dialog.setFixedSize(size);
    }
}

// A shown window with its frame inside the screen's available area: smaller when it must be (its
// frame's margins are known once it is shown), then moved inside.
void KeepInside(QDialog& dialog, const ui::Form& form)
{
    const QRect area = AvailableArea();
    if (area.isEmpty()) return;
    const QRect frame = dialog.frameGeometry();
    const QSize margins = frame.size() - dialog.geometry().size();
    const QSize most = area.size() - margins;
    if (dialog.width() > most.width() || dialog.height() > most.height()) {
        const QSize fitted = dialog.size().boundedTo(most);
        if (Resizable(form.GetBorderStyle()))
            dialog.resize(fitted);
        else
            dialog.setFixedSize(fitted);
    }
    const QSize outer = dialog.frameGeometry().size();
    const int x = std::clamp(dialog.frameGeometry().left(), area.left(), area.left() + area.width() - outer.width());
    const int y = std::clamp(dialog.frameGeometry().top(), area.top(), area.top() + area.height() - outer.height());
    if (QPoint(x, y) != dialog.frameGeometry().topLeft()) dialog.move(x, y);
}

// A form's control that stays in view while the rest scrolls: a bar aligned to its top or bottom.
bool IsBar(const ui::Control& control)
{
    return control.GetAlign() == ui::Align::Top || control.GetAlign() == ui::Align::Bottom;
}

// The form itself: its dialog, its title and colour. A form larger than the screen has its bars
// (the tool bar, a company's line) above and below a scroll area that fills the rest of the
// window, and its other controls on a client area of the designed size inside that scroll area:
// the buttons stay in view whichever part of the sheet is shown.
class FormBinding final : public Binding {
public:
    FormBinding(FormWindow& window, ui::Form& form, FormDialog* dialog) : Binding(window, form), dialog_(dialog)
    {
        if (!Overflows(form, AvailableArea())) return;
        auto* scroll = new QScrollArea(dialog);
        scroll->setObjectName(ToQt(form.Name() + "_scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        client_ = new QWidget;
        scroll->setWidget(client_);
        auto* fill = new QVBoxLayout(dialog);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->setSpacing(0);
        fill->addWidget(BarArea(top_, "_top"));
        fill->addWidget(scroll, 1);
        fill->addWidget(BarArea(bottom_, "_bottom"));
        FitClient();
    }
    ~FormBinding() override
    {
        // The bar areas' layouts outlive the binding until Qt deletes the window: they place nothing more.
        for (QWidget* area : {top_.data(), bottom_.data()})
            if (area) static_cast<AlignLayout*>(area->layout())->SetChildren({});
    }
    FormBinding(const FormBinding&) = delete;
    FormBinding& operator=(const FormBinding&) = delete;
    QWidget* Widget() const override { return dialog_; }
    QWidget* ChildArea() const override { return client_ ? client_.data() : dialog_.data(); }
    void Adopt(Binding& child) override
    {
        QWidget* widget = child.Widget();
        if (!client_ || !widget || !child.Model() || !IsBar(*child.Model())) return Binding::Adopt(child);
        QWidget* area = child.Model()->GetAlign() == ui::Align::Top ? top_.data() : bottom_.data();
        if (widget->parentWidget() != area) widget->setParent(area);
        if (area->layout()->indexOf(widget) < 0) area->layout()->addWidget(widget);
        FitClient();
    }
    void Relayout() override
    {
        Binding::Relayout();
        if (!client_) return;
        FitClient();
        for (QWidget* area : {top_.data(), bottom_.data()})
            if (area) area->layout()->setGeometry(area->contentsRect());
    }

protected:
    void Sync(std::string_view property) override
    {
        auto& form = static_cast<ui::Form&>(*Model());
        dialog_->setWindowTitle(ToQt(form.Caption()));
        if (property == "BorderStyle") ChangeBorder(form);
        if ((property == "Width" || property == "Height") && dialog_->isVisible()) SizeWindow(*dialog_, form);
        if (client_) FitClient();
    }

private:
    QWidget* BarArea(QPointer<QWidget>& area, const char* suffix)
    {
        area = new QWidget(dialog_);
        area->setObjectName(ToQt(Model()->Name() + suffix));
        new AlignLayout(
            area, [this, area = area.data()] { return BarsIn(area); },
            [this](const ui::Control& bar, QRect where) { Window().TakePlacement(bar, where); });
        return area;
    }
    std::vector<PlacedChild> BarsIn(const QWidget* area) const
    {
        std::vector<PlacedChild> out;
        if (!Model()) return out;
        for (const ui::Control* child : Model()->Controls())
            if (Binding* b = Window().BindingOf(child); b && b->Widget() && b->Widget()->parentWidget() == area)
                out.push_back(b->Placed());
        return out;
    }
    static int Height(const std::vector<PlacedChild>& bars)
    {
        int height = 0;
        for (const PlacedChild& bar : bars)
            if (bar.control->Visible()) height += bar.control->Height();
        return height;
    }
    // The bar areas as high as their visible bars; the client area of the designed size less them.
    void FitClient()
    {
        const ui::Control& form = *Model();
        const int top = Height(BarsIn(top_)), bottom = Height(BarsIn(bottom_));
        top_->setFixedHeight(top);
        bottom_->setFixedHeight(bottom);
        const QSize designed(form.Width(), std::max(form.Height() - top - bottom, 0) + extra_);
        client_->setMinimumSize(designed);
    }

public:
    bool Scrolls() const { return client_ != nullptr; }
    // More height for the sheets, whose tab rows the window's style draws taller than designed.
    void AddRoom(int height)
    {
        extra_ += height;
        FitClient();
        client_->resize(client_->size().expandedTo(client_->minimumSize()));
    }

private:
    int extra_ = 0;
    // New window flags take the window off the screen: it comes back at once, in its new frame.
    void ChangeBorder(const ui::Form& form)
    {
        const bool shown = dialog_->isVisible();
        const QPoint where = dialog_->pos();
        dialog_->setWindowFlags(FlagsOf(form.GetBorderStyle()));
        SizeWindow(*dialog_, form);
        if (!shown) return;
        dialog_->move(where);
        dialog_->show();
    }

    QPointer<FormDialog> dialog_;
    QPointer<QWidget> client_, top_, bottom_;
};

// The popup menu a right click opens: the control's, else the nearest parent's.
ui::PopupMenu* PopupOf(ui::Control& control)
{
    for (ui::Control* c = &control; c; c = c->Parent())
        if (c->GetPopupMenu()) return c->GetPopupMenu();
    return nullptr;
}

}  // namespace

// ---- FormDialog

FormDialog::FormDialog(FormWindow& window) : QDialog(nullptr), window_(&window)
{
    // The forms' windows do not keep the program running: the host's own window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    beat_.setInterval(100);
    QObject::connect(&beat_, &QTimer::timeout, this, [this] { Fit(); });
}

void FormDialog::StartFitting()
{
    fitting_.start();
    framed_ = false;
    beat_.start();
}

// The manager's placing lasts a while after the show, and in any case until the window has been
// fitted in its frame (a busy desktop may frame it only after that while), up to a limit.
void FormDialog::Fit()
{
    constexpr qint64 kPlacingMs = 3000, kFramingMs = 15000;
    const qint64 elapsed = fitting_.isValid() ? fitting_.elapsed() : kFramingMs;
    if (!window_ || elapsed >= kFramingMs || (framed_ && elapsed >= kPlacingMs)) return beat_.stop();
    if (!isVisible() || isMaximized()) return;
    KeepInside(*this, window_->Form());
    framed_ = framed_ || frameGeometry() != geometry();
}

bool FormDialog::event(QEvent* event)
{
    // A deferred delete frees the dialog inside the base's handler: nothing of it is read after.
    if (event->type() == QEvent::DeferredDelete) return QDialog::event(event);
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) Fit();
    return handled;
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    // Keys that no control's widget took (the focus on the window itself).
    if (window_) window_->RouteKey(window_->Form(), *event);
}

void FormDialog::closeEvent(QCloseEvent* event)
{
    // The close box asks the model; the window goes when the model hides the form.
    event->ignore();
    if (!window_) return;
    ui::Form& form = window_->Form();
    if (form.Visible()) window_->Act([&form] { ui::input::CloseForm(form); });
}

// ---- Free notifications: a control freed while its form is shown drops its binding.

class FormWindow::Tracker final : public ui::Component {
public:
    explicit Tracker(FormWindow& window) : ui::Component(nullptr), window_(window) {}
    void Notification(ui::Component* component, ui::Operation operation) override
    {
        if (operation == ui::Operation::Remove) window_.ControlFreed(component);
    }

private:
    FormWindow& window_;
};

// ---- Input: keys, focus, input methods, mouse and context menus of the controls' widgets.

class FormWindow::InputFilter final : public QObject {
public:
    explicit InputFilter(FormWindow& window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Binding* binding = window_.BindingOfWidget(watched);
        if (!binding || !binding->Model()) return false;
        ui::Control& control = *binding->Model();
        switch (event->type()) {
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (binding->LeavesKeyToQt(key->key())) return false;
                if (binding->TakesKey(*key)) return true;
                window_.RouteKey(control, *key);
                return true;
            }
            case QEvent::KeyRelease:
                return !binding->LeavesKeyToQt(static_cast<QKeyEvent*>(event)->key());
            case QEvent::FocusIn:
                FocusIn(control, static_cast<QFocusEvent*>(event)->reason());
                return false;
            case QEvent::InputMethod: {
                const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
                if (!text.isEmpty()) window_.Act([&control, t = FromQt(text)] { ui::input::Type(control, t); });
                return true;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return Mouse(*binding, watched, static_cast<QMouseEvent*>(event));
            case QEvent::ContextMenu:
                return ContextMenu(control, static_cast<QContextMenuEvent*>(event));
            default:
                return false;
        }
    }

private:
    void FocusIn(ui::Control& control, Qt::FocusReason reason)
    {
        if (window_.Syncing() || (reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason)) return;
        if (!control.CanFocus() || control.Focused()) return;
        window_.Act([&control] { ui::TheScreen().Deliver(control, [&control] { control.SetFocus(); }); });
    }

    bool Mouse(Binding& binding, QObject* watched, QMouseEvent* event)
    {
        if (event->button() != Qt::LeftButton) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // A click into a control that takes the focus gives it the model's focus first (an exit
        // handler of the control left may keep it), whether or not the window is active.
        ui::Control& control = *binding.Model();
        if (event->type() == QEvent::MouseButtonPress && widget && widget->focusPolicy() != Qt::NoFocus &&
            control.CanFocus() && !control.Focused())
            FocusIn(control, Qt::MouseFocusReason);
        if (!binding.Model()) return true;
        const QPoint pos = event->position().toPoint();
        return event->type() == QEvent::MouseButtonPress ? binding.MousePress(widget, pos)
                                                         : binding.MouseDoubleClick(widget, pos);
    }

    bool ContextMenu(ui::Control& control, QContextMenuEvent* event)
    {
        ui::PopupMenu* menu = PopupOf(control);
        if (!menu) return true;  // no menu of Qt's own either: the model's are the only ones
        FormWindow& window = window_;
        ShowPopupMenu(*menu, event->globalPos(), [&window](const std::function<void()>& a) { window.Act(a); });
        return true;
    }

    FormWindow& window_;
};

// ---- FormWindow

FormWindow::FormWindow(QtUser& user, ui::Form& form)
    : user_(user),
      form_(form),
      dialog_(new FormDialog(*this)),
      filter_(std::make_unique<InputFilter>(*this)),
      tracker_(new Tracker(*this))
{
    dialog_->setObjectName(ToQt(form.Name()));
    dialog_->setWindowFlags(FlagsOf(form.GetBorderStyle()));
}

FormWindow::~FormWindow()
{
    // The widgets may be inside one of their own signals: Qt deletes them at its next turn.
    bindings_.clear();
    byWidget_.clear();
    if (dialog_) {
        dialog_->Detach();
        dialog_->hide();
        dialog_->deleteLater();
    }
}

Binding* FormWindow::BindingOf(const ui::Control* control) const
{
    const auto it = bindings_.find(control);
    return it == bindings_.end() ? nullptr : it->second.get();
}

Binding* FormWindow::BindingOfWidget(const QObject* widget) const
{
    const auto it = byWidget_.find(widget);
    return it == byWidget_.end() ? nullptr : it->second;
}

QWidget* FormWindow::WidgetOf(const ui::Control& control) const
{
    Binding* binding = BindingOf(&control);
    return binding ? binding->Widget() : nullptr;
}

std::vector<PlacedChild> FormWindow::PlacedChildren(const ui::Control& parent) const
{
    std::vector<PlacedChild> out;
    Binding* container = BindingOf(&parent);
    QWidget* area = container ? container->ChildArea() : nullptr;
    if (!area) return out;
    for (const ui::Control* child : parent.Controls())
        if (Binding* b = BindingOf(child); b && b->Widget() && b->Widget()->parentWidget() == area)
            out.push_back(b->Placed());
    return out;
}

Binding& FormWindow::Bind(ui::Control& control)
{
    if (Binding* existing = BindingOf(&control); existing && existing->Widget()) return *existing;
    Drop(&control);
    std::unique_ptr<Binding> binding =
        &control == &form_ ? std::make_unique<FormBinding>(*this, form_, dialog_) : CreateBinding(*this, control);
    for (QWidget* w : binding->InputWidgets()) {
        if (!w) continue;
        byWidget_[w] = binding.get();
        w->installEventFilter(filter_.get());
    }
    if (&control != &form_) tracker_->FreeNotification(&control);
    Binding& bound = *binding;
    bindings_[&control] = std::move(binding);
    return bound;
}

void FormWindow::Drop(const ui::Control* control)
{
    const auto it = bindings_.find(control);
    if (it == bindings_.end()) return;
    std::unique_ptr<Binding> binding = std::move(it->second);
    bindings_.erase(it);
    for (auto w = byWidget_.begin(); w != byWidget_.end();)
        w = w->second == binding.get() ? byWidget_.erase(w) : std::next(w);
    if (QWidget* widget = binding->Widget(); widget && widget != dialog_) {
        widget->hide();
        widget->deleteLater();
    }
}

void FormWindow::ControlFreed(ui::Component* component)
{
    // Told while the control is being freed: it is found by its address, never used.
    const ui::Control* freed = nullptr;
    for (const auto& [control, binding] : bindings_)
        if (static_cast<const ui::Component*>(control) == component) freed = control;
    if (!freed) return;
    BindingOf(freed)->Forget();
    Drop(freed);
    ScheduleReconcile();
}

void FormWindow::Visit(ui::Control& control, Binding* parent, std::vector<const ui::Control*>& live)
{
    Binding& binding = Bind(control);
    live.push_back(&control);
    if (parent) parent->Adopt(binding);
    for (ui::Control* child : control.Controls()) Visit(*child, &binding, live);
}

void FormWindow::Reconcile()
{
    reconcilePending_ = false;
    std::vector<const ui::Control*> live;
    Visit(form_, nullptr, live);
    std::vector<const ui::Control*> gone;
    for (const auto& [control, binding] : bindings_)
        if (std::find(live.begin(), live.end(), control) == live.end()) gone.push_back(control);
    for (const ui::Control* control : gone) {
        tracker_->RemoveFreeNotification(const_cast<ui::Control*>(control));
        Drop(control);
    }
    Restack(form_);
    SyncAll();
}

void FormWindow::ScheduleReconcile()
{
    if (reconcilePending_ || !dialog_) return;
    reconcilePending_ = true;
    QTimer::singleShot(0, dialog_, [this] {
        if (reconcilePending_) Reconcile();
    });
}

void FormWindow::Restack(const ui::Control& parent)
{
    // Graphic controls are painted on their parent, below every windowed one.
    for (bool windowed : {false, true})
        for (const ui::Control* child : parent.Controls())
            if (child->IsWindowed() == windowed)
                if (QWidget* w = WidgetOf(*child)) w->raise();
    for (const ui::Control* child : parent.Controls()) Restack(*child);
}

void FormWindow::SyncAll()
{
    {
        SyncScope scope(*this);
        for (auto& [control, binding] : bindings_) binding->SyncFrom({});
    }
    LayOutAll();
    ApplyFocus();
}

void FormWindow::LayOutAll()
{
    // Parents first: a child's area has its size before its own children are placed.
    std::vector<const ui::Control*> pending{&form_};
    while (!pending.empty()) {
        const ui::Control* c = pending.back();
        pending.pop_back();
        if (Binding* b = BindingOf(c)) b->Relayout();
        for (const ui::Control* child : c->Controls()) pending.push_back(child);
    }
}

void FormWindow::TakePlacement(const ui::Control& control, QRect where)
{
    Binding* binding = BindingOf(&control);
    ui::Control* model = binding ? binding->Model() : nullptr;
    if (!model) return;
    const ui::Align align = model->GetAlign();
    const bool client = align == ui::Align::Client;
    struct Placing {
        int& depth;
        explicit Placing(int& d) : depth(++d) {}
        ~Placing() { --depth; }
        Placing(const Placing&) = delete;
        Placing& operator=(const Placing&) = delete;
    } placing(placing_);
    if (client || align == ui::Align::Top || align == ui::Align::Bottom) model->SetWidth(where.width());
    if (client || align == ui::Align::Left || align == ui::Align::Right) model->SetHeight(where.height());
}

void FormWindow::PropertyChanged(ui::Control& control, std::string_view property)
{
    if (placing_ > 0 && (property == "Width" || property == "Height")) return;
    if (property == "Parent" || property == "Pages" || property == "PageIndex") {
        ScheduleReconcile();
        if (property == "Parent") return;
    }
    Binding* binding = BindingOf(&control);
    if (!binding) {
        ScheduleReconcile();
        return;
    }
    if (binding->Postpones(property)) return;
    {
        SyncScope scope(*this);
        binding->SyncFrom(property);
    }
    if (MovesWidgets(property)) {
        if (Binding* parent = BindingOf(control.Parent())) parent->Relayout();
        binding->Relayout();
    }
}

void FormWindow::ApplyFocus()
{
    if (!dialog_ || !dialog_->isVisible()) return;
    ui::Control* active = form_.ActiveControl();
    QWidget* widget = active ? WidgetOf(*active) : nullptr;
    if (!widget || !widget->isVisible()) return;
    // Focus inside the control's widget (a grid's cell editor) is the control's already.
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == widget || widget->isAncestorOf(focused))) return;
    SyncScope scope(*this);
    widget->setFocus(Qt::OtherFocusReason);
}

void FormWindow::Show()
{
    Reconcile();
    if (!placed_) {
        placed_ = true;
        SizeWindow(*dialog_, form_);
        const QSize size = dialog_->size();
        const ui::Position position = form_.GetPosition();
        if (QScreen* screen = QApplication::primaryScreen(); screen && position != ui::Position::Designed) {
            const QRect area = screen->availableGeometry();
            dialog_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        } else {
            dialog_->move(form_.Left(), form_.Top());
        }
    }
    dialog_->setWindowModality(form_.InModalLoop() ? Qt::ApplicationModal : Qt::NonModal);
    if (form_.GetWindowState() == ui::WindowState::Maximized)
        dialog_->showMaximized();
    else
        dialog_->show();
    dialog_->StartFitting();
    KeepInside(*dialog_, form_);
    dialog_->raise();
    dialog_->activateWindow();
    // A window shown again may be activated only once the platform has mapped it.
    QTimer::singleShot(0, dialog_, [dialog = dialog_] {
        if (dialog && dialog->isVisible()) Activate(*dialog);
    });
    LayOutAll();
    MakeRoomForSheets();
    ApplyFocus();
}

void FormWindow::MakeRoomForSheets()
{
    auto* form = static_cast<FormBinding*>(BindingOf(&form_));
    // Each pass gives the sheets what the most crowded one lacks; nested tab rows may ask again.
    for (int pass = 0; form && form->Scrolls() && pass < 3; ++pass) {
        int lacking = 0;
        for (const auto& [control, binding] : bindings_) {
            const QWidget* page = dynamic_cast<const ui::TabSheet*>(control) ? binding->Widget() : nullptr;
            if (!page) continue;
            for (const ui::Control* child : control->Controls())
                if (const QWidget* w = WidgetOf(*child); w && child->Visible() && child->GetAlign() == ui::Align::None)
                    lacking = std::max(lacking, w->geometry().bottom() + 1 - page->height());
        }
        if (lacking <= 0) return;
        form->AddRoom(lacking);
        LayOutAll();
    }
}

void FormWindow::Hide()
{
    if (dialog_) dialog_->hide();
}

void FormWindow::Act(const std::function<void()>& action)
{
    user_.Act(action);
}

void FormWindow::RouteKey(ui::Control& target, const QKeyEvent& event)
{
    const ui::ShiftState shift = ShiftOf(event.modifiers());
    if (const auto typed = TypedText(event)) {
        Act([&target, text = *typed] { ui::input::Type(target, text); });
        return;
    }
    if (const ui::Word key = VirtualKey(event.key()))
        Act([&target, key, shift] { ui::input::Key(target, key, shift); });
}

}  // namespace vorda::gui
