#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Small value types of the component model: alignment, colours, keys, modal results.
namespace vorda::ui {

class Component;

enum class Align { None, Top, Bottom, Left, Right, Client };
enum class Alignment { Left, Right, Center };
enum class CharCase { Normal, Upper, Lower };
enum class CloseAction { None, Hide, Free, Minimize };
enum class BorderStyle { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };
enum class Position { Designed, ScreenCenter, DesktopCenter, MainFormCenter, OwnerFormCenter };
enum class WindowState { Normal, Minimized, Maximized };
enum class CheckState { Unchecked, Checked, Grayed };
enum class ComboStyle { DropDown, DropDownList, Simple };
enum class Cursor { Default, HourGlass, HandPoint, SqlWait };

// A colour as the host encodes it: 0x00BBGGRR, or a system colour (negative values).
struct Color {
    std::int32_t value = 0;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Rgb(int r, int g, int b) { return {r | (g << 8) | (b << 16)}; }
};
namespace colors {
inline constexpr Color Black{0x000000}, Maroon{0x000080}, Green{0x008000}, Olive{0x008080}, Navy{0x800000},
    Purple{0x800080}, Teal{0x808000}, Gray{0x808080}, Silver{0xC0C0C0}, Red{0x0000FF}, Lime{0x00FF00}, Yellow{0x00FFFF},
    Blue{0xFF0000}, Fuchsia{0xFF00FF}, Aqua{0xFFFF00}, White{0xFFFFFF};
// System colours resolved by a renderer.
inline constexpr Color Window{-0x7FFFFFFB}, WindowText{-0x7FFFFFF8}, BtnFace{-0x7FFFFFF1}, GrayText{-0x7FFFFFEF},
    Highlight{-0x7FFFFFF3}, HighlightText{-0x7FFFFFF2}, InfoBk{-0x7FFFFFE8}, Menu{-0x7FFFFFFC}, None{0x1FFFFFFF},
    Default{0x20000000};
}  // namespace colors
// "clNavy" or a number; throws std::invalid_argument on an unknown name.
Color ParseColor(std::string_view text);
std::string ColorName(Color color);

struct FontStyles {
    bool bold = false, italic = false, underline = false, strikeOut = false;
    bool operator==(const FontStyles&) const = default;
};

// Options a resource lists in brackets (Options = [dgTitles, dgTabs]); names ignore case.
struct OptionSet {
    std::vector<std::string> names;
    bool Has(std::string_view name) const;
    void Set(std::string_view name, bool on);
    bool operator==(const OptionSet&) const = default;
};

// Virtual key codes of the host's keyboard.
using Word = std::uint16_t;
inline constexpr Word VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
                      VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
                      VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
                      VK_F1 = 112, VK_F2 = 113, VK_F3 = 114, VK_F4 = 115, VK_F5 = 116, VK_F6 = 117, VK_F7 = 118,
                      VK_F8 = 119, VK_F9 = 120, VK_F10 = 121, VK_F11 = 122, VK_F12 = 123;

// Modifier keys held with a key.
struct ShiftState {
    bool shift = false, ctrl = false, alt = false;
    bool operator==(const ShiftState&) const = default;
};

// A menu shortcut: a virtual key with its modifiers ("Ctrl+Del", "F3", "Esc"); 0 = none.
struct ShortCut {
    Word key = 0;
    ShiftState shift;
    bool operator==(const ShortCut&) const = default;
    bool Empty() const { return key == 0; }
};
// "Ctrl+Del", "Alt+Enter", "F3", "Esc", "Enter", "Ins", "Ctrl+P", ""; throws on an unknown key.
ShortCut ParseShortCut(std::string_view text);
std::string ShortCutText(ShortCut shortCut);

// Modal results, also the answers of message boxes (the host's IDOK ... IDNO use the same values).
using ModalResult = int;
inline constexpr ModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                             mrNo = 7, mrClose = 8, mrHelp = 9, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14;
std::string ModalResultName(ModalResult result);  // "mrOk"
ModalResult ParseModalResult(std::string_view name);

}  // namespace vorda::ui
