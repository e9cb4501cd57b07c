/*
 * Finds the parameter names in a statement's text and holds the values given to them. The scan
 * walks the text once, stepping over quotes and comments, and its result is kept in a process-wide
 * cache shared by all threads under a reader-writer lock. Parameter lists look names up linearly,
 * ignoring ASCII case, and carry values from one list to another by name.
 */
#include "platform/db/Params.h"

#include "platform/db/DbError.h"
#include "platform/text/Utf8.h"

#include "platform/text/TextHash.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>

namespace vorda::db {
namespace {

bool IsNameChar(char c)
{
    // Bytes from 0x80 up count, so a UTF-8 letter stays whole; the cast matters where char is
    // signed.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c == '#' || static_cast<unsigned char>(c) >= 0x80;
}

// Index just past a quoted text or comment starting at i, or i when none starts there.
std::size_t SkipQuotedOrComment(std::string_view sql, std::size_t i)
{
    const char c = sql[i];
    if (c == '\'' || c == '"') {
        std::size_t j = i + 1;
        while (j < sql.size()) {
            if (sql[j] == c) {
                // A doubled quote stays inside the text: 'it''s' is skipped as one piece.
                if (j + 1 < sql.size() && sql[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return sql.size();
    }
    if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
        const auto end = sql.find('\n', i);
        return end == std::string_view::npos ? sql.size() : end + 1;
    }
    if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
        const auto end = sql.find("*/", i + 2);
        return end == std::string_view::npos ? sql.size() : end + 2;
    }
    return i;
}

std::vector<std::string> Parse(std::string_view sql)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sql.size();) {
        if (const std::size_t skipped = SkipQuotedOrComment(sql, i); skipped != i) {
            i = skipped;
            continue;
        }
        // A colon right after another starts no name, and := fails because = is no name character.
        // From "A = :Id OR B = :ID OR C = ':X'" only Id comes out, in its first spelling.
        if (sql[i] == ':' && i + 1 < sql.size() && IsNameChar(sql[i + 1]) && (i == 0 || sql[i - 1] != ':')) {
            std::size_t j = i + 1;
            while (j < sql.size() && IsNameChar(sql[j])) ++j;
            std::string name(sql.substr(i + 1, j - i - 1));
            if (std::none_of(names.begin(), names.end(),
                             [&](const std::string& n) { return text::EqualsIgnoringAsciiCase(n, name); }))
                names.push_back(std::move(name));
            i = j;
            continue;
        }
        ++i;
    }
    return names;
}

// Statements are set again and again with the same text (a form's queries at each creation), so
// the names of a text are parsed once; a cache grown past its bounds parses afresh.
constexpr std::size_t kNamesCacheLimit = 20000;

struct NamesCache {
    std::shared_mutex mutex;
    text::TextMap<std::vector<std::string>> entries;
};

}  // namespace

void Param::SetValue(const Variant& value)
{
    value_ = value;
    bound_ = true;
    blob_ = false;
}

void Param::SetAsBlob(std::string_view bytes)
{
    SetValue(Variant::AnsiString(bytes));
    // Set after SetValue, which clears the flag.
    blob_ = true;
}

Param* ParamList::FindParam(std::string_view name)
{
    const auto it = std::find_if(params_.begin(), params_.end(),
                                 [&](const Param& p) { return text::EqualsIgnoringAsciiCase(p.Name(), name); });
    return it == params_.end() ? nullptr : &*it;
}

const Param* ParamList::FindParam(std::string_view name) const
{
    return const_cast<ParamList*>(this)->FindParam(name);
}

Param& ParamList::ParamByName(std::string_view name)
{
    if (Param* p = FindParam(name)) return *p;
    throw DbError("Parameter '" + std::string(name) + "' not found");
}

// The reference lasts until a later Add, which may move the elements. A taken name keeps its
// spelling and value.
Param& ParamList::Add(std::string name)
{
    if (Param* p = FindParam(name)) return *p;
    params_.emplace_back(std::move(name));
    return params_.back();
}

void ParamList::AssignValues(const ParamList& other)
{
    for (Param& p : params_)
        if (const Param* source = other.FindParam(p.Name()); source && source->Bound()) {
            // The blob mark travels with the value; SetValue alone would drop it. Unbound sources
            // leave the target untouched.
            if (source->IsBlob())
                p.SetAsBlob(source->Value().Text());
            else
                p.SetValue(source->Value());
        }
}

const std::vector<std::string>& ParseParamNames(std::string_view sql)
{
    static NamesCache cache;
    {
        std::shared_lock lock(cache.mutex);
        if (const auto it = cache.entries.find(sql); it != cache.entries.end()) return it->second;
    }
    // Parsing runs outside the lock, so two threads may parse the same text; try_emplace then
    // keeps the first result and both get it.
    std::vector<std::string> names = Parse(sql);
    std::unique_lock lock(cache.mutex);
    if (cache.entries.size() >= kNamesCacheLimit) {
        // With the cache full, the result lives in a per-thread slot that the thread's next
        // uncached call overwrites.
        thread_local std::vector<std::string> uncached;
        uncached = std::move(names);
        return uncached;
    }
    return cache.entries.try_emplace(std::string(sql), std::move(names)).first->second;
}

}  // namespace vorda::db
