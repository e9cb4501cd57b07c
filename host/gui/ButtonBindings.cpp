// The bindings of the buttons and boxes: buttons, speed buttons, check boxes, radio buttons
// and radio groups.

#include <algorithm>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "host/gui/FormWindow.h"
#include "host/gui/QtConvert.h"
#include "host/gui/StdBindings.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/UserInput.h"

namespace vorda::gui::standard {
namespace {

// ---- Buttons and boxes: the model takes the focus and runs the click.

class ButtonBinding final : public Typed<ui::Button, QPushButton> {
public:
    // Qt must not move the focus itself, because the click on the model does that. Auto-default is
    // off so that the default button is the one Sync names, not whichever Qt would pick.
    ButtonBinding(FormWindow& w, ui::Button& c) : Typed(w, c, new QPushButton)
    {
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->setAutoDefault(false);
        QObject::connect(widget_, &QPushButton::clicked, Guard(), [this] {
            // Signals raised while the model is being written into the widgets are not user
            // actions. The null test uses the base's pointer because the typed Model() returns a
            // reference, which must not be formed once the control is freed.
            if (Syncing() || !Binding::Model()) return;
            ui::Button& b = Model();
            Act([&b] { ui::input::Click(b); });
        });
    }

protected:
    // NoRole makes SyncCommon skip the control's Color, so the button keeps the style's own face.
    QPalette::ColorRole BackgroundRole() const override { return QPalette::NoRole; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::ButtonText; }
    void Sync(std::string_view) override
    {
        widget_->setText(ToQt(Model().Caption()));
        widget_->setDefault(Model().Default());
    }
};

// The missing icon is tested first, so a button without one is text only even when its caption is
// empty. Qt has no style with the text above the icon, so both vertical layouts put it below.
Qt::ToolButtonStyle ButtonStyleOf(const ui::SpeedButton& b, bool hasIcon)
{
    if (!hasIcon) return Qt::ToolButtonTextOnly;
    if (b.Caption().empty()) return Qt::ToolButtonIconOnly;
    return b.Layout() == "blGlyphTop" || b.Layout() == "blGlyphBottom" ? Qt::ToolButtonTextUnderIcon
                                                                       : Qt::ToolButtonTextBesideIcon;
}

// A speed button is never drawn as nothing: one with neither a glyph the theme has nor a caption
// reads its hint where the hint fits the button, else the ellipsis of a look-up button (a small
// button beside an edit, whose hint is still its tooltip).
std::string ShownCaption(const ui::SpeedButton& b, bool hasIcon, const QFontMetrics& font)
{
    if (hasIcon || !b.Caption().empty()) return b.Caption();
    const std::string hint = b.Hint().substr(0, b.Hint().find('|'));
    constexpr int kMargins = 4;
    // A width of zero or less counts as room enough. For the hint "Find|Find a client", if "Find"
    // measures 24 pixels the need is 28: a button 28 wide shows "Find", one 25 wide shows the
    // ellipsis.
    const bool fits = b.Width() <= 0 || font.horizontalAdvance(ToQt(hint)) + kMargins <= b.Width();
    return hint.empty() || !fits ? "..." : hint;
}

class SpeedButtonBinding final : public Typed<ui::SpeedButton, QToolButton> {
public:
    SpeedButtonBinding(FormWindow& w, ui::SpeedButton& c) : Typed(w, c, new QToolButton)
    {
        widget_->setFocusPolicy(Qt::NoFocus);
        QObject::connect(widget_, &QToolButton::clicked, Guard(), [this] {
            if (Syncing() || !Binding::Model()) return;
            ui::SpeedButton& b = Model();
            Act([&b] { ui::input::Click(b); });
        });
    }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::NoRole; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::ButtonText; }
    void Sync(std::string_view) override
    {
        ui::SpeedButton& b = Model();
        // The icon is looked up first because the caption and the style both depend on whether the
        // theme has it.
        const QIcon icon = NamedIcon(b.Glyph());
        widget_->setText(ToQt(ShownCaption(b, !icon.isNull(), widget_->fontMetrics())));
        widget_->setIcon(icon);
        widget_->setToolButtonStyle(ButtonStyleOf(b, !icon.isNull()));
        widget_->setAutoRaise(b.Flat());
        // Checkable has to be set before the checked state, since Qt ignores setChecked on a
        // button that is not checkable.
        widget_->setCheckable(b.GroupIndex() != 0);
        widget_->setChecked(b.Down());
    }
};

class CheckBoxBinding final : public Typed<ui::CheckBox, QCheckBox> {
public:
    CheckBoxBinding(FormWindow& w, ui::CheckBox& c) : Typed(w, c, new QCheckBox)
    {
        widget_->setFocusPolicy(Qt::NoFocus);
        // Qt has already flipped the box when this signal arrives. The model still decides the
        // state, and Sync writes the model's value over Qt's.
        QObject::connect(widget_, &QCheckBox::clicked, Guard(), [this] {
            if (Syncing() || !Binding::Model()) return;
            ui::CheckBox& b = Model();
            Act([&b] { ui::input::Click(b); });
        });
    }

