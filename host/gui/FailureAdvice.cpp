/*
 * Matches the text of a failure against a table of known wordings and puts Portuguese advice for
 * the user in front of it. Each table entry pairs its wordings with a function that builds the
 * advice, so a new kind of failure needs one function and one entry. A text that matches nothing
 * is returned unchanged.
 */
#include "host/gui/FailureAdvice.h"

#include <algorithm>
#include <array>

namespace vorda::gui {
namespace {

std::string LockedDatabase(const std::string& file)
{
    return "Não foi possível gravar: a base está em uso por outro programa" +
           (file.empty() ? std::string() : " (" + file + ")") +
           ", que a mantém bloqueada. Espere que ele termine ou feche-o, e tente de novo.";
}

// Takes the file it does not use so that it fits the table's function pointer.
std::string ChangedRecord(const std::string&)
{
    return "Outro usuário alterou ou excluiu este registro depois que ele foi aberto, e nada foi gravado. Anote o "
           "que alterou, feche a janela sem gravar e abra o registro de novo para ver como ele está.";
}

// The words in which SQLite and the database layer tell a failure, and the advice for it.
struct Advice {
    std::array<std::string_view, 3> words;  // any of them (an empty one matches nothing)
    std::string (*text)(const std::string& file);
};

// The first matching entry wins, so order matters if wordings overlap.
constexpr Advice kAdvice[] = {
    {{"database is locked", "database table is locked", "SQLITE_BUSY"}, LockedDatabase},
    {{"Record not found or changed by another user"}, ChangedRecord},
};

}  // namespace

std::string FailureAdvice(std::string_view failure, const std::string& file)
{
    for (const Advice& advice : kAdvice)
        if (std::any_of(advice.words.begin(), advice.words.end(), [failure](std::string_view word) {
                // Unused places in the array are empty, and find reports an empty word at position
                // 0 of any text; without this test every failure would match. The search is
                // case-sensitive.
                return !word.empty() && failure.find(word) != failure.npos;
            }))
            return advice.text(file);
    return {};
}

std::string WithFailureAdvice(const std::string& text, const std::string& file)
{
    const std::string advice = FailureAdvice(text, file);
    // Text that already holds the same advice stays as it is, so a second call with the same file
    // adds nothing.
    return advice.empty() || text.find(advice) != std::string::npos ? text : advice + "\n\n" + text;
}

}  // namespace vorda::gui
