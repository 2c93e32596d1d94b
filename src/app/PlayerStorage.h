#pragma once
// The player's records on this device for the running game: the preference
// file in the data folder and the storage front over it, installed as the
// one the records save to for as long as this object lives. A game built
// without it (a test) stores nothing.
#include "platform/prefs/PlayerPrefs.h"
#include "player/PlayerPrefManager.h"

#include <memory>
#include <string>

namespace Tamri {

class PlayerStorage {
public:
    // When no pass phrase can be had, the game plays on without storing, and says so.
    explicit PlayerStorage(const std::string& folder);
    ~PlayerStorage();
    PlayerStorage(const PlayerStorage&) = delete;
    PlayerStorage& operator=(const PlayerStorage&) = delete;

private:
    std::unique_ptr<platform::PlayerPrefs> prefs_;
    std::unique_ptr<PlayerPrefManager> manager_;
};

}  // namespace Tamri
