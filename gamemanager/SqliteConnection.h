#pragma once
// One open connection to the store's SQLite file, with the statements
// prepared on it kept for its lifetime: preparing took a tenth of a
// request's time. A connection is used by one thread at a time (the store
// hands them out), so SQLite's own locking is left off.
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace gamemanager {

class SqliteConnection {
public:
    // Opens or creates the file; throws StorageError.
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* Handle() const { return db_; }
    // Runs SQL of the store's own without results; throws StorageError.
    void Execute(const char* sql);
    // Runs one statement without results, prepared once (BEGIN, COMMIT and
    // the like, which every request runs).
    void Run(const char* sql);
    // The statement of that text (always a literal of the store's own), prepared once.
    sqlite3_stmt* Prepared(const char* sql);

private:
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string_view, sqlite3_stmt*> statements_;
};

}  // namespace gamemanager
