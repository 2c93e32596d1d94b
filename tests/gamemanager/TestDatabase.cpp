/*
 * Gives a test server a randomly named PostgreSQL schema, or just empty strings when
 * PLATE_TEST_POSTGRES is not defined. The schema is the connection's search_path, so unqualified
 * table names resolve inside it and tests sharing the cluster stay apart.
 */
#include "TestDatabase.h"

#include "platform/crypto/RandomText.h"

#ifdef PLATE_TEST_POSTGRES
#include <pqxx/pqxx>
#endif

namespace testing_server {

#ifdef PLATE_TEST_POSTGRES

std::string TestDatabase::Cluster() { return PLATE_TEST_POSTGRES; }

TestDatabase::TestDatabase()
    : schema_("test_" + platform::crypto::RandomText(16, platform::crypto::kLowerHexDigits)),
      connection_(Cluster() + " options='-csearch_path=" + schema_ + "'") {
    pqxx::connection admin(Cluster());
    pqxx::nontransaction(admin).exec("CREATE SCHEMA " + schema_);
}

TestDatabase::~TestDatabase() {
    // An exception that left a destructor would end the whole test program.
    try {
        pqxx::connection admin(Cluster());
        pqxx::nontransaction(admin).exec("DROP SCHEMA " + schema_ + " CASCADE");
    } catch (const std::exception&) {
        // The cluster goes at the end of the run with whatever is left in it.
    }
}

#else

std::string TestDatabase::Cluster() { return {}; }
TestDatabase::TestDatabase() = default;
TestDatabase::~TestDatabase() = default;

#endif

}  // namespace testing_server
