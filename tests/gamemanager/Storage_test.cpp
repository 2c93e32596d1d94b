// The embedded store: what a transaction writes is kept across a restart, and
// a transaction that fails keeps nothing of what it wrote.
#include "LoopbackServer.h"
#include "SqliteStorage.h"

#include <gtest/gtest.h>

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

TEST(SqliteStorage, AFolderThatCannotHoldTheFileIsAClearError) {
    EXPECT_THROW(gamemanager::SqliteStorage("/nonexistent-folder/store.sqlite3"), gamemanager::StorageError);
}

}  // namespace
}  // namespace testing_server
