// The bindings of the combo boxes: the plain one and the data-aware look-up.

#include <QComboBox>
#include <QLineEdit>

#include "host/gui/FormWindow.h"
#include "host/gui/QtConvert.h"
#include "host/gui/StdBindings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/UserInput.h"

namespace vorda::gui::standard {
namespace {

// ---- Combo boxes

QStringList ListOf(const std::vector<std::string>& texts)
{
    QStringList out;
    for (const auto& t : texts) out << ToQt(t);
    return out;
}

class ComboBinding final : public Typed<ui::ComboBox, QComboBox> {
public:
    // Whether the text can be edited is read from the style once, here. NoInsert keeps Enter in
    // the edit from adding the typed text to the widget's list, which has to mirror the model's
    // items.
    ComboBinding(FormWindow& w, ui::ComboBox& c) : Typed(w, c, new QComboBox)
    {
        widget_->setFocusPolicy(Qt::ClickFocus);
        widget_->setEditable(c.Style() != ui::ComboStyle::DropDownList);
        widget_->setInsertPolicy(QComboBox::NoInsert);
        // Qt emits activated for a choice by the user, not for the setCurrentIndex in Sync.
        QObject::connect(widget_, &QComboBox::activated, Guard(), [this](int index) {
            if (Syncing() || !Binding::Model()) return;
            ui::ComboBox& combo = Model();
            Act([&combo, index] { ui::input::Choose(combo, index); });
        });
    }
    // The inner line edit receives key and focus events of its own, so it is listed too; a combo
    // that is not editable has none.
    std::vector<QWidget*> InputWidgets() const override
    {
        if (widget_->lineEdit()) return {widget_, widget_->lineEdit()};
        return {widget_};
    }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::Text; }
    void Sync(std::string_view) override
    {
        ui::ComboBox& combo = Model();
        const QStringList items = ListOf({combo.Items().begin(), combo.Items().end()});
        QStringList shown;
        for (int i = 0; i < widget_->count(); ++i) shown << widget_->itemText(i);
        // Refilling resets the current index and the edit's text, so an unchanged list is left
        // alone.
        if (shown != items) {
            widget_->clear();
            widget_->addItems(items);
        }
        // The index goes before the text, because in an editable combo setCurrentIndex overwrites
        // the edit with the item's text. A typed text that is not in the list would be lost in the
        // other order. An equal text is not set again, since setText moves the cursor to the end.
        widget_->setCurrentIndex(combo.ItemIndex());
        if (widget_->lineEdit() && widget_->lineEdit()->text() != ToQt(combo.Text()))
            widget_->lineEdit()->setText(ToQt(combo.Text()));
    }
};

// A combo whose list is read from the model just before it drops down.
class LookupComboWidget final : public QComboBox {
public:
    std::function<void()> beforePopup;
    // The callback has to run before the base call, which builds and sizes the popup from the
    // items present by then.
    void showPopup() override
    {
        if (beforePopup) beforePopup();
        QComboBox::showPopup();
    }
};

class LookupComboBinding final : public Typed<ui::DBLookupComboBox, LookupComboWidget> {
public:
    LookupComboBinding(FormWindow& w, ui::DBLookupComboBox& c) : Typed(w, c, new LookupComboWidget)
    {
        widget_->setFocusPolicy(Qt::ClickFocus);
        widget_->beforePopup = [this] { DropDown(); };
        QObject::connect(widget_, &QComboBox::activated, Guard(), [this](int index) {
            if (Syncing() || !Binding::Model()) return;
            ui::DBLookupComboBox& combo = Model();
            Act([&combo, index] { ui::input::ChooseLookup(combo, index); });
        });
    }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::Text; }
    void Sync(std::string_view) override
    {
        ui::DBLookupComboBox& combo = Model();
        const QString text = ToQt(combo.Text());
        // The list is read on the first sync and again when the text is not in it. With "Oslo" and
        // "Rome" loaded, "Paris" causes a reload while an empty text does not; a text still not
        // found gives index -1, no selection.
        if (!loaded_ || (widget_->findText(text) < 0 && !text.isEmpty())) Load();
        widget_->setCurrentIndex(widget_->findText(text));
    }

private:
    void Load()
    {
        // Set even if the list turns out empty, so that an empty list does not cause a reload on
        // each sync.
        loaded_ = true;
        std::vector<std::string> texts;
        for (const auto& item : Model().Items()) texts.push_back(item.text);
        // The scope marks the window as syncing while the list is replaced, so handlers that test
        // Syncing() ignore the signals this raises.
        FormWindow::SyncScope scope(Window());
        widget_->clear();
        widget_->addItems(ListOf(texts));
    }
    // The model's OnDropDown handler goes first, since it may change the rows that Load then
    // reads.
    void DropDown()
    {
        if (!Binding::Model()) return;
        ui::DBLookupComboBox& combo = Model();
        if (combo.OnDropDown) Act([&combo] { ui::TheScreen().Deliver(combo, [&combo] { combo.OnDropDown(&combo); }); });
        // The handler may have freed the control, so the pointer is tested again before Load uses
        // it.
        if (!Binding::Model()) return;
        Load();
        // The scope inside Load ended with that call, so restoring the selection needs its own.
        FormWindow::SyncScope scope(Window());
        widget_->setCurrentIndex(widget_->findText(ToQt(Model().Text())));
    }
    bool loaded_ = false;
};

}  // namespace

// As with the buttons, the static table keeps the span valid and its order decides which entry
// matches first.
std::span<const Entry> ComboBindings()
{
    static constexpr Entry kKinds[] = {
        Kind<ui::ComboBox, ComboBinding>(),
        Kind<ui::DBLookupComboBox, LookupComboBinding>(),
    };
    return kKinds;
}

}  // namespace vorda::gui::standard
