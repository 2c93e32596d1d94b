/*
 * Moves records between the preference storage and the game through the cipher: loading decrypts
 * and then parses, storing encrypts and then optionally writes to disk. A cipher or parse failure
 * comes back as an empty optional or false, and an unreadable value is put aside on the way. The
 * header's templates build on these functions.
 */
#include "player/PlayerPrefManager.h"

#include "platform/core/Log.h"
#include "player/Encryption.h"

namespace Tamri {

namespace {

PlayerPrefManager* current = nullptr;

}  // namespace

PlayerPrefManager* PlayerPrefManager::Current() { return current; }

void PlayerPrefManager::SetCurrent(PlayerPrefManager* manager) { current = manager; }

std::optional<std::string> PlayerPrefManager::LoadText(const std::string& key) {
    const std::optional<std::string> stored = prefs_.GetString(key);
    if (!stored) return std::nullopt;
    try {
        return Encryption::Decrypt(*stored);
    } catch (const std::exception& e) {
        KeepAside(key, e.what());
        return std::nullopt;
    }
}

std::optional<Json> PlayerPrefManager::LoadJson(const std::string& key) {
    const std::optional<std::string> text = LoadText(key);
    if (!text) return std::nullopt;
    // The last argument turns parse exceptions off, so bad text yields a discarded value to test
    // for. The text "null" parses normally and is left for LoadTable to treat as no record.
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        KeepAside(key, "the decrypted text is not JSON");
        return std::nullopt;
    }
    return json;
}

bool PlayerPrefManager::StoreText(const std::string& key, const std::string& text, bool isSave) {
    try {
        prefs_.SetString(key, Encryption::Encrypt(text));
    } catch (const std::exception& e) {
        platform::Log::Error("[PREFS] The " + key + " record could not be stored: " + e.what());
        return false;
    }
    return !isSave || prefs_.Save();
}

void PlayerPrefManager::KeepAside(const std::string& key, const std::string& reason) {
    // Reads the stored entry again, so the copy kept is the cipher text even when decryption
    // succeeded and only the parsing failed.
    const std::string path = prefs_.KeepAside(key, prefs_.GetString(key).value_or(""));
    platform::Log::Warning("[PREFS] The stored " + key + " record cannot be read (" + reason + "); kept it as " +
                           (path.empty() ? std::string("nothing: it could not be written") : path) +
                           " and go on without it.");
}

}  // namespace Tamri
