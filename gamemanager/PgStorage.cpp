/*
 * Stores players, runs and tokens in PostgreSQL over a pool of reusable connections. The
 * constructor brings the schema up to date before it fills the pool. Transact borrows a
 * connection, lets the caller work through a PgTransaction, commits, and gives the connection
 * back. Work that meets a conflict is run again from the start, so callers must keep its effects
 * outside the database repeatable. Lost connections surface as StorageUnavailable and SQL errors
 * as StorageError.
 */
#include "PgStorage.h"

#include "SchemaMigrations.h"

#include <pqxx/except>
#include <pqxx/transaction>

#include <optional>

namespace gamemanager {
namespace {

// A database that has recorded a version does not run its SQL again, so a schema change needs a
// new entry with a higher version, not an edit to an old one.
const std::vector<Migration> kMigrations = {
    {1, R"sql(
CREATE TABLE players (user_id TEXT PRIMARY KEY, document TEXT NOT NULL);
CREATE TABLE runs (id BIGSERIAL PRIMARY KEY, user_id TEXT NOT NULL, coins INTEGER NOT NULL,
  doubled BOOLEAN NOT NULL DEFAULT FALSE, at_ms BIGINT NOT NULL);
CREATE TABLE tokens (digest TEXT PRIMARY KEY, user_id TEXT NOT NULL, access_expires_ms BIGINT NOT NULL,
  refresh_expires_ms BIGINT NOT NULL, revoked BOOLEAN NOT NULL DEFAULT FALSE);
)sql"},
};

// Any number of processes may start at once on one database: the first one
// migrates under this lock while the others wait, then find nothing to do.
constexpr std::int64_t kMigrationLock = 0x706c617465;  // "plate"
// A transaction PostgreSQL rolled back for a conflict (serialization, deadlock)
// is run again this many times in all before the request fails.
constexpr int kAttempts = 3;

// Every value is a bound parameter, never pasted into the SQL.
class PgTransaction : public StorageTransaction {
public:
    // Only borrows the transaction; Transact owns it and decides on commit or rollback.
    explicit PgTransaction(pqxx::work& tx) : tx_(tx) {}

