/*
 * Carries out the store's reads and writes as SQL on one connection, leaving BEGIN, COMMIT and
 * ROLLBACK to the caller. Each method borrows a cached prepared statement through Statement, binds
 * its values, steps it and copies the results out before the statement is reset. An SQLite failure
 * becomes a StorageError, which the caller's transaction answers by rolling back. Since the cache
 * holds one statement per SQL text, two live Statement objects must not share the same text.
 */
#include "SqliteTransaction.h"

#include <sqlite3.h>

namespace gamemanager {
namespace {

// One use of a prepared statement: its bindings and state are cleared when
// it ends, so the next use starts fresh.
class Statement {
public:
    Statement(SqliteConnection& connection, const char* sql)
        : db_(connection.Handle()), stmt_(connection.Prepared(sql)) {}
    // The statement itself belongs to the connection's cache, so it is reset here but not
    // finalized.
    ~Statement() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string need not
        // outlive the call.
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
    // The text is fetched before its length, because fetching may convert the value and change the
    // byte count. A NULL column reads as an empty string. The copy is needed, since SQLite's
    // pointer dies with the next step or reset.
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
    sqlite3_stmt* stmt_;
};

}  // namespace

std::optional<std::string> SqliteTransaction::LoadPlayer(const std::string& userId) {
    Statement s(connection_, "SELECT document FROM players WHERE user_id = ?");
    s.Bind(1, userId);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void SqliteTransaction::SavePlayer(const std::string& userId, const std::string& document) {
    Statement s(connection_,
                "INSERT INTO players (user_id, document) VALUES (?, ?) "
                "ON CONFLICT(user_id) DO UPDATE SET document = excluded.document");
    s.Bind(1, userId).Bind(2, document).Step();
}

// The doubled column is left to its default of 0. The id is the row's INTEGER PRIMARY KEY, which
// SQLite reports as the last inserted rowid of this connection.
std::int64_t SqliteTransaction::InsertRun(const std::string& userId, std::int32_t coins, std::int64_t atMs) {
    Statement s(connection_, "INSERT INTO runs (user_id, coins, at_ms) VALUES (?, ?, ?)");
    s.Bind(1, userId).Bind(2, std::int64_t{coins}).Bind(3, atMs).Step();
    return sqlite3_last_insert_rowid(connection_.Handle());
}

void SqliteTransaction::InsertRunAt(std::int64_t id, const std::string& userId, std::int32_t coins,
                                    std::int64_t atMs) {
    Statement s(connection_, "INSERT INTO runs (id, user_id, coins, at_ms) VALUES (?, ?, ?, ?)");
    s.Bind(1, id).Bind(2, userId).Bind(3, std::int64_t{coins}).Bind(4, atMs).Step();
}

std::int64_t SqliteTransaction::ReserveRunIds(std::int64_t count) {
    // The runs table counts its ids in sqlite_sequence, and an insert without
    // an id takes one above both that count and the largest id: moving the
    // count on keeps the ids below it for this process alone.
    std::int64_t last = 0;
    {
        Statement s(connection_,
                    "SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = 'runs'), 0), "
                    "COALESCE((SELECT MAX(id) FROM runs), 0))");
        s.Step();
        last = s.Int(0);
    }
    // With last = 200 and count = 128 the counter moves to 328, and the caller owns ids 201 to
    // 328.
    Statement update(connection_, "UPDATE sqlite_sequence SET seq = ? WHERE name = 'runs'");
    update.Bind(1, last + count).Step();
    // SQLite adds the table's counter row at its first insert, so on a fresh file the update
    // changes nothing and the row is created here.
    if (sqlite3_changes(connection_.Handle()) == 0) {
        Statement insert(connection_, "INSERT INTO sqlite_sequence (name, seq) VALUES ('runs', ?)");
        insert.Bind(1, last + count).Step();
    }
    return last + 1;
}

std::optional<RunRow> SqliteTransaction::LoadRun(std::int64_t id) {
    Statement s(connection_, "SELECT user_id, coins, doubled FROM runs WHERE id = ?");
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    return RunRow{id, s.Text(0), static_cast<std::int32_t>(s.Int(1)), s.Int(2) != 0};
}

void SqliteTransaction::MarkRunDoubled(std::int64_t id) {
    // The condition on doubled makes test and change one statement. No row changes for a run
    // already doubled or an unknown id, and both throw below.
    Statement s(connection_, "UPDATE runs SET doubled = 1 WHERE id = ? AND doubled = 0");
    s.Bind(1, id).Step();
    if (sqlite3_changes(connection_.Handle()) != 1)
        throw StorageError("run " + std::to_string(id) + " was doubled already");
}

// A plain insert: a digest that is already stored violates the primary key and throws, so no
// existing token is overwritten.
void SqliteTransaction::PutToken(const std::string& digest, const TokenRow& row) {
    Statement s(connection_,
                "INSERT INTO tokens (digest, user_id, access_expires_ms, refresh_expires_ms, revoked) "
                "VALUES (?, ?, ?, ?, ?)");
    s.Bind(1, digest).Bind(2, row.userId).Bind(3, row.accessExpiresMs).Bind(4, row.refreshExpiresMs);
    s.Bind(5, std::int64_t{row.revoked ? 1 : 0}).Step();
}

std::optional<TokenRow> SqliteTransaction::FindToken(const std::string& digest) {
    Statement s(connection_,
                "SELECT user_id, access_expires_ms, refresh_expires_ms, revoked FROM tokens WHERE digest = ?");
    s.Bind(1, digest);
    if (!s.Step()) return std::nullopt;
    return TokenRow{s.Text(0), s.Int(1), s.Int(2), s.Int(3) != 0};
}

// The row stays, so a later lookup can still tell a retired token from an unknown one. An unknown
// digest changes nothing and raises no error.
void SqliteTransaction::RevokeToken(const std::string& digest) {
    Statement s(connection_, "UPDATE tokens SET revoked = 1 WHERE digest = ?");
    s.Bind(1, digest).Step();
}

}  // namespace gamemanager
