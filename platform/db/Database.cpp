/*
 * Ties a connection to the queries that run on it and to the session that finds the database by
 * name. These objects refer to one another through non-owning pointers, so the destructors here
 * clear the pointers that others keep. Open runs the first hook, the connect, the logon and the
 * second hook in that order, and closes again when either of the last two throws. Statements
 * parked by one query go to the next one with the same text, and are dropped before the connection
 * closes.
 */
#include "platform/db/Database.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"

#include <sqlite3.h>

#include <algorithm>

namespace vorda::db {
namespace {

// The first parameter present among the spellings that connection texts use.
std::string ParamValue(const text::Strings& params, std::initializer_list<const char*> names)
{
    // An earlier name hides the later ones: DATABASE is read only when SERVER NAME is absent.
    for (const char* name : names)
        if (params.IndexOfName(name) >= 0) return params.Values(name);
    return {};
}

bool HasParam(const text::Strings& params, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return params.IndexOfName(n) >= 0; });
}

}  // namespace

Session::~Session()
{
    // A database may outlive its session; the null keeps its destructor from touching a list that
    // is gone.
    for (Database* database : databases_) database->session_ = nullptr;
}

Database* Session::FindDatabase(std::string_view name) const
{
    const auto it = std::find_if(databases_.begin(), databases_.end(), [&](const Database* d) {
        return text::EqualsIgnoringAsciiCase(d->DatabaseName(), name);
    });
    return it == databases_.end() ? nullptr : *it;
}

Database& Session::DatabaseByName(std::string_view name) const
{
    if (Database* database = FindDatabase(name)) return *database;
    throw DbError("Database '" + std::string(name) + "' not found");
}

Database::Database(std::string name) : name_(std::move(name)) {}

Database::Database(Session& session, std::string name) : name_(std::move(name)), session_(&session)
{
    session.databases_.push_back(this);
}

Database::~Database()
{
    // Queries may outlive the database, so their statements must go while the connection still
    // exists.
    ReleaseStatements();
    for (Query* query : queries_) query->database_ = nullptr;
    if (session_) std::erase(session_->databases_, this);
}

void Database::AddQuery(Query* query)
{
    if (std::find(queries_.begin(), queries_.end(), query) == queries_.end()) queries_.push_back(query);
}

void Database::RemoveQuery(Query* query)
{
    std::erase(queries_, query);
}

void Database::CloseDatasets()
{
    // Walks a copy, so that a Close that adds or removes a query cannot invalidate the loop.
    for (Query* query : std::vector<Query*>(queries_)) query->Close();
}

void Database::ReleaseStatements()
{
    parked_.clear();
    for (Query* query : queries_) query->Unprepare();
}

void Database::Park(std::string text, std::unique_ptr<ParkedStatements> statements)
{
    // Dropping the front before adding keeps at most 64 entries. One text may be parked several
    // times.
    if (parked_.size() >= kParkedLimit) parked_.pop_front();
    parked_.emplace_back(std::move(text), std::move(statements));
}

std::unique_ptr<ParkedStatements> Database::TakeParked(std::string_view text)
{
    // The newest first: a form's queries are destroyed and created again in the same order.
    for (auto it = parked_.rbegin(); it != parked_.rend(); ++it)
        if (it->first == text) {
            std::unique_ptr<ParkedStatements> statements = std::move(it->second);
            // A reverse iterator's base is one element further on: for the last of three entries,
            // it.base() is the end and next(it).base() is index 2, the entry to erase.
            parked_.erase(std::next(it).base());
            return statements;
        }
    return nullptr;
}

void Database::AttachHandle(sqlite3* handle)
{
    if (connection_.IsOpen()) Close();
    connection_ = Connection::Attach(handle);
}

std::string Database::FileName() const
{
    const char* file = Handle() ? sqlite3_db_filename(Handle(), "main") : nullptr;
    return file ? file : "";
}

void Database::Detach()
{
    Close();
}

void Database::Open()
{
    if (Connected()) return;
    if (BeforeConnect) BeforeConnect(*this);
    const std::string file = ParamValue(Params, {"SERVER NAME", "DATABASE"});
    if (file.empty()) throw DbError("Database '" + name_ + "': parameter SERVER NAME is missing");
    // Opened into a local first, so that a failed open leaves connection_ untouched.
    Connection connection = Connection::Open(file, Options);
    connection_ = std::move(connection);
    try {
        if (HasParam(Params, {"USER NAME", "USER_NAME"}))
            Logon(ParamValue(Params, {"USER NAME", "USER_NAME"}), ParamValue(Params, {"PASSWORD"}));
        if (AfterConnect) AfterConnect(*this);
    } catch (...) {
        Close();
        throw;
    }
}

void Database::Logon(const std::string& user, const std::string& password)
{
    Statement logon(connection_.Handle(), "SELECT vorda_logon(:user, :password)");
    sqlite3_bind_text(logon.Get(), 1, user.c_str(), static_cast<int>(user.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(logon.Get(), 2, password.c_str(), static_cast<int>(password.size()), SQLITE_TRANSIENT);
    // SQLite calls the function only as the statement is stepped; the rows themselves are not
    // used.
    while (logon.Step()) {}
}

void Database::Close()
{
    CloseDatasets();
    ReleaseStatements();
    connection_.Close();
}

void Database::StartTransaction()
{
    if (InTransaction()) throw DbError("A transaction is already active");
    // IMMEDIATE takes the write lock here, where waiting is possible. A deferred transaction that
    // had already read could be refused at its first write because another session wrote
    // meanwhile.
    connection_.Execute("BEGIN IMMEDIATE");
}

void Database::Commit()
{
    connection_.Execute("COMMIT");
}

void Database::Rollback()
{
    connection_.Execute("ROLLBACK");
}

}  // namespace vorda::db
