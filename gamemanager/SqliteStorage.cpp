#include "SqliteStorage.h"

#include "SchemaMigrations.h"

#include <sqlite3.h>

#include <vector>

namespace gamemanager {
namespace {

// Version 1 is the layout files had before they were versioned, so such a
// file upgrades by recording it.
const std::vector<Migration> kMigrations = {
    {1, R"sql(
CREATE TABLE IF NOT EXISTS players (user_id TEXT PRIMARY KEY, document TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS runs (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,
  coins INTEGER NOT NULL, doubled INTEGER NOT NULL DEFAULT 0, at_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, user_id TEXT NOT NULL,
  access_expires_ms INTEGER NOT NULL, refresh_expires_ms INTEGER NOT NULL, revoked INTEGER NOT NULL DEFAULT 0);
)sql"},
};

// One prepared statement; every value is bound, never pasted into the SQL.
// Each text is prepared once per file and kept: preparing took a tenth of a
// request's time, inside the transaction every other request waits for.
class Statement {
public:
    Statement(sqlite3* db, SqliteStorage::StatementCache& cache, const char* sql) : db_(db) {
        auto& cached = cache[sql];
        if (!cached && sqlite3_prepare_v2(db, sql, -1, &cached, nullptr) != SQLITE_OK) Fail();
        stmt_ = cached;
    }
    ~Statement() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        Check(sqlite3_bind_int64(stmt_, index, value));
        return *this;
    }
    // True while a row is there to read.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail();
        return false;
    }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) Fail();
    }
    [[noreturn]] void Fail() { throw StorageError(std::string("database: ") + sqlite3_errmsg(db_)); }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class SqliteTransaction : public StorageTransaction {
public:
    SqliteTransaction(sqlite3* db, SqliteStorage::StatementCache& cache) : db_(db), cache_(cache) {}

    std::optional<std::string> LoadPlayer(const std::string& userId) override {
        Statement s(db_, cache_, "SELECT document FROM players WHERE user_id = ?");
        s.Bind(1, userId);
        if (!s.Step()) return std::nullopt;
        return s.Text(0);
    }
    void SavePlayer(const std::string& userId, const std::string& document) override {
        Statement s(db_, cache_,
                    "INSERT INTO players (user_id, document) VALUES (?, ?) "
                    "ON CONFLICT(user_id) DO UPDATE SET document = excluded.document");
        s.Bind(1, userId).Bind(2, document).Step();
    }
    std::int64_t InsertRun(const std::string& userId, std::int32_t coins, std::int64_t atMs) override {
        Statement s(db_, cache_, "INSERT INTO runs (user_id, coins, at_ms) VALUES (?, ?, ?)");
        s.Bind(1, userId).Bind(2, std::int64_t{coins}).Bind(3, atMs).Step();
        return sqlite3_last_insert_rowid(db_);
    }
    std::optional<RunRow> LoadRun(std::int64_t id) override {
        Statement s(db_, cache_, "SELECT user_id, coins, doubled FROM runs WHERE id = ?");
        s.Bind(1, id);
        if (!s.Step()) return std::nullopt;
        return RunRow{id, s.Text(0), static_cast<std::int32_t>(s.Int(1)), s.Int(2) != 0};
    }
    void MarkRunDoubled(std::int64_t id) override {
        Statement s(db_, cache_, "UPDATE runs SET doubled = 1 WHERE id = ? AND doubled = 0");
        s.Bind(1, id).Step();
        if (sqlite3_changes(db_) != 1) throw StorageError("run " + std::to_string(id) + " was doubled already");
    }
    void PutToken(const std::string& digest, const TokenRow& row) override {
        Statement s(db_, cache_,
                    "INSERT INTO tokens (digest, user_id, access_expires_ms, refresh_expires_ms, revoked) "
                    "VALUES (?, ?, ?, ?, ?)");
        s.Bind(1, digest).Bind(2, row.userId).Bind(3, row.accessExpiresMs).Bind(4, row.refreshExpiresMs);
        s.Bind(5, std::int64_t{row.revoked ? 1 : 0}).Step();
    }
    std::optional<TokenRow> FindToken(const std::string& digest) override {
        Statement s(db_, cache_,
                    "SELECT user_id, access_expires_ms, refresh_expires_ms, revoked FROM tokens WHERE digest = ?");
        s.Bind(1, digest);
        if (!s.Step()) return std::nullopt;
        return TokenRow{s.Text(0), s.Int(1), s.Int(2), s.Int(3) != 0};
    }
    void RevokeToken(const std::string& digest) override {
        Statement s(db_, cache_, "UPDATE tokens SET revoked = 1 WHERE digest = ?");
        s.Bind(1, digest).Step();
    }

private:
    sqlite3* db_;
    SqliteStorage::StatementCache& cache_;
};

}  // namespace

SqliteStorage::SqliteStorage(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StorageError("cannot open database '" + path + "': " + reason);
    }
    // Another server process on the same file waits for the lock instead of failing at once.
    sqlite3_busy_timeout(db_, 5000);
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    Migrate(path);
}

void SqliteStorage::Migrate(const std::string& path) {
    // IMMEDIATE: two servers starting on one file do not both apply a migration.
    Execute("BEGIN IMMEDIATE");
    try {
        Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        const int version = [&] {
            Statement current(db_, statements_, "SELECT COALESCE(MAX(version), 0) FROM schema_version");
            current.Step();
            return static_cast<int>(current.Int(0));
        }();
        for (const auto& migration : PendingMigrations(kMigrations, version, "database '" + path + "'")) {
            Execute(migration.sql);
            Statement record(db_, statements_, "INSERT INTO schema_version (version) VALUES (?)");
            record.Bind(1, std::int64_t{migration.version}).Step();
        }
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
        statements_.clear();
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteStorage::~SqliteStorage() {
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteStorage::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string reason = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw StorageError("database: " + reason);
    }
}

void SqliteStorage::Transact(const std::function<void(StorageTransaction&)>& work) {
    std::lock_guard lock(mutex_);
    Execute("BEGIN IMMEDIATE");
    try {
        SqliteTransaction transaction(db_, statements_);
        work(transaction);
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace gamemanager