    // The caption is drawn in the window's font, so a designed width of 60 grows to 74 when the
    // minimum hint asks for 74.
    bool GrowsToContents() const override { return true; }

protected:
    void Sync(std::string_view) override
    {
        ui::CheckBox& b = Model();
        widget_->setText(ToQt(b.Caption()));
        widget_->setTristate(b.AllowGrayed());
        // The model's state is the index, so its values 0, 1 and 2 have to mean unchecked, checked
        // and grayed in this order.
        static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        widget_->setCheckState(kStates[static_cast<int>(b.State())]);
        // Left alignment puts the caption to the left of the box, which Qt does by reversing the
        // layout direction.
        widget_->setLayoutDirection(b.GetAlignment() == ui::Alignment::Left ? Qt::RightToLeft : Qt::LeftToRight);
    }
};

class RadioButtonBinding final : public Typed<ui::RadioButton, QRadioButton> {
public:
    RadioButtonBinding(FormWindow& w, ui::RadioButton& c) : Typed(w, c, new QRadioButton)
    {
        widget_->setFocusPolicy(Qt::NoFocus);
        // Exclusion between radio buttons is left to the model. With Qt's own, a click would
        // uncheck the siblings, and setChecked(false) on the checked button would be ignored, so
        // Sync could not clear it.
        widget_->setAutoExclusive(false);
        QObject::connect(widget_, &QRadioButton::clicked, Guard(), [this] {
            if (Syncing() || !Binding::Model()) return;
            ui::RadioButton& b = Model();
            Act([&b] { ui::input::Click(b); });
        });
    }

    bool GrowsToContents() const override { return true; }

protected:
    void Sync(std::string_view) override
    {
        widget_->setText(ToQt(Model().Caption()));
        widget_->setChecked(Model().Checked());
    }
};

// A radio group: a group box with one radio button per item, in its columns.
class RadioGroupBinding final : public Typed<ui::RadioGroup, QGroupBox> {
public:
    RadioGroupBinding(FormWindow& w, ui::RadioGroup& c) : Typed(w, c, new QGroupBox)
    {
        // The box takes the focus for the whole group; its radio buttons take none.
        widget_->setFocusPolicy(Qt::ClickFocus);
        // The forms' sizes leave a two-row group 60 pixels: no room for Qt's default margins.
        auto* grid = new QGridLayout(widget_);
        // The grid belongs to the box, and Rebuild finds it again through layout().
        grid->setContentsMargins(6, 0, 6, 0);
        grid->setVerticalSpacing(0);
    }

protected:
    void Sync(std::string_view) override
    {
        ui::RadioGroup& group = Model();
        widget_->setTitle(ToQt(group.Caption()));
        std::vector<std::string> items(group.Items().begin(), group.Items().end());
        // The buttons are recreated only when the items or the columns differ; a change of
        // selection alone just moves the check mark.
        if (items != items_ || group.Columns() != columns_) Rebuild(items, group.Columns());
        // An ItemIndex of -1 matches no button and leaves them all unchecked. setChecked does not
        // emit clicked, so this never reaches Choose.
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            if (buttons_[i]) buttons_[i]->setChecked(static_cast<int>(i) == group.ItemIndex());
    }

private:
    void Rebuild(const std::vector<std::string>& items, int columns)
    {
        items_ = items;
        columns_ = std::max(columns, 1);
        // Deleting a button also takes it out of the grid and ends its connection. A pointer Qt
        // has already cleared is null, which delete accepts.
        for (auto& b : buttons_) delete b.data();
        buttons_.clear();
        auto* grid = static_cast<QGridLayout*>(widget_->layout());
        // Rounds up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 rows.
        const int rows = static_cast<int>((items.size() + static_cast<std::size_t>(columns_) - 1) /
                                          static_cast<std::size_t>(columns_));
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto* button = new QRadioButton(ToQt(items[i]), widget_);
            button->setObjectName(ToQt(Model().Name() + "_" + std::to_string(i)));
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoExclusive(false);
            const int index = static_cast<int>(i);
            QObject::connect(button, &QRadioButton::clicked, Guard(), [this, index] { Choose(index); });
            // Items run down a column before the next one starts: with 3 rows, item 4 goes to row
            // 1, column 1, counted from zero.
            grid->addWidget(button, index % std::max(rows, 1), index / std::max(rows, 1));
            buttons_.emplace_back(button);
        }
    }
    // The enabled and showing tests sit inside the action, so they judge the group as it is when
    // the action runs. The item is chosen only after the focus step, and not at all if an exit
    // handler keeps the focus elsewhere.
    void Choose(int index)
    {
        if (Syncing() || !Binding::Model()) return;
        ui::RadioGroup& group = Model();
        Act([&group, index] {
            if (!group.EnabledChain() || !group.Showing()) return;
            FocusThenDeliver(group, [&group, index] { group.ChooseItem(index); });
        });
    }
    std::vector<std::string> items_;
    int columns_ = 1;
    // The buttons are children of the box and go when Qt deletes it; QPointer then turns null
    // instead of dangling.
    std::vector<QPointer<QRadioButton>> buttons_;
};

}  // namespace

// The table is static, so the returned span stays valid. The first matching entry wins, so a class
// derived from another in the table has to stand before it.
std::span<const Entry> ButtonBindings()
{
    static constexpr Entry kKinds[] = {
        Kind<ui::Button, ButtonBinding>(),         Kind<ui::SpeedButton, SpeedButtonBinding>(),
        Kind<ui::CheckBox, CheckBoxBinding>(),     Kind<ui::RadioButton, RadioButtonBinding>(),
        Kind<ui::RadioGroup, RadioGroupBinding>(),
    };
    return kKinds;
}

}  // namespace vorda::gui::standard
