/*
 * Opens the preference file only once a pass phrase setting exists, then installs the storage
 * front built on it.
 */
#include "app/PlayerStorage.h"

#include "platform/core/Log.h"
#include "player/StoragePassPhrase.h"

namespace Tamri {

PlayerStorage::PlayerStorage(const std::string& folder) {
    std::string error;
    if (!StoragePassPhrase::EnsureSetting(folder, &error)) {
        platform::Log::Error("[PREFS] The player's records will not be kept: " + error);
        return;
    }
    prefs_ = std::make_unique<platform::PlayerPrefs>(folder);
    manager_ = std::make_unique<PlayerPrefManager>(*prefs_);
    PlayerPrefManager::SetCurrent(manager_.get());
}

PlayerStorage::~PlayerStorage() {
    // If another front has been installed since, it stays the current one.
    if (PlayerPrefManager::Current() == manager_.get()) PlayerPrefManager::SetCurrent(nullptr);
}

}  // namespace Tamri
