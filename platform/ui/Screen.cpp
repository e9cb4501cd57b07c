/*
 * Keeps the process-wide record of forms as raw pointers: those that exist, those shown, those in
 * a modal loop and those waiting to be freed. Deliver runs a user action, hands what escapes it to
 * HandleException, and lets ProcessReleases free queued forms once no delivery is left on the
 * stack. Questions and notices go to the installed User, or to NoUser, which throws on questions.
 * RemoveForm has to clear a form from all four lists, or they would keep a dangling address.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

#include "platform/base/Abort.h"
#include "platform/base/Erase.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Form.h"

namespace vorda::ui {
namespace {

// With no user installed nobody can answer: every question fails loudly.
class NoUser final : public User {
public:
    ModalResult AnswerMessageBox(const MessageBoxRequest& request) override
    {
        throw ScriptFailure("no user is installed to answer the message box " + request.Describe());
    }
    std::optional<std::string> AnswerFileDialog(const FileDialogRequest& request) override
    {
        throw ScriptFailure("no user is installed to answer the file dialog " + request.Describe());
    }
    void WaitModal(Form& form) override
    {
        throw ScriptFailure("no user is installed to act in the modal form '" + form.Name() + "'");
    }
    bool OpenDocument(const std::string& path) override
    {
        throw ScriptFailure("no user is installed to open the document " + path);
    }
};

const char* ButtonName(ModalResult button)
{
    switch (button) {
        case mrOk:
            return "OK";
        case mrCancel:
            return "Cancel";
        case mrAbort:
            return "Abort";
        case mrRetry:
            return "Retry";
        case mrIgnore:
            return "Ignore";
        case mrYes:
            return "Yes";
        case mrNo:
            return "No";
        case mrAll:
            return "All";
        case mrNoToAll:
            return "NoToAll";
        case mrYesToAll:
            return "YesToAll";
        case mrHelp:
            return "Help";
        case mrClose:
            return "Close";
        default:
            return "?";
    }
}

}  // namespace

std::string MsgDlgTypeName(MsgDlgType kind)
{
    switch (kind) {
        case MsgDlgType::Warning:
            return "mtWarning";
        case MsgDlgType::Error:
            return "mtError";
        case MsgDlgType::Information:
            return "mtInformation";
        case MsgDlgType::Confirmation:
            return "mtConfirmation";
        case MsgDlgType::Custom:
            return "mtCustom";
    }
    return "?";
}

std::string MessageBoxRequest::Describe() const
{
    // Builds a line such as mtWarning "Delete?" caption "Orders" buttons [Yes,No]; an empty
    // caption is left out, while the brackets appear even with no buttons.
    std::string out = MsgDlgTypeName(kind) + " \"" + text + "\"";
    if (!caption.empty()) out += " caption \"" + caption + "\"";
    out += " buttons [";
    for (std::size_t i = 0; i < buttons.size(); ++i) out += (i ? "," : "") + std::string(ButtonName(buttons[i]));
    return out + "]";
}

std::string FileDialogRequest::Describe() const
{
    std::string out = kind == Kind::Save ? "save" : kind == Kind::Folder ? "folder" : "open";
    out += " \"" + title + "\"";
    if (!fileName.empty()) out += " file \"" + fileName + "\"";
    if (!filter.empty()) out += " filter \"" + filter + "\"";
    if (createFolder) out += " (create folder)";
    return out;
}

Screen& TheScreen()
{
    static Screen screen;
    return screen;
}

User& Screen::CurrentUser()
{
    // Shared and without state; its inherited notices do nothing, so forms can be added, shown and
    // removed before a user is installed.
    static NoUser nobody;
    return user_ ? *user_ : nobody;
}

Form* Screen::FindForm(std::string_view name) const
{
    for (Form* f : forms_)
        if (text::EqualsIgnoringAsciiCase(f->Name(), name)) return f;
    return nullptr;
}

Form* Screen::ActiveForm() const
{
    // The innermost modal form wins even when another form was shown after it; shownOrder_ counts
    // only while no modal form is open.
    if (!modal_.empty()) return modal_.back();
    return shownOrder_.empty() ? nullptr : shownOrder_.back();
}

bool Screen::Exists(const Form* form) const
{
    // Compares addresses and never reads the form, so ProcessReleases can ask about a form that an
    // earlier Free has already destroyed.
    return std::find(forms_.begin(), forms_.end(), form) != forms_.end();
}

void Screen::AddForm(Form& form)
{
    forms_.push_back(&form);
}

void Screen::RemoveForm(Form& form)
{
    if (!Exists(&form)) return;
    EraseAll(forms_, &form);
    EraseAll(shownOrder_, &form);
    EraseAll(modal_, &form);
    EraseAll(releases_, &form);
    CurrentUser().FormDestroyed(form);
}

void Screen::FormShown(Form& form)
{
    // Moves a form shown again to the end instead of listing it twice: A, B, then A again leaves
    // B, A.
    EraseAll(shownOrder_, &form);
    shownOrder_.push_back(&form);
    CurrentUser().FormShown(form);
}

void Screen::FormHidden(Form& form)
{
    EraseAll(shownOrder_, &form);
    CurrentUser().FormHidden(form);
}

void Screen::PushModal(Form& form)
{
    modal_.push_back(&form);
}
void Screen::PopModal(Form& form)
{
    EraseAll(modal_, &form);
}

void Screen::QueueRelease(Form& form)
{
    if (std::find(releases_.begin(), releases_.end(), &form) == releases_.end()) releases_.push_back(&form);
}

void Screen::ProcessReleases()
{
    // Only at the outermost turn: a released form's handler may still be on the stack below.
    if (delivering_ > 0) return;
    bool progress = true;
    while (progress) {
        progress = false;
        // Works on a copy because freeing a form can run code that queues further releases; those
        // land in the emptied releases_ and are taken by the next pass. With A in a modal loop and
        // B not, the first pass requeues A and frees B, the second requeues A, frees nothing and
        // ends the loop.
        const auto pending = releases_;
        releases_.clear();
        for (Form* form : pending) {
            // Freeing an earlier form of this pass may have destroyed this one too, so it is
            // checked before it is read.
            if (!Exists(form)) continue;
            if (form->InModalLoop()) {
                releases_.push_back(form);  // freed once its modal loop has ended
                continue;
            }
            Free(form);
            progress = true;
        }
    }
}

void Screen::ProcessMessages()
{
    CurrentUser().ProcessMessages();
    ProcessReleases();
}

void Screen::UpdateWindows()
{
    CurrentUser().UpdateWindows();
}

void Screen::ReturnFocus()
{
    if (Form* form = ActiveForm()) form->FocusReturned();
}

void Screen::PropertyChanged(Component& component, std::string_view property)
{
    if (user_) user_->PropertyChanged(component, property);
}

void Screen::FocusChanged(Form& form, Control* focused)
{
    if (user_) user_->FocusChanged(form, focused);
}

ExceptionHost* Screen::FindExceptionHost(Component& target) const
{
    for (Component* c = &target; c; c = c->Owner())
        if (auto* host = dynamic_cast<ExceptionHost*>(c)) return host;
    for (auto it = modal_.rbegin(); it != modal_.rend(); ++it)
        for (Component* c = *it; c; c = c->Owner())
            if (auto* host = dynamic_cast<ExceptionHost*>(c)) return host;
    return nullptr;
}

void Screen::HandleException(Component& target, std::exception_ptr error)
{
    try {
        // Rethrown just to sort it by type; whatever is neither a silent abort nor a ScriptFailure
        // drops through the empty catch to the host search.
        std::rethrow_exception(error);
    } catch (const app::EAbort&) {
        return;
    } catch (const ScriptFailure&) {
        throw;
    } catch (...) {}
    ExceptionHost* host = FindExceptionHost(target);
    if (!host) std::rethrow_exception(error);
    host->HandleException(error, &target);
}

void Screen::Deliver(Component& target, const std::function<void()>& action)
{
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };
    {
        // The count covers the exception handling too and ends with this block, before
        // ProcessReleases looks at it. In a delivery nested inside another it goes 1, 2, 1, so the
        // inner ProcessReleases returns at once and the outer one frees the forms.
        Depth depth(delivering_);
        try {
            action();
        } catch (...) {
            HandleException(target, std::current_exception());
        }
    }
    ProcessReleases();
}

void Beep()
{
    TheScreen().CurrentUser().Beep();
}

}  // namespace vorda::ui
