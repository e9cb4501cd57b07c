#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace vorda::ui {

class Button;

using CloseEvent = std::function<void(Component* Sender, CloseAction& Action)>;
using CloseQueryEvent = std::function<void(Component* Sender, bool& CanClose)>;

// A form: a top-level window read from its resource. Show runs it modelessly (the host's message
// loop, here the user, drives it); ShowModal runs the user inside a modal loop until the form is
// closed and returns the modal result.
class Form : public WinControl {
public:
    explicit Form(Component* owner);
    ~Form() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    // A plain form publishes nothing; form classes publish their resources and handlers.
    static void Publish(Publisher&) {}

    bool AcceptsControls() const override { return true; }

    void Show();
    void Hide();
    ModalResult ShowModal();
    // Modal: ends the loop with "cancel" unless a result is already set. Modeless: asks
    // OnCloseQuery, runs OnClose and hides (caHide, the default) or releases (caFree) the form.
    void Close();
    // Frees the form at the next turn of the message loop, after its handlers have returned.
    void Release();
    bool CloseQuery();
    void SetVisible(bool visible) override;

    ModalResult GetModalResult() const { return modalResult_; }
    void SetModalResult(ModalResult result) { modalResult_ = result; }
    bool InModalLoop() const { return modal_; }

    Control* ActiveControl() const { return activeControl_; }
    // While the form is shown this moves the focus (exit and enter events run).
    void SetActiveControl(Control* control);
    // Moves the focus to the control after (or before) `current` in tab order, wrapping around.
    void SelectNext(Control* current, bool goForward, bool checkTabStop);
    void SelectFirst();
    // Windowed controls in tab order: each parent's children by TabOrder, depth first.
    std::vector<Control*> TabOrderList() const;
    // The focus machinery behind SetFocus: exit of the old control, enter of the new one. An exit
    // handler that takes the focus back (a refused value) stops the move, and the control it keeps
    // is entered again, as the desktop enters a control that the focus comes back to.
    void FocusControl(Control* control);
    // The focus comes back to the form from a message box or dialog that closed over it: the
    // focused control is entered again, as Tab enters it (an edit selects its whole text). Not
    // while the focus is leaving that control or its own entry runs: those decide where it goes.
    void FocusReturned();

    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    BorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(BorderStyle v) { Set(borderStyle_, v, "BorderStyle"); }
    ui::Position GetPosition() const { return position_; }
    void SetPosition(ui::Position v) { position_ = v; }
    ui::WindowState GetWindowState() const { return windowState_; }
    void SetWindowState(ui::WindowState v) { Set(windowState_, v, "WindowState"); }

    // The buttons that Enter and Esc click (Default and Cancel), when visible and enabled.
    Button* DefaultButton() const;
    Button* CancelButton() const;

    CloseEvent OnClose;
    CloseQueryEvent OnCloseQuery;
    NotifyEvent OnCreate;
    NotifyEvent OnDestroy;
    NotifyEvent OnShow;
    NotifyEvent OnHide;
    NotifyEvent OnActivate;
    NotifyEvent OnDeactivate;

    void Notification(Component* component, Operation operation) override;

    // While one of the form's actions runs (BusyScope).
    bool Busy() const { return busy_ > 0; }

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    friend class BusyScope;
    void DoClose(CloseAction& action);
    void CloseModal();
    void EnterActiveControl();
    void Enter(Control& control);
    void SetActive(Control* control);
    ModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool shown_ = false;
    bool entered_ = false;  // the active control has had its enter event since the form showed
    int focusMoves_ = 0;
    Control* activeControl_ = nullptr;
    Control* exiting_ = nullptr;
    Control* entering_ = nullptr;
    bool keyPreview_ = false;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    ui::Position position_ = ui::Position::Designed;
    ui::WindowState windowState_ = ui::WindowState::Normal;
    int busy_ = 0;
};

// The busy state of a form while one of its actions runs: the form is Busy and the action
// controls given stay disabled, whatever the action sets, until the scope ends by any way out.
// The log of a long action processes pending messages, so without it a second press would start
// a second action inside the first.
class BusyScope {
public:
    BusyScope(Form& form, std::vector<Control*> controls);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Form& form_;
    std::vector<Control*> locked_;  // those this scope locked (not those locked already)
};

// A container of non-visual components (queries, data sources) read from its resource.
class DataModule : public Component {
public:
    explicit DataModule(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    static void Publish(Publisher&) {}
    void InsertChildObject(Component* child) override;

    NotifyEvent OnCreate;
    NotifyEvent OnDestroy;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
};

}  // namespace vorda::ui
