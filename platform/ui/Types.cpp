/*
 * Turns colours, keys, shortcuts, option names and modal results into text and back. The lookups
 * scan small constant tables from the top, and both directions share a table, so a new entry is
 * readable and writable at once. Table names compare without regard to ASCII case, and what is
 * written is the table's own spelling. Values outside a table fall back to computed or numeric
 * text where the type has such a form, while text that cannot be read raises an exception.
 * Shortcuts are built on the key functions: the modifiers are handled first, then the remaining
 * text goes to ParseKey.
 */
#include "platform/ui/Types.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "platform/text/Utf8.h"

namespace vorda::ui {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};
// The array size is deduced, so adding a row is enough. Each value occurs once here, which lets
// ColorName give back the same name that ParseColor took.
constexpr std::array kColors{
    NamedColor{"clBlack", colors::Black},         NamedColor{"clMaroon", colors::Maroon},
    NamedColor{"clGreen", colors::Green},         NamedColor{"clOlive", colors::Olive},
    NamedColor{"clNavy", colors::Navy},           NamedColor{"clPurple", colors::Purple},
    NamedColor{"clTeal", colors::Teal},           NamedColor{"clGray", colors::Gray},
    NamedColor{"clSilver", colors::Silver},       NamedColor{"clRed", colors::Red},
    NamedColor{"clLime", colors::Lime},           NamedColor{"clYellow", colors::Yellow},
    NamedColor{"clBlue", colors::Blue},           NamedColor{"clFuchsia", colors::Fuchsia},
    NamedColor{"clAqua", colors::Aqua},           NamedColor{"clWhite", colors::White},
    NamedColor{"clWindow", colors::Window},       NamedColor{"clWindowText", colors::WindowText},
    NamedColor{"clBtnFace", colors::BtnFace},     NamedColor{"clGrayText", colors::GrayText},
    NamedColor{"clHighlight", colors::Highlight}, NamedColor{"clHighlightText", colors::HighlightText},
    NamedColor{"clInfoBk", colors::InfoBk},       NamedColor{"clNone", colors::None},
    NamedColor{"clDefault", colors::Default},     NamedColor{"clMenu", colors::Menu},
};

struct NamedKey {
    std::string_view name;
    Word key;
};
// These are the spellings KeyName writes. Longer ones such as "Escape" are accepted by ParseKey
// alone and come back as "Esc".
constexpr std::array kKeys{
    NamedKey{"BkSp", VK_BACK},   NamedKey{"Tab", VK_TAB},    NamedKey{"Enter", VK_RETURN}, NamedKey{"Esc", VK_ESCAPE},
    NamedKey{"Space", VK_SPACE}, NamedKey{"PgUp", VK_PRIOR}, NamedKey{"PgDn", VK_NEXT},    NamedKey{"End", VK_END},
    NamedKey{"Home", VK_HOME},   NamedKey{"Left", VK_LEFT},  NamedKey{"Up", VK_UP},        NamedKey{"Right", VK_RIGHT},
    NamedKey{"Down", VK_DOWN},   NamedKey{"Ins", VK_INSERT}, NamedKey{"Del", VK_DELETE},
};

struct NamedResult {
    std::string_view name;
    ModalResult result;
};
constexpr std::array kResults{
    NamedResult{"mrNone", mrNone},         NamedResult{"mrOk", mrOk},       NamedResult{"mrCancel", mrCancel},
    NamedResult{"mrAbort", mrAbort},       NamedResult{"mrRetry", mrRetry}, NamedResult{"mrIgnore", mrIgnore},
    NamedResult{"mrYes", mrYes},           NamedResult{"mrNo", mrNo},       NamedResult{"mrClose", mrClose},
    NamedResult{"mrHelp", mrHelp},         NamedResult{"mrAll", mrAll},     NamedResult{"mrNoToAll", mrNoToAll},
    NamedResult{"mrYesToAll", mrYesToAll},
};

bool Same(std::string_view a, std::string_view b)
{
    return text::EqualsIgnoringAsciiCase(a, b);
}

// The table goes first, then the ranges that can be computed: 116 gives 116 - 112 + 1 = 5, so
// "F5". Letter and digit keys have the codes of their upper-case ASCII characters, so the code
// itself is the text.
std::string KeyName(Word key)
{
    for (const auto& k : kKeys)
        if (k.key == key) return std::string(k.name);
    if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, char(key));
    return "#" + std::to_string(key);
}

