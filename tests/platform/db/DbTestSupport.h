#pragma once
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <filesystem>
#include <string>

namespace vorda::db::test {

// A database file in a fresh temporary folder, removed with the folder.
class TempDatabaseFile {
public:
    TempDatabaseFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorda-db-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        path_ = (folder_ / "host.db").string();
    }
    ~TempDatabaseFile() { std::filesystem::remove_all(folder_); }
    TempDatabaseFile(const TempDatabaseFile&) = delete;
    TempDatabaseFile& operator=(const TempDatabaseFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::string path_;
};

// A database named "Data_Base" in its own session, connected to a file of its own.
class DatabaseFixture {
public:
    DatabaseFixture() : db(session, "Data_Base")
    {
        db.Params.Add("SERVER NAME=" + file.Path());
        db.Options.createIfMissing = true;
        db.Open();
    }
    void Exec(const std::string& sql) const { db.GetConnection().Execute(sql); }
    // The single value of a plain SQLite statement, as text ("NULL" for a null).
    std::string Scalar(const std::string& sql)
    {
        Query q(&db);
        q.SQL.Add(sql);
        q.Open();
        return q.Fields(0).IsNull() ? "NULL" : q.Fields(0).AsString();
    }

    TempDatabaseFile file;
    Session session;
    Database db;
};

}  // namespace vorda::db::test
