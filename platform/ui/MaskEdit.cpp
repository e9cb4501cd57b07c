#include "platform/ui/MaskEdit.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <stdexcept>

#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/Screen.h"

namespace vorda::ui {
namespace {

std::vector<std::string> SplitMask(std::string_view mask)
{
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == '\\' && i + 1 < mask.size()) {
            parts.back() += mask.substr(i, 2);
            ++i;
        } else if (mask[i] == ';') {
            parts.emplace_back();
        } else {
            parts.back() += mask[i];
        }
    }
    return parts;
}

bool IsLetter(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || UpperChar(c) != LowerChar(c);
}
bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
constexpr std::string_view kPlaceKinds = "09#LlAaCc";

}  // namespace

const ClassInfo& MaskEdit::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<MaskEdit>("MaskEdit", &CustomEdit::StaticInfo())
                                      .Property("EditMask", &MaskEdit::EditMask, &MaskEdit::SetEditMask)
                                      .Build();
    return info;
}

MaskEdit::MaskEdit(Component* owner) : CustomEdit(owner) {}

void MaskEdit::SetEditMask(std::string mask)
{
    mask_ = std::move(mask);
    slots_.clear();
    const auto parts = SplitMask(mask_);
    saveLiterals_ = parts.size() < 2 || parts[1] != "0";
    blank_ = parts.size() >= 3 && !parts[2].empty() ? text::CodePoints(parts[2]).begin().operator*() : U'_';
    const auto& settings = text::CurrentFormatSettings();
    int caseMode = 0;
    bool literalNext = false;
    bool first = true;
    for (char32_t c : text::CodePoints(parts[0])) {
        const bool atStart = first;
        first = false;
        if (literalNext) {
            slots_.push_back({c, 0, 0, 0});
            literalNext = false;
        } else if (c == U'!' && atStart) {
        } else if (c == U'\\') {
            literalNext = true;
        } else if (c == U'>') {
            caseMode = 1;
        } else if (c == U'<') {
            caseMode = caseMode == 1 ? 0 : -1;
        } else if (c < 128 && kPlaceKinds.find(static_cast<char>(c)) != std::string_view::npos) {
            slots_.push_back({0, static_cast<char>(c), caseMode, 0});
        } else if (c == U'/') {
            slots_.push_back({static_cast<char32_t>(settings.DateSeparator), 0, 0, 0});
        } else if (c == U':') {
            slots_.push_back({static_cast<char32_t>(settings.TimeSeparator), 0, 0, 0});
        } else {
            slots_.push_back({c, 0, 0, 0});
        }
    }
    Publish();
    Changed("EditMask");
}

bool MaskEdit::Accepts(const Slot& slot, char32_t c) const
{
    switch (slot.kind) {
        case '0':
        case '9':
            return IsDigit(c);
        case '#':
            return IsDigit(c) || c == U'+' || c == U'-';
        case 'L':
        case 'l':
            return IsLetter(c);
        case 'A':
        case 'a':
            return IsLetter(c) || IsDigit(c);
        default:
            return c >= 32;
    }
}

std::string MaskEdit::EditText() const
{
    if (!IsMasked()) return Text();
    std::string out;
    for (const Slot& s : slots_) text::AppendCodePoint(out, s.literal ? s.literal : s.value ? s.value : blank_);
    return out;
}

bool MaskEdit::IsBlank() const
{
    if (!IsMasked()) return Text().empty();
    for (const Slot& s : slots_)
        if (!s.literal && s.value) return false;
    return true;
}

void MaskEdit::Publish()
{
    std::string out;
    for (const Slot& s : slots_) {
        if (s.literal) {
            if (saveLiterals_) text::AppendCodePoint(out, s.literal);
        } else {
            text::AppendCodePoint(out, s.value ? s.value : U' ');
        }
    }
    if (!saveLiterals_) out = std::string(text::TrimRight(out));
    const int caret = SelStart();
    CustomEdit::SetText(std::move(out));
    SetSelStart(caret);
}

void MaskEdit::SetText(std::string value)
{
    if (!IsMasked()) return CustomEdit::SetText(std::move(value));
    std::u32string chars;
    for (char32_t c : text::CodePoints(value)) chars += c;
    for (Slot& s : slots_) s.value = 0;
    if (chars.size() == slots_.size()) {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (!slots_[i].literal && chars[i] != U' ' && chars[i] != blank_ && Accepts(slots_[i], chars[i]))
                slots_[i].value = chars[i];
    } else {
        std::size_t next = 0;
        for (Slot& s : slots_) {
            if (next >= chars.size()) break;
            if (s.literal) {
                if (chars[next] == s.literal) ++next;
                continue;
            }
            const char32_t c = chars[next++];
            if (c != U' ' && c != blank_ && Accepts(s, c)) s.value = c;
        }
    }
    Publish();
}

