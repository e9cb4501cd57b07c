/*
 * Implements a numeric edit box whose only store of the number is its text: SetValue formats into
 * it and Value parses it back on demand. Keys pass through FiltraTecla, which refuses them, turns
 * them into an edit of the text, or lets them through to be typed. Entering shows the plain
 * digits, and leaving checks the range and may take the focus back. Thousands separators exist
 * only in the displayed text.
 */
#include "frame_comum/NumEdit.h"

#include <algorithm>

#include "platform/text/FormatSettings.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/Screen.h"

namespace vorda::frame_comum {

namespace {

constexpr char32_t kBackspace = 8, kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;

char32_t SeparadorAtual()
{
    // The cast through unsigned char keeps a separator byte above 127 from turning into a huge
    // code point.
    return static_cast<unsigned char>(text::CurrentFormatSettings().DecimalSeparator);
}

bool Digito(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

}  // namespace

const ui::ClassInfo& TNumEdit::StaticInfo()
{
    static const ui::ClassInfo info =
        ui::ClassBuilder<TNumEdit>("TNumEdit", &ui::CustomEdit::StaticInfo())
            .Property("Decimals", &TNumEdit::Decimals, &TNumEdit::SetDecimals)
            .Property("ShowSeparator", &TNumEdit::ShowSeparator, &TNumEdit::SetShowSeparator)
            .Property("MinValue", &TNumEdit::MinValue, &TNumEdit::SetMinValue)
            .Property("MaxValue", &TNumEdit::MaxValue, &TNumEdit::SetMaxValue)
            .Property("Value", &TNumEdit::Value, &TNumEdit::SetValue)
            .Event("OnOutOfRange", &TNumEdit::OnOutOfRange)
            .Build();
    return info;
}

TNumEdit::TNumEdit(ui::Component* owner) : ui::CustomEdit(owner)
{
    SetAlignment(ui::Alignment::Right);
    SetValue(0);
}

std::string TNumEdit::Formata(double value, bool separadores) const
{
    std::string mascara = separadores ? "#,##0" : "0";
    // Two decimals give "0.00" or "#,##0.00"; zero decimals leave the point out.
    if (decimals_ > 0) mascara += "." + std::string(static_cast<std::size_t>(decimals_), '0');
    return text::FormatFloat(mascara, value);
}

void TNumEdit::SetDecimals(int decimals)
{
    // The value is read before the change and written back after it, so the text takes the new
    // format. Going from 2 decimals to 0 turns 12.34 into 12 for good.
    const double atual = Value();
    decimals_ = std::clamp(decimals, 0, 255);
    SetValue(atual);
}

void TNumEdit::SetShowSeparator(bool show)
{
    Set(showSeparator_, show, "ShowSeparator");
}

double TNumEdit::Value() const
{
    // A text equal to the component's own name counts as no number, even if the name contains
    // digits.
    if (Text() == Name()) return 0;
    const char32_t separador = SeparadorAtual();
    std::string coletado = "0";
    bool temSeparador = false;
    // Characters that are not digits or the first separator are skipped. With a comma as
    // separator, "-1.234,50" collects "01234,50" and yields -1234.5.
    for (char32_t c : text::CodePoints(Text())) {
        if (Digito(c)) {
            coletado += static_cast<char>(c);
        } else if (c == separador && !temSeparador) {
            text::AppendCodePoint(coletado, c);
            temSeparador = true;
        }
    }
    const double valor = text::TryStrToFloat(coletado).value_or(0);
    // A lone "-" collects nothing beyond the initial "0" and gives plain 0, not negative zero.
    // Text that cannot be converted also counts as 0.
    return coletado != "0" && Text().starts_with('-') ? -valor : valor;
}

void TNumEdit::SetValue(double value)
{
    SetText(Formata(value, false));
    // With everything selected, the next typed digit replaces the new value.
    if (Focused()) SelectAll();
}

std::string TNumEdit::TextoExibido() const
{
    return Focused() ? Text() : Formata(Value(), showSeparator_);
}

bool TNumEdit::DentroDaFaixa() const
{
    // Both limits at 0 mean no range at all; otherwise both ends are included.
    if (minValue_ == 0 && maxValue_ == 0) return true;
    const double valor = Value();
    return minValue_ <= valor && valor <= maxValue_;
}

void TNumEdit::DoEnter()
{
    SetText(Formata(Value(), false));
    ui::CustomEdit::DoEnter();
    SelectAll();
    // The shown text loses its thousands separators while focused, whatever the value.
    Changed("DisplayText");
}

void TNumEdit::DoExit()
{
    if (!DentroDaFaixa()) {
        // A handler replaces only the beep. The focus comes back either way, and the base class's
        // exit handling does not run.
        if (OnOutOfRange)
            OnOutOfRange(this);
        else
            ui::Beep();
        SelectAll();
        SetFocus();
        return;
    }
    ui::CustomEdit::DoExit();
    Changed("DisplayText");
}

void TNumEdit::KeyPress(char32_t& Key)
{
    ui::CustomEdit::KeyPress(Key);
    // The base class sees the key first and may already have cleared it to 0.
    if (Key != 0) FiltraTecla(Key);
}

void TNumEdit::Recusa(char32_t& key)
{
    key = 0;
    ui::Beep();
}

int TNumEdit::PosicaoDoSeparador() const
{
    const char32_t separador = SeparadorAtual();
    int posicao = 0;
    for (char32_t c : text::CodePoints(Text())) {
        if (c == separador) return posicao;
        ++posicao;
    }
    return -1;
}

void TNumEdit::FiltraTecla(char32_t& key)
{
    const char32_t separador = SeparadorAtual();
    // Comma and point both work as the decimal key, whichever one the current settings use.
    if (key == U',' || key == U'.') key = separador;
    const bool permitida = Digito(key) || key == separador || key == U'-' || key == kBackspace || key == kCtrlC ||
                           key == kCtrlV || key == kCtrlX;
    if (!permitida) return Recusa(key);
    // Nothing may be typed in front of the minus sign: a 3 before "-5" would give "3-5", which
    // Value reads as 35.
    if (Value() < 0 && SelStart() == 0 && SelLength() == 0 && key != U'-') return Recusa(key);
    if (key == separador && decimals_ == 0) return Recusa(key);
    // A box that takes no typing keeps its text whatever the key.
    if (!AcceptsTyping()) return;
    // This is also true for an empty box, where a minus is therefore typed normally. Otherwise the
    // key toggles the sign and is swallowed, and a value of 0 stays unchanged.
    const bool tudoSelecionado = SelLength() == TextLength();
    if (key == U'-') {
        if (!tudoSelecionado) {
            TrocaSinal();
            key = 0;
        }
        return;
    }
    if (key == separador) return SeparadorDecimal(key);
    if (Digito(key)) DigitoNasDecimais(key);
}

void TNumEdit::TrocaSinal()
{
    const double valor = Value();
    const int cursor = SelStart();
    if (valor > 0) {
        SetText("-" + Text());
        // The cursor moves with the added sign, so it stays beside the same digit.
        SetSelStart(cursor + 1);
    } else if (valor < 0) {
        SetText(std::string(text::Substr(Text(), 1)));
        SetSelStart(std::max(0, cursor - 1));
    }
}

void TNumEdit::SeparadorDecimal(char32_t& key)
{
    const int posicao = PosicaoDoSeparador();
    if (posicao >= 0) {
        // A second separator is not inserted; the cursor jumps behind the existing one. If the
        // whole text is selected, the key passes and replaces it.
        if (SelLength() != TextLength()) {
            SetSelStart(posicao + 1);
            key = 0;
        }
        return;
    }
    const int cursor = SelStart();
    // Digits right of the cursor are about to become decimals, so the excess is cut. With 2
    // decimals and the cursor after "12" in "12345", the text becomes "1234" and the key then
    // makes it "12,34".
    if (SelLength() == 0 && TextLength() - cursor > decimals_) {
        SetText(
            std::string(text::Left(Text(), static_cast<std::size_t>(cursor) + static_cast<std::size_t>(decimals_))));
        SetSelStart(cursor);
    }
}

void TNumEdit::DigitoNasDecimais(char32_t& key)
{
    const int posicao = PosicaoDoSeparador();
    if (posicao < 0 || SelLength() != 0 || SelStart() <= posicao) return;
    if (TextLength() - posicao - 1 < decimals_) return;
    // With all decimals filled, a digit at the end has no room. Further left, the last digit is
    // dropped first: a 9 typed after the comma of "12,34" gives "12,93".
    if (SelStart() == TextLength()) return Recusa(key);
    const int cursor = SelStart();
    SetText(std::string(text::Left(Text(), static_cast<std::size_t>(TextLength() - 1))));
    SetSelStart(cursor);
}

}  // namespace vorda::frame_comum
