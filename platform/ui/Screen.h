#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Types.h"

namespace vorda::ui {

class Component;
class Control;
class Form;

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };
inline constexpr MsgDlgType mtWarning = MsgDlgType::Warning, mtError = MsgDlgType::Error,
                            mtInformation = MsgDlgType::Information, mtConfirmation = MsgDlgType::Confirmation,
                            mtCustom = MsgDlgType::Custom;
std::string MsgDlgTypeName(MsgDlgType kind);  // "mtWarning"

// A message box as the user sees it; the answer is the modal result of the pressed button.
struct MessageBoxRequest {
    std::string text;
    std::string caption;
    MsgDlgType kind = MsgDlgType::Custom;
    std::vector<ModalResult> buttons;  // in the order shown
    ModalResult defaultButton = mrNone;
    std::string Describe() const;  // one line for logs and failures
};

struct FileDialogRequest {
    // Folder: the user picks a folder (fileName is the proposed one, filter and extension unused).
    enum class Kind { Open, Save, Folder };
    Kind kind = Kind::Open;
    std::string title;
    std::string fileName;  // proposed
    std::string initialDir;
    std::string filter;  // "Excel|*.xls|Todos|*.*"
    std::string defaultExt;
    // A folder dialog that offers "create folder": the folder chosen may not exist yet.
    bool createFolder = false;
    std::string Describe() const;
};

// The person (or the script standing in for one) in front of the screen. The scripted user of
// the tests and the window renderer are the two kinds.
class User {
public:
    virtual ~User() = default;
    virtual ModalResult AnswerMessageBox(const MessageBoxRequest& request) = 0;
    // The chosen file, or nothing when the user cancels.
    virtual std::optional<std::string> AnswerFileDialog(const FileDialogRequest& request) = 0;
    // Inside a modal loop: let the user act until the form may have been closed. A user that
    // cannot act any more must throw, never return without progress forever.
    virtual void WaitModal(Form& form) = 0;
    // During a long operation: let the user's pending input through.
    virtual void ProcessMessages() {}
    // During a step that must not be interrupted (a statement running, a walk over a list's
    // rows): repaint the windows and let the window system's own events through, but hold the
    // user's input until the step ends.
    virtual void UpdateWindows() {}
    virtual void Beep() {}
    // Opens a file with the program the desktop associates with its kind (the person's desktop
    // runs xdg-open); false when nothing could open it.
    virtual bool OpenDocument(const std::string& path);
    // What a renderer follows.
    virtual void FormShown(Form&) {}
    virtual void FormHidden(Form&) {}
    virtual void FormDestroyed(Form&) {}
    virtual void PropertyChanged(Component&, std::string_view /*property*/) {}
    virtual void FocusChanged(Form&, Control* /*focused*/) {}
};

// The scripted user met something it was not told about (a message box, a disabled button, a
// modal form with nothing left to do). Event handlers and the application's exception hook
// never swallow it: it ends the test with its text.
class ScriptFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The per-library application object implements this: where exceptions that escape an event
// handler run by the user end up (the library's error dialog, the standard error box).
class ExceptionHost {
public:
    virtual ~ExceptionHost() = default;
    virtual void HandleException(std::exception_ptr error, Component* sender) = 0;
};

// The process-wide screen: the forms that exist, the active and the modal ones, the user.
class Screen {
public:
    const std::vector<Form*>& Forms() const { return forms_; }
    int FormCount() const { return static_cast<int>(forms_.size()); }
    Form* FindForm(std::string_view name) const;
    Form* ActiveForm() const;
    Form* ModalForm() const { return modal_.empty() ? nullptr : modal_.back(); }
    const std::vector<Form*>& ModalForms() const { return modal_; }
    bool Exists(const Form* form) const;

    User& CurrentUser();
    User* InstalledUser() const { return user_; }
    void SetUser(User* user) { user_ = user; }

    Cursor GetCursor() const { return cursor_; }
    void SetCursor(Cursor cursor) { cursor_ = cursor; }

    // Runs one action of the user on a component, as the message loop runs a click: a silent
    // abort ends it quietly; any other exception goes to the application that owns the
    // component (or the one of a modal form around it); with none, it propagates.
    void Deliver(Component& target, const std::function<void()>& action);
    // Where an exception of such an action goes: nowhere for the silent abort; to the owning
    // application; rethrown when there is none (and always for a ScriptFailure).
    void HandleException(Component& target, std::exception_ptr error);

    // Forms released while their handlers ran are freed here (the message loop's turn).
    void ProcessReleases();
    void ProcessMessages();
    void UpdateWindows();
    // A message box, file dialog or modal form closed: the window system gives the focus back to
    // the active form, whose focused control is entered again (Form::FocusReturned).
    void ReturnFocus();

    // Bookkeeping called by the forms and controls themselves.
    void AddForm(Form& form);
    void RemoveForm(Form& form);
    void FormShown(Form& form);
    void FormHidden(Form& form);
    void PushModal(Form& form);
    void PopModal(Form& form);
    void QueueRelease(Form& form);
    void PropertyChanged(Component& component, std::string_view property);
    void FocusChanged(Form& form, Control* focused);

private:
    ExceptionHost* FindExceptionHost(Component& target) const;
    std::vector<Form*> forms_;
    std::vector<Form*> shownOrder_;  // visible forms, last activated last
    std::vector<Form*> modal_;
    std::vector<Form*> releases_;
    User* user_ = nullptr;
    Cursor cursor_ = Cursor::Default;
    int delivering_ = 0;
};

Screen& TheScreen();

// Installs a user for a scope and puts the previous one back.
class ScopedUser {
public:
    explicit ScopedUser(User& user) : previous_(TheScreen().InstalledUser()) { TheScreen().SetUser(&user); }
    ~ScopedUser() { TheScreen().SetUser(previous_); }
    ScopedUser(const ScopedUser&) = delete;
    ScopedUser& operator=(const ScopedUser&) = delete;

private:
    User* previous_;
};

// Sets the screen cursor for a scope (the hourglass of long operations) and restores it.
class CursorScope {
public:
    explicit CursorScope(Cursor cursor = Cursor::HourGlass) : previous_(TheScreen().GetCursor())
    {
        TheScreen().SetCursor(cursor);
    }
    ~CursorScope() { TheScreen().SetCursor(previous_); }
    CursorScope(const CursorScope&) = delete;
    CursorScope& operator=(const CursorScope&) = delete;

private:
    Cursor previous_;
};

// The user hears a beep (the numeric edit refusing a key).
void Beep();

}  // namespace vorda::ui
