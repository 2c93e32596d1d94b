#pragma once
// The front to the device's preference storage for the player's three
// records. Each is stored under its type's name without "Data" ("User",
// "Device", "Achievement") as the storage cipher text of its JSON text
// (Encryption).
//
// Loading reads the record normally, then, when that fails, as an older
// layout of the same record. A stored value that neither decrypts nor reads
// (damaged, truncated, written under another pass phrase, a foreign record)
// gives nothing, like an absent one, but is never lost: its text is kept aside
// in the data folder for support, with a warning, and the stored entry stays
// as it is until the player's next change of that record is saved.
#include "platform/prefs/PlayerPrefs.h"
#include "server/records/RecordJson.h"

#include <optional>
#include <string>

namespace Tamri {

class DataSelf;

class PlayerPrefManager {
public:
    explicit PlayerPrefManager(platform::PlayerPrefs& prefs) : prefs_(prefs) {}

    template <class T>
    static std::string GetKey() {
        std::string key(T::kTypeName);
        for (auto at = key.find("Data"); at != std::string::npos; at = key.find("Data")) key.erase(at, 4);
        return key;
    }

    // Stores the record DataSelf holds for T (the JSON text null when it holds
    // none); isSave also writes the storage to the disk.
    template <class T>
    void SaveTable(bool isSave);

    // The stored record, or nothing when the key is absent, holds null, or
    // cannot be read (then kept aside).
    template <class T>
    std::optional<T> LoadTable() {
        const std::string key = GetKey<T>();
        const std::optional<Json> json = LoadJson(key);
        if (!json || json->is_null()) return std::nullopt;
        try {
            return FromJson<T>(*json);
        } catch (const std::exception&) {
        }
        try {
            return FromJsonLenient<T>(*json);
        } catch (const std::exception& e) {
            KeepAside(key, e.what());
            return std::nullopt;
        }
    }

    // The decrypted JSON text under key; nothing when absent or undecryptable.
    std::optional<std::string> LoadText(const std::string& key);
    // Encrypts text and stores it under key; false when it could not be
    // encrypted (no pass phrase) or, with isSave, not written to the disk.
    bool StoreText(const std::string& key, const std::string& text, bool isSave);

    platform::PlayerPrefs& Prefs() { return prefs_; }

    // The storage the game saves to, installed at start (not owned); none
    // while nothing is installed, as in a test that stores nothing.
    static PlayerPrefManager* Current();
    static void SetCurrent(PlayerPrefManager* manager);

private:
    std::optional<Json> LoadJson(const std::string& key);
    void KeepAside(const std::string& key, const std::string& reason);

    platform::PlayerPrefs& prefs_;
    DataSelf* dataSelf_ = nullptr;  // looked up on the first save
};

}  // namespace Tamri

#include "player/DataSelf.h"

namespace Tamri {

template <class T>
void PlayerPrefManager::SaveTable(bool isSave) {
    if (!dataSelf_) dataSelf_ = DataSelf::Instance();
    if (!dataSelf_) return;  // the application is quitting
    const std::optional<T>& record = dataSelf_->Held<T>();
    StoreText(GetKey<T>(), record ? ToJson(*record).dump() : "null", isSave);
}

}  // namespace Tamri
