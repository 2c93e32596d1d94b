#pragma once
// Where the server keeps its players. Every request that changes coins or
// blueprints runs as one transaction through Transact: it reads what it needs,
// decides, writes, and commits all or nothing, so that a repeated or
// concurrent request can never spend or pay twice. SQLite is the embedded
// store; PostgreSQL (PgStorage) implements the same two classes for many
// server processes on one database.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace gamemanager {

// A player's whole state as one JSON document (profile, daily achievements,
// reward-box day, dates), plus the runs and tokens that need their own rows.
struct RunRow {
    std::int64_t id = 0;
    std::string userId;
    std::int32_t coins = 0;
    bool doubled = false;
    bool operator==(const RunRow&) const = default;
};

struct TokenRow {
    std::string userId;
    std::int64_t accessExpiresMs = 0;
    std::int64_t refreshExpiresMs = 0;
    bool revoked = false;
    bool operator==(const TokenRow&) const = default;
};

class StorageTransaction {
public:
    virtual ~StorageTransaction() = default;

    virtual std::optional<std::string> LoadPlayer(const std::string& userId) = 0;
    virtual void SavePlayer(const std::string& userId, const std::string& document) = 0;

    // The new run's id, unique for the whole server.
    virtual std::int64_t InsertRun(const std::string& userId, std::int32_t coins, std::int64_t atMs) = 0;
    virtual std::optional<RunRow> LoadRun(std::int64_t id) = 0;
    // Throws StorageError when the run was doubled already: a second payment
    // never gets past the store, whatever the caller checked before.
    virtual void MarkRunDoubled(std::int64_t id) = 0;

    // Tokens are kept by a digest of their text, never the text itself.
    virtual void PutToken(const std::string& digest, const TokenRow& row) = 0;
    virtual std::optional<TokenRow> FindToken(const std::string& digest) = 0;
    virtual void RevokeToken(const std::string& digest) = 0;
};

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The database cannot be reached (stopped, restarting, connection lost). The
// request failed without a change; the server tries again with a fresh
// connection on the next one.
struct StorageUnavailable : StorageError {
    using StorageError::StorageError;
};

class Storage {
public:
    virtual ~Storage() = default;
    // Runs work in one transaction: committed when it returns, rolled back
    // when it throws (the exception goes on to the caller). A failing store
    // throws StorageError. A store may run work more than once (when another
    // transaction overtook it), keeping only the last run's writes, so work
    // changes nothing outside the transaction but what it hands back.
    virtual void Transact(const std::function<void(StorageTransaction&)>& work) = 0;

    // Whether the database takes a transaction now (the health address asks).
    // It reads a row, so that a store which begins its transactions lazily
    // (the SQLite file's snapshots) reaches the database too.
    bool Answers() {
        try {
            Transact([](StorageTransaction& tx) { tx.FindToken(""); });
            return true;
        } catch (const StorageError&) {
            return false;
        }
    }
};

}  // namespace gamemanager
