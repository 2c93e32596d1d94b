#include "SqliteStorage.h"

#include "RecordedTransaction.h"
#include "SchemaMigrations.h"
#include "SqliteTransaction.h"

#include <sqlite3.h>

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

// Overtaken this often, a transaction runs holding the lock.
constexpr int kAheadAttempts = 3;
// Run ids reserved at a time: one write transaction per this many runs, and
// at most this many ids left unused when the process ends.
constexpr std::int64_t kRunIdBlock = 128;

// Ends a transaction that failed; one that never began is no error here.
void RollBack(SqliteConnection& connection) {
    try {
        connection.Run("ROLLBACK");
    } catch (const StorageError&) {
    }
}

}  // namespace

SqliteStorage::SqliteStorage(const std::string& path)
    : path_(path), writer_(path), checkpointer_(path, writeMutex_) {
    writer_.Execute("PRAGMA journal_mode = WAL");
    writer_.Execute("PRAGMA synchronous = NORMAL");
    Migrate();
    checkpointer_.Watch(writer_);
}

SqliteStorage::~SqliteStorage() = default;

void SqliteStorage::Migrate() {
    std::lock_guard lock(writeMutex_);
    // IMMEDIATE: two servers starting on one file do not both apply a migration.
    Write([&] {
        writer_.Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        sqlite3_stmt* current = writer_.Prepared("SELECT COALESCE(MAX(version), 0) FROM schema_version");
        const bool read = sqlite3_step(current) == SQLITE_ROW;
        const int version = sqlite3_column_int(current, 0);
        sqlite3_reset(current);
        if (!read) throw StorageError(std::string("database: ") + sqlite3_errmsg(writer_.Handle()));
        for (const auto& migration : PendingMigrations(kMigrations, version, "database '" + path_ + "'")) {
            writer_.Execute(migration.sql);
            sqlite3_stmt* record = writer_.Prepared("INSERT INTO schema_version (version) VALUES (?)");
            sqlite3_bind_int(record, 1, migration.version);
            const int rc = sqlite3_step(record);
            sqlite3_reset(record);
            if (rc != SQLITE_DONE) throw StorageError(std::string("database: ") + sqlite3_errmsg(writer_.Handle()));
        }
    });
}

void SqliteStorage::Write(const std::function<void()>& work) {
    writer_.Run("BEGIN IMMEDIATE");
    try {
        work();
        writer_.Run("COMMIT");
    } catch (...) {
        RollBack(writer_);
        throw;
    }
}

void SqliteStorage::Transact(const std::function<void(StorageTransaction&)>& work) {
    for (int attempt = 0; attempt < kAheadAttempts; ++attempt) {
        if (TransactAhead(work)) return;
    }
    TransactLocked(work);
}

bool SqliteStorage::TransactAhead(const std::function<void(StorageTransaction&)>& work) {
    auto reader = AcquireReader();
    SqliteTransaction snapshot(*reader);
    RecordedTransaction recorded(snapshot, [this] { return NextRunId(); });
    // One snapshot for all its reads, from the first to the end of the work.
    try {
        reader->Run("BEGIN");
        work(recorded);
        reader->Run("COMMIT");
    } catch (const RunIdsExhausted&) {
        RollBack(*reader);
        ReleaseReader(std::move(reader));
        ReserveRunIds();
        return false;
    } catch (...) {
        RollBack(*reader);
        ReleaseReader(std::move(reader));
        throw;
    }
    ReleaseReader(std::move(reader));
    if (!recorded.Writes()) return true;

    std::lock_guard lock(writeMutex_);
    bool held = false;
    Write([&] {
        SqliteTransaction now(writer_);
        held = recorded.StillHolds(now);
        if (held) recorded.Apply(now);
    });
    return held;
}

void SqliteStorage::TransactLocked(const std::function<void(StorageTransaction&)>& work) {
    std::lock_guard lock(writeMutex_);
    Write([&] {
        SqliteTransaction transaction(writer_);
        work(transaction);
    });
}

std::unique_ptr<SqliteConnection> SqliteStorage::AcquireReader() {
    {
        std::lock_guard lock(readersMutex_);
        if (!idleReaders_.empty()) {
            auto reader = std::move(idleReaders_.back());
            idleReaders_.pop_back();
            return reader;
        }
    }
    return std::make_unique<SqliteConnection>(path_);
}

void SqliteStorage::ReleaseReader(std::unique_ptr<SqliteConnection> reader) {
    std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(reader));
}

std::optional<std::int64_t> SqliteStorage::NextRunId() {
    std::lock_guard ids(runIdsMutex_);
    if (nextRunId_ == runIdsEnd_) return std::nullopt;
    return nextRunId_++;
}

void SqliteStorage::ReserveRunIds() {
    // runIdsMutex_ is never held while waiting for the write lock: a
    // transaction asking for an id holds a snapshot.
    std::lock_guard reserving(reserveMutex_);
    {
        std::lock_guard ids(runIdsMutex_);
        // Another thread may have reserved while this one waited.
        if (nextRunId_ != runIdsEnd_) return;
    }
    std::int64_t first = 0;
    {
        std::lock_guard lock(writeMutex_);
        Write([&] { first = SqliteTransaction(writer_).ReserveRunIds(kRunIdBlock); });
    }
    std::lock_guard ids(runIdsMutex_);
    nextRunId_ = first;
    runIdsEnd_ = first + kRunIdBlock;
}

}  // namespace gamemanager
