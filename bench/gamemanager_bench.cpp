// The game-manager server on loopback as the game reaches it: one request's
// round trip through the game's request channel (cipher both ways, Basic
// check, a storage transaction), and bursts of transactions sent at once.
#include "DesignTables.h"
#include "GameManager.h"
#include "HttpFrontend.h"
#include "ServerSettings.h"
#include "SqliteStorage.h"
#include "platform/core/Log.h"
#include "platform/crypto/CompactJwt.h"
#include "platform/crypto/RandomText.h"
#include "platform/net/HttpClient.h"
#include "server/RequestManager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <thread>

namespace {

using Tamri::Json;

// A server with the shipped tables and a fresh database in a temporary folder.
class Server {
public:
    // Each part is built from the ones before it: settings name the database and assets, the
    // manager is given tables and storage, and the frontend is given the manager. The constructor
    // returns only once the frontend reports running, so a client made afterwards has a server to
    // reach.
    Server() {
        // Ten random characters keep two runs at the same time out of each other's folder and
        // database.
        dir_ = std::filesystem::temp_directory_path() /
               ("plate-sprint-bench-" + platform::crypto::RandomText(10, platform::crypto::kLettersAndDigits));
        std::filesystem::create_directories(dir_);
        const auto file = (dir_ / "settings.json").string();
        gamemanager::ServerSettings::WriteFresh(file, 0);
        // Read back from the file just written, so that the credentials and keys handed out by
        // Client() and IdToken() come from the same settings the server is given.
        settings_ = gamemanager::ServerSettings::Load(file);
        settings_.assetsDir = PLATE_BENCH_ASSETS;
        tables_ =
            std::make_unique<gamemanager::DesignTables>(gamemanager::DesignTables::Load(settings_.assetsDir + "/data"));
        storage_ = std::make_unique<gamemanager::SqliteStorage>(settings_.databasePath);
        manager_ = std::make_unique<gamemanager::GameManager>(settings_, *tables_, *storage_,
                                                              gamemanager::GameManager::SystemClock);
        frontend_ = std::make_unique<gamemanager::HttpFrontend>(settings_, *manager_, "Policy", "",
                                                                [this] { return storage_->Answers(); });
        // Port 0 leaves the choice of a free port to the system; the port returned is kept for
        // Client() to put in its URLs.
        port_ = frontend_->Bind(0);
        // Serve() gets a thread of its own, because the benchmark's thread has to go on to post
        // and poll.
        thread_ = std::thread([this] { frontend_->Serve(); });
        while (!frontend_->IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stop() has to come before join(), which waits for Serve() to return, and the join before the
    // members go: destroying a thread still joinable ends the program. The error_code overload
    // keeps a failed removal from throwing out of the destructor.
    ~Server() {
        frontend_->Stop();
        thread_.join();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    Tamri::RequestSettings Client() const {
        Tamri::RequestSettings s;
        s.serverUrl = s.contentUrl = "http://127.0.0.1:" + std::to_string(port_) + "/";
        s.authUsername = settings_.authUsername;
        s.authPassword = settings_.authPassword;
        s.serverKey = settings_.serverKey;
        return s;
    }
    // The clock counts milliseconds and token times are in seconds, hence the division: a clock of
    // 1,700,000,000,500 gives iat 1,700,000,000 and, an hour later, exp 1,700,003,600.
    std::string IdToken(const std::string& email) const {
        const auto now = gamemanager::GameManager::SystemClock() / 1000;
        const Json claims = {{"iss", platform::crypto::kPlayGamesIssuer},
                             {"sub", email},
                             {"email", email},
                             {"aud", "plate_sprint"},
                             {"iat", now},
                             {"exp", now + 3600}};
        return platform::crypto::SignCompactJwt(claims.dump(), settings_.playGamesKey);
    }

private:
    std::filesystem::path dir_;
    // Members are destroyed in reverse order, so the frontend goes before the manager, and the
    // manager before the storage and tables it was built with.
    gamemanager::ServerSettings settings_;
    std::unique_ptr<gamemanager::DesignTables> tables_;
    std::unique_ptr<gamemanager::SqliteStorage> storage_;
    std::unique_ptr<gamemanager::GameManager> manager_;
    std::unique_ptr<gamemanager::HttpFrontend> frontend_;
    std::thread thread_;
    int port_ = -1;
};

// Posts n requests at once and polls until all have answered.
void Burst(platform::net::HttpClient& http, Tamri::RequestManager& channel, std::string_view type, const Json& data,
           int n) {
    // The callbacks hold a reference to this local, so the function may not return before the last
    // of them has run; the loop below sees to that. Refusals count as answers too.
    int answered = 0;
    for (int i = 0; i < n; ++i) channel.Post(type, data, [&](const Json&) { ++answered; });
    while (answered < n) {
        http.Poll();
        // Yields the core to the server between polls. The pause is part of the measured time, so
        // an answer may be noticed some 50 microseconds late.
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

void SignedIn(Server& server, platform::net::HttpClient& http, Tamri::RequestManager& channel) {
    channel.Initialize("bench@example.com");
    // Stays null until the login callback fills it, which is what the polling loop waits for.
    Json answer;
    channel.Post("auth.login", Json{{"token", server.IdToken("bench@example.com")}},
                 [&](const Json& a) { answer = a; });
    while (answer.is_null()) http.Poll();
    channel.SetServerToken(answer.value("token", ""));
    // The first profile write happens here, outside the timed loops, and is answered before the
    // function returns.
    Burst(http, channel, "user.set_user_profile", Json{{"TutorialStatus", 1}}, 1);
}

// One profile write: envelope, cipher, Basic, token check, transaction, answer.
void BM_ProfileWriteRoundTrip(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    // Declared before the client and channel, so it is destroyed after them.
    Server server;
    platform::net::HttpClient http;
    Tamri::RequestManager channel(server.Client(), http);
    SignedIn(server, http, channel);
    for (auto _ : state) Burst(http, channel, "user.set_user_profile", Json{{"TutorialStatus", 1}}, 1);
    state.SetItemsProcessed(state.iterations());
    platform::Log::SetEnabled(true);
}
// The server works on other threads, so its cost shows in the wall-clock Time column; the CPU
// column counts the benchmark's thread alone.
BENCHMARK(BM_ProfileWriteRoundTrip)->Unit(benchmark::kMillisecond);

// Twenty purchases of one item at once: one pays, nineteen are refused, each in its own transaction.
void BM_TwentyConcurrentTransactions(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    Server server;
    platform::net::HttpClient http;
    Tamri::RequestManager channel(server.Client(), http);
    SignedIn(server, http, channel);
    // Account and database carry over from one iteration to the next; nothing is reset in between.
    for (auto _ : state) Burst(http, channel, "transaction.buy_item", Json{{"ItemId", "PT01"}}, 20);
    // Counts requests, not bursts: 50 iterations make 1000 items.
    state.SetItemsProcessed(state.iterations() * 20);
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_TwentyConcurrentTransactions)->Unit(benchmark::kMillisecond);

// Twenty time requests at once: the HTTP and cipher cost of a burst without storage.
void BM_TwentyConcurrentReads(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    Server server;
    platform::net::HttpClient http;
    Tamri::RequestManager channel(server.Client(), http);
    // No SignedIn() before this loop: the requests go out without a login or a server token.
    for (auto _ : state) Burst(http, channel, "utility.get_time", Json(), 20);
    state.SetItemsProcessed(state.iterations() * 20);
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_TwentyConcurrentReads)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
