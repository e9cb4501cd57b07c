/*
 * Converts texts, colours, fonts and keys between the UI model and Qt. The functions keep no
 * state: they work from their arguments, the constant tables below and, for system colours, the
 * application's current palette. Model colours split into explicit ones, taken apart into bytes,
 * and system ones, looked up as palette roles.
 */
#include "host/gui/QtConvert.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>
#include <utility>

namespace vorda::gui {
namespace {

// The families the forms are designed in: narrow 8-point faces that the desktop lacks. Their
// captions are drawn in the desktop's sans condensed, whose widths are near the designed ones.
constexpr std::string_view kDesignFamilies[] = {"MS Sans Serif", "Tahoma"};

// The system colours of the model and the palette roles that stand for them.
constexpr std::array<std::pair<ui::Color, QPalette::ColorRole>, 9> kSystemColors{{
    {ui::colors::Window, QPalette::Base},
    {ui::colors::WindowText, QPalette::Text},
    {ui::colors::BtnFace, QPalette::Button},
    {ui::colors::GrayText, QPalette::PlaceholderText},
    {ui::colors::Highlight, QPalette::Highlight},
    {ui::colors::HighlightText, QPalette::HighlightedText},
    {ui::colors::InfoBk, QPalette::ToolTipBase},
    {ui::colors::Default, QPalette::Window},
    {ui::colors::Menu, QPalette::Window},
}};

struct KeyPair {
    int qt;
    ui::Word vk;
};
// Several Qt keys may share one virtual key: Return and Enter both give VK_RETURN, and Backtab,
// which Qt reports for Shift+Tab, gives VK_TAB.
constexpr std::array<KeyPair, 18> kKeys{{
    {Qt::Key_Return, ui::VK_RETURN},
    {Qt::Key_Enter, ui::VK_RETURN},
    {Qt::Key_Escape, ui::VK_ESCAPE},
    {Qt::Key_Tab, ui::VK_TAB},
    {Qt::Key_Backtab, ui::VK_TAB},
    {Qt::Key_Backspace, ui::VK_BACK},
    {Qt::Key_Delete, ui::VK_DELETE},
    {Qt::Key_Insert, ui::VK_INSERT},
    {Qt::Key_Home, ui::VK_HOME},
    {Qt::Key_End, ui::VK_END},
    {Qt::Key_Left, ui::VK_LEFT},
    {Qt::Key_Right, ui::VK_RIGHT},
    {Qt::Key_Up, ui::VK_UP},
    {Qt::Key_Down, ui::VK_DOWN},
    {Qt::Key_PageUp, ui::VK_PRIOR},
    {Qt::Key_PageDown, ui::VK_NEXT},
    {Qt::Key_Space, ui::VK_SPACE},
    {Qt::Key_Comma, 188},
}};

}  // namespace

QString LinesToQt(std::string_view text)
{
    QString out = ToQt(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

// Expects bare LF, as Qt's text widgets give: "a\nb" becomes "a\r\nb", but a CR LF already there
// would gain a second CR.
std::string LinesFromQt(const QString& text)
{
    QString out = text;
    out.replace(QChar('\n'), QStringLiteral("\r\n"));
    return FromQt(out);
}

// Red is the lowest byte and blue the third: 0xFF8000 gives red 0, green 128, blue 255. Negative
// values are not explicit colours and give nothing.
std::optional<QColor> ExplicitColor(ui::Color color)
{
    if (color.value < 0 || color == ui::colors::None || color == ui::colors::Default) return std::nullopt;
    const int v = color.value;
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// A colour that is neither explicit nor in the table gets the palette's window colour, so the
// result is always usable.
QColor ResolveColor(ui::Color color)
{
    if (auto explicitColor = ExplicitColor(color)) return *explicitColor;
    for (const auto& [system, role] : kSystemColors)
        if (system == color) return QApplication::palette().color(role);
    return QApplication::palette().color(QPalette::Window);
}

// An empty family counts as a design one and keeps the base's family, condensed. A size of 0 or
// less keeps the base's size, but the four style flags are always set, so a bold base does not
// make the result bold.
QFont FontOf(const QFont& base, const std::string& family, int pointSize, ui::FontStyles style)
{
    QFont font = base;
    const bool designed = family.empty() || std::find(std::begin(kDesignFamilies), std::end(kDesignFamilies), family) !=
                                                std::end(kDesignFamilies);
    if (designed)
        font.setStretch(QFont::Condensed);
    else
        font.setFamily(ToQt(family));
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    return font;
}

// Looks in the table first, then uses ranges: F5 is VK_F1 + 4, and F13 gives 0. Letters and digits
// pass unchanged because Qt and the virtual keys both use their ASCII codes, 65 for A.
ui::Word VirtualKey(int qtKey)
{
    for (const auto& pair : kKeys)
        if (pair.qt == qtKey) return pair.vk;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return static_cast<ui::Word>(ui::VK_F1 + (qtKey - Qt::Key_F1));
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<ui::Word>(qtKey);
    if (qtKey == Qt::Key_Minus) return 189;
    if (qtKey == Qt::Key_Period) return 190;
    return 0;
}

// The flags go by position: Shift, Ctrl, Alt. Other modifiers, such as Meta, are dropped.
ui::ShiftState ShiftOf(Qt::KeyboardModifiers modifiers)
{
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

// The empty result for no shortcut is what tells the popup menu to add no tab after the caption.
QString ShortCutLabel(ui::ShortCut shortCut)
{
    return shortCut.Empty() ? QString() : ToQt(ui::ShortCutText(shortCut));
}

// One unprintable character rejects the whole text, so Return, whose text is "\r", types nothing
// here. Shift is let through, as it only changes which character is typed.
std::optional<std::string> TypedText(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    for (QChar c : text)
        if (!c.isPrint()) return std::nullopt;
    return FromQt(text);
}

}  // namespace vorda::gui
