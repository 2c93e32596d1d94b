/*
 * Returns the SQLite store when no PostgreSQL string is set, otherwise a PostgreSQL store with a
 * connection per worker thread, or throws if that support was not compiled in.
 */
#include "OpenStorage.h"

#include "SqliteStorage.h"
#ifdef PLATE_WITH_POSTGRES
#include "PgStorage.h"
#endif

namespace gamemanager {

std::unique_ptr<Storage> OpenStorage(const ServerSettings& settings) {
    if (settings.postgres.empty()) return std::make_unique<SqliteStorage>(settings.databasePath);
#ifdef PLATE_WITH_POSTGRES
    return std::make_unique<PgStorage>(settings.postgres, settings.workerThreads);
#else
    throw StorageError("this server was built without PostgreSQL; remove the setting 'postgres' or rebuild");
#endif
}

}  // namespace gamemanager
