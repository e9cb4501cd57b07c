/*
 * Runs a form from registration with the screen through showing, focus, modal waiting and closing
 * to its release, and gives data modules their create and destroy events. Show marks the form
 * shown, runs OnShow and then enters the active control; ShowModal wraps that in a loop which ends
 * when a result is set and the close handlers agree. The focus methods share activeControl_,
 * entered_, exiting_, entering_ and the focusMoves_ counter. Handlers can hide the form, move the
 * focus or free the form, so state is set before they are called and tested again afterwards.
 */
#include "platform/ui/Form.h"

#include "platform/base/ScopedValue.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StdControls.h"

namespace vorda::ui {
namespace {
// Pages in front come into view with their form.
void ShowFrontPages(Control& parent)
{
    for (Control* c : parent.Controls()) {
        // A hidden control hides its whole subtree, so pages inside it are not told that they are
        // showing.
        if (!c->Visible()) continue;
        if (auto* page = ComponentAs<TabSheet>(c)) page->ShowingChanged(true);
        ShowFrontPages(*c);
    }
}
}  // namespace

const ClassInfo& Form::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<Form>("Form", &WinControl::StaticInfo())
                                      .Property("KeyPreview", &Form::KeyPreview, &Form::SetKeyPreview)
                                      .Property("BorderStyle", &Form::GetBorderStyle, &Form::SetBorderStyle)
                                      .Property("Position", &Form::GetPosition, &Form::SetPosition)
                                      .Property("WindowState", &Form::GetWindowState, &Form::SetWindowState)
                                      .Property("ActiveControl", &Form::ActiveControl, &Form::SetActiveControl)
                                      .Event("OnClose", &Form::OnClose)
                                      .Event("OnCloseQuery", &Form::OnCloseQuery)
                                      .Event("OnCreate", &Form::OnCreate)
                                      .Event("OnDestroy", &Form::OnDestroy)
                                      .Event("OnShow", &Form::OnShow)
                                      .Event("OnHide", &Form::OnHide)
                                      .Event("OnActivate", &Form::OnActivate)
                                      .Event("OnDeactivate", &Form::OnDeactivate)
                                      .Build();
    return info;
}

Form::Form(Component* owner) : WinControl(owner)
{
    // The base version is named on purpose: Form::SetVisible(false) leads to Hide, which returns
    // at once while shown_ is false and would leave the flag untouched.
    Control::SetVisible(false);
    TheScreen().AddForm(*this);
}

Form::~Form()
{
    TheScreen().RemoveForm(*this);
}

void Form::AfterConstruction()
{
    // As on the host, a failing create handler is reported and the form still exists.
    try {
        if (OnCreate) OnCreate(this);
    } catch (...) {
        TheScreen().HandleException(*this, std::current_exception());
    }
}

void Form::BeforeDestruction()
{
    // Takes the form off the screen without OnHide, unlike Hide. OnDestroy then runs while the
    // form is still registered; RemoveForm comes last.
    if (shown_) {
        shown_ = false;
        Control::SetVisible(false);
        TheScreen().FormHidden(*this);
    }
    try {
        if (OnDestroy) OnDestroy(this);
    } catch (...) {
        TheScreen().HandleException(*this, std::current_exception());
    }
    TheScreen().RemoveForm(*this);
}

void Form::SetVisible(bool visible)
{
    if (visible)
        Show();
    else
        Hide();
}

void Form::Show()
{
    if (shown_) {
        TheScreen().FormShown(*this);  // brought to front
        return;
    }
    Control::SetVisible(true);
    shown_ = true;
    // Makes EnterActiveControl below run the enter step again for a control remembered from an
    // earlier showing.
    entered_ = false;
    if (OnShow) OnShow(this);
    if (!shown_) return;  // the show handler hid the form again
    ShowFrontPages(*this);
    TheScreen().FormShown(*this);
    EnterActiveControl();
    if (OnActivate) OnActivate(this);
}

void Form::EnterActiveControl()
{
    if (!activeControl_ || !activeControl_->CanFocus()) {
        // Dropping the unusable control first means that no exit handler runs for it when
        // SelectFirst moves the focus.
        SetActive(nullptr);
        entered_ = false;
        SelectFirst();
        return;
    }
    // An OnShow handler may already have focused a control, since shown_ is set by then; entered_
    // keeps DoEnter from running twice. It is set before Enter so that a focus move made inside
    // DoEnter also runs this control's exit.
    if (!entered_) {
        entered_ = true;
        Enter(*activeControl_);
        TheScreen().FocusChanged(*this, activeControl_);
    }
}

