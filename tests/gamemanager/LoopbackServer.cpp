/*
 * Runs the real game server inside the test process and gives tests a game client to talk to it
 * over loopback HTTP. The server writes its settings, tables and other files into a temporary
 * directory, serves from a thread of its own, and reads the time from a counter the test moves.
 * Its ClientSettings and IdToken supply a client with matching keys and a signed login. A client's
 * answers come in as the test polls, so Ask posts a request and polls until its callback has run;
 * SignIn must come before requests that need a player.
 */
#include "LoopbackServer.h"

#include "OpenStorage.h"
#include "platform/crypto/CompactJwt.h"
#include "platform/crypto/RandomText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

namespace testing_server {

// Calls done at once, as if the player had closed the popup immediately; a request that reports to
// its caller after the popup would otherwise never finish in a test.
void RecordingPopups::ShowInformation(std::string_view key, std::function<void()> done) {
    shown.emplace_back(key);
    if (done) done();
}

// The code goes into the recorded text, so 1005 is kept as "RequestError 1005" and one list shows
// the kind and order of all popups.
void RecordingPopups::ShowRequestError(std::int32_t code, std::function<void()> done) {
    shown.push_back("RequestError " + std::to_string(code));
    if (done) done();
}

TempDir::TempDir() {
    // The random part keeps test programs running at the same time out of each other's
    // directories.
    path_ = std::filesystem::temp_directory_path() /
            ("plate-sprint-test-" + platform::crypto::RandomText(12, platform::crypto::kLettersAndDigits));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The form with an error code does not throw, which matters in a destructor; a directory that
    // can't be removed is left behind.
    std::filesystem::remove_all(path_, ignored);
}

LoopbackServer::LoopbackServer(ServerOptions options) {
    settingsFile_ = dir_.Path() / "settings.json";
    gamemanager::ServerSettings::WriteFresh(settingsFile_.string(), 0);
    // A database named in the options goes before the test's own. If both are empty, the settings
    // file stays as it was written.
    const std::string postgres = options.postgres.empty() ? database_.Connection() : options.postgres;
    if (!postgres.empty()) {
        // The executable started on this settings file shares the database.
        auto json = nlohmann::json::parse(std::ifstream(settingsFile_));
        json["postgres"] = postgres;
        std::ofstream(settingsFile_) << json.dump(2);
    }
    settings_ = gamemanager::ServerSettings::Load(settingsFile_.string());
    // These changes are made after loading and are not written back: an executable started on the
    // same file sees the file's values, not these.
    settings_.serverTokenSeconds = options.tokenSeconds;
    if (!options.shippedTables) settings_.rewardBoxDailyLimit = options.rewardBoxLimit;
    settings_.readTimeoutSeconds = 1;
    settings_.runClockFactor = options.runClockFactor;
    // The fixture tables of the economy, the game's own tables of the run.
    const auto data = dir_.Path() / "assets" / "data";
    std::filesystem::create_directories(data);
    const std::filesystem::path shipped = std::filesystem::path(PLATE_TEST_ASSETS) / "data";
    if (!options.shippedTables) {
        // Fixtures go in first, and the loop after this one copies a shipped table only where no
        // file of that name exists, so a fixture replaces its shipped namesake. With shippedTables
        // this step is skipped and all tables are the game's own.
        for (const auto& entry : std::filesystem::directory_iterator(GAMEMANAGER_FIXTURES))
            std::filesystem::copy_file(entry.path(), data / entry.path().filename());
    }
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        if (!std::filesystem::exists(data / entry.path().filename()))
            std::filesystem::copy_file(entry.path(), data / entry.path().filename());
    }
    settings_.assetsDir = (dir_.Path() / "assets").string();
    tables_ = std::make_unique<gamemanager::DesignTables>(gamemanager::DesignTables::Load(data.string()));
    storage_ = gamemanager::OpenStorage(settings_);
    // The clock is a function and not a value, so the manager sees each change a test makes to the
    // time, also while the server thread is running.
    manager_ =
        std::make_unique<gamemanager::GameManager>(settings_, *tables_, *storage_, [this] { return nowMs_.load(); });
    frontend_ =
        std::make_unique<gamemanager::HttpFrontend>(settings_, *manager_, "Privacy Policy", "We keep your scores.",
                                                    [this] { return storage_->Answers(); });
    // Port 0 asks for any free one. A failure throws before the thread exists, so there is nothing
    // to join.
    port_ = frontend_->Bind(0);
    if (port_ < 0) throw std::runtime_error("no free loopback port");
    // The constructor returns only once the server is running, so a test can send its first
    // request straight away.
    thread_ = std::thread([this] { frontend_->Serve(); });
    while (!frontend_->IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // Stopping ends Serve, and the join waits for it. Both happen before any member is destroyed,
    // so no request is still using the manager or the storage when they go.
    frontend_->Stop();
    thread_.join();
}

std::string LoopbackServer::IdToken(const std::string& email, std::int64_t lifetimeSeconds,
                                    const std::string& audience) const {
    // Milliseconds become whole seconds: 5999 gives 5. The token is dated by the server's test
    // clock, so it ages with that clock and not with real time.
    const std::int64_t now = nowMs_ / 1000;
    nlohmann::json claims = {{"iss", platform::crypto::kPlayGamesIssuer},
                             {"sub", "local-" + email},
                             {"email", email},
                             {"aud", audience},
                             {"iat", now},
                             {"exp", now + lifetimeSeconds}};
    return platform::crypto::SignCompactJwt(claims.dump(), settings_.playGamesKey);
}

Tamri::RequestSettings LoopbackServer::ClientSettings() const {
    Tamri::RequestSettings s;
    s.serverUrl = BaseUrl();
    s.contentUrl = BaseUrl();
    s.authUsername = settings_.authUsername;
    s.authPassword = settings_.authPassword;
    s.contentUsername = settings_.contentUsername;
    s.contentPassword = settings_.contentPassword;
    s.serverKey = settings_.serverKey;
    s.appId = settings_.appId;
    // Short, so that a test against a peer that never answers ends in about 2 s, well inside the
    // 20 s that Until allows.
    s.timeoutSeconds = 2;
    return s;
}

// For conditions that other threads or processes bring about; unlike Until it does not poll a
// client. Running out of time records a failure and returns, so the caller goes on and can still
// clean up.
void WaitFor(const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) {
            ADD_FAILURE() << "not done in 20 s";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Client::Client(Tamri::RequestSettings settings) : channel(std::move(settings), http) { channel.SetPopups(&popups); }

void Client::Until(const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) {
            ADD_FAILURE() << "no answer in 20 s";
            return;
        }
        // Answers come in through this call, so a loop that only slept would never see its
        // condition met.
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Tamri::Json Client::Ask(std::string_view type, std::optional<Tamri::Json> data) {
    std::optional<Tamri::Json> answer;
    // The callback may run inside Post, as when a request is refused before sending; Until then
    // returns without polling.
    channel.Post(type, data.value_or(Tamri::Json()), [&](const Tamri::Json& a) { answer = a; });
    Until([&] { return answer.has_value(); });
    // If no answer came, the failure is already recorded and the caller gets a null value.
    return answer.value_or(Tamri::Json());
}

void Client::SignIn(const LoopbackServer& server, const std::string& email) {
    // The player id has to be set before the login, and the token can be set only after it, from
    // the answer.
    channel.Initialize(email);
    const auto answer = Ask("auth.login", Tamri::Json{{"token", server.IdToken(email)}});
    // A failed assertion leaves this function only, not the calling test, and the client then
    // stays without a token.
    ASSERT_EQ(answer.value("Error", -1), 0) << answer.dump();
    channel.SetServerToken(answer.value("token", ""));
}

}  // namespace testing_server
