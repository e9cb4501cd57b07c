#pragma once
// What the bindings of the standard controls share: the typed binding, the alignment and caption
// of a model control in Qt's terms, the click of a control that its widget does not take, the
// named icons; and each family's kinds, in the table of CreateBinding (StdBindings.cpp).
#include <QIcon>
#include <QString>
#include <memory>
#include <span>
#include <string>

#include "host/gui/Binding.h"
#include "platform/ui/Types.h"

namespace vorda::gui::standard {

// A binding whose control is of platform class C, shown by a widget of class W.
template <class C, class W>
class Typed : public Binding {
public:
    Typed(FormWindow& window, C& control, W* widget) : Binding(window, control), widget_(widget) {}
    ~Typed() override
    {
        // A widget never placed on the window is ours to delete.
        if (widget_ && !widget_->parent()) delete widget_.data();
    }
    QWidget* Widget() const override { return widget_; }
    C& Model() const { return static_cast<C&>(*Binding::Model()); }

protected:
    QPointer<W> widget_;
};

Qt::Alignment HorizontalOf(ui::Alignment alignment);

// A caption without its accelerator marks ("&&" stays one "&"), for widgets that show no mnemonic.
QString PlainCaption(const std::string& caption);

// What a click on a graphic control or a container does: its OnClick, when it has one.
bool ClickIfHandled(Binding& binding, bool dbl);

// A picture named by a form (a speed button's glyph, an image's picture that is no file): an icon
// of the desktop's theme, with the style's own picture where the theme has none.
QIcon NamedIcon(const std::string& name);

// A kind of control in the table: whether a control is of it, and the binding that shows it.
struct Entry {
    bool (*matches)(ui::Control&);
    std::unique_ptr<Binding> (*create)(FormWindow&, ui::Control&);
};

template <class C, class B>
constexpr Entry Kind()
{
    return {[](ui::Control& c) { return dynamic_cast<C*>(&c) != nullptr; },
            [](FormWindow& w, ui::Control& c) -> std::unique_ptr<Binding> {
                return std::make_unique<B>(w, static_cast<C&>(c));
            }};
}

template <class C, std::unique_ptr<Binding> (*Factory)(FormWindow&, C&)>
constexpr Entry Made()
{
    return {[](ui::Control& c) { return dynamic_cast<C*>(&c) != nullptr; },
            [](FormWindow& w, ui::Control& c) { return Factory(w, static_cast<C&>(c)); }};
}

// The families of the standard controls, each with its kinds in the order the table tries them
// (the most derived first); no family's class derives from another's.
std::span<const Entry> TextBindings();       // TextBindings.cpp
std::span<const Entry> ButtonBindings();     // ButtonBindings.cpp
std::span<const Entry> ComboBindings();      // ComboBindings.cpp
std::span<const Entry> ContainerBindings();  // ContainerBindings.cpp
std::span<const Entry> DisplayBindings();    // DisplayBindings.cpp

}  // namespace vorda::gui::standard