// entering_ names the control for as long as its DoEnter runs, which lets FocusReturned leave it
// alone if a message box opened there hands the focus back.
void Form::Enter(Control& control)
{
    const ScopedValue<Control*> entering(entering_, &control);
    control.DoEnter();
}

// Runs the active control's enter step again when the form gets the focus back. It does nothing
// while that control is in the middle of its own enter or exit, because that step is still
// deciding where the focus goes. The control is kept in a local since Enter may change
// activeControl_, and the screen is told the one that is active in the end.
void Form::FocusReturned()
{
    Control* control = activeControl_;
    if (!shown_ || !entered_ || !control || control == exiting_ || control == entering_ || !control->CanFocus()) return;
    try {
        Enter(*control);
    } catch (...) {
        TheScreen().HandleException(*control, std::current_exception());
    }
    TheScreen().FocusChanged(*this, activeControl_);
}

void Form::Hide()
{
    if (!shown_) return;
    // Hiding a modal form counts as cancelling it; without a result, ShowModal would go on waiting
    // for a form nobody can see. A result already set is kept.
    if (modal_ && modalResult_ == mrNone) modalResult_ = mrCancel;
    Control::SetVisible(false);
    // Cleared before OnHide, so a handler that calls Hide again returns at once.
    shown_ = false;
    entered_ = false;
    if (OnHide) OnHide(this);
    TheScreen().FormHidden(*this);
}

namespace {
// Ends a modal loop however it is left; touches the form only while it still exists.
class ModalScope {
public:
    ModalScope(Form& form, bool& modal) : form_(form), modal_(modal)
    {
        modal_ = true;
        TheScreen().PushModal(form_);
    }
    ~ModalScope()
    {
        // If the form was freed inside its loop, both references point into a dead object, so this
        // test must come before any use of them.
        if (!TheScreen().Exists(&form_)) return;
        TheScreen().PopModal(form_);
        // modal_ is still true here, so when an exception leaves the loop without a result, Hide
        // records mrCancel.
        form_.Hide();
        modal_ = false;
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    Form& form_;
    bool& modal_;
};
}  // namespace

ModalResult Form::ShowModal()
{
    if (shown_ || modal_) throw EInvalidOperation("Cannot make a visible window modal ('" + Name() + "')");
    // Clears the answer of an earlier run, which would otherwise end the loop before the user sees
    // the form.
    modalResult_ = mrNone;
    {
        ModalScope scope(*this, modal_);
        Show();
        for (;;) {
            // An OnShow handler may have set the result already; then there is nothing to wait
            // for.
            if (modalResult_ == mrNone) TheScreen().CurrentUser().WaitModal(*this);
            // Has to come before any member is read, since the wait can run code that frees the
            // form.
            if (!TheScreen().Exists(this)) throw EInvalidOperation("a form was freed inside its own modal loop");
            if (modalResult_ != mrNone) {
                CloseModal();
                // CloseModal puts the result back to mrNone when the close is refused, so only an
                // accepted close leaves the loop.
                if (modalResult_ != mrNone) break;
            }
        }
    }
    // Copied before ReturnFocus, so nothing set off by the focus change can alter the answer. The
    // scope has ended by now and the form is hidden.
    const ModalResult result = modalResult_;
    TheScreen().ReturnFocus();
    return result;
}

// A close handler that fails, or refuses with a message and then the silent abort, keeps the form
// open as it was: the failure goes where any handler's failure goes, and the modal loop goes on.
void Form::CloseModal()
{
    // Starts as None so that a refusal by CloseQuery ends in the same branch as a handler that
    // chose None: the result is cleared and the loop waits again. Hide and Minimize need no step
    // here, because ModalScope hides the form. Free only queues the release, so the loop can still
    // read the result.
    CloseAction action = CloseAction::None;
    try {
        if (CloseQuery()) {
            action = CloseAction::Hide;
            DoClose(action);
        }
    } catch (...) {
        action = CloseAction::None;
        TheScreen().HandleException(*this, std::current_exception());
    }
    if (action == CloseAction::None)
        modalResult_ = mrNone;
    else if (action == CloseAction::Free)
        Release();
}

// Without a handler the answer is yes.
bool Form::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void Form::DoClose(CloseAction& action)
{
    if (OnClose) OnClose(this, action);
}

void Form::Close()
{
    // Only sets the result, and keeps one already chosen. The modal loop then asks the close
    // handlers through CloseModal; asking here as well would run them twice.
    if (modal_) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        return;
    }
    // On this path an exception from a close handler goes to the caller and the form stays open,
    // whereas CloseModal catches it.
    if (!CloseQuery()) return;
    CloseAction action = CloseAction::Hide;
    DoClose(action);
    switch (action) {
        case CloseAction::None:
            return;
        case CloseAction::Hide:
            Hide();
            return;
        case CloseAction::Minimize:
            SetWindowState(ui::WindowState::Minimized);
            return;
        case CloseAction::Free:
            Release();
            return;
    }
}

