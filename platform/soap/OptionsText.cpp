/*
 * Turns bracketed option text into an ordered list of key and value pairs, then finds values in it
 * by a linear scan.
 */
#include "platform/soap/OptionsText.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace vorda::soap {
namespace {

void SkipBlanks(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == ',')) ++pos;
}

}  // namespace

OptionList ParseOptions(std::string_view text)
{
    OptionList options;
    std::size_t pos = 0;
    SkipBlanks(text, pos);
    if (pos >= text.size() || text[pos] != '[') return options;
    ++pos;
    while (true) {
        SkipBlanks(text, pos);
        const auto eq = text.find('=', pos);
        // An entry must have a quote right after its '='. For [A="x", B=y] the loop stores A with
        // x, stops at B and returns that one pair. A closing ']' ends it too, as no '=' follows.
        if (eq == std::string_view::npos || eq + 1 >= text.size() || text[eq + 1] != '"') break;
        const auto close = text.find('"', eq + 2);
        if (close == std::string_view::npos) break;
        options.emplace_back(std::string(text.substr(pos, eq - pos)), std::string(text.substr(eq + 2, close - eq - 2)));
        pos = close + 1;
    }
    return options;
}

std::optional<std::string> FindOption(const OptionList& options, std::string_view key)
{
    for (const auto& [k, v] : options)
        if (text::EqualsIgnoringAsciiCase(k, key)) return v;
    return std::nullopt;
}

}  // namespace vorda::soap