    std::optional<std::string> LoadPlayer(const std::string& userId) override {
        // FOR UPDATE holds the row until the transaction ends, so two requests for one player
        // cannot both read the old document and overwrite each other. A player without a row locks
        // nothing.
        const auto r = tx_.exec_params("SELECT document FROM players WHERE user_id = $1 FOR UPDATE", userId);
        if (r.empty()) return std::nullopt;
        return r[0][0].as<std::string>();
    }
    void SavePlayer(const std::string& userId, const std::string& document) override {
        tx_.exec_params(
            "INSERT INTO players (user_id, document) VALUES ($1, $2) "
            "ON CONFLICT (user_id) DO UPDATE SET document = excluded.document",
            userId, document);
    }
    std::int64_t InsertRun(const std::string& userId, std::int32_t coins, std::int64_t atMs) override {
        const auto r = tx_.exec_params("INSERT INTO runs (user_id, coins, at_ms) VALUES ($1, $2, $3) RETURNING id",
                                       userId, coins, atMs);
        return r[0][0].as<std::int64_t>();
    }
    std::optional<RunRow> LoadRun(std::int64_t id) override {
        const auto r = tx_.exec_params("SELECT user_id, coins, doubled FROM runs WHERE id = $1 FOR UPDATE", id);
        if (r.empty()) return std::nullopt;
        return RunRow{id, r[0][0].as<std::string>(), r[0][1].as<std::int32_t>(), r[0][2].as<bool>()};
    }
    void MarkRunDoubled(std::int64_t id) override {
        // The condition makes a second marking match no row, as does an unknown id; the count
        // below then throws and the transaction is undone.
        const auto r = tx_.exec_params("UPDATE runs SET doubled = TRUE WHERE id = $1 AND NOT doubled", id);
        if (r.affected_rows() != 1) throw StorageError("run " + std::to_string(id) + " was doubled already");
    }
    void PutToken(const std::string& digest, const TokenRow& row) override {
        // A plain insert: a digest that already exists breaks the primary key and fails the
        // transaction.
        tx_.exec_params(
            "INSERT INTO tokens (digest, user_id, access_expires_ms, refresh_expires_ms, revoked) "
            "VALUES ($1, $2, $3, $4, $5)",
            digest, row.userId, row.accessExpiresMs, row.refreshExpiresMs, row.revoked);
    }
    std::optional<TokenRow> FindToken(const std::string& digest) override {
        // Revoked and expired tokens are returned too; judging them is left to the caller.
        const auto r = tx_.exec_params(
            "SELECT user_id, access_expires_ms, refresh_expires_ms, revoked FROM tokens WHERE digest = $1 FOR UPDATE",
            digest);
        if (r.empty()) return std::nullopt;
        return TokenRow{r[0][0].as<std::string>(), r[0][1].as<std::int64_t>(), r[0][2].as<std::int64_t>(),
                        r[0][3].as<bool>()};
    }
    void RevokeToken(const std::string& digest) override {
        tx_.exec_params("UPDATE tokens SET revoked = TRUE WHERE digest = $1", digest);
    }

private:
    pqxx::work& tx_;
};

}  // namespace

PgStorage::PgStorage(std::string connection, int connections) : connection_(std::move(connection)) {
    Migrate();
    // Starts at 1 because Migrate has already put its connection in the pool: 4 connections means
    // 3 more are opened here.
    for (int i = 1; i < connections; ++i) Release(Open());
}

PgStorage::~PgStorage() = default;

std::unique_ptr<pqxx::connection> PgStorage::Acquire(bool* pooled) {
    {
        std::lock_guard lock(mutex_);
        if (pooled) *pooled = !idle_.empty();
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
    }
    // Reached with the lock released, so a slow connect does not hold up other threads. The pool
    // is no upper limit: when it is empty, another connection is opened.
    return Open();
}

std::unique_ptr<pqxx::connection> PgStorage::Open() const {
    try {
        return std::make_unique<pqxx::connection>(connection_);
    } catch (const pqxx::broken_connection& e) {
        // libpq's message names the host and the reason, never the password.
        throw StorageUnavailable(std::string("database unreachable: ") + e.what());
    }
}

void PgStorage::Release(std::unique_ptr<pqxx::connection> connection) {
    // A closed connection is destroyed here instead of being handed to a later request.
    if (!connection->is_open()) return;
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
}

void PgStorage::Migrate() {
    auto connection = Acquire(nullptr);
    try {
        pqxx::work tx(*connection);
        // The lock belongs to the transaction, so commit or rollback frees it. It must be taken
        // before the version is read, or two processes could both see the old one.
        tx.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
        tx.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        // MAX over an empty table is NULL, which becomes 0, so a new database gets every
        // migration.
        const int current = tx.exec("SELECT COALESCE(MAX(version), 0) FROM schema_version")[0][0].as<int>();
        for (const auto& migration : PendingMigrations(kMigrations, current, "the PostgreSQL database")) {
            tx.exec(migration.sql);
            // Recorded in the same transaction as the SQL, so a failure leaves neither the change
            // nor its version number.
            tx.exec_params("INSERT INTO schema_version (version) VALUES ($1)", migration.version);
        }
        tx.commit();
    } catch (const pqxx::broken_connection& e) {
        throw StorageUnavailable(std::string("database unreachable: ") + e.what());
    } catch (const pqxx::sql_error& e) {
        throw StorageError(std::string("cannot migrate the database: ") + e.what());
    }
    Release(std::move(connection));
}

void PgStorage::Transact(const std::function<void(StorageTransaction&)>& work) {
    // A pooled connection may have died while it lay idle (a database
    // restart): one that fails before the transaction began is dropped and
    // the transaction goes again on a fresh one, as nothing was sent.
    for (int attempt = 1;; ++attempt) {
        bool pooled = false;
        auto connection = Acquire(&pooled);
        // Declared after the connection so that it is destroyed first, also when an exception
        // leaves the loop.
        std::optional<pqxx::work> tx;
        try {
            tx.emplace(*connection);
        } catch (const pqxx::broken_connection& e) {
            // A connection opened just now has not gone stale, so its failure means the database
            // is unreachable.
            if (!pooled) throw StorageUnavailable(std::string("database unreachable: ") + e.what());
            // The others lay idle as long and are likely dead too.
            std::lock_guard lock(mutex_);
            idle_.clear();
            continue;
        }
        try {
            PgTransaction transaction(*tx);
            work(transaction);
            tx->commit();
            // The transaction must be gone before the connection is released, since another thread
            // may take it at once and begin its own.
            tx.reset();
            Release(std::move(connection));
            return;
        } catch (const pqxx::broken_connection& e) {
            // The broken connection is not released, so it is closed on the way out.
            throw StorageUnavailable(std::string("database connection lost: ") + e.what());
        } catch (const pqxx::in_doubt_error& e) {
            // Not run again: the commit may have taken effect, and a second run could apply the
            // work twice.
            throw StorageUnavailable(std::string("database connection lost while committing: ") + e.what());
        } catch (const pqxx::transaction_rollback& e) {
            // Must stand before sql_error, its base class, or conflicts would never be retried.
            // Attempts 1 and 2 go round the loop again; the third throws.
            tx.reset();
            Release(std::move(connection));
            if (attempt >= kAttempts) throw StorageError(std::string("database: ") + e.what());
        } catch (const pqxx::sql_error& e) {
            tx.reset();
            Release(std::move(connection));
            throw StorageError(std::string("database: ") + e.what());
        } catch (...) {
            // A handler's Refusal passes through here: the work is rolled back, the healthy
            // connection is kept, and the exception goes on unchanged for Handle to read.
            tx.reset();
            Release(std::move(connection));
            throw;
        }
    }
}

}  // namespace gamemanager
