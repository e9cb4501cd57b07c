/*
 * Turns a script of user actions into a list of ScriptAction, one line at a time, and stops at the
 * first bad line with a ScriptError. ParseUserScript cuts and trims the lines, and ParseLine looks
 * up the first word in kActions, whose entry decides how the rest is divided into target and text.
 * Checks that concern a single action follow that split. Parsing works on views into the script,
 * but the resulting actions own their strings.
 */
#include "host/UserScript.h"

#include <array>
#include <utility>

namespace vorda::host {
namespace {

using Kind = ScriptAction::Kind;

struct ActionSyntax {
    Kind kind;
    const char* name;
    bool takesText;  // a second argument: the rest of the line
};

// Read in both directions: SyntaxOf finds an entry by its word, ScriptActionName by its kind. A
// new kind needs an entry here to be parsed or named.
constexpr std::array kActions{
    ActionSyntax{Kind::Show, "show", false},
    ActionSyntax{Kind::Press, "press", false},
    ActionSyntax{Kind::Type, "type", true},
    ActionSyntax{Kind::Choose, "choose", true},
    ActionSyntax{Kind::Answer, "answer", false},
    ActionSyntax{Kind::File, "file", false},
    ActionSyntax{Kind::Close, "close", false},
    ActionSyntax{Kind::Key, "key", true},
    ActionSyntax{Kind::Tab, "tab", true},
    ActionSyntax{Kind::Expand, "expand", false},
    ActionSyntax{Kind::Print, "print", false},
    ActionSyntax{Kind::Plugin, "plugin", false},
    ActionSyntax{Kind::Document, "document", false},
};

bool IsBlank(char c)
{
    // Counting '\r' as blank lets trimming remove the end of a CRLF line.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The first word of `rest`, which then starts after it.
std::string_view TakeWord(std::string_view& rest)
{
    rest = TrimBlanks(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    std::string_view word = rest.substr(0, end);
    rest = TrimBlanks(rest.substr(end));
    return word;
}

constexpr std::string_view kUserScriptByteOrderMark = "\xEF\xBB\xBF";

// SyntaxOf relies on [[noreturn]]: it ends in this call without returning a reference.
[[noreturn]] void Fail(int line, const std::string& what)
{
    throw ScriptError("line " + std::to_string(line) + ": " + what);
}

// The rest of a line as text: quoted text keeps its blanks, "" is one quote.
std::string Unquote(std::string_view text, int line)
{
    if (text.empty() || text.front() != '"') return std::string(text);
    if (text.size() < 2 || text.back() != '"') Fail(line, "a quote that is never closed");
    std::string out;
    // Runs between the outer quotes: "a""b" yields a"b, as the first inner quote is kept and the
    // second skipped.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        out += text[i];
        if (text[i] == '"') {
            // The i + 2 test keeps the closing quote from serving as half of a pair, so "a"" is
            // refused.
            if (i + 2 >= text.size() || text[i + 1] != '"') Fail(line, "a lone quote inside quoted text");
            ++i;
        }
    }
    return out;
}

// "show modal", "show modeless", or "show carga N": the load screen's window on load N.
void ParseShow(ScriptAction& action)
{
    std::string_view rest = action.target;
    const std::string_view mode = TakeWord(rest);
    if (mode == "carga") {
        // Nine digits at most, so the number stays within 999999999 and fits a 32-bit int. An
        // empty number and one made only of zeros are refused; leading zeros are kept as written.
        if (rest.empty() || rest.size() > 9 || rest.find_first_not_of("0123456789") != std::string_view::npos ||
            rest.find_first_not_of('0') == std::string_view::npos)
            Fail(action.line, "show carga takes the number of a load");
        action.target = "carga";
        action.text = std::string(rest);
    } else if (action.target != "modal" && action.target != "modeless") {
        Fail(action.line, "show takes modal, modeless or carga with the number of a load");
    }
}

const ActionSyntax& SyntaxOf(std::string_view word, int line)
{
    for (const auto& syntax : kActions)
        if (word == syntax.name) return syntax;
    Fail(line, "unknown action \"" + std::string(word) + "\"");
}

ScriptAction ParseLine(std::string_view text, int line)
{
    std::string_view rest = text;
    const ActionSyntax& syntax = SyntaxOf(TakeWord(rest), line);
    // Braced initializers run left to right, and TakeWord moves rest past the target, leaving the
    // text for the next line. Without a text argument the whole remainder is the target, so "press
    // Save All" targets "Save All".
    ScriptAction action{syntax.kind, std::string(syntax.takesText ? TakeWord(rest) : rest), {}, line};
    if (syntax.takesText) action.text = Unquote(rest, line);
    if (action.target.empty()) Fail(line, std::string(syntax.name) + " needs an argument");
    // These two take their path as the target, which has not been through Unquote yet.
    if (action.kind == Kind::File || action.kind == Kind::Document) action.target = Unquote(action.target, line);
    if (action.kind == Kind::Show) ParseShow(action);
    if (action.kind == Kind::Plugin && action.target != "roteirizacao" && action.target != "parametros")
        Fail(line, "plugin takes roteirizacao or parametros");
    // Choose and tab insist on a text; type and key accept an empty one.
    if (action.kind == Kind::Choose && action.text.empty()) Fail(line, "choose needs an item");
    if (action.kind == Kind::Tab && action.text.empty()) Fail(line, "tab needs a page");
    return action;
}

}  // namespace

std::vector<ScriptAction> ParseUserScript(std::string_view script)
{
    // A byte-order mark is the editor's, not part of the first action's name.
    if (script.starts_with(kUserScriptByteOrderMark)) script.remove_prefix(kUserScriptByteOrderMark.size());
    std::vector<ScriptAction> actions;
    int line = 0;
    while (!script.empty()) {
        std::size_t end = script.find('\n');
        std::string_view text = TrimBlanks(script.substr(0, end));
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        // Counted before blank and comment lines are skipped, so error messages give the line's
        // place in the script.
        ++line;
        // A NUL would cut the line short wherever the text is handed on as a C string.
        if (text.find('\0') != std::string_view::npos) Fail(line, "the line holds a NUL character");
        // Tested on the trimmed line, so an indented '#' also starts a comment, while one further
        // along is part of the action.
        if (text.empty() || text.front() == '#') continue;
        actions.push_back(ParseLine(text, line));
        // Checked after the push, so a size above 1 means another action came first; a second
        // plugin line is refused too.
        if (actions.back().kind == Kind::Plugin && actions.size() > 1)
            Fail(line, "plugin comes before every other line");
    }
    return actions;
}

const char* ScriptActionName(ScriptAction::Kind kind)
{
    for (const auto& syntax : kActions)
        if (syntax.kind == kind) return syntax.name;
    return "?";
}

}  // namespace vorda::host
