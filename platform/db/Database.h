#pragma once
#include "platform/db/Connection.h"
#include "platform/db/datasets/FieldType.h"
#include "platform/text/Strings.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace vorda::db {

class Database;
class Query;

// What a query lets go of when it is destroyed: its prepared statements, kept by the database for
// the next query of the same text on the same connection.
class ParkedStatements {
public:
    virtual ~ParkedStatements() = default;
};

// The databases of one library, found by name without regard to case, as the queries of that
// library name them ("Data_Base"). Each library keeps its own session.
class Session {
public:
    Session() = default;
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Database* FindDatabase(std::string_view name) const;
    Database& DatabaseByName(std::string_view name) const;  // throws DbError when missing
    const std::vector<Database*>& Databases() const { return databases_; }

private:
    friend class Database;
    std::vector<Database*> databases_;
};

// A named database: either attached to a handle that another party opened and keeps (the
// host's session), or connected from its own NAME=value parameters.
class Database {
public:
    explicit Database(std::string name = {});
    Database(Session& session, std::string name);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& DatabaseName() const { return name_; }
    void SetDatabaseName(std::string name) { name_ = std::move(name); }
    Session* GetSession() const { return session_; }

    // "SERVER NAME" (the database file), "USER NAME", "PASSWORD" and whatever else the owner keeps.
    text::Strings Params;
    OpenOptions Options;
    // Consulted before the platform's mapping of declared column types.
    TypeMapping TypeMap;
    // Run by Open around the connect from the parameters (not by AttachHandle): the first may
    // still change the parameters, a failure of the second aborts the connect.
    std::function<void(Database&)> BeforeConnect;
    std::function<void(Database&)> AfterConnect;

    // Works on a handle owned by someone else; never closes it.
    void AttachHandle(sqlite3* handle);
    // Closes the datasets and lets go of an attached handle (the handle stays open).
    void Detach();
    sqlite3* Handle() const { return connection_.Handle(); }
    const Connection& GetConnection() const { return connection_; }
    // The file of the connection's main database; empty when not connected or in memory.
    std::string FileName() const;

    // Opens the file of "SERVER NAME"; with "USER NAME" it logs on as that user.
    void Open();
    void Close();
    bool Connected() const { return connection_.IsOpen(); }

    void CloseDatasets();
    const std::vector<Query*>& DataSets() const { return queries_; }

    // On an attached handle these see and drive the owner's transaction.
    bool InTransaction() const { return connection_.InTransaction(); }
    void StartTransaction();
    void Commit();
    void Rollback();

private:
    friend class Query;
    friend class Session;
    void AddQuery(Query* query);
    void RemoveQuery(Query* query);
    void ReleaseStatements();
    // A form created anew prepares and describes its statements once per connection, not once per
    // creation: up to kParkedLimit texts are kept, the oldest dropped first.
    void Park(std::string text, std::unique_ptr<ParkedStatements> statements);
    std::unique_ptr<ParkedStatements> TakeParked(std::string_view text);
    static constexpr std::size_t kParkedLimit = 64;
    void Logon(const std::string& user, const std::string& password);

    std::string name_;
    Session* session_ = nullptr;
    Connection connection_;
    std::vector<Query*> queries_;
    std::deque<std::pair<std::string, std::unique_ptr<ParkedStatements>>> parked_;
};

}  // namespace vorda::db
