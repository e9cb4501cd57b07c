#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/StdControls.h"

namespace vorda::ui {

// An edit with an input mask ("!99/99/9999;1;_"): typed characters fill the mask's places in
// order, skipping its literal characters; a character the place does not take is refused with a
// beep. Mask characters: 0 digit, 9 optional digit, # digit or sign, L letter, l optional letter,
// A letter or digit, a optional one, C any, c optional any; > and < upper- and lower-case what
// follows, \ makes the next character literal, a leading ! is accepted and ignored. After the
// first ';' comes 1 (the text keeps the literals, the default) or 0, after the second the blank
// shown in empty places ('_' by default).
class MaskEdit : public CustomEdit {
public:
    explicit MaskEdit(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }

    const std::string& EditMask() const { return mask_; }
    void SetEditMask(std::string mask);
    // The text with literals (and blanks shown as spaces), or only the typed places when the
    // mask says 0. Setting it fills the places from the text's own characters.
    void SetText(std::string text) override;
    // What the box shows: places filled or shown with the blank character.
    std::string EditText() const;
    bool IsMasked() const { return !slots_.empty(); }
    // True when nothing has been typed into any place.
    bool IsBlank() const;
    // True when every place holds a character.
    bool IsFilled() const;
    // True when every place the mask requires (0, L, A, C) holds a character.
    virtual bool IsComplete() const;
    // What the box holds must be blank or complete: a text that leaves a required place empty is
    // refused (InputRefused) naming the box by its caption, or by `caption` when given, and it is
    // never completed by a guess. What leaving the box after typing into it runs, before its
    // OnExit.
    void ValidateEdit(std::string_view caption = {}) const;
    // The form's own message for a value the box refuses, which its refusals begin with ("Atenção!
    // Hora Inválida. Por favor verifique."); empty by default.
    const std::string& RefusalNote() const { return refusalNote_; }
    void SetRefusalNote(std::string note) { refusalNote_ = std::move(note); }

    // Selects the run of places around a position, between two literals (a date's day, month
    // or year): what a click into the box selects, for typing to replace it.
    void SelectSection(int position);

    void CharInput(char32_t key) override;
    void KeyDown(Word& key, ShiftState shift) override;
    void DoExit() override;

protected:
    // A typed character is about to make the box show `shown` (blanks as the blank character):
    // throws InputRefused to refuse it, leaving the box as it was. A mask of a time of day's shape
    // (two digits, the time separator, two digits: "!90:00") refuses an hour past 23 or a minute
    // past 59 as it is typed.
    virtual void CheckTyped(std::string_view shown) const;
    // What the refusal of an incomplete text says is missing.
    virtual std::string Incomplete() const;
    // Refuses what the box holds or is typed into it, its refusal note first.
    [[noreturn]] void Refuse(std::string_view what, std::string_view caption = {}) const;

private:
    struct Slot {
        char32_t literal = 0;  // 0 for an input place
        char kind = 0;         // mask character of an input place
        int caseMode = 0;      // 1 upper, -1 lower
        char32_t value = 0;    // typed character, 0 when empty
    };
    bool Accepts(const Slot& slot, char32_t c) const;
    std::string ShownText(const std::vector<Slot>& slots) const;
    // The first literal after a place (or the end): where its part ends.
    int SectionEnd(int place) const;
    // A literal typed as the box shows it ("10:30", "18/12/2026"): past the literal that ends the
    // part being typed; false when the key is no such literal.
    bool TypeLiteral(std::vector<Slot>& typed, char32_t key);
    // The typed characters of a part [first, end) moved to its end over optional places.
    void Justify(std::vector<Slot>& slots, int first, int end) const;
    void Commit(std::vector<Slot> slots, int caret);
    void Publish();
    int NextPlace(int from) const;
    int PreviousPlace(int from) const;
    std::string mask_;
    std::vector<Slot> slots_;
    bool timeOfDay_ = false;
    bool saveLiterals_ = true;
    bool leadingBlanks_ = false;  // the mask's leading '!': optional places blank at a part's start
    bool typed_ = false;          // typed into since its text was last set
    std::string refusalNote_;
    char32_t blank_ = U'_';
};

// A date box: a masked edit for "dd/mm/yyyy" whose Date is the host's date-time number. A digit
// that leaves no date to complete from what is typed so far (a 13th month, a 31st of April, a
// year before 1900) is refused as it is typed.
class DateEdit : public MaskEdit {
public:
    explicit DateEdit(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    // 0 when the box is blank; throws InputRefused (an invalid_argument) naming the box's
    // caption when its text is no valid date.
    double Date() const;
    // The date without its time; 0 empties the box.
    void SetDate(double date);
    bool IsEmpty() const { return IsBlank(); }
    // A date is whole: every place of the day, month and year typed.
    bool IsComplete() const override;

protected:
    void CheckTyped(std::string_view shown) const override;
    std::string Incomplete() const override;
};

// The time of day of "HH:MM" as the fraction of a day; nothing for a text that is no such time
// (hours above 23, minutes above 59, places that are not digits). Blanks read as zeros.
std::optional<double> ParseTimeOfDay(std::string_view text);
// "HH:MM" of a date-time value's time of day.
std::string FormatTimeOfDay(double value);

// A time box: a masked edit for "HH:MM" whose Time is the fraction of a day; an hour past 23 or a
// minute past 59 is refused as it is typed, as every mask of that shape refuses it.
class TimeEdit : public MaskEdit {
public:
    explicit TimeEdit(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    // Nothing when the box is blank; throws InputRefused (an invalid_argument) naming the box's
    // caption when its text is no valid time or leaves a required digit empty (the hour's first
    // digit, optional, reads as 0).
    std::optional<double> Time() const;
    // The time of day of a date-time value; nothing empties the box.
    void SetTime(std::optional<double> time);
};

}  // namespace vorda::ui
