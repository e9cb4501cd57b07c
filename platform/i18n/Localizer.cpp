/*
 * Reads a translation file into sections of named texts and looks texts up in the chosen section,
 * falling back to the caller's own. The file name and language index are merely stored when set.
 * SetActive(true) does the reading, so the name must be set before it, while the index takes
 * effect at the next Translate.
 */
#include "platform/i18n/Localizer.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"

namespace vorda::i18n {
namespace {

// Counts on CodePoints yielding a byte outside any valid sequence as an item of its own.
bool IsValidUtf8(std::string_view text)
{
    for (auto it = text::CodePoints(text).begin(); it != text::CodePoints(text).end(); ++it)
        if (it.Bytes().size() == 1 && static_cast<unsigned char>(it.Bytes()[0]) >= 0x80) return false;
    return true;
}

std::string ReadFileText(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open the translation file \"" + fileName + "\"");
    std::ostringstream content;
    content << in.rdbuf();
    std::string raw = content.str();
    // A byte order mark left in would stand before the first '[' and hide that section's header.
    if (raw.starts_with("\xEF\xBB\xBF")) return raw.substr(3);
    return IsValidUtf8(raw) ? raw : text::Cp1252ToUtf8(raw);
}

}  // namespace

const ui::ClassInfo& Localizer::StaticInfo()
{
    static const ui::ClassInfo info =
        ui::ClassBuilder<Localizer>("Localizer", &ui::Component::StaticInfo())
            .Property("FileName", &Localizer::FileName, &Localizer::SetFileName)
            .Property("LanguageIndex", &Localizer::LanguageIndex, &Localizer::SetLanguageIndex)
            .Property("Active", &Localizer::Active, &Localizer::SetActive)
            .Build();
    return info;
}

Localizer::Localizer(ui::Component* owner) : ui::Component(owner) {}

void Localizer::SetActive(bool active)
{
    if (!active) {
        active_ = false;
        sections_.clear();
        return;
    }
    // Filled aside and moved in after the loop, so an exception leaves sections_ untouched.
    std::vector<Section> sections;
    text::Strings lines;
    lines.SetText(ReadFileText(fileName_));
    for (const std::string& line : lines) {
        std::string_view entry = text::Trim(line);
        if (entry.empty() || entry.front() == ';') continue;
        // One character cannot be both brackets, so size() - 2 never wraps.
        if (entry.front() == '[' && entry.back() == ']') {
            sections.push_back({std::string(entry.substr(1, entry.size() - 2)), {}});
            continue;
        }
        const auto equals = entry.find('=');
        if (sections.empty() || equals == std::string_view::npos) continue;
        // The first '=' splits: "A = b=c" stores " b=c" under "A". A repeated name keeps its last
        // text.
        sections.back().texts[std::string(text::Trim(entry.substr(0, equals)))] = std::string(entry.substr(equals + 1));
    }
    sections_ = std::move(sections);
    active_ = true;
}

std::vector<std::string> Localizer::Languages() const
{
    std::vector<std::string> names;
    for (const auto& section : sections_) names.push_back(section.language);
    return names;
}

std::string Localizer::Translate(std::string_view name, std::string_view builtIn) const
{
    if (!active_ || languageIndex_ < 1 || static_cast<std::size_t>(languageIndex_) > sections_.size())
        return std::string(builtIn);
    const auto& texts = sections_[static_cast<std::size_t>(languageIndex_ - 1)].texts;
    const auto found = texts.find(std::string(name));
    // An entry with nothing after its '=' counts as found and yields an empty text.
    return found == texts.end() ? std::string(builtIn) : found->second;
}

}  // namespace vorda::i18n