Word ParseKey(std::string_view name)
{
    for (const auto& k : kKeys)
        if (Same(k.name, name)) return k.key;
    if (Same(name, "Return")) return VK_RETURN;
    if (Same(name, "Escape")) return VK_ESCAPE;
    if (Same(name, "Insert")) return VK_INSERT;
    if (Same(name, "Delete")) return VK_DELETE;
    // A single letter or digit is settled before the function keys, so "f" alone means the letter
    // key F. The casts to unsigned char are needed because the cctype functions are undefined for
    // negative char values.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return Word(std::toupper(static_cast<unsigned char>(name[0])));
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        const int n = std::stoi(std::string(name.substr(1)));
        // "F5" gives 112 + 5 - 1 = 116. A number outside 1 to 12, as in "F13", drops through to
        // the exception below.
        if (n >= 1 && n <= 12) return Word(VK_F1 + n - 1);
    }
    throw std::invalid_argument("unknown key name '" + std::string(name) + "'");
}

}  // namespace

Color ParseColor(std::string_view text)
{
    for (const auto& c : kColors)
        if (Same(c.name, text)) return c.color;
    // The digits after '$' are read as hexadecimal: "$FF" becomes 255, which equals colors::Red
    // because red is the low byte.
    if (!text.empty() && text[0] == '$')
        return {static_cast<std::int32_t>(std::stol(std::string(text.substr(1)), nullptr, 16))};
    // The number parser throws different types for text that is no number and for one out of
    // range. Both become invalid_argument here, and so does empty text.
    try {
        return {static_cast<std::int32_t>(std::stol(std::string(text)))};
    } catch (const std::exception&) {
        throw std::invalid_argument("unknown colour '" + std::string(text) + "'");
    }
}

std::string ColorName(Color color)
{
    for (const auto& c : kColors)
        if (c.color == color) return std::string(c.name);
    // The fallback is decimal, which ParseColor reads back: 0x123456 is written as "1193046".
    return std::to_string(color.value);
}

bool OptionSet::Has(std::string_view name) const
{
    for (const auto& n : names)
        if (Same(n, name)) return true;
    return false;
}

void OptionSet::Set(std::string_view name, bool on)
{
    // Stopping when nothing changes keeps a second spelling of a present name out of the list.
    // With "dgTabs" there, setting "DGTABS" leaves the first spelling as it is.
    if (on == Has(name)) return;
    if (on)
        names.emplace_back(name);
    else
        names.erase(std::remove_if(names.begin(), names.end(), [name](const std::string& n) { return Same(n, name); }),
                    names.end());
}

// Modifiers may come in any order and repeat without effect. "Ctrl+Del" sets ctrl, leaves "Del" as
// the rest, and ends with key 46. Empty text gives the empty shortcut rather than an error.
ShortCut ParseShortCut(std::string_view text)
{
    ShortCut result;
    if (text.empty()) return result;
    std::string_view rest = text;
    for (;;) {
        const auto plus = rest.find('+');
        // A plus sign at the very end does not separate anything, so the loop stops and ParseKey
        // judges the whole remainder.
        if (plus == std::string_view::npos || plus == rest.size() - 1) break;
        const auto modifier = rest.substr(0, plus);
        if (Same(modifier, "Ctrl"))
            result.shift.ctrl = true;
        else if (Same(modifier, "Alt"))
            result.shift.alt = true;
        else if (Same(modifier, "Shift"))
            result.shift.shift = true;
        else
            throw std::invalid_argument("unknown modifier in shortcut '" + std::string(text) + "'");
        rest = rest.substr(plus + 1);
    }
    result.key = ParseKey(rest);
    return result;
}

// Modifiers come out in the fixed order Shift, Ctrl, Alt, whatever order was parsed:
// "Ctrl+Shift+P" returns as "Shift+Ctrl+P". Without a key the text is empty, even if modifiers are
// set.
std::string ShortCutText(ShortCut shortCut)
{
    if (shortCut.Empty()) return {};
    std::string out;
    if (shortCut.shift.shift) out += "Shift+";
    if (shortCut.shift.ctrl) out += "Ctrl+";
    if (shortCut.shift.alt) out += "Alt+";
    return out + KeyName(shortCut.key);
}

std::string ModalResultName(ModalResult result)
{
    for (const auto& r : kResults)
        if (r.result == result) return std::string(r.name);
    // Results without a name are written as plain numbers, so 10 gives "10". ParseModalResult
    // takes names only.
    return std::to_string(result);
}

ModalResult ParseModalResult(std::string_view name)
{
    for (const auto& r : kResults)
        if (Same(r.name, name)) return r.result;
    throw std::invalid_argument("unknown modal result '" + std::string(name) + "'");
}

}  // namespace vorda::ui
