#pragma once
// The embedded store: one SQLite file in write-ahead-log mode. Transactions
// start IMMEDIATE, so two of them (from two threads or two processes on the
// same file) never interleave their reads and writes. Opening the file
// applies the schema migrations it lacks.
#include "Storage.h"

#include <mutex>

struct sqlite3;

namespace gamemanager {

class SqliteStorage : public Storage {
public:
    // Opens or creates the file and its tables; throws StorageError.
    explicit SqliteStorage(const std::string& path);
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    void Transact(const std::function<void(StorageTransaction&)>& work) override;

private:
    void Execute(const char* sql);
    void Migrate(const std::string& path);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace gamemanager