int MaskEdit::NextPlace(int from) const
{
    for (int i = std::max(from, 0); i < static_cast<int>(slots_.size()); ++i)
        if (!slots_[static_cast<std::size_t>(i)].literal) return i;
    return -1;
}

int MaskEdit::PreviousPlace(int from) const
{
    for (int i = std::min(from, static_cast<int>(slots_.size()) - 1); i >= 0; --i)
        if (!slots_[static_cast<std::size_t>(i)].literal) return i;
    return -1;
}

void MaskEdit::CharInput(char32_t key)
{
    if (!IsMasked() || key == 3) return CustomEdit::CharInput(key);
    if (!AcceptsTyping()) return;
    const int start = SelStart();
    if (SelLength() > 0) {
        for (int i = start; i < start + SelLength(); ++i) slots_[static_cast<std::size_t>(i)].value = 0;
        Publish();
        SetSelStart(start);
    }
    if (key == 8) {
        if (SelLength() == 0) {
            const int previous = PreviousPlace(start - 1);
            if (previous < 0) return;
            slots_[static_cast<std::size_t>(previous)].value = 0;
            Publish();
            SetSelStart(previous);
        }
        return;
    }
    if (key < 32) return;
    const int place = NextPlace(start);
    if (place < 0) return Beep();
    Slot& slot = slots_[static_cast<std::size_t>(place)];
    if (slot.caseMode > 0) key = UpperChar(key);
    if (slot.caseMode < 0) key = LowerChar(key);
    if (!Accepts(slot, key)) return Beep();
    slot.value = key;
    Publish();
    const int next = NextPlace(place + 1);
    SetSelStart(next < 0 ? static_cast<int>(slots_.size()) : next);
}

void MaskEdit::KeyDown(Word& key, ShiftState shift)
{
    if (IsMasked() && key == VK_DELETE) {
        Control::KeyDown(key, shift);
        if (key == 0 || !AcceptsTyping()) return;
        const int place = NextPlace(SelStart());
        if (place >= 0) {
            const int caret = SelStart();
            slots_[static_cast<std::size_t>(place)].value = 0;
            Publish();
            SetSelStart(caret);
        }
        return;
    }
    CustomEdit::KeyDown(key, shift);
}

const ClassInfo& DateEdit::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<DateEdit>("DateEdit", &MaskEdit::StaticInfo()).Build();
    return info;
}

DateEdit::DateEdit(Component* owner) : MaskEdit(owner)
{
    SetEditMask("!99/99/9999;1;_");
}

double DateEdit::Date() const
{
    if (IsBlank()) return 0;
    const std::string value = Text();
    const auto invalid = [&value] { return std::invalid_argument("'" + value + "' is not a valid date"); };
    if (value.size() != 10) throw invalid();
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (!std::isdigit(static_cast<unsigned char>(value[i]))) throw invalid();
    text::DateParts parts;
    parts.day = std::stoi(value.substr(0, 2));
    parts.month = std::stoi(value.substr(3, 2));
    parts.year = std::stoi(value.substr(6, 4));
    if (!text::IsValidDate(parts.year, parts.month, parts.day)) throw invalid();
    return text::EncodeDateTime(parts);
}

void DateEdit::SetDate(double date)
{
    if (date == 0) return SetText({});
    SetText(text::FormatDateTime("dd/mm/yyyy", std::floor(date)));
}

std::optional<double> ParseTimeOfDay(std::string_view text)
{
    std::string digits;
    for (char c : text) {
        if (c == ':') continue;
        digits += c == '_' || c == ' ' ? '0' : c;
    }
    if (digits.size() != 4 || !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(c); }))
        return std::nullopt;
    const int hours = std::stoi(digits.substr(0, 2)), minutes = std::stoi(digits.substr(2, 2));
    if (hours > 23 || minutes > 59) return std::nullopt;
    return hours / 24.0 + minutes / 1440.0;
}

std::string FormatTimeOfDay(double value)
{
    // Whole minutes: a stored fraction is rarely exact (15:30 is 0.64583...).
    const long minutes = std::lround((value - std::floor(value)) * 1440.0) % 1440;
    char out[8];
    std::snprintf(out, sizeof out, "%02ld:%02ld", minutes / 60, minutes % 60);
    return out;
}

const ClassInfo& TimeEdit::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<TimeEdit>("TimeEdit", &MaskEdit::StaticInfo()).Build();
    return info;
}

TimeEdit::TimeEdit(Component* owner) : MaskEdit(owner)
{
    SetEditMask("!90:00;1;_");
}

std::optional<double> TimeEdit::Time() const
{
    if (IsBlank()) return std::nullopt;
    const auto time = ParseTimeOfDay(Text());
    if (!time) throw std::invalid_argument("'" + Text() + "' is not a valid time");
    return time;
}

void TimeEdit::SetTime(std::optional<double> time)
{
    SetText(time ? FormatTimeOfDay(*time) : std::string());
}

}  // namespace vorda::ui
