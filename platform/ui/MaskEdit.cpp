/*
 * Keeps a masked edit's content as a row of slots, one per shown character, each a fixed literal
 * or a place with its typed value. SetEditMask builds the slots, SetText fills them from a string,
 * and Publish writes the inherited Text back from them, so the slots are the truth and Text a
 * copy. Keystrokes work on a copy of the slots, which CheckTyped may refuse by throwing; only
 * Commit installs it. Completeness is judged later, on leaving the box or reading its value. The
 * date and time boxes add a mask and a conversion to a number.
 */
#include "platform/ui/MaskEdit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/InputRefusal.h"
#include "platform/ui/Screen.h"

namespace vorda::ui {
namespace {

// An escaped pair is copied with its backslash, so "00\;0;0" splits into "00\;0" and "0" and
// SetEditMask still sees the escape. The result has at least one part, even for an empty mask, so
// parts[0] can be read unchecked.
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
    // Beyond ASCII a letter is known by having two cases: 'ç' passes because its upper form
    // differs, while a character without case does not.
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || UpperChar(c) != LowerChar(c);
}
bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
constexpr std::string_view kPlaceKinds = "09#LlAaCc";

// Whether a number can fill a run of places whose typed digits are where they are (any other
// character is a place still blank).
bool Fits(std::string_view places, int value)
{
    // Compares from the last place backwards with the value's last digit: "1_" fits 10 to 19. What
    // is left of the value must be 0, so 123 does not fit two places.
    for (std::size_t i = places.size(); i-- > 0; value /= 10)
        if (IsDigit(static_cast<unsigned char>(places[i])) && places[i] - '0' != value % 10) return false;
    return value == 0;
}

// CanBeDate and the message of DateEdit::CheckTyped both use this, so the limit and its wording
// stay in step.
constexpr int kFirstYear = 1900;

// Whether "dd/mm/yyyy" as typed so far can still become a date from kFirstYear on.
bool CanBeDate(std::string_view shown)
{
    // The size is in bytes. Text of another shape, from a different mask or a blank character of
    // several bytes, is not judged here.
    if (shown.size() != 10) return true;
    const std::string_view day = shown.substr(0, 2), month = shown.substr(3, 2), year = shown.substr(6, 4);
    // The years are scanned until one fits and a leap one fits too. For "____" that ends at 1904,
    // the first leap year from 1900; for "2023" no leap year turns up and 29/02 is ruled out.
    bool anyYear = false, leapYear = false;
    for (int y = kFirstYear; y <= 9999 && !(anyYear && leapYear); ++y)
        if (Fits(year, y)) {
            anyYear = true;
            leapYear = leapYear || text::DaysInMonth(y, 2) == 29;
        }
    if (!anyYear) return false;
    for (int m = 1; m <= 12; ++m) {
        if (!Fits(month, m)) continue;
        // 2001 supplies the month lengths of a common year, and 29 February needs a fitting leap
        // year. "31/04/____" finds no pair and fails, and so does "3_/02/____" before the day is
        // even finished.
        for (int d = 1; d <= 31; ++d)
            if (Fits(day, d) && (d <= text::DaysInMonth(2001, m) || (m == 2 && d == 29 && leapYear))) return true;
    }
    return false;
}

// "H_:MM" as "_H:MM": an hour's one digit typed as its second.
std::string HourJustified(std::string_view shown)
{
    std::string out(shown);
    if (out.size() == 5 && IsDigit(static_cast<unsigned char>(out[0])) && !IsDigit(static_cast<unsigned char>(out[1])))
        std::swap(out[0], out[1]);
    return out;
}

// Whether "HH:MM" as typed so far can still become a time of day.
bool CanBeTime(std::string_view shown)
{
    if (shown.size() != 5) return true;
    bool hour = false, minute = false;
    // Hour and minute are tested apart: "2_" fits 20 to 23, "8_" fits no hour, and "6_" fits no
    // minute.
    for (int h = 0; h < 24; ++h) hour = hour || Fits(shown.substr(0, 2), h);
    for (int m = 0; m < 60; ++m) minute = minute || Fits(shown.substr(3, 2), m);
    return hour && minute;
}

}  // namespace

