#pragma once
// The store for many server processes: one PostgreSQL database that every
// process opens. A transaction reads the player's and the token's rows with
// FOR UPDATE, so requests of one player queue one after another whichever
// process took them, while different players run side by side. Each worker
// thread borrows a connection from a small pool; a connection that broke is
// dropped and the next transaction opens a fresh one, so the server rides
// out a database restart. Opening applies the schema migrations the
// database lacks.
#include "Storage.h"

#include <pqxx/connection>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace gamemanager {

class PgStorage : public Storage {
public:
    // A libpq connection string ("host=/run/postgresql dbname=gamemanager").
    // Connects and migrates, and opens `connections` at once (one per worker
    // thread), so the first requests do not wait for a connection to open
    // while later ones overtake them. Throws StorageUnavailable when the
    // database cannot be reached and StorageError when it cannot be migrated.
    explicit PgStorage(std::string connection, int connections = 1);
    ~PgStorage() override;
    PgStorage(const PgStorage&) = delete;
    PgStorage& operator=(const PgStorage&) = delete;

    void Transact(const std::function<void(StorageTransaction&)>& work) override;

private:
    // An idle connection, or a new one; *pooled tells which.
    std::unique_ptr<pqxx::connection> Acquire(bool* pooled);
    std::unique_ptr<pqxx::connection> Open() const;
    void Release(std::unique_ptr<pqxx::connection> connection);
    void Migrate();

    std::string connection_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
};

}  // namespace gamemanager