// Queues the form instead of deleting it, so it can be called from the form's own handlers while
// its methods are still on the stack.
void Form::Release()
{
    TheScreen().QueueRelease(*this);
}

// Keeps the free notification paired with activeControl_: the old control's is withdrawn before
// the new one's is asked for. Notification relies on this to clear the pointer when the control
// goes away. No enter or exit handler runs here.
void Form::SetActive(Control* control)
{
    if (activeControl_ == control) return;
    if (activeControl_) RemoveFreeNotification(activeControl_);
    activeControl_ = control;
    if (control) FreeNotification(control);
}

void Form::SetActiveControl(Control* control)
{
    // A hidden form only remembers the control; Show enters it later. The move is still counted,
    // so a FocusControl waiting on an exit handler notices it.
    if (!shown_) {
        ++focusMoves_;
        SetActive(control);
        entered_ = false;
        return;
    }
    if (control)
        control->SetFocus();
    else
        FocusControl(nullptr);
}

void Form::FocusControl(Control* control)
{
    // Numbers this move so that a newer one can be recognised. If move 5 runs A's exit handler and
    // that focuses C, the counter reaches 6; back here 6 differs from 5, and C keeps the focus.
    const int move = ++focusMoves_;
    if (control == activeControl_ && (entered_ || !shown_)) {
        // The exit handler asked for its own control back. It is entered again, and the count has
        // gone up, so the outer move gives way.
        if (control && control == exiting_) {
            Enter(*control);
            TheScreen().FocusChanged(*this, control);
        }
        return;
    }
    // The test against exiting_ keeps a focus move made inside an exit handler from running that
    // same handler again.
    if (shown_ && activeControl_ && entered_ && activeControl_ != exiting_) {
        Control* leaving = activeControl_;
        exiting_ = leaving;
        try {
            leaving->DoExit();
        } catch (...) {
            // A failing exit handler keeps the focus where it was, since SetActive has not been
            // reached; clearing exiting_ lets the control be left again later.
            exiting_ = nullptr;
            throw;
        }
        exiting_ = nullptr;
        // The exit handler moved the focus elsewhere or took it back: that move stands.
        if (focusMoves_ != move) return;
    }
    SetActive(control);
    entered_ = false;
    // On a hidden form entered_ stays false, which tells EnterActiveControl that the enter step is
    // still due.
    if (shown_ && control) {
        entered_ = true;
        Enter(*control);
    }
    TheScreen().FocusChanged(*this, activeControl_);
}

