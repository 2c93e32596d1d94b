#pragma once
// The stores' tables are versioned: each store lists its migrations in order,
// the database records the last one applied (table schema_version), and a
// server applies the newer ones at start, in one transaction, before it
// serves. A database written by a newer server is refused rather than
// misread. Migrations are only ever appended; a released one never changes.
#include <string>
#include <vector>

namespace gamemanager {

struct Migration {
    int version;
    const char* sql;
};

// The migrations still to apply to a database at version `current`, in
// order; throws StorageError naming the store when the database is newer
// than the last migration this server knows.
std::vector<Migration> PendingMigrations(const std::vector<Migration>& all, int current, const std::string& store);

}  // namespace gamemanager