const ClassInfo& MaskEdit::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<MaskEdit>("MaskEdit", &CustomEdit::StaticInfo())
                                      .Property("EditMask", &MaskEdit::EditMask, &MaskEdit::SetEditMask)
                                      .Build();
    return info;
}

MaskEdit::MaskEdit(Component* owner) : CustomEdit(owner) {}

// Rebuilding the slots drops whatever was typed. An empty mask leaves no slots, which is what
// makes the box behave as a plain edit.
void MaskEdit::SetEditMask(std::string mask)
{
    mask_ = std::move(mask);
    slots_.clear();
    leadingBlanks_ = false;
    const auto parts = SplitMask(mask_);
    // Only a second part of exactly "0" leaves the literals out; a missing part or other text
    // keeps them.
    saveLiterals_ = parts.size() < 2 || parts[1] != "0";
    blank_ = parts.size() >= 3 && !parts[2].empty() ? text::CodePoints(parts[2]).begin().operator*() : U'_';
    const auto& settings = text::CurrentFormatSettings();
    int caseMode = 0;
    bool literalNext = false;
    bool first = true;
    for (char32_t c : text::CodePoints(parts[0])) {
        // '!' has its meaning only as the very first character; further on it falls through to the
        // last branch and is shown as a literal.
        const bool atStart = first;
        first = false;
        // Tested before the mask characters, so that "\9" shows a 9 instead of opening a digit
        // place.
        if (literalNext) {
            slots_.push_back({c, 0, 0, 0});
            literalNext = false;
        } else if (c == U'!' && atStart) {
            leadingBlanks_ = true;
        } else if (c == U'\\') {
            literalNext = true;
        } else if (c == U'>') {
            caseMode = 1;
        } else if (c == U'<') {
            caseMode = caseMode == 1 ? 0 : -1;
        } else if (c < 128 && kPlaceKinds.find(static_cast<char>(c)) != std::string_view::npos) {
            slots_.push_back({0, static_cast<char>(c), caseMode, 0});
        } else if (c == U'/') {
            // The separator is taken from the settings now and stored in the slot; a later change
            // of settings reaches the box only when the mask is set again.
            slots_.push_back({static_cast<char32_t>(settings.DateSeparator), 0, 0, 0});
        } else if (c == U':') {
            slots_.push_back({static_cast<char32_t>(settings.TimeSeparator), 0, 0, 0});
        } else {
            slots_.push_back({c, 0, 0, 0});
        }
    }
    const auto digit = [this](std::size_t i) {
        return !slots_[i].literal && (slots_[i].kind == '0' || slots_[i].kind == '9');
    };
    // "!90:00" passes: the '!' makes no slot, leaving digit, digit, separator, digit, digit.
    // CheckTyped and Incomplete depend on this flag.
    timeOfDay_ = slots_.size() == 5 && digit(0) && digit(1) && digit(3) && digit(4) &&
                 slots_[2].literal == static_cast<char32_t>(settings.TimeSeparator);
    Publish();
    Changed("EditMask");
}

// With "!90:00", "8_:__" fits no hour, but its justified form "_8:__" fits 08 and 18 and is let
// through; with "00:00" it is refused. Both callers run only on a masked box, so slots_[0] exists.
void MaskEdit::CheckTyped(std::string_view shown) const
{
    // Under the leading '!' an hour's first digit typed alone ("8_") may still end up as its
    // second, the first left blank ("_8" once the separator is typed).
    const bool justifies = leadingBlanks_ && slots_[0].kind == '9';
    if (timeOfDay_ && !CanBeTime(shown) && !(justifies && CanBeTime(HourJustified(shown))))
        Refuse("não aceita " + std::string(shown) + ": essa hora não existe (hh:mm, de 00:00 a 23:59).");
}

