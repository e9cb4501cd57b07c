#include "host/gui/FailureAdvice.h"

#include <algorithm>
#include <array>

namespace vorda::gui {
namespace {

// The words in which SQLite and the database layer tell that another connection holds a lock.
constexpr std::array<std::string_view, 3> kLockedWords{"database is locked", "database table is locked", "SQLITE_BUSY"};

}  // namespace

std::string LockedDatabaseAdvice(std::string_view failure, const std::string& file)
{
    const bool locked = std::any_of(kLockedWords.begin(), kLockedWords.end(),
                                    [failure](std::string_view word) { return failure.find(word) != failure.npos; });
    if (!locked) return {};
    return "Não foi possível gravar: a base está em uso por outro programa" +
           (file.empty() ? std::string() : " (" + file + ")") +
           ", que a mantém bloqueada. Espere que ele termine ou feche-o, e tente de novo.";
}

std::string WithLockedDatabaseAdvice(const std::string& text, const std::string& file)
{
    const std::string advice = LockedDatabaseAdvice(text, file);
    return advice.empty() || text.find(advice) != std::string::npos ? text : text + "\n\n" + advice;
}

}  // namespace vorda::gui
