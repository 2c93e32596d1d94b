#pragma once
// The reference server's settings: the same JSON file of name → value that
// the game reads, so that both sides share the credentials and keys. Secrets
// are kept here and never written to a log.
#include <cstdint>
#include <optional>
#include <string>

namespace gamemanager {

struct ServerSettings {
    std::string address = "127.0.0.1";
    int port = 8480;
    std::string authUsername;
    std::string authPassword;
    std::string contentUsername;
    std::string contentPassword;
    std::string serverKey;     // 64 hexadecimal digits
    std::string playGamesKey;  // signs the desktop Play Games ID tokens
    std::string appId;         // the web domain the content server expects in forms
    std::string gameId = "plate_sprint";
    std::string databasePath;  // resolved against the settings file's folder
    // A libpq connection string; when set, the players live in that PostgreSQL
    // database (shared by any number of server processes) instead of databasePath.
    std::string postgres;
    std::string assetsDir;     // the design tables' folder (…/data is read from it)
    double serverTokenSeconds = 3600;
    double refreshTokenDays = 30;
    // Reward boxes a player may open per UTC day; without the setting, the
    // game's own MaxRewardBoxCount (GameInitData) holds.
    std::optional<int> rewardBoxDailyLimit;
    // Game seconds one second of the server's clock may hold when a run is judged.
    // A player's device plays in real time (1); a test or balancing server behind
    // headless games, which play minutes in a second, sets it higher so their runs
    // are judged by the same rule instead of all being refused.
    double runClockFactor = 1;
    std::size_t maxBodyBytes = 64 * 1024;
    int workerThreads = 8;
    int readTimeoutSeconds = 5;

    // Reads the file; throws std::runtime_error naming the file and the
    // setting that is missing or wrong.
    static ServerSettings Load(const std::string& path);
    // Draws fresh random secrets and writes a new settings file readable by its
    // owner only; throws when the file exists already or cannot be written.
    static void WriteFresh(const std::string& path, int port);
};

}  // namespace gamemanager