void MaskEdit::Refuse(std::string_view what, std::string_view caption) const
{
    if (caption.empty()) RefuseInput(*this, what, refusalNote_);
    RefuseInput(caption, what, refusalNote_);
}

// Also true for a box without a mask, which has no places to fill.
bool MaskEdit::IsFilled() const
{
    for (const Slot& s : slots_)
        if (!s.literal && !s.value) return false;
    return true;
}

bool MaskEdit::IsComplete() const
{
    // These kinds must match the ones Justify will not leave blank. Under "!90:00", "_9:30" is
    // complete and "09:3_" is not.
    constexpr std::string_view kRequired = "0LAC";
    for (const Slot& s : slots_)
        if (!s.literal && !s.value && kRequired.find(s.kind) != std::string_view::npos) return false;
    return true;
}

// The phrase lands between "não aceita ...: " and a full stop, hence its small first letter and
// missing punctuation.
std::string MaskEdit::Incomplete() const
{
    if (timeOfDay_) return "falta digitar parte da hora (hh:mm, de 00:00 a 23:59)";
    return "falta preencher parte do texto";
}

void MaskEdit::ValidateEdit(std::string_view caption) const
{
    // A blank box passes, since blank means no value. IsComplete is virtual, so a date box is held
    // to its stricter rule here.
    if (!IsMasked() || IsBlank() || IsComplete()) return;
    Refuse("não aceita " + EditText() + ": " + Incomplete() + ".", caption);
}

void MaskEdit::DoExit()
{
    // Text that was only set, such as a stored partial value, does not hold the user in the box.
    // When the check throws, the inherited exit does not run.
    if (typed_) ValidateEdit();
    CustomEdit::DoExit();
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
            // Kinds C and c take anything that is not a control character, a space included. A
            // typed space counts as filled, but in Text it looks like an empty place, and SetText
            // reads it back as empty.
            return c >= 32;
    }
}

std::string MaskEdit::EditText() const
{
    return IsMasked() ? ShownText(slots_) : Text();
}

// Takes the slots as a parameter so that a candidate copy can be shown to CheckTyped before it
// replaces slots_.
std::string MaskEdit::ShownText(const std::vector<Slot>& slots) const
{
    std::string out;
    for (const Slot& s : slots) text::AppendCodePoint(out, s.literal ? s.literal : s.value ? s.value : blank_);
    return out;
}

bool MaskEdit::IsBlank() const
{
    if (!IsMasked()) return Text().empty();
    for (const Slot& s : slots_)
        if (!s.literal && s.value) return false;
    return true;
}

// Empty places become spaces here, not blank characters, so a half-typed date reads "12/  /    "
// in Text while EditText shows "12/__/____".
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
    // Without literals the trailing spaces go, so a blank box has an empty text. Inner spaces
    // stay, since they hold the position of what follows.
    if (!saveLiterals_) out = std::string(text::TrimRight(out));
    const int caret = SelStart();
    // The inherited setter is named outright: this class's own SetText would parse the text back
    // into the slots.
    CustomEdit::SetText(std::move(out));
    SetSelStart(caret);
}

