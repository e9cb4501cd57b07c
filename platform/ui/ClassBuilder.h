#pragma once
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/text/Strings.h"
#include "platform/ui/ClassInfo.h"
#include "platform/ui/Component.h"
#include "platform/ui/Types.h"

// Declaring a component class to the model: its name, its factory, its properties (how a
// resource sets them, how a listing shows them) and its events.
namespace vorda::ui {

class EPropertyError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Names of an enumeration's values as resources write them ("alTop"; "Top" is accepted too).
template <class E>
struct EnumNames;

#define VORDA_ENUM_NAMES(Type, ...)                                                  \
    template <>                                                                      \
    struct EnumNames<Type> {                                                         \
        static constexpr std::pair<std::string_view, Type> values[] = {__VA_ARGS__}; \
    }

VORDA_ENUM_NAMES(Align, {"alNone", Align::None}, {"alTop", Align::Top}, {"alBottom", Align::Bottom},
                 {"alLeft", Align::Left}, {"alRight", Align::Right}, {"alClient", Align::Client});
VORDA_ENUM_NAMES(Alignment, {"taLeftJustify", Alignment::Left}, {"taRightJustify", Alignment::Right},
                 {"taCenter", Alignment::Center});
VORDA_ENUM_NAMES(CharCase, {"ecNormal", CharCase::Normal}, {"ecUpperCase", CharCase::Upper},
                 {"ecLowerCase", CharCase::Lower});
VORDA_ENUM_NAMES(BorderStyle, {"bsNone", BorderStyle::None}, {"bsSingle", BorderStyle::Single},
                 {"bsSizeable", BorderStyle::Sizeable}, {"bsDialog", BorderStyle::Dialog},
                 {"bsToolWindow", BorderStyle::ToolWindow}, {"bsSizeToolWin", BorderStyle::SizeToolWin});
VORDA_ENUM_NAMES(Position, {"poDesigned", Position::Designed}, {"poScreenCenter", Position::ScreenCenter},
                 {"poDesktopCenter", Position::DesktopCenter}, {"poMainFormCenter", Position::MainFormCenter},
                 {"poOwnerFormCenter", Position::OwnerFormCenter});
VORDA_ENUM_NAMES(WindowState, {"wsNormal", WindowState::Normal}, {"wsMinimized", WindowState::Minimized},
                 {"wsMaximized", WindowState::Maximized});
VORDA_ENUM_NAMES(CheckState, {"cbUnchecked", CheckState::Unchecked}, {"cbChecked", CheckState::Checked},
                 {"cbGrayed", CheckState::Grayed});
VORDA_ENUM_NAMES(ComboStyle, {"csDropDown", ComboStyle::DropDown}, {"csDropDownList", ComboStyle::DropDownList},
                 {"csSimple", ComboStyle::Simple});
VORDA_ENUM_NAMES(Cursor, {"crDefault", Cursor::Default}, {"crHourGlass", Cursor::HourGlass},
                 {"crHandPoint", Cursor::HandPoint}, {"crSQLWait", Cursor::SqlWait});

namespace detail {
bool NameMatches(std::string_view written, std::string_view canonical);
[[noreturn]] void ThrowKind(const PropertyValue& value, const char* what);
// The component a reference names, as the class that the property takes (nullptr: not of it).
template <class Target>
Target* ReferenceTarget(Component& target)
{
    if constexpr (std::is_same_v<Target, db::DataSet>)
        return target.AsDataSet();
    else if constexpr (std::is_same_v<Target, db::DataSource>)
        return target.AsDataSource();
    else
        return dynamic_cast<Target*>(&target);
}
inline const std::string& ExpectKind(const PropertyValue& value, PropertyValue::Kind kind, const char* what)
{
    if (value.kind != kind) ThrowKind(value, what);
    return value.text;
}
}  // namespace detail

template <class T, class = void>
struct PropertyTraits;

template <>
struct PropertyTraits<std::string> {
    static std::string Parse(const PropertyValue& v);
    static std::string Show(const std::string& s) { return PropertyValue::Of(s).Describe(); }
};
template <>
struct PropertyTraits<int> {
    static int Parse(const PropertyValue& v);
    static std::string Show(int i) { return std::to_string(i); }
};
template <>
struct PropertyTraits<double> {
    static double Parse(const PropertyValue& v);
    static std::string Show(double d);
};
template <>
struct PropertyTraits<bool> {
    static bool Parse(const PropertyValue& v);
    static std::string Show(bool b) { return b ? "True" : "False"; }
};
template <>
struct PropertyTraits<Color> {
    static Color Parse(const PropertyValue& v);
    static std::string Show(Color c) { return ColorName(c); }
};
template <>
struct PropertyTraits<ShortCut> {
    static ShortCut Parse(const PropertyValue& v);
    static std::string Show(ShortCut s) { return PropertyValue::Of(ShortCutText(s)).Describe(); }
};
template <>
struct PropertyTraits<FontStyles> {
    static FontStyles Parse(const PropertyValue& v);
    static std::string Show(FontStyles s);
};
template <>
struct PropertyTraits<OptionSet> {
    static OptionSet Parse(const PropertyValue& v);
    static std::string Show(const OptionSet& s);
};
template <>
struct PropertyTraits<text::Strings> {
    static text::Strings Parse(const PropertyValue& v);
    static std::string Show(const text::Strings& s);
};
template <class E>
struct PropertyTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static E Parse(const PropertyValue& v)
    {
        detail::ExpectKind(v, PropertyValue::Kind::Identifier, "an enumeration value");
        for (const auto& [name, value] : EnumNames<E>::values)
            if (detail::NameMatches(v.text, name)) return value;
        throw EPropertyError("unknown value '" + v.text + "'");
    }
    static std::string Show(E e)
    {
        for (const auto& [name, value] : EnumNames<E>::values)
            if (value == e) return std::string(name);
        return std::to_string(static_cast<int>(e));
    }
};

