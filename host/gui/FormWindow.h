#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/gui/AlignLayout.h"
#include "host/gui/Binding.h"
#include "platform/ui/Component.h"
#include "platform/ui/Form.h"

namespace vorda::gui {

class QtUser;
class FormWindow;

// The top-level window of a form: a dialog whose keys and close box go to the model's form.
class FormDialog : public QDialog {
public:
    FormDialog(FormWindow& window);
    void Detach() { window_ = nullptr; }
    // The window was just shown: while the window manager frames and places it (its frame's
    // margins are known only then), it is kept inside the screen's available area.
    void StartFitting();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    FormWindow* window_;
    // Kept inside: on the manager's moves and, as the manager may frame the window without
    // moving it, on a short beat, until it has been fitted in its frame and the placing is over.
    void Fit();
    QElapsedTimer fitting_;
    QTimer beat_;
    // Fitted once with its frame's margins known: the manager has framed it.
    bool framed_ = false;
};

// One form on the screen: its dialog and a binding per control of its tree. The tree is read
// again (Reconcile) when controls come, go or change parent while the form is shown, so that
// the window follows a model that its handlers change; every property change re-syncs the
// control's widget, and every user action re-syncs the whole window.
class FormWindow {
public:
    FormWindow(QtUser& user, ui::Form& form);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    ui::Form& Form() const { return form_; }
    QtUser& User() const { return user_; }
    FormDialog* Dialog() const { return dialog_; }

    Binding* BindingOf(const ui::Control* control) const;
    Binding* BindingOfWidget(const QObject* widget) const;
    QWidget* WidgetOf(const ui::Control& control) const;
    std::vector<PlacedChild> PlacedChildren(const ui::Control& parent) const;
    // What the layout gave an aligned control becomes its size in the model, as the host's
    // alignment resizes it: the width of a top or bottom one, the height of a left or right one,
    // both for a client one. Handlers (a viewer's zoom and scroll) then read what the person sees.
    void TakePlacement(const ui::Control& control, QRect where);

    // Builds what is missing, drops what is gone, then syncs and lays everything out.
    void Reconcile();
    // Reconciles at the next turn of Qt's loop (several changes make one pass).
    void ScheduleReconcile();
    void SyncAll();
    void PropertyChanged(ui::Control& control, std::string_view property);
    // The model's focus onto its widget.
    void ApplyFocus();
    void Show();
    void Hide();

    bool Syncing() const { return syncing_ > 0; }
    // Model → widget writes happen inside this scope, so that the widgets' signals are not taken
    // for the person's actions.
    class SyncScope {
    public:
        explicit SyncScope(const FormWindow& w) : w_(w) { ++w_.syncing_; }
        ~SyncScope() { --w_.syncing_; }
        SyncScope(const SyncScope&) = delete;
        SyncScope& operator=(const SyncScope&) = delete;

    private:
        const FormWindow& w_;
    };

    // Runs a user action on the model (see QtUser::Act).
    void Act(const std::function<void()>& action);
    // A key typed on a control's widget, as the person typed it.
    void RouteKey(ui::Control& target, const QKeyEvent& event);

private:
    class Tracker;
    class InputFilter;
    void Visit(ui::Control& control, Binding* parent, std::vector<const ui::Control*>& live);
    Binding& Bind(ui::Control& control);
    void Drop(const ui::Control* control);
    void ControlFreed(ui::Component* component);
    void Restack(const ui::Control& parent);
    void SyncWindow();
    void LayOutAll();
    // A scrolling form's client area made tall enough for what its sheets hold.
    void MakeRoomForSheets();

    QtUser& user_;
    ui::Form& form_;
    QPointer<FormDialog> dialog_;
    std::unique_ptr<InputFilter> filter_;
    ui::Owned<Tracker> tracker_;
    std::map<const ui::Control*, std::unique_ptr<Binding>> bindings_;
    std::unordered_map<const QObject*, Binding*> byWidget_;
    mutable int syncing_ = 0;
    int placing_ = 0;  // inside TakePlacement: the model's new sizes are the widgets' already
    bool reconcilePending_ = false;
    bool placed_ = false;
};

}  // namespace vorda::gui