void MaskEdit::SetText(std::string value)
{
    if (!IsMasked()) return CustomEdit::SetText(std::move(value));
    // Cleared before the comparison below, so setting even the same text ends the check on exit.
    typed_ = false;
    // The same text again (a record put into edit shows its values anew) keeps the selection, so
    // that the key that put it there types over what was selected.
    if (value == Text()) return;
    std::u32string chars;
    for (char32_t c : text::CodePoints(value)) chars += c;
    for (Slot& s : slots_) s.value = 0;
    // A text as long as the mask is read by position, literals included, and a character its place
    // does not take leaves that place blank.
    if (chars.size() == slots_.size()) {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (!slots_[i].literal && chars[i] != U' ' && chars[i] != blank_ && Accepts(slots_[i], chars[i]))
                slots_[i].value = chars[i];
    } else {
        // Other lengths are read in order. "18122026" fills a date because a '/' slot consumes a
        // character only when it matches. A character the place refuses is used up and the place
        // stays blank; an empty text clears them all.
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

// A negative start counts as 0; -1 means that only literals, or nothing, remain.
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
    // Ctrl+C (3) changes no place, so the plain edit handles it.
    if (!IsMasked() || key == 3) return CustomEdit::CharInput(key);
    if (!AcceptsTyping()) return;
    // The places change on a copy: a digit that leaves no value to complete (CheckTyped) leaves
    // the box as it was, selection too.
    std::vector<Slot> typed = slots_;
    const int start = SelStart();
    // Each slot shows as one character, so caret and selection offsets index the slots directly.
    // Literals in the selection are unaffected, their value being 0 already.
    for (int i = start; i < start + SelLength(); ++i) typed[static_cast<std::size_t>(i)].value = 0;
    // Backspace jumps over literals: with the caret after "12/", it empties the 2 and leaves the
    // caret at 1. No CheckTyped is needed, because an emptied place cannot rule out a value that
    // was possible before.
    if (key == 8) {
        int caret = start;
        if (SelLength() == 0) {
            caret = PreviousPlace(start - 1);
            if (caret < 0) return;
            typed[static_cast<std::size_t>(caret)].value = 0;
        }
        return Commit(std::move(typed), caret);
    }
    if (key < 32) {
        // Cutting or pasting over the selection empties it; Enter, Tab and Esc leave it.
        constexpr char32_t kCtrlV = 22, kCtrlX = 24;
        if (SelLength() > 0 && (key == kCtrlV || key == kCtrlX)) Commit(std::move(typed), start);
        return;
    }
    // A character the mask does not take still empties the selection it was typed over.
    const auto refuse = [this, &typed, start] {
        if (SelLength() > 0) Commit(std::move(typed), start);
        Beep();
    };
    // Tried first, so that a typed separator moves on instead of being refused by, or stored in,
    // the next place.
    if (TypeLiteral(typed, key)) return;
    const int place = NextPlace(start);
    if (place < 0) return refuse();
    Slot& slot = typed[static_cast<std::size_t>(place)];
    // The case is changed before the test and the store, so what is checked is what the box will
    // hold.
    if (slot.caseMode > 0) key = UpperChar(key);
    if (slot.caseMode < 0) key = LowerChar(key);
    if (!Accepts(slot, key)) return refuse();
    slot.value = key;
    // What is typed so far is checked: the parts after this one are still to be typed over.
    std::vector<Slot> sofar = typed;
    // With "28/02/2026" and the day selected, typing 3 is checked as "3_/__/____" and passes; with
    // the old month left in, it would be refused before the user could reach the month.
    const int end = SectionEnd(place);
    for (std::size_t i = static_cast<std::size_t>(end); i < sofar.size(); ++i) sofar[i].value = 0;
    // May throw; slots_ is still untouched at this point, which keeps the box as it was.
    CheckTyped(ShownText(sofar));
    const int next = NextPlace(place + 1);
    // With no place left the caret goes to the end. After a day's second digit, place is 1, end is
    // 2 and next is 3, so the month gets selected below.
    Commit(std::move(typed), next < 0 ? static_cast<int>(slots_.size()) : next);
    // Past the end of a part (a date's day), the next part is selected, to be typed over whole.
    if (next > end) SelectSection(next);
}

bool MaskEdit::TypeLiteral(std::vector<Slot>& typed, char32_t key)
{
    // True means the key is dealt with and CharInput stops without a beep. After "10" the minutes
    // are selected at 3 and slot 2 is the ':', so typing ':' simply passes.
    const int start = SelStart();
    // Just past the literal (a part completed by its last digit, the next one selected): the
    // literal changes nothing.
    if (start > 0 && start <= static_cast<int>(typed.size()) &&
        typed[static_cast<std::size_t>(start - 1)].literal == key)
        return true;
    if (SelLength() > 0) return false;
    const int end = SectionEnd(start);
    if (end >= static_cast<int>(typed.size()) || typed[static_cast<std::size_t>(end)].literal != key) return false;
    // The literal ends the part being typed: with the mask's leading '!' what was typed moves to the
    // part's end over its optional places ("9:" of "!90:00" is "_9:"); the part's other places stay
    // blank, for the box to refuse if they are required.
    int first = start;
    while (first > 0 && !typed[static_cast<std::size_t>(first - 1)].literal) --first;
    if (leadingBlanks_) Justify(typed, first, end);
    // Checked after justifying, so "9:" is judged as "_9:__", with the later parts blanked as in
    // CharInput.
    std::vector<Slot> sofar = typed;
    for (std::size_t i = static_cast<std::size_t>(end); i < sofar.size(); ++i) sofar[i].value = 0;
    CheckTyped(ShownText(sofar));
    const int next = NextPlace(end);
    Commit(std::move(typed), next < 0 ? static_cast<int>(slots_.size()) : next);
    if (next >= 0) SelectSection(next);
    return true;
}

// All or nothing: both tests finish before the first write, so a part that cannot be moved stays
// as typed.
void MaskEdit::Justify(std::vector<Slot>& slots, int first, int end) const
{
    std::vector<char32_t> values;
    for (int i = first; i < end; ++i)
        if (slots[static_cast<std::size_t>(i)].value) values.push_back(slots[static_cast<std::size_t>(i)].value);
    // For "9_" under "!90:00" there is one value and one blank; the first place is optional, so
    // the result is "_9". Under "!00:00" that place is required and the part is left alone.
    const int blanks = end - first - static_cast<int>(values.size());
    for (int i = first; i < first + blanks; ++i) {
        const char kind = slots[static_cast<std::size_t>(i)].kind;
        if (kind == '0' || kind == 'L' || kind == 'A' || kind == 'C') return;
    }
    // Places in one part may take different kinds, so each value is tested against the place it
    // would move to.
    for (int i = first; i < end; ++i) {
        const int k = i - first - blanks;
        const char32_t value = k >= 0 ? values[static_cast<std::size_t>(k)] : 0;
        if (value && !Accepts(slots[static_cast<std::size_t>(i)], value)) return;
    }
    for (int i = first; i < end; ++i) {
        const int k = i - first - blanks;
        slots[static_cast<std::size_t>(i)].value = k >= 0 ? values[static_cast<std::size_t>(k)] : 0;
    }
}

int MaskEdit::SectionEnd(int place) const
{
    int end = place;
    while (end < static_cast<int>(slots_.size()) && !slots_[static_cast<std::size_t>(end)].literal) ++end;
    return end;
}

// Accepted typing and deleting both end here, which is how typed_ comes to mean that leaving the
// box must check it. The caret is set last because Publish restores the old one.
void MaskEdit::Commit(std::vector<Slot> slots, int caret)
{
    slots_ = std::move(slots);
    typed_ = true;
    Publish();
    SetSelStart(caret);
}

void MaskEdit::SelectSection(int position)
{
    if (!IsMasked()) return;
    // A blank box is typed from its start.
    const int count = static_cast<int>(slots_.size());
    int first = IsBlank() ? 0 : std::clamp(position, 0, count);
    // At the end or on a literal the part to the left is meant: position 2 of "18/12/2026" selects
    // the day. If there is no place just to the left, the selection stays as it was.
    if (first == count || slots_[static_cast<std::size_t>(first)].literal) --first;
    if (first < 0 || slots_[static_cast<std::size_t>(first)].literal) return;
    while (first > 0 && !slots_[static_cast<std::size_t>(first - 1)].literal) --first;
    SetSelStart(first);
    SetSelLength(SectionEnd(first) - first);
}

void MaskEdit::KeyDown(Word& key, ShiftState shift)
{
    if (IsMasked() && key == VK_DELETE) {
        // The inherited edit's own handling of Delete is bypassed, because characters must not
        // shift across the mask. A key set to 0 on return means it was consumed.
        Control::KeyDown(key, shift);
        if (key == 0 || !AcceptsTyping()) return;
        // The selection goes whole; without one, the place at the caret.
        const int caret = SelStart();
        const int place = NextPlace(caret);
        // Without a selection only one place is emptied: at 2 in "18/12/2026" the '/' is skipped
        // and the month's 1 goes. The caret does not move.
        const int end = SelLength() > 0 ? caret + SelLength() : place + 1;
        if (place < 0) return;
        std::vector<Slot> typed = slots_;
        for (int i = place; i < end && i < static_cast<int>(typed.size()); ++i)
            typed[static_cast<std::size_t>(i)].value = 0;
        Commit(std::move(typed), caret);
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
    // Every place is optional so that "5/" can be justified to "_5/"; IsComplete below makes up
    // for it by demanding them all. The literals are kept because Date reads fixed offsets.
    SetEditMask("!99/99/9999;1;_");
}

double DateEdit::Date() const
{
    if (IsBlank()) return 0;
    ValidateEdit();
    const std::string value = Text();
    const auto refuse = [this] { Refuse("não tem uma data válida: " + EditText() + " (dia/mês/ano, dd/mm/aaaa)."); };
    // Guards the fixed offsets below, as the mask can be changed. The lambda always throws, so
    // nothing after a call to it runs.
    if (value.size() != 10) refuse();
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (!std::isdigit(static_cast<unsigned char>(value[i]))) refuse();
    text::DateParts parts;
    parts.day = std::stoi(value.substr(0, 2));
    parts.month = std::stoi(value.substr(3, 2));
    parts.year = std::stoi(value.substr(6, 4));
    // Typing checks a part without those after it, so changing the day of "28/02/2026" to 31 gets
    // this far and is refused here.
    if (!text::IsValidDate(parts.year, parts.month, parts.day)) refuse();
    return text::EncodeDateTime(parts);
}

void DateEdit::CheckTyped(std::string_view shown) const
{
    if (!CanBeDate(shown))
        Refuse("não aceita " + std::string(shown) + ": essa data não existe (dia/mês/ano, dd/mm/aaaa, de " +
               std::to_string(kFirstYear) + " em diante).");
}

bool DateEdit::IsComplete() const
{
    // The base rule would accept "1_/__/____", since no place of this mask is a required kind.
    return IsFilled();
}

std::string DateEdit::Incomplete() const
{
    return "falta digitar parte da data (dia/mês/ano, dd/mm/aaaa)";
}

void DateEdit::SetDate(double date)
{
    // Mirrors Date, which returns 0 for a blank box.
    if (date == 0) return SetText({});
    SetText(text::FormatDateTime("dd/mm/yyyy", std::floor(date)));
}

// Colons are dropped and blanks become zeros, so "_8:30" turns into "0830" and gives 8/24 +
// 30/1440, about 0.354. Four digits must remain: "8:30" leaves three and yields nothing.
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

// Taking the floor keeps the fraction non-negative for negative values too. Rounding can reach
// 1440: 0.9999 gives 1439.86, hence 1440, and the remainder turns it into "00:00" instead of
// "24:00".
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
    // Only the hour's first digit is optional, so the base IsComplete is enough, and the mask's
    // shape turns on the base check of hours and minutes.
    SetEditMask("!90:00;1;_");
}

std::optional<double> TimeEdit::Time() const
{
    // Must come before the parsing, which would read an all-blank text as midnight.
    if (IsBlank()) return std::nullopt;
    ValidateEdit();
    const auto time = ParseTimeOfDay(Text());
    if (!time) Refuse("não tem uma hora válida: " + EditText() + " (hh:mm, de 00:00 a 23:59).");
    return time;
}

void TimeEdit::SetTime(std::optional<double> time)
{
    // Midnight shows as "00:00" and stays distinct from no time, whose empty string clears every
    // place.
    SetText(time ? FormatTimeOfDay(*time) : std::string());
}

}  // namespace vorda::ui
