#pragma once
#include <string>

#include "platform/ui/StdControls.h"

// The numeric edit box that the forms of both libraries use (the route-planning form's
// delivery-window code, the report preview's page box). A form whose resource names TNumEdit
// declares it with p.UsesClass(frame_comum::TNumEdit::StaticInfo()).
namespace vorda::frame_comum {

// An edit box for numbers: it takes only digits, one decimal separator (both "," and "." stand
// for the current one) and a sign, keeps a fixed number of decimals, shows the value with
// thousands separators while it does not have the focus and the plain number while typing, and
// can hold the value inside a range.
class TNumEdit : public ui::CustomEdit {
public:
    explicit TNumEdit(ui::Component* owner);
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }

    int Decimals() const { return decimals_; }
    // Reformats the current value with the new number of decimals (0 to 255).
    void SetDecimals(int decimals);
    bool ShowSeparator() const { return showSeparator_; }
    void SetShowSeparator(bool show);
    // The accepted range; both 0 means no range.
    double MinValue() const { return minValue_; }
    void SetMinValue(double value) { minValue_ = value; }
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double value) { maxValue_ = value; }

    // The number read from the text: its digits and its first decimal separator, negative when
    // the text starts with "-"; everything else is ignored (0 for a text without digits, and for
    // the component's name, the design-time placeholder).
    double Value() const;
    // The text becomes the value with Decimals digits and no thousands separators (all of it
    // selected while focused).
    void SetValue(double value);

    // What the box shows: the text being typed while focused; otherwise the value with Decimals
    // digits, with thousands separators when ShowSeparator is set.
    std::string TextoExibido() const;
    std::string DisplayText() const override { return TextoExibido(); }

    // Called instead of a beep when leaving the box with a value outside the range.
    ui::NotifyEvent OnOutOfRange;

    void KeyPress(char32_t& Key) override;
    void DoEnter() override;
    // Outside the range the focus stays (the exit does not happen) with the text selected.
    void DoExit() override;

private:
    bool DentroDaFaixa() const;
    void FiltraTecla(char32_t& key);
    void Recusa(char32_t& key);
    void TrocaSinal();
    void SeparadorDecimal(char32_t& key);
    void DigitoNasDecimais(char32_t& key);
    int PosicaoDoSeparador() const;  // in characters, -1 without one
    std::string Formata(double value, bool separadores) const;

    int decimals_ = 2;
    bool showSeparator_ = true;
    double minValue_ = 0;
    double maxValue_ = 0;
};

}  // namespace vorda::frame_comum
