// The PostgreSQL store: what a transaction commits is there for the next
// process, a failed transaction keeps nothing, the schema is migrated once
// however many servers start together, and a database that cannot be
// reached is told apart from one that refused.
#include "PgStorage.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <pqxx/pqxx>

#include <thread>
#include <vector>

namespace testing_server {
namespace {

using gamemanager::PgStorage;
using gamemanager::StorageTransaction;

TEST(PgStorage, KeepsWhatATransactionCommittedForTheNextServer) {
    TestDatabase database;
    std::int64_t run = 0;
    // This store is a temporary, gone at the end of the statement, so whatever the next one finds
    // must have come from the database.
    PgStorage(database.Connection()).Transact([&](StorageTransaction& tx) {
        tx.SavePlayer("a@example.com", R"({"coins":1})");
        run = tx.InsertRun("a@example.com", 40, 1000);
        tx.PutToken("digest", {"a@example.com", 10, 20, false});
    });
    PgStorage other(database.Connection());
    other.Transact([&](StorageTransaction& tx) {
        EXPECT_EQ(tx.LoadPlayer("a@example.com"), R"({"coins":1})");
        EXPECT_FALSE(tx.LoadPlayer("b@example.com"));
        const auto row = tx.LoadRun(run);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->userId, "a@example.com");
        EXPECT_EQ(row->coins, 40);
        EXPECT_FALSE(row->doubled);
        EXPECT_EQ(tx.FindToken("digest")->refreshExpiresMs, 20);
        tx.RevokeToken("digest");
        EXPECT_TRUE(tx.FindToken("digest")->revoked);
        tx.MarkRunDoubled(run);
        // A run can be marked doubled once; the second attempt throws, so a repeated request
        // cannot pay the same run again.
        EXPECT_THROW(tx.MarkRunDoubled(run), gamemanager::StorageError);
    });
}

TEST(PgStorage, AFailedTransactionKeepsNothing) {
    TestDatabase database;
    PgStorage storage(database.Connection());
    storage.Transact([](StorageTransaction& tx) { tx.SavePlayer("a@example.com", "before"); });
    // The exception comes from the callback after two writes have been made, so there is something
    // to undo, and it must reach the caller of Transact.
    EXPECT_THROW(storage.Transact([](StorageTransaction& tx) {
        tx.SavePlayer("a@example.com", "after");
        tx.InsertRun("a@example.com", 99, 1);
        throw std::runtime_error("refused half-way");
    }),
                 std::runtime_error);
    // A statement the database refuses rolls back too, and the connection serves on.
    EXPECT_THROW(storage.Transact([](StorageTransaction& tx) {
        tx.SavePlayer("a@example.com", "after");
        tx.PutToken("same", {"a@example.com", 1, 2, false});
        // Repeats the digest of the line above, which makes the database itself refuse. The two
        // writes before it must go as well.
        tx.PutToken("same", {"a@example.com", 1, 2, false});
    }),
                 gamemanager::StorageError);
    // Uses the same store as the two failures, which shows that neither left it stuck in a broken
    // transaction.
    storage.Transact([](StorageTransaction& tx) {
        EXPECT_EQ(tx.LoadPlayer("a@example.com"), "before");
        EXPECT_FALSE(tx.LoadRun(1));
        EXPECT_FALSE(tx.FindToken("same"));
    });
}

TEST(PgStorage, ServersStartingTogetherMigrateOnce) {
    TestDatabase database;
    std::vector<std::thread> servers;
    std::atomic<int> failures{0};
    for (int i = 0; i < 6; ++i) {
        servers.emplace_back([&] {
            // An exception that left a thread's function would end the program, so it is caught
            // and counted here and judged after the join.
            try {
                PgStorage storage(database.Connection());
            } catch (const std::exception&) {
                ++failures;
            }
        });
    }
    for (auto& server : servers) server.join();
    EXPECT_EQ(failures, 0);
    // The connection string carries the test's schema, so the query below counts the rows of this
    // test's own table.
    pqxx::connection connection(database.Connection());
    pqxx::nontransaction tx(connection);
    // A migration repeated by another of the six servers would show up as a failure above or as a
    // further row here.
    EXPECT_EQ(tx.exec("SELECT COUNT(*) FROM schema_version")[0][0].as<int>(), 1);
}

TEST(PgStorage, ADatabaseOfANewerServerIsRefused) {
    TestDatabase database;
    // Opened and dropped at once, just to have the tables created before a row is added to
    // schema_version.
    PgStorage{database.Connection()};
    {
        pqxx::connection connection(database.Connection());
        // A nontransaction takes effect at once, with no commit needed.
        pqxx::nontransaction(connection).exec("INSERT INTO schema_version (version) VALUES (99)");
    }
    // Caught by hand, not with EXPECT_THROW, because the message is checked too: it must name the
    // version found.
    try {
        PgStorage storage(database.Connection());
        ADD_FAILURE() << "opened a database of version 99";
    } catch (const gamemanager::StorageError& e) {
        EXPECT_NE(std::string(e.what()).find("version 99"), std::string::npos) << e.what();
    }
}

TEST(PgStorage, ADatabaseThatCannotBeReachedIsUnavailable) {
    // A host that starts with a slash is a folder holding the server's socket. This one does not
    // exist, so connecting fails without any network, and the error must be the type kept for an
    // unreachable database.
    EXPECT_THROW(PgStorage("host=/nonexistent-folder user=plate dbname=postgres"), gamemanager::StorageUnavailable);
}

}  // namespace
}  // namespace testing_server
