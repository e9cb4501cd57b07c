#pragma once
#include <exception>
#include <functional>
#include <string>

#include "platform/base/Abort.h"
#include "platform/db/Database.h"
#include "platform/ui/Component.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Screen.h"

namespace vorda::app {

using ExceptionEvent = std::function<void(ui::Component* Sender, const std::exception& E)>;

// The per-library application object. It owns the library's global instances (forms, dialogs,
// data modules created through it) and frees what is left of them, the last created first, when
// it goes; LibExit frees them earlier in its own order with FreeInOrder. Exceptions that escape an
// event handler of a component it owns end here: the exception hook when one is set, otherwise
// the standard error box; the silent abort never shows. It also keeps the library's database
// session, where the databases of its data modules are found by name.
class Application : public ui::Component, public ui::ExceptionHost, public ui::SessionProvider {
public:
    explicit Application(std::string title = {});
    ~Application() override;

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    // Creates a form or data module owned by the application; `reference` (the global) is set
    // before its create handlers run.
    template <class T>
    T* CreateForm(T*& reference)
    {
        return ui::Create<T>(this, &reference);
    }
    template <class T>
    T* CreateOwned()
    {
        return ui::Create<T>(this);
    }
    // Frees the globals in the order given, clearing each before its object goes.
    template <class... T>
    void FreeInOrder(T*&... globals)
    {
        (ui::FreeAndNil(globals), ...);
    }

    // The exception hook. With a target component the hook removes itself when that component
    // is freed, so that nothing can call into a freed handler afterwards.
    void SetOnException(ExceptionEvent handler, ui::Component* target = nullptr);
    void ClearOnException();
    bool HasOnException() const { return bool(onException_); }

    void HandleException(std::exception_ptr error, ui::Component* sender) override;
    // The standard error box: the message (ended with a period) under the application's title.
    void ShowException(const std::exception& error);
    // Lets the user act (pending input) and frees forms released meanwhile.
    void ProcessMessages();
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
    [[noreturn]] static void Abort() { app::Abort(); }

    db::Session& DbSession() override { return session_; }
    ui::SessionProvider* AsSessionProvider() override { return this; }

    void Notification(ui::Component* component, ui::Operation operation) override;

private:
    db::Session session_;  // outlives the components freed by the destructor's body
    std::string title_;
    ExceptionEvent onException_;
    ui::Component* hookTarget_ = nullptr;
};

}  // namespace vorda::app
