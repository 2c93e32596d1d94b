/*
 * Picks the migrations newer than a database's version, keeping their order. The list must ascend
 * by version, since its last entry is taken as the latest.
 */
#include "SchemaMigrations.h"

#include "Storage.h"

namespace gamemanager {

std::vector<Migration> PendingMigrations(const std::vector<Migration>& all, int current, const std::string& store) {
    const int latest = all.empty() ? 0 : all.back().version;
    if (current > latest) {
        throw StorageError(store + " has schema version " + std::to_string(current) + ", newer than this server's " +
                           std::to_string(latest) + ": run the server that wrote it, or a newer one");
    }
    std::vector<Migration> pending;
    for (const auto& migration : all) {
        // At version 2 of 4, this keeps 3 and 4.
        if (migration.version > current) pending.push_back(migration);
    }
    return pending;
}

}  // namespace gamemanager
