#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/HostCommands.h"

namespace vorda::host {

// One statement of a script read by the SQL shell, with the line it starts on.
struct ScriptStatement {
    int line = 0;
    std::string text;
};

// Splits a script into statements. When no line ends in ';', every non-blank line is a
// statement; else a statement ends at a ';' that ends a line (outside strings and comments),
// which is dropped, and a block (BEGIN or DECLARE ... END;) ends at its own END; and keeps it.
// Blank lines and comment lines between statements are skipped; a statement still open at
// the end of the script is the last one.
std::vector<ScriptStatement> SplitSqlScript(std::string_view script);

// vorda-host sql FILE [STATEMENT]: runs one Oracle statement in the host's session (through the
// platform's Oracle-idiom adapter), in a transaction of its own, and prints its rows as they come
// (in batches, so that an endless query shows its first rows at once in bounded memory) or what
// it changed once that transaction is committed; each statement's result is flushed before the
// next statement runs and before the connection closes. Without a statement, runs the statements of the
// standard input in turn in one session, each in a transaction of its own; the first failure
// names its statement's line and stops.
int SqlCommand(const CommandArguments& args, CommandOutput& output);

}  // namespace vorda::host
