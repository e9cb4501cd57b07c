#pragma once
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/LockWait.h"
#include "platform/ui/Screen.h"

class QEventLoop;

namespace vorda::ui {
class Control;
}

// The window renderer: the screen's user for a person. Every form the model shows becomes a Qt
// window built from the form's control tree (through the model's classes only), message boxes
// and file dialogs become Qt's, and a modal form runs a Qt event loop until the model's form
// has a modal result. What the person does to the widgets reaches the model as the user actions
// of platform/ui/UserInput.h, so the model's rules (focus, key routing, Enter and Esc, read-only
// and disabled controls) are the same as for the scripted user.
//
// Needs a QApplication. Install it like any user:
//
//   QApplication app(argc, argv);
//   vorda::gui::QtUser user;
//   vorda::ui::ScopedUser installed(user);
namespace vorda::gui {

class FormWindow;

class QtUser : public ui::User {
public:
    QtUser();
    ~QtUser() override;
    QtUser(const QtUser&) = delete;
    QtUser& operator=(const QtUser&) = delete;

    // The window of a form that has been shown (null before and after).
    QWidget* WindowOf(const ui::Form& form) const;
    // The widget of a control on a form that has been shown.
    QWidget* WidgetOf(const ui::Control& control) const;
    // The form's window built and laid out from its tree right now (not only at the next turn
    // of the loop), for a screenshot after a change.
    void Refresh(const ui::Form& form);

    // An exception that an action of the person raised and no application took (it would have
    // ended the host's message loop): told here, and kept. Without a handler it is shown in a
    // critical box.
    std::function<void(const std::string&)> OnFailure;
    const std::vector<std::string>& Failures() const { return failures_; }
    void ClearFailures() { failures_.clear(); }

    // The database's file, named in the advice that boxes about a locked database get.
    void SetDatabaseFile(std::string file) { databaseFile_ = std::move(file); }

    // Ends every modal loop and dialog; the model's waits then fail with `why` (a test out of time).
    void Abandon(const std::string& why);
    bool Abandoned() const { return !abandoned_.empty(); }
    // Inside UpdateWindows: the windows repaint, the person's input waits (a test's steps too).
    bool InputHeld() const { return inputHeld_ > 0; }

    // Runs one action of the person on the model; then modal loops whose form has its result end,
    // and every shown window is synced with the model.
    void Act(const std::function<void()>& action);

    // User
    ui::ModalResult AnswerMessageBox(const ui::MessageBoxRequest& request) override;
    std::optional<std::string> AnswerFileDialog(const ui::FileDialogRequest& request) override;
    void WaitModal(ui::Form& form) override;
    void ProcessMessages() override;
    void UpdateWindows() override;
    void Beep() override;
    void FormShown(ui::Form& form) override;
    void FormHidden(ui::Form& form) override;
    void FormDestroyed(ui::Form& form) override;
    void PropertyChanged(ui::Component& component, std::string_view property) override;
    void FocusChanged(ui::Form& form, ui::Control* focused) override;

private:
    struct ModalWait {
        ui::Form* form;
        QEventLoop* loop;
    };
    FormWindow* WindowFor(const ui::Form& form) const;
    FormWindow& EnsureWindow(ui::Form& form);
    void AfterAction();
    void EndFinishedLoops();
    void SyncClipboardAndCursor();
    void Fail(const std::string& message);
    void ThrowIfAbandoned() const;

    std::map<const ui::Form*, std::unique_ptr<FormWindow>> windows_;
    std::vector<ModalWait> waits_;
    std::vector<std::string> failures_;
    std::string abandoned_;
    int inputHeld_ = 0;
    std::string clipboard_;
    std::string databaseFile_;
    bool overrideCursor_ = false;
    // A statement of the window's thread that waits for another program's lock repaints the
    // windows meanwhile: the window is not left frozen, unpainted, for the whole wait.
    db::LockWaitListener lockWait_{[this] { UpdateWindows(); }};
};

}  // namespace vorda::gui
