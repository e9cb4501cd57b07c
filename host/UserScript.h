#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorda::host {

// A script of user actions that `vorda-host run` and the end-to-end tests play as the user of
// the plug-in's forms. One action a line; blank lines and lines starting with '#' are skipped:
//
//   show modal | show modeless   call the form export with the show flag 1 or 0
//   show carga N                 the host's load screen opens the monitoring window on load N of
//                                the host's company (modal); a script of these lines drives the
//                                monitoring library instead of a plug-in
//   press BUTTON                 click the button, speed button or menu item of that name (or
//                                the button of a cell GRID:ROW:COLUMN or of a vertical grid's row)
//   type EDIT TEXT               type TEXT into the edit of that name, a vertical grid's row, or
//                                a grid's cell GRID:ROW:COLUMN (row from 0)
//   choose COMBO ITEM            select the item of that text in the combo box, look-up box or
//                                radio group of that name, a vertical grid's row or a look-up cell
//   answer BUTTON                answer a message box with that button: OK, Cancel, Yes, No,
//                                Abort, Retry, Ignore, All, NoToAll, YesToAll, Close
//   file PATH | file cancel      answer a file dialog or folder chooser with PATH, or cancel it
//   close FORM                   close the open form of that name (its close box)
//   key KEY [CONTROL]            press a key on the focused control of the acting form, or on
//                                the control or vertical grid's row of that name (focused first):
//                                Enter, Esc, Tab, F3, Del, a letter or digit, with Ctrl+, Shift+, Alt+
//   tab PAGES PAGE               bring the page PAGE of the page control PAGES to front (its tab),
//                                or pick the tab of text PAGE of the tab control PAGES
//   print GRID | print MEMO      print the rows the grid shows and its footer's totals, or the
//                                lines of the memo (a rich edit too)
//   plugin roteirizacao|parametros  the plug-in the script drives (default roteirizacao); only
//                                before the first show line
//   document PATH | document fail  answer the next document handed to the desktop's program:
//                                it opens, and a copy of its bytes is kept at PATH; or it fails
//
// BUTTON, EDIT and COMBO name a component of the acting form (the innermost modal form, else the
// form shown last); FORM.NAME names one of the form FORM, which must be the acting one. TEXT and
// ITEM are the rest of the line; put them in double quotes to keep blanks at their ends ("" in
// quotes is one quote).
//
// Each show line calls the export with the lines up to the next show line waiting as the user's
// next actions: a modal form acts on them inside the export, what is left acts on the modeless
// forms after the export returns. Answers, files and documents answer the message boxes, file dialogs
// and opened documents in the order they come up, so they are written before the action that brings them up. A script
// without a show line behaves as one that starts with "show modal".
struct ScriptAction {
    enum class Kind { Show, Press, Type, Choose, Answer, File, Close, Key, Tab, Expand, Print, Plugin, Document };
    Kind kind;
    std::string target;  // the show mode, the component, button, path, form or key
    std::string text;    // the typed text or chosen item; the load of "show carga"
    int line = 0;
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The actions of a script, in order; an unknown action or a missing argument raises ScriptError
// naming the line.
std::vector<ScriptAction> ParseUserScript(std::string_view script);

const char* ScriptActionName(ScriptAction::Kind kind);

}  // namespace vorda::host
