/*
 * Turns the values of a form resource into typed property values (Parse) and typed values back
 * into listing text (Show). ClassBuilder's closures call these: set parses at every assignment,
 * while prepare parses once and gives the same result to any number of components, so a Parse must
 * depend on its argument alone. A Parse checks the kind of value before using its content, and a
 * value it refuses is reported as EPropertyError.
 */
#include "platform/ui/ClassBuilder.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include "platform/text/Utf8.h"

namespace vorda::ui {
namespace detail {

// Both comparisons ignore ASCII case. For "alTop" the prefix is 2 long, so "alTop", "Top" and
// "TOP" all match.
bool NameMatches(std::string_view written, std::string_view canonical)
{
    if (text::EqualsIgnoringAsciiCase(written, canonical)) return true;
    // The lower-case prefix of the canonical name ("al" of "alTop") may be left out.
    std::size_t prefix = 0;
    while (prefix < canonical.size() && std::islower(static_cast<unsigned char>(canonical[prefix]))) ++prefix;
    // Without a prefix the second comparison would only repeat the first.
    return prefix > 0 && text::EqualsIgnoringAsciiCase(written, canonical.substr(prefix));
}

// Must not return: ExpectKind goes on to hand out the value's text once the kind is right.
void ThrowKind(const PropertyValue& value, const char* what)
{
    throw EPropertyError(std::string("expected ") + what + ", found " + value.Describe());
}

}  // namespace detail

std::string PropertyTraits<std::string>::Parse(const PropertyValue& v)
{
    // Unquoted words and numbers are also taken as texts, by their stored text and not by
    // formatting the number again.
    if (v.kind == PropertyValue::Kind::Identifier || v.kind == PropertyValue::Kind::Number) return v.text;
    return detail::ExpectKind(v, PropertyValue::Kind::Text, "a text");
}

int PropertyTraits<int>::Parse(const PropertyValue& v)
{
    detail::ExpectKind(v, PropertyValue::Kind::Number, "a whole number");
    // Judged by value, not by spelling: 2.0 passes as 2, while 2.5 and -1.5 are refused.
    if (v.number != std::floor(v.number)) throw EPropertyError("expected a whole number, found " + v.text);
    return static_cast<int>(v.number);
}

double PropertyTraits<double>::Parse(const PropertyValue& v)
{
    detail::ExpectKind(v, PropertyValue::Kind::Number, "a number");
    return v.number;
}

std::string PropertyTraits<double>::Show(double d)
{
    std::ostringstream out;
    // Default stream format, six significant digits without trailing zeros: 0.5 shows as "0.5",
    // where std::to_string would give "0.500000".
    out << d;
    return out.str();
}

bool PropertyTraits<bool>::Parse(const PropertyValue& v)
{
    // Only the bare words count: a quoted 'True' or the number 1 is refused.
    detail::ExpectKind(v, PropertyValue::Kind::Identifier, "True or False");
    if (text::EqualsIgnoringAsciiCase(v.text, "True")) return true;
    if (text::EqualsIgnoringAsciiCase(v.text, "False")) return false;
    throw EPropertyError("expected True or False, found " + v.text);
}

Color PropertyTraits<Color>::Parse(const PropertyValue& v)
{
    // A numeric colour is taken as it stands; only names go through ParseColor.
    if (v.kind == PropertyValue::Kind::Number) return {static_cast<std::int32_t>(v.number)};
    detail::ExpectKind(v, PropertyValue::Kind::Identifier, "a colour");
    try {
        return ParseColor(v.text);
    } catch (const std::invalid_argument& e) {
        // Changes the type so that callers meet a single exception class for bad property values.
        throw EPropertyError(e.what());
    }
}

ShortCut PropertyTraits<ShortCut>::Parse(const PropertyValue& v)
{
    try {
        // ExpectKind's own EPropertyError is an invalid_argument too, so the handler below catches
        // it and throws it again with the same message.
        return ParseShortCut(detail::ExpectKind(v, PropertyValue::Kind::Text, "a shortcut text such as 'Ctrl+S'"));
    } catch (const std::invalid_argument& e) {
        throw EPropertyError(e.what());
    }
}

FontStyles PropertyTraits<FontStyles>::Parse(const PropertyValue& v)
{
    detail::ExpectKind(v, PropertyValue::Kind::Set, "a set of font styles");
    FontStyles s;
    // Order and repeats do not matter, as each item only switches a flag on; an unknown name
    // rejects the whole set.
    for (const auto& item : v.items) {
        if (detail::NameMatches(item.text, "fsBold"))
            s.bold = true;
        else if (detail::NameMatches(item.text, "fsItalic"))
            s.italic = true;
        else if (detail::NameMatches(item.text, "fsUnderline"))
            s.underline = true;
        else if (detail::NameMatches(item.text, "fsStrikeOut"))
            s.strikeOut = true;
        else
            throw EPropertyError("unknown font style " + item.text);
    }
    return s;
}

std::string PropertyTraits<FontStyles>::Show(FontStyles s)
{
    std::string out;
    auto add = [&out](bool on, const char* name) {
        // The separator goes in only once something is there: bold and underline give "[fsBold,
        // fsUnderline]", no style gives "[]".
        if (on) out += (out.empty() ? "" : ", ") + std::string(name);
    };
    add(s.bold, "fsBold");
    add(s.italic, "fsItalic");
    add(s.underline, "fsUnderline");
    add(s.strikeOut, "fsStrikeOut");
    return "[" + out + "]";
}

OptionSet PropertyTraits<OptionSet>::Parse(const PropertyValue& v)
{
    detail::ExpectKind(v, PropertyValue::Kind::Set, "a set of options");
    OptionSet s;
    // Names are kept as written, in order and with repeats; unlike font styles they are not
    // checked against known ones here.
    for (const auto& item : v.items) s.names.push_back(item.text);
    return s;
}

std::string PropertyTraits<OptionSet>::Show(const OptionSet& s)
{
    std::string out;
    for (const auto& n : s.names) out += (out.empty() ? "" : ", ") + n;
    return "[" + out + "]";
}

text::Strings PropertyTraits<text::Strings>::Parse(const PropertyValue& v)
{
    text::Strings lines;
    if (v.kind == PropertyValue::Kind::Text) {
        // A single text stands for all the lines at once.
        lines.SetText(v.text);
        return lines;
    }
    detail::ExpectKind(v, PropertyValue::Kind::List, "a list of texts");
    // Items go through the text conversion, so a list may also hold bare words and numbers.
    for (const auto& item : v.items) lines.Add(PropertyTraits<std::string>::Parse(item));
    return lines;
}

std::string PropertyTraits<text::Strings>::Show(const text::Strings& s)
{
    // Goes through a list value so that Describe writes the lines, as it does for single text
    // properties.
    PropertyValue list{PropertyValue::Kind::List, {}, 0, {}};
    for (const auto& line : s) list.items.push_back(PropertyValue::Of(line));
    return list.Describe();
}

}  // namespace vorda::ui
