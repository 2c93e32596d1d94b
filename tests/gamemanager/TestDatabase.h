#pragma once
// The database a test server keeps its players in. The server tests are built
// twice: against SQLite (a file in the test's folder, so nothing to do here)
// and against PostgreSQL, where each test server gets a schema of its own on
// the throwaway cluster the pg tests run beside, dropped at the end.
#include <string>

namespace testing_server {

class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // The server's "postgres" setting: empty for SQLite.
    const std::string& Connection() const { return connection_; }
    // The cluster's own connection string (empty for SQLite), for a test that
    // makes further databases or looks at the tables.
    static std::string Cluster();

private:
    std::string schema_;
    std::string connection_;
};

}  // namespace testing_server