// Hidden: the builder and the closures it stores in a class's description are each library's own
// (no one compares or casts to their types across libraries), so that a library's hundreds of
// property closures cost its loader no symbol look-ups, as their exported type information did.
#pragma GCC visibility push(hidden)
template <class C>
class ClassBuilder {
public:
    ClassBuilder(std::string name, const ClassInfo* parent)
    {
        info_.name = std::move(name);
        info_.parent = parent;
        if constexpr (!std::is_abstract_v<C> && std::is_constructible_v<C, Component*>)
            info_.create = [](Component* owner) -> Component* { return new C(owner); };
    }

    // A property read and written through a getter and a setter (of C or of a base of C).
    template <class B1, class G, class B2, class S>
    ClassBuilder& Property(std::string name, G (B1::*getter)() const, void (B2::*setter)(S))
    {
        using T = std::remove_cvref_t<S>;
        PropertyInfo p;
        p.name = std::move(name);
        if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) {
            // A reference to another component of the tree, by name; the target may be named by
            // a class it has besides Component (a data source's db::DataSet).
            using Target = std::remove_pointer_t<T>;
            p.isReference = true;
            p.setReference = [setter, propName = p.name](Component& c, Component* target) {
                Target* typed = target ? detail::ReferenceTarget<Target>(*target) : nullptr;
                if (target && !typed)
                    throw EPropertyError(propName + " cannot refer to " + target->ClassName() + " '" + target->Name() +
                                         "'");
                (static_cast<C&>(c).*setter)(typed);
            };
            p.get = [getter](const Component& c) -> std::string {
                const Target* target = (static_cast<const C&>(c).*getter)();
                if (!target) return "nil";
                if constexpr (std::is_polymorphic_v<Target>) {
                    if (const auto* named = dynamic_cast<const Component*>(target)) return named->Name();
                } else {
                    // Not reachable by a cast: find the component of the tree that is it.
                    const Component* root = &c;
                    while (root->Owner()) root = root->Owner();
                    for (const Component* other : root->Components())
                        if (dynamic_cast<const Target*>(other) == target) return other->Name();
                }
                return "?";
            };
        } else {
            Converts<T>(p, [setter](C& c, auto&& value) { (c.*setter)(std::forward<decltype(value)>(value)); });
            p.get = [getter](const Component& c) {
                return PropertyTraits<T>::Show((static_cast<const C&>(c).*getter)());
            };
        }
        info_.properties.push_back(std::move(p));
        return *this;
    }

    // A property of type T that functions of the class's own set and get (one kept in a base that
    // has no setter to name): converted as a property of T, once for a class's compiled resources.
    template <class T>
    ClassBuilder& Converted(std::string name, void (*set)(C&, const T&), T (*get)(const C&))
    {
        PropertyInfo p;
        p.name = std::move(name);
        Converts<T>(p, set);
        p.get = [get](const Component& c) { return PropertyTraits<T>::Show(get(static_cast<const C&>(c))); };
        info_.properties.push_back(std::move(p));
        return *this;
    }

    // A property with its own conversion.
    ClassBuilder& Custom(std::string name, std::function<void(C&, const PropertyValue&)> set,
                         std::function<std::string(const C&)> get)
    {
        PropertyInfo p;
        p.name = std::move(name);
        p.set = [set](Component& c, const PropertyValue& v) { set(static_cast<C&>(c), v); };
        if (get) p.get = [get](const Component& c) { return get(static_cast<const C&>(c)); };
        info_.properties.push_back(std::move(p));
        return *this;
    }

    // An event slot: a public std::function member of C (or of a base of C).
    template <class B, class F>
    ClassBuilder& Event(std::string name, F B::*member)
    {
        EventInfo e;
        e.name = std::move(name);
        e.handlerType = typeid(F);
        e.handlerTypeName = DemangledName(typeid(F));
        e.slot = [member](Component& c) { return std::any(&(static_cast<C&>(c).*member)); };
        e.clear = [member](Component& c) { static_cast<C&>(c).*member = nullptr; };
        e.assigned = [member](const Component& c) { return bool(static_cast<const C&>(c).*member); };
        info_.events.push_back(std::move(e));
        return *this;
    }

    ClassInfo Build() { return std::move(info_); }

private:
    // A value of T converted at each setting (set), or once ahead for any number of them (prepare);
    // `apply` gives it to the component.
    template <class T, class Apply>
    static void Converts(PropertyInfo& p, Apply apply)
    {
        p.set = [apply](Component& c, const PropertyValue& v) {
            apply(static_cast<C&>(c), PropertyTraits<T>::Parse(v));
        };
        p.prepare = [apply](const PropertyValue& v) -> PreparedSetter {
            return [apply, value = PropertyTraits<T>::Parse(v)](Component& c) { apply(static_cast<C&>(c), value); };
        };
    }

    ClassInfo info_;
};
#pragma GCC visibility pop

}  // namespace vorda::ui
