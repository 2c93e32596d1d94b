#pragma once
// Picks the store the settings name: PostgreSQL when a connection string is
// set, else the SQLite file.
#include "ServerSettings.h"
#include "Storage.h"

#include <memory>

namespace gamemanager {

// Opens and migrates the store; throws StorageError.
std::unique_ptr<Storage> OpenStorage(const ServerSettings& settings);

}  // namespace gamemanager
