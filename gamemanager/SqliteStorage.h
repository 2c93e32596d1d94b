#pragma once
// The embedded store: one SQLite file in write-ahead-log mode. Transactions
// start IMMEDIATE, so two of them (from two threads or two processes on the
// same file) never interleave their reads and writes. Opening the file
// applies the schema migrations it lacks.
#include "Storage.h"

#include <mutex>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace gamemanager {

class SqliteStorage : public Storage {
public:
    // Opens or creates the file and its tables; throws StorageError.
    explicit SqliteStorage(const std::string& path);
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    void Transact(const std::function<void(StorageTransaction&)>& work) override;

    // The prepared statements by their text (always a literal of the store's own).
    using StatementCache = std::unordered_map<std::string_view, sqlite3_stmt*>;

private:
    void Execute(const char* sql);
    void Migrate(const std::string& path);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    StatementCache statements_;
};

}  // namespace gamemanager
