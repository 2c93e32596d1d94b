#pragma once
// A real game-manager server on a free loopback port, run in the test's own
// process on a clock the test moves, with fresh settings, the fixture design
// tables and its own database (a file in a temporary folder, or a schema of
// its own on PostgreSQL); and a request channel
// aimed at it, polled until the answers a test waits for have come.
#include "DesignTables.h"
#include "GameManager.h"
#include "HttpFrontend.h"
#include "ServerSettings.h"
#include "Storage.h"
#include "TestDatabase.h"
#include "platform/net/HttpClient.h"
#include "server/RequestManager.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace testing_server {

// Popups as a list of what was shown; each button is pressed at once.
class RecordingPopups : public Tamri::RequestPopups {
public:
    void ShowInformation(std::string_view key, std::function<void()> done) override;
    void ShowRequestError(std::int32_t code, std::function<void()> done) override;
    std::vector<std::string> shown;
};

// A fresh folder below the system's temporary one, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct ServerOptions {
    double tokenSeconds = 3600;
    int rewardBoxLimit = 3;
    // The game's own tables instead of the small fixtures, for tests of the player's records.
    bool shippedTables = false;
    double runClockFactor = 1;
    // A PostgreSQL database of the test's own instead of the run's usual store.
    std::string postgres;
};

class LoopbackServer {
public:
    explicit LoopbackServer(ServerOptions options = {});
    ~LoopbackServer();

    int Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    const gamemanager::ServerSettings& Settings() const { return settings_; }
    const std::filesystem::path& SettingsFile() const { return settingsFile_; }
    void Advance(std::int64_t ms) { nowMs_ += ms; }
    std::int64_t Now() const { return nowMs_; }

    // A signed desktop Play Games ID token for the account.
    std::string IdToken(const std::string& email, std::int64_t lifetimeSeconds = 3600,
                        const std::string& audience = "plate_sprint") const;

    // The channel's settings for this server.
    Tamri::RequestSettings ClientSettings() const;

private:
    TempDir dir_;
    TestDatabase database_;
    std::filesystem::path settingsFile_;
    gamemanager::ServerSettings settings_;
    std::unique_ptr<gamemanager::DesignTables> tables_;
    std::unique_ptr<gamemanager::Storage> storage_;
    std::unique_ptr<gamemanager::GameManager> manager_;
    std::unique_ptr<gamemanager::HttpFrontend> frontend_;
    std::thread thread_;
    std::atomic<std::int64_t> nowMs_{1'780'000'000'000};
    int port_ = -1;
};

// Sleeps until done() holds; fails the test and returns after 20 s of wall time.
void WaitFor(const std::function<bool()>& done);

// A request channel with its own HTTP client and recorded popups.
class Client {
public:
    explicit Client(Tamri::RequestSettings settings);

    // Polls the HTTP client until done() holds; fails the test after 20 s of wall time.
    void Until(const std::function<bool()>& done);
    // Posts and waits for the answer object.
    Tamri::Json Ask(std::string_view type, std::optional<Tamri::Json> data = std::nullopt);
    // auth.login with a token for the e-mail; the channel keeps the server token.
    void SignIn(const LoopbackServer& server, const std::string& email);

    platform::net::HttpClient http;
    RecordingPopups popups;
    Tamri::RequestManager channel;
};

}  // namespace testing_server
