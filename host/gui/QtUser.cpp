/*
 * Ties the model's forms to Qt windows in both directions. Notices from the model (shown, hidden,
 * property or focus changed) go to the FormWindow kept for that form in windows_, while the
 * person's input comes back through Act, which runs the action, ends the loops of finished modal
 * forms and then syncs the visible windows. WaitModal runs a nested event loop for each waiting
 * form and lists it in waits_, so that Act and Abandon can end it from within. After Abandon, the
 * waits and dialogs throw ScriptFailure instead of answering.
 */
#include "host/gui/QtUser.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QScopeGuard>
#include <algorithm>

#include "host/gui/FormWindow.h"
#include "host/gui/QtConvert.h"
#include "host/gui/StandardDialogs.h"
#include "platform/app/FailureAdvice.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Form.h"

namespace vorda::gui {
namespace {

bool Finished(ui::Form& form)
{
    // The existence test must come first: a wait holds a plain pointer, and a handler may have
    // destroyed the form meanwhile. A form that is gone counts as finished.
    return !ui::TheScreen().Exists(&form) || form.GetModalResult() != ui::mrNone;
}

// The window a box belongs to: the active one, else the modal form's.
QWidget* BoxParent()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

}  // namespace

QtUser::QtUser()
{
    if (!qApp) throw std::logic_error("the window renderer needs a QApplication");
}

QtUser::~QtUser()
{
    if (overrideCursor_) QApplication::restoreOverrideCursor();
    // Cleared by hand while the other members are alive: windows_ is declared before them and
    // would otherwise be destroyed after them, and each FormWindow was given a reference to this
    // user.
    windows_.clear();
}

FormWindow* QtUser::WindowFor(const ui::Form& form) const
{
    const auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

FormWindow& QtUser::EnsureWindow(ui::Form& form)
{
    if (FormWindow* window = WindowFor(form)) return *window;
    auto window = std::make_unique<FormWindow>(*this, form);
    FormWindow& made = *window;
    windows_[&form] = std::move(window);
    return made;
}

QWidget* QtUser::WindowOf(const ui::Form& form) const
{
    FormWindow* window = WindowFor(form);
    return window ? window->Dialog() : nullptr;
}

QWidget* QtUser::WidgetOf(const ui::Control& control) const
{
    ui::Form* form = control.ParentForm();
    FormWindow* window = form ? WindowFor(*form) : nullptr;
    return window ? window->WidgetOf(control) : nullptr;
}

void QtUser::Refresh(const ui::Form& form)
{
    if (FormWindow* window = WindowFor(form)) window->Reconcile();
}

void QtUser::Act(const std::function<void()>& action)
{
    // No exception may pass from here into Qt's event dispatch. After Abandon, a ScriptFailure is
    // how ThrowIfAbandoned unwinds a wait, so it is neither kept nor beeped.
    try {
        action();
    } catch (const ui::ScriptFailure& e) {
        // Something the person cannot do (a control that was disabled meanwhile): nothing happens.
        if (!Abandoned()) {
            failures_.push_back(std::string("refused: ") + e.what());
            QApplication::beep();
        }
    } catch (const std::exception& e) {
        Fail(e.what());
    } catch (...) {
        Fail("an unknown exception");
    }
    // Runs after a failure too, since the action may have changed the model before it threw.
    AfterAction();
}

void QtUser::Fail(const std::string& message)
{
    failures_.push_back(message);
    if (OnFailure) return OnFailure(message);
    QMessageBox::critical(BoxParent(), QApplication::applicationDisplayName(),
                          ToQt(app::WithFailureAdvice(message, databaseFile_)));
}

void QtUser::AfterAction()
{
    // quit() only asks a loop to end. WaitModal resumes once control is back in its loop, so the
    // windows are synced before the waiting code goes on.
    EndFinishedLoops();
    std::vector<FormWindow*> shown;
    for (auto& [form, window] : windows_)
        if (form->Visible()) shown.push_back(window.get());
    for (FormWindow* window : shown) window->SyncAll();
    SyncClipboardAndCursor();
}

void QtUser::EndFinishedLoops()
{
    // Outer waits are checked as well as the innermost: an outer form that gets its result first
    // has its loop return once the inner one has.
    for (const ModalWait& wait : waits_)
        if (Finished(*wait.form)) wait.loop->quit();
}

void QtUser::SyncClipboardAndCursor()
{
    // The model's clipboard is the person's: what a handler copies can be pasted elsewhere.
    if (const std::string& text = ui::Clipboard().AsText(); text != clipboard_) {
        // Remembering the last text sent means that the desktop's clipboard is written only on a
        // change, so what another program copies in between survives later calls.
        clipboard_ = text;
        if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setText(ToQt(text));
    }
    const bool busy = ui::TheScreen().GetCursor() != ui::Cursor::Default;
    if (busy == overrideCursor_) return;
    // Qt stacks override cursors, so the flag keeps ours one deep: leaving Default pushes once, a
    // second busy cursor does nothing, and Default pops once.
    overrideCursor_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUser::Abandon(const std::string& why)
{
    // Set before the loops quit, so that each wait finds it on waking. The reason must not be
    // empty, or Abandoned() stays false.
    abandoned_ = why;
    for (const ModalWait& wait : waits_) wait.loop->quit();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (!dialog || !dialog->isVisible()) continue;
        // The forms' own windows are left alone, as their waits end through the loops above.
        // Message boxes and file dialogs sit in their own exec() and need done().
        const bool ours = std::any_of(windows_.begin(), windows_.end(),
                                      [dialog](const auto& w) { return w.second->Dialog() == dialog; });
        if (!ours) dialog->done(QDialog::Rejected);
    }
}

void QtUser::ThrowIfAbandoned() const
{
    if (Abandoned()) throw ui::ScriptFailure("the window user stopped: " + abandoned_);
}

ui::ModalResult QtUser::AnswerMessageBox(const ui::MessageBoxRequest& request)
{
    ThrowIfAbandoned();
    ui::MessageBoxRequest shown = request;
    shown.text = app::WithFailureAdvice(request.text, databaseFile_);
    const ui::ModalResult answer = RunMessageBox(shown, BoxParent());
    // A box that Abandon rejected still returns an answer, one that nobody chose; throwing keeps
    // it from the model.
    ThrowIfAbandoned();
    return answer;
}

std::optional<std::string> QtUser::AnswerFileDialog(const ui::FileDialogRequest& request)
{
    ThrowIfAbandoned();
    auto answer = RunFileDialog(request, BoxParent());
    ThrowIfAbandoned();
    return answer;
}

void QtUser::WaitModal(ui::Form& form)
{
    ThrowIfAbandoned();
    FormWindow& window = EnsureWindow(form);
    if (!window.Dialog()->isVisible()) window.Show();
    // A result set before the wait is listed would go unnoticed until the next Act, so it is
    // looked for here first.
    if (Finished(form)) return;
    QEventLoop loop;
    waits_.push_back({&form, &loop});
    loop.exec(QEventLoop::DialogExec);
    // The entry points at this call's local loop, so it must go before the function returns or
    // throws.
    waits_.erase(std::remove_if(waits_.begin(), waits_.end(), [&loop](const ModalWait& w) { return w.loop == &loop; }),
                 waits_.end());
    ThrowIfAbandoned();
}

void QtUser::ProcessMessages()
{
    QApplication::processEvents(QEventLoop::AllEvents);
    SyncClipboardAndCursor();
}

void QtUser::UpdateWindows()
{
    // A counter and not a flag, so that a nested call does not lift the outer call's hold. The
    // excluded input events are not lost: Qt delivers them at a later turn that allows them.
    ++inputHeld_;
    const auto held = qScopeGuard([this] { --inputHeld_; });
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtUser::Beep()
{
    QApplication::beep();
}

void QtUser::FormShown(ui::Form& form)
{
    EnsureWindow(form).Show();
}

void QtUser::FormHidden(ui::Form& form)
{
    if (FormWindow* window = WindowFor(form)) window->Hide();
}

void QtUser::FormDestroyed(ui::Form& form)
{
    // The key is the form's address, which a later form may reuse; an entry left behind would give
    // that form the wrong window.
    windows_.erase(&form);
}

void QtUser::PropertyChanged(ui::Component& component, std::string_view property)
{
    auto* control = dynamic_cast<ui::Control*>(&component);
    if (!control) return;
    ui::Form* form = control->ParentForm();
    if (FormWindow* window = form ? WindowFor(*form) : nullptr) window->PropertyChanged(*control, property);
}

void QtUser::FocusChanged(ui::Form& form, ui::Control*)
{
    if (FormWindow* window = WindowFor(form)) window->ApplyFocus();
}

}  // namespace vorda::gui
