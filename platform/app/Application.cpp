/*
 * Routes exceptions to a replaceable hook or, without one, to an error box, and frees the owned
 * components at the end. The hook may be tied to a target component, whose removal notice drops
 * both. HandleException is the way in and settles which errors are shown, swallowed or passed on.
 */
#include "platform/app/Application.h"

#include "platform/ui/Dialogs.h"

namespace vorda::app {

Application::Application(std::string title) : ui::Component(nullptr), title_(std::move(title))
{
    SetName("Application");
}

Application::~Application()
{
    // With the hook gone first, an error handled while the owned components are destroyed goes to
    // the error box.
    ClearOnException();
    // The owned forms' destroy handlers may still reach the application: free them while it is
    // whole.
    DestroyComponents();
}

void Application::SetOnException(ExceptionEvent handler, ui::Component* target)
{
    // Withdraws the old target's notification while hookTarget_ still names it.
    ClearOnException();
    onException_ = std::move(handler);
    hookTarget_ = target;
    if (target) FreeNotification(target);
}

void Application::ClearOnException()
{
    onException_ = nullptr;
    if (hookTarget_) RemoveFreeNotification(hookTarget_);
    hookTarget_ = nullptr;
}

void Application::Notification(ui::Component* component, ui::Operation operation)
{
    if (operation == ui::Operation::Remove && component == hookTarget_) {
        onException_ = nullptr;
        hookTarget_ = nullptr;
    }
}

void Application::HandleException(std::exception_ptr error, ui::Component* sender)
{
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const ui::ScriptFailure&) {
        // Passed on, so a caller of HandleException must be ready for a throw.
        throw;
    } catch (const std::exception& e) {
        if (onException_)
            onException_(sender ? sender : this, e);
        else
            ShowException(e);
    } catch (...) {
        const std::runtime_error unknown("unknown exception");
        if (onException_)
            onException_(sender ? sender : this, unknown);
        else
            ShowException(unknown);
    }
}

void Application::ShowException(const std::exception& error)
{
    std::string message = error.what();
    // Compares byte values: "not found" gains a period, "(5)" does not, as ')' sorts before '.'.
    // The cast keeps UTF-8 bytes above 127 from counting as negative where char is signed.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    ui::MessageBox(message, title_, ui::MB_OK | ui::MB_ICONSTOP);
}

void Application::ProcessMessages()
{
    ui::TheScreen().ProcessMessages();
}

int Application::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    return ui::MessageBox(text, caption, flags);
}

}  // namespace vorda::app
