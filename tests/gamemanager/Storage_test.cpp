// The embedded store: what a transaction writes is kept across a restart, a
// transaction that fails keeps nothing of what it wrote, and a file of an
// older server upgrades in place while one of a newer server is refused.
#include "LoopbackServer.h"
#include "SqliteStorage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testing_server {
namespace {

TEST(SqliteStorage, KeepsWhatATransactionCommittedAcrossARestart) {
    TempDir dir;
    const std::string file = (dir.Path() / "store.sqlite3").string();
    std::int64_t run = 0;
    {
        gamemanager::SqliteStorage storage(file);
        storage.Transact([&](gamemanager::StorageTransaction& tx) {
            tx.SavePlayer("a@example.com", R"({"coins":1})");
            run = tx.InsertRun("a@example.com", 40, 1000);
            tx.PutToken("digest", {"a@example.com", 10, 20, false});
        });
    }
    gamemanager::SqliteStorage reopened(file);
    reopened.Transact([&](gamemanager::StorageTransaction& tx) {
        EXPECT_EQ(tx.LoadPlayer("a@example.com"), R"({"coins":1})");
        EXPECT_FALSE(tx.LoadPlayer("b@example.com"));
        const auto row = tx.LoadRun(run);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->coins, 40);
        EXPECT_FALSE(row->doubled);
        EXPECT_EQ(tx.FindToken("digest")->refreshExpiresMs, 20);
        EXPECT_GT(tx.InsertRun("a@example.com", 1, 2000), run);
    });
}

TEST(SqliteStorage, AFailedTransactionKeepsNothing) {
    TempDir dir;
    gamemanager::SqliteStorage storage((dir.Path() / "store.sqlite3").string());
    storage.Transact([](gamemanager::StorageTransaction& tx) { tx.SavePlayer("a@example.com", "before"); });
    EXPECT_THROW(storage.Transact([](gamemanager::StorageTransaction& tx) {
        tx.SavePlayer("a@example.com", "after");
        tx.InsertRun("a@example.com", 99, 1);
        tx.RevokeToken("none");
        throw std::runtime_error("refused half-way");
    }),
                 std::runtime_error);
    storage.Transact([](gamemanager::StorageTransaction& tx) {
        EXPECT_EQ(tx.LoadPlayer("a@example.com"), "before");
        EXPECT_FALSE(tx.LoadRun(1));
    });
}

// Runs SQL on the file directly, as an older or newer server would have.
void Write(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(SqliteStorage, AFileFromBeforeVersionsUpgradesAndKeepsItsPlayers) {
    TempDir dir;
    const std::string file = (dir.Path() / "store.sqlite3").string();
    Write(file, R"sql(
CREATE TABLE players (user_id TEXT PRIMARY KEY, document TEXT NOT NULL);
CREATE TABLE runs (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,
  coins INTEGER NOT NULL, doubled INTEGER NOT NULL DEFAULT 0, at_ms INTEGER NOT NULL);
CREATE TABLE tokens (digest TEXT PRIMARY KEY, user_id TEXT NOT NULL,
  access_expires_ms INTEGER NOT NULL, refresh_expires_ms INTEGER NOT NULL, revoked INTEGER NOT NULL DEFAULT 0);
INSERT INTO players VALUES ('a@example.com', 'old');
INSERT INTO runs (user_id, coins, at_ms) VALUES ('a@example.com', 7, 1);
)sql");
    gamemanager::SqliteStorage storage(file);
    storage.Transact([](gamemanager::StorageTransaction& tx) {
        EXPECT_EQ(tx.LoadPlayer("a@example.com"), "old");
        EXPECT_EQ(tx.LoadRun(1)->coins, 7);
        tx.MarkRunDoubled(1);
        // The store itself refuses a second payment of one run.
        EXPECT_THROW(tx.MarkRunDoubled(1), gamemanager::StorageError);
    });
}

TEST(SqliteStorage, AFileOfANewerServerIsRefused) {
    TempDir dir;
    const std::string file = (dir.Path() / "store.sqlite3").string();
    { gamemanager::SqliteStorage storage(file); }
    Write(file, "INSERT INTO schema_version (version) VALUES (99)");
    try {
        gamemanager::SqliteStorage storage(file);
        ADD_FAILURE() << "opened a file of version 99";
    } catch (const gamemanager::StorageError& e) {
        EXPECT_NE(std::string(e.what()).find("version 99"), std::string::npos) << e.what();
    }
}

TEST(SqliteStorage, AFolderThatCannotHoldTheFileIsAClearError) {
    EXPECT_THROW(gamemanager::SqliteStorage("/nonexistent-folder/store.sqlite3"), gamemanager::StorageError);
}

}  // namespace
}  // namespace testing_server
