#include "SqliteConnection.h"

#include "Storage.h"

#include <sqlite3.h>

#include <mutex>

namespace gamemanager {
namespace {

// SQLite counts the memory it holds under one lock for the whole process,
// taken on every allocation of every connection: with many connections at
// work, the busiest lock of the server. The count serves no one here. It can
// only be switched off before SQLite starts; once started, it stays as it is.
void ConfigureOnce() {
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path) {
    ConfigureOnce();
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw StorageError("cannot open database '" + path + "': " + reason);
    }
    // Another server process on the same file waits for the lock instead of failing at once.
    sqlite3_busy_timeout(db_, 5000);
}

SqliteConnection::~SqliteConnection() {
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteConnection::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string reason = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw StorageError("database: " + reason);
    }
}

void SqliteConnection::Run(const char* sql) {
    sqlite3_stmt* statement = Prepared(sql);
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw StorageError(std::string("database: ") + sqlite3_errmsg(db_));
}

sqlite3_stmt* SqliteConnection::Prepared(const char* sql) {
    auto& cached = statements_[sql];
    if (!cached && sqlite3_prepare_v2(db_, sql, -1, &cached, nullptr) != SQLITE_OK)
        throw StorageError(std::string("database: ") + sqlite3_errmsg(db_));
    return cached;
}

}  // namespace gamemanager
