/*
 * Hands out numbers from a table that keeps one row per sequence, with its next number and its
 * step. Names are first reduced to one key form, so different spellings reach the same row. A draw
 * advances the row and notes the number in the session's state, and reading the current value uses
 * only that note, so a session must draw from a sequence before it can ask.
 */
#include "host/Sequences.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "host/HostAuthorizer.h"
#include "host/HostError.h"
#include "host/SessionState.h"
#include "platform/db/Connection.h"

namespace vorda::host {

namespace {

constexpr const char* kNoSequence = "ORA-02289: sequence does not exist";

// True when SequenceKey would return the name unchanged, which lets NextValue skip the copy.
bool IsKey(std::string_view name)
{
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == ' ' || c == '\t' || (c >= 'a' && c <= 'z'); });
}

// Drops blanks and raises ASCII letters only: "abc. seq_1" becomes "ABC.SEQ_1".
std::string SequenceKey(std::string_view name)
{
    std::string key;
    for (char c : name) {
        if (c == ' ' || c == '\t') continue;
        key += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return key;
}

bool SequenceExists(sqlite3* db, const std::string& key)
{
    db::Statement query(db, "SELECT 1 FROM main.\"VORDA.HOST_SEQUENCE\" WHERE SEQUENCE_NAME = ?1");
    query.Bind(1, key);
    return query.Step();
}

}  // namespace

void CreateSequence(sqlite3* db, std::string_view name, std::int64_t start, std::int64_t increment)
{
    HostScope scope(db);
    // With a step of 0 each draw would return the same number; a negative step is accepted and
    // counts down.
    if (increment == 0) throw HostError("a sequence cannot grow by 0");
    db::Statement insert(db,
                         "INSERT INTO main.\"VORDA.HOST_SEQUENCE\" (SEQUENCE_NAME, NEXT_NUMBER, INCREMENT_BY) "
                         "VALUES (?1, ?2, ?3)");
    insert.Bind(1, SequenceKey(name)).Bind(2, start).Bind(3, increment).Run();
}

std::int64_t NextValue(sqlite3* db, std::string_view name)
{
    return NextValue(db, SessionOf(db), name);
}

std::int64_t NextValue(sqlite3* db, SessionState& session, std::string_view name)
{
    HostScope scope(db);
    // A name written as the key (the usual case) is not copied.
    std::string written;
    // The view may point into `written`, which is declared outside this expression so that it
    // outlives the loop.
    const std::string_view key = IsKey(name) ? name : std::string_view(written = SequenceKey(name));
    // Read, then advance only from the number read: another connection that drew in between
    // leaves the update without a row, and the draw starts again from its number. (An UPDATE
    // with RETURNING would do it in one statement, but builds a temporary table at every draw.)
    SessionStatement read(
        session, db, "SELECT NEXT_NUMBER, INCREMENT_BY FROM main.\"VORDA.HOST_SEQUENCE\" WHERE SEQUENCE_NAME = ?1");
    SessionStatement advance(session, db,
                             "UPDATE main.\"VORDA.HOST_SEQUENCE\" SET NEXT_NUMBER = ?2 "
                             "WHERE SEQUENCE_NAME = ?1 AND NEXT_NUMBER = ?3");
    std::int64_t value = 0;
    do {
        read->Bind(1, key);
        if (!read->Step()) throw HostError(kNoSequence);
        value = read->Int(0);
        const std::int64_t increment = read->Int(1);
        // Ends the read before the update starts, and lets the next round bind the statement
        // again.
        read->Reset();
        // With 5 stored and a step of 2, this draw returns 5 and leaves 7; if another connection
        // took 5 first, no row matches and the loop reads again.
        advance->Bind(1, key).Bind(2, value + increment).Bind(3, value);
        advance->Run();
        advance->Reset();
    } while (sqlite3_changes(db) == 0);
    if (const auto known = session.currentValues.find(key); known != session.currentValues.end())
        known->second = value;
    else
        session.currentValues.emplace(key, value);
    return value;
}

std::int64_t CurrentValue(sqlite3* db, std::string_view name)
{
    HostScope scope(db);
    const std::string key = SequenceKey(name);
    // Checked first so that an unknown name gets ORA-02289 and not the ORA-08002 below.
    if (!SequenceExists(db, key)) throw HostError(kNoSequence);
    const auto& values = SessionOf(db).currentValues;
    auto found = values.find(key);
    if (found == values.end())
        throw HostError("ORA-08002: sequence " + key + ".CURRVAL is not yet defined in this session");
    return found->second;
}

}  // namespace vorda::host
