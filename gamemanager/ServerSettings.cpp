/*
 * Loads the server's settings from a JSON file and can write a first such file with random
 * credentials. Load fetches values through Text, and numbers through Number, which parses what
 * Text returns; a required setting that is missing, or a number that does not parse, ends the load
 * with an exception naming the file. Most defaults come from a freshly made ServerSettings.
 * WriteFresh fills in each setting that Load requires, so its file can be loaded as it stands.
 */
#include "ServerSettings.h"

#include "platform/crypto/RandomText.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace gamemanager {
namespace {

using nlohmann::ordered_json;

std::string Text(const nlohmann::json& json, const char* name, const std::string& path, bool required,
                 std::string fallback = {}) {
    auto it = json.find(name);
    if (it == json.end()) {
        if (required) throw std::runtime_error("settings file '" + path + "' lacks the setting '" + name + "'");
        return fallback;
    }
    // A value that is not a string is returned as its JSON text, which lets Number accept a port
    // written with or without quotes.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

double Number(const nlohmann::json& json, const char* name, const std::string& path, double fallback) {
    // The fallback makes the trip through text as well, and to_string keeps six decimals, so a
    // default finer than a millionth would come back rounded.
    const std::string text = Text(json, name, path, false, std::to_string(fallback));
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        // The whole text must be consumed: stod alone would read 10 from "10s". NaN fails the
        // comparison with zero, and what stod throws on unreadable or too large text is swallowed,
        // so all of these end in the one error below.
        if (used == text.size() && value >= 0) return value;
    } catch (const std::exception&) {
    }
    throw std::runtime_error("setting '" + std::string(name) + "' in '" + path + "' is not a number of zero or more");
}

bool IsHex(const std::string& text, std::size_t length) {
    return text.size() == length && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

}  // namespace

ServerSettings ServerSettings::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read settings file '" + path + "'");
    // With false as the last argument the parser returns a discarded value instead of throwing, so
    // malformed JSON and JSON that is not an object meet in the same check.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) throw std::runtime_error("settings file '" + path + "' is not a JSON object");
    // Relative database and assets paths start from the settings file's folder, not from the
    // working directory. An absolute path in a setting replaces the folder when joined with it.
    const auto folder = std::filesystem::absolute(path).parent_path();

    ServerSettings s;
    s.address = Text(json, "server_address", path, false, s.address);
    s.port = static_cast<int>(Number(json, "server_port", path, s.port));
    s.authUsername = Text(json, "auth_username", path, true);
    s.authPassword = Text(json, "auth_password", path, true);
    s.contentUsername = Text(json, "content_username", path, true);
    s.contentPassword = Text(json, "content_password", path, true);
    s.serverKey = Text(json, "server_key", path, true);
    if (!IsHex(s.serverKey, 64))
        throw std::runtime_error("setting 'server_key' in '" + path + "' is not 64 hexadecimal digits");
    s.playGamesKey = Text(json, "play_games_key", path, true);
    s.appId = Text(json, "app_id", path, true);
    s.databasePath = (folder / Text(json, "database", path, false, "gamemanager.sqlite3")).string();
    s.postgres = Text(json, "postgres", path, false);
    const std::string assets = Text(json, "assets", path, false);
    // Stays empty when unset, because joining an empty path would yield the settings folder itself
    // as the assets folder.
    s.assetsDir = assets.empty() ? std::string() : (folder / assets).string();
    s.serverTokenSeconds = Number(json, "server_token_seconds", path, s.serverTokenSeconds);
    s.refreshTokenDays = Number(json, "refresh_token_days", path, s.refreshTokenDays);
    // Without the key the field keeps its default; an unconditional call would set it to the
    // fallback of 0.
    if (json.contains("reward_box_limit"))
        s.rewardBoxDailyLimit = static_cast<int>(Number(json, "reward_box_limit", path, 0));
    s.runClockFactor = Number(json, "run_clock_factor", path, s.runClockFactor);
    // Number accepts anything from zero up, such as 0.5, so the higher floor is enforced here.
    if (!(s.runClockFactor >= 1))
        throw std::runtime_error("setting 'run_clock_factor' in '" + path + "' must be 1 or more");
    s.maxBodyBytes =
        static_cast<std::size_t>(Number(json, "max_body_bytes", path, static_cast<double>(s.maxBodyBytes)));
    // The fraction is cut before the floor applies: 2.9 gives 2 threads, while 0.5 and 0 both give
    // 1.
    s.workerThreads = std::max(1, static_cast<int>(Number(json, "worker_threads", path, s.workerThreads)));
    return s;
}

void ServerSettings::WriteFresh(const std::string& path, int port) {
    namespace crypto = platform::crypto;
    // Opening the file below truncates it, so without this check a second call would wipe the keys
    // and passwords already in use.
    if (std::filesystem::exists(path)) throw std::runtime_error("settings file '" + path + "' exists already");
    const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";
    ordered_json json;
    json["server_url"] = base;
    json["content_url"] = base;
    json["server_address"] = "127.0.0.1";
    json["server_port"] = port;
    json["auth_username"] = crypto::RandomText(11, crypto::kLettersAndDigits);
    json["auth_password"] = crypto::RandomText(18, crypto::kLettersDigitsAndPunctuation);
    json["content_username"] = crypto::RandomText(10, crypto::kLettersAndDigits);
    json["content_password"] = crypto::RandomText(8, crypto::kLettersAndDigits);
    json["server_key"] = crypto::RandomText(64, crypto::kLowerHexDigits);
    json["storage_pass_phrase"] = crypto::RandomText(32, crypto::kLowerHexDigits);
    json["play_games_key"] = crypto::RandomText(64, crypto::kLowerHexDigits);
    json["play_games_email"] = "player@localhost";
    json["app_id"] = "plate-sprint.localhost";
    json["database"] = "gamemanager.sqlite3";

    const auto target = std::filesystem::path(path);
    // A bare file name has no parent folder, and there is nothing to create for it.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    {
        std::ofstream out(path, std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write settings file '" + path + "'");
        // Access is narrowed to the owner while the file is still empty, before the secrets are
        // written into it.
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace);
        out << json.dump(2) << '\n';
        if (!out) throw std::runtime_error("cannot write settings file '" + path + "'");
    }
}

}  // namespace gamemanager
