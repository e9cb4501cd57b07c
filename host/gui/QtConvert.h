#pragma once
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Types.h"

// Translations between the UI model's small value types and Qt's: texts, colours, fonts, keys.
namespace vorda::gui {

inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQt(const QString& text)
{
    return text.toStdString();
}

// The model's line ends (CR LF) as Qt's (LF), and back.
QString LinesToQt(std::string_view text);
std::string LinesFromQt(const QString& text);

// An explicit colour of the model; nothing for the system colours, which the style draws.
std::optional<QColor> ExplicitColor(ui::Color color);
// Any colour, the system ones resolved against the application's palette.
QColor ResolveColor(ui::Color color);

// The control's font over the widget's default: family when not one the forms are designed in
// (those are drawn condensed), size in points, bold, italic, underline, strike-out.
QFont FontOf(const QFont& base, const std::string& family, int pointSize, ui::FontStyles style);

// The host's virtual key of a Qt key, 0 when it has none.
ui::Word VirtualKey(int qtKey);
ui::ShiftState ShiftOf(Qt::KeyboardModifiers modifiers);
// The model's shortcut as a menu shows it beside the caption ("Ctrl+Del", "F3").
QString ShortCutLabel(ui::ShortCut shortCut);
// The characters a key event types, when it types any (no Ctrl or Alt, printable).
std::optional<std::string> TypedText(const QKeyEvent& event);

}  // namespace vorda::gui
