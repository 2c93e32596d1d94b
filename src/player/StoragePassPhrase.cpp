/*
 * Makes sure the settings hold a storage pass phrase: a non-empty setting wins, then the phrase in
 * the folder's file, then a newly drawn one. A new phrase reaches the file before it is installed,
 * so no record is encrypted under a phrase the next start could not find.
 */
#include "player/StoragePassPhrase.h"

#include "data/Helper.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/prefs/AtomicFile.h"
#include "player/Encryption.h"

#include <cctype>
#include <filesystem>
#include <fstream>

namespace Tamri {
namespace {

bool IsPassPhrase(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string Draw() {
    // 16 random bytes give 32 hexadecimal digits; lowering their case lets the text pass
    // IsPassPhrase when it is read back.
    std::string text = Helper::ToHexString(platform::crypto::SecureRandom::Generate(16));
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool StoragePassPhrase::EnsureSetting(const std::string& folder, std::string* error) {
    platform::Settings& settings = platform::Settings::Default();
    if (const auto set = settings.Get(Encryption::kPassPhraseSetting); set && !set->empty()) return true;
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    std::string phrase;
    if (std::ifstream in(path); in) std::getline(in, phrase);
    if (!IsPassPhrase(phrase)) {
        // A file that exists without a valid phrase is left as it is: drawing a new one over it
        // would make the records stored under the old phrase unreadable for good.
        if (std::filesystem::exists(path)) {
            if (error) *error = "the device's storage pass phrase in " + path + " is damaged";
            return false;
        }
        // A folder that cannot be created is not reported here; the write below then fails and
        // gives the reason.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        phrase = Draw();
        if (!platform::AtomicFile::Write(path, phrase + "\n", error)) return false;
        platform::Log::Info("[PREFS] No storage pass phrase is set; this device drew its own, kept in " + path);
    }
    settings.Set(std::string(Encryption::kPassPhraseSetting), phrase);
    return true;
}

}  // namespace Tamri
