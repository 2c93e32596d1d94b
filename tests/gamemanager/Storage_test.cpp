// The embedded store: what a transaction writes is kept across a restart, a
// transaction that fails keeps nothing of what it wrote, transactions run
// side by side lose no update and share out run ids without a clash (also
// two stores on one file, as two processes), the log of a busy file stays
// short, and a file of an older server upgrades in place while one of a
// newer server is refused.
#include "LoopbackServer.h"
#include "SqliteStorage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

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

// Each transaction reads a player's count and writes it one higher, many at
// once: one that another overtook must run again on the new count, or an
// increment (a coin) is lost.
TEST(SqliteStorage, TransactionsSideBySideLoseNoUpdateAndShareNoRunId) {
    TempDir dir;
    const std::string file = (dir.Path() / "store.sqlite3").string();
    gamemanager::SqliteStorage first(file);
    gamemanager::SqliteStorage second(file);  // as a second process on the file
    constexpr int kThreads = 8;
    constexpr int kEach = 150;
    std::mutex idsMutex;
    std::set<std::int64_t> ids;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            auto& storage = t % 2 ? second : first;
            for (int i = 0; i < kEach; ++i) {
                std::int64_t id = 0;
                storage.Transact([&](gamemanager::StorageTransaction& tx) {
                    const int count = std::stoi(tx.LoadPlayer("a@example.com").value_or("0"));
                    tx.SavePlayer("a@example.com", std::to_string(count + 1));
                    id = tx.InsertRun("a@example.com", 1, i);
                });
                std::lock_guard lock(idsMutex);
                EXPECT_TRUE(ids.insert(id).second) << "run id " << id << " handed out twice";
            }
        });
    }
    for (auto& thread : threads) thread.join();
    first.Transact([&](gamemanager::StorageTransaction& tx) {
        EXPECT_EQ(tx.LoadPlayer("a@example.com"), std::to_string(kThreads * kEach));
        for (const std::int64_t id : ids) EXPECT_TRUE(tx.LoadRun(id)) << id;
    });
    // A process started later numbers its runs above all of them.
    gamemanager::SqliteStorage restarted(file);
    restarted.Transact([&](gamemanager::StorageTransaction& tx) {
        EXPECT_GT(tx.InsertRun("a@example.com", 1, 0), *ids.rbegin());
    });
}

TEST(SqliteStorage, TheLogOfABusyFileStartsOverWhileReadersRead) {
    TempDir dir;
    const std::string file = (dir.Path() / "store.sqlite3").string();
    gamemanager::SqliteStorage storage(file);
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&] {
            while (!stop) storage.Transact([](gamemanager::StorageTransaction& tx) { tx.LoadPlayer("p0"); });
        });
    }
    const std::string document(3000, 'x');
    std::uintmax_t longest = 0;
    for (int i = 0; i < 12000; ++i) {
        storage.Transact([&](gamemanager::StorageTransaction& tx) {
            tx.SavePlayer("p" + std::to_string(i % 300), document + std::to_string(i));
        });
        if (i % 100 == 0) longest = std::max(longest, std::filesystem::file_size(file + "-wal"));
    }
    stop = true;
    for (auto& thread : threads) thread.join();
    // Twelve thousand commits of a page or more each: a log that never
    // started over would hold them all (over 48 MB).
    EXPECT_LT(longest, 32u << 20);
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