namespace {
// Lists each windowed control directly before its own children. A panel with order 0 holding two
// edits, followed by a button with order 1, gives panel, edit, edit, button. The stable sort
// leaves controls with equal TabOrder in their order within the parent, and children of a control
// that is not windowed are not reached.
void AddInTabOrder(const Control& parent, std::vector<Control*>& out)
{
    std::vector<Control*> windowed;
    for (Control* c : parent.Controls())
        if (c->IsWindowed()) windowed.push_back(c);
    std::stable_sort(windowed.begin(), windowed.end(),
                     [](const Control* a, const Control* b) { return a->TabOrder() < b->TabOrder(); });
    for (Control* c : windowed) {
        out.push_back(c);
        AddInTabOrder(*c, out);
    }
}

// Walks the list as a ring and gives null when no other control qualifies. If current is not in
// the list, the start lies just outside it, so the first step lands on index 0 going forward or n
// - 1 going back.
Control* FindNext(const std::vector<Control*>& list, Control* current, bool goForward, bool checkTabStop)
{
    const int n = static_cast<int>(list.size());
    if (n == 0) return nullptr;
    int start = goForward ? -1 : n;
    for (int i = 0; i < n; ++i)
        if (list[static_cast<std::size_t>(i)] == current) start = i;
    for (int step = 1; step <= n; ++step) {
        // C++ keeps the sign in a remainder, so n is added before the second one: with n = 4, one
        // step back from 0 gives -1, then 3.
        const int i = ((start + (goForward ? step : -step)) % n + n) % n;
        Control* candidate = list[static_cast<std::size_t>(i)];
        if (candidate != current && candidate->CanFocus() && (!checkTabStop || candidate->TabStop())) return candidate;
    }
    return nullptr;
}

// Searches depth first in the parent's child order and returns the first match that can take the
// focus, so a disabled default button gives way to a later one.
template <class Pred>
Button* FindButton(const Control& parent, Pred pred)
{
    for (Control* c : parent.Controls()) {
        if (auto* b = dynamic_cast<Button*>(c); b && pred(*b) && b->CanFocus()) return b;
        if (Button* inner = FindButton(*c, pred)) return inner;
    }
    return nullptr;
}
}  // namespace

std::vector<Control*> Form::TabOrderList() const
{
    std::vector<Control*> out;
    AddInTabOrder(*this, out);
    return out;
}

void Form::SelectNext(Control* current, bool goForward, bool checkTabStop)
{
    if (Control* next = FindNext(TabOrderList(), current, goForward, checkTabStop)) next->SetFocus();
}

void Form::SelectFirst()
{
    const auto list = TabOrderList();
    Control* first = FindNext(list, nullptr, true, true);
    // With no tab stop on the form, any control that can take the focus will do; if there is none,
    // the focus stays as it is.
    if (!first) first = FindNext(list, nullptr, true, false);
    if (first) first->SetFocus();
}

Button* Form::DefaultButton() const
{
    return FindButton(*this, [](const Button& b) { return b.Default(); });
}

Button* Form::CancelButton() const
{
    return FindButton(*this, [](const Button& b) { return b.Cancel(); });
}

void Form::Notification(Component* component, Operation operation)
{
    WinControl::Notification(component, operation);
    if (operation == Operation::Remove && component == activeControl_) {
        // Cleared directly, because SetActive would call RemoveFreeNotification on the component
        // that is being removed. Its exit handler is not run.
        activeControl_ = nullptr;
        entered_ = false;
    }
}

const ClassInfo& DataModule::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<DataModule>("DataModule", &Component::StaticInfo())
                                      .Event("OnCreate", &DataModule::OnCreate)
                                      .Event("OnDestroy", &DataModule::OnDestroy)
                                      .Build();
    return info;
}

DataModule::DataModule(Component* owner) : Component(owner) {}

void DataModule::InsertChildObject(Component* child)
{
    if (child->AsControl()) Component::InsertChildObject(child);
}

// A failing create handler is reported to the screen and goes no further, so the module still
// comes into being, as with a form.
void DataModule::AfterConstruction()
{
    try {
        if (OnCreate) OnCreate(this);
    } catch (...) {
        TheScreen().HandleException(*this, std::current_exception());
    }
}

// The failure is caught here so that a bad destroy handler does not stop the destruction.
void DataModule::BeforeDestruction()
{
    try {
        if (OnDestroy) OnDestroy(this);
    } catch (...) {
        TheScreen().HandleException(*this, std::current_exception());
    }
}

// Counts the form as busy and locks the given controls. Null entries are skipped, and so are
// controls already locked, so an inner scope does not unlock what an outer one still holds.
BusyScope::BusyScope(Form& form, std::vector<Control*> controls) : form_(form)
{
    ++form_.busy_;
    for (Control* control : controls) {
        if (!control || control->EnabledLocked()) continue;
        control->LockEnabled(true);
        locked_.push_back(control);
    }
}

// Unlocks only what this scope locked itself. The form and those controls must outlive the scope,
// since both are used here.
BusyScope::~BusyScope()
{
    for (Control* control : locked_) control->LockEnabled(false);
    --form_.busy_;
}

}  // namespace vorda::ui
