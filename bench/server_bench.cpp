// server_bench: the game-manager server under load as an operator runs it.
// Starts 1, 2 or 4 gamemanager processes on one store (SQLite file or a
// throwaway PostgreSQL cluster), signs in a crowd of players, and keeps a
// fixed number of connections busy over loopback with encrypted requests,
// each sending its next one as soon as the answer is in (a closed loop). The
// mix is mostly confirmed runs, with profile reads, sign-ins, purchases and
// doublings. Prints requests per second, requests per second per busy server
// core (the CPU time the server processes, and PostgreSQL, used), latency
// percentiles and errors. Usage, and what the figures mean: docs/server-operations.md.
#include "DesignTables.h"
#include "ServerSettings.h"
#include "platform/crypto/CompactJwt.h"
#include "platform/crypto/RandomText.h"
#include "server/records/BasicAuthorization.h"
#include "server/records/RequestCipher.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Each field can be replaced by a flag in main. Every store is run with every process count, so
// the defaults give 2 × 3 = 6 cases of ten seconds each.
struct Options {
    std::vector<std::string> stores{"sqlite", "pg"};
    std::vector<int> processes{1, 2, 4};
    int connections = 64;
    int players = 256;
    double seconds = 10;
};

// CPU seconds a process has used so far (user and system), from /proc.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name stands in parentheses and may itself hold spaces or parentheses, so the
    // fields are counted from the last ')'. For a process that is already gone the text is empty,
    // no ')' is found, and the result is 0.
    const auto end = text.rfind(')');
    if (end == std::string::npos) return 0;
    std::istringstream fields(text.substr(end + 2));
    std::string skip;
    // Skipping ") " puts the reader on the state field. Eleven fields are passed over, and the
    // next two are the user and system times.
    for (int i = 0; i < 11; ++i) fields >> skip;  // state … cmajflt
    double user = 0, system = 0;
    fields >> user >> system;
    // The kernel counts these times in clock ticks. At 100 ticks a second, 250 user and 50 system
    // ticks make 3.0 seconds.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Every process whose command is postgres: the cluster's backends.
double PostgresCpuSeconds() {
    double total = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        // Only the all-digit folders under /proc are processes. Passing over the others, such as
        // "meminfo", also keeps std::stoi below from throwing.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream comm(entry.path() / "comm");
        std::string command;
        std::getline(comm, command);
        if (command == "postgres") total += CpuSeconds(std::stoi(name));
    }
    return total;
}

// One gamemanager process; its request log is read away and dropped.
class ServerProcess {
public:
    // Forks the server with its standard output on a pipe and blocks until the first line arrives,
    // which is the port it listens on. Once the constructor returns, Port() can be used for
    // requests.
    ServerProcess(const std::string& settingsFile) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            // The kernel kills the server if the thread that forked it ends first, so a benchmark
            // that crashes leaves no servers running.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            // Port 0 lets the system pick a free port, so several servers can start side by side
            // without agreeing on numbers.
            execl(GAMEMANAGER_EXE, GAMEMANAGER_EXE, "--settings", settingsFile.c_str(), "--port", "0", "--assets",
                  PLATE_BENCH_ASSETS, static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and the output buffers
            // copied from the parent. The pipe then closes without a line, and the parent throws.
            _exit(127);
        }
        // The parent must give up its own write end. While it stayed open, the pipe would never
        // report end of file, and the join in the destructor would wait forever.
        close(out[1]);
        output_ = fdopen(out[0], "r");
        char line[64] = {};
        if (!fgets(line, sizeof line, output_)) throw std::runtime_error("the server did not start");
        port_ = std::atoi(line);
        // A pipe holds a limited amount, so a server whose log nobody reads would sooner or later
        // block while writing it. The loop ends when the server exits and its end of the pipe
        // closes.
        drain_ = std::thread([this] {
            char buffer[4096];
            while (fgets(buffer, sizeof buffer, output_)) {
            }
        });
    }
    // The order matters: the signal ends the server, its exit closes the pipe, and that ends the
    // drain thread's loop. The stream is closed last because the drain thread reads from it until
    // then.
    ~ServerProcess() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        drain_.join();
        fclose(output_);
    }
    int Port() const { return port_; }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    int port_ = 0;
    std::thread drain_;
};

// What the game sends: the Basic header and the envelope under the cipher.
class Wire {
public:
    explicit Wire(const gamemanager::ServerSettings& settings)
        : settings_(settings), auth_(Tamri::BasicAuthorization(settings.authUsername, settings.authPassword)) {}

    struct Outcome {
        bool delivered = false;  // an HTTP 200 with a readable body
        int code = -1;
        json data;
    };

    // Wraps the request twice: the inner JSON with user, token and data is encrypted and becomes
    // the "data" text of the outer JSON. Each call makes its own client, so the time of a request
    // includes opening a connection. Nothing in the object changes here, which lets all load
    // threads share one Wire.
    Outcome Send(int port, const std::string& type, const std::string& user, const std::string& token,
                 const json& data) const {
        const json inner = {{"req_type", type}, {"user_id", user}, {"game_id", settings_.gameId},
                            {"token", token},   {"data", data}};
        const json body = {{"game_id", settings_.gameId},
                           {"data", Tamri::RequestCipher::EncryptAES(inner.dump(), settings_.serverKey).value()}};
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(5);
        client.set_read_timeout(10);
        const auto response =
            client.Post("/api/v2/request", httplib::Headers{{"Authorization", auth_}}, body.dump(), "application/json");
        Outcome outcome;
        if (!response || response->status != 200) return outcome;
        // With exceptions turned off, text that is not JSON gives a discarded value, which fails
        // the object test below and counts as not delivered.
        const json answer = json::parse(response->body, nullptr, false);
        if (!answer.is_object()) return outcome;
        // Set before the decryption, so it speaks for the outer body alone. The data stays null
        // when the answer carries no cipher text.
        outcome.delivered = true;
        outcome.code = answer.value("error", -1);
        const std::string cipher = answer.value("data", "");
        if (!cipher.empty()) {
            const auto plain = Tamri::RequestCipher::DecryptAES(cipher, settings_.serverKey);
            if (plain) outcome.data = json::parse(*plain, nullptr, false);
        }
        return outcome;
    }

private:
    // Held by reference, so the settings must outlive the Wire. RunCase declares them first for
    // that reason.
    const gamemanager::ServerSettings& settings_;
    std::string auth_;
};

// Shared by all connections, and two of them may draw the same player at once. Token and lastRun
// are read and written under the players' mutex; the email is fixed before the threads start and
// needs no lock.
struct Player {
    std::string email;
    std::string token;
    // Zero means there is no confirmed run yet that could be doubled.
    std::int64_t lastRun = 0;
};

// Each connection fills its own copy without a lock, and RunCase adds them up after the threads
// have joined.
struct Figures {
    std::map<std::string, int> sent;
    std::map<int, int> codes;  // protocol code → answers
    int errors = 0;            // no answer, or not HTTP 200
    std::vector<double> latencyMs;
    std::vector<double> runLatencyMs;
};

// One connection's closed loop until the deadline.
void Load(const Wire& wire, const std::vector<int>& ports, std::vector<Player>& players, std::mutex& playersMutex,
          const std::string& item, const gamemanager::ServerSettings& settings, int index, Clock::time_point until,
          Figures& figures) {
    // Seeding with the connection's index makes it draw the same sequence of numbers in every
    // case, which keeps the cases comparable.
    std::mt19937 random(static_cast<unsigned>(index));
    std::uniform_int_distribution<int> percent(0, 99);
    // Connections are dealt out in turn: with 64 of them and 4 servers, connections 0, 4, 8 and so
    // on go to the first server, 16 to each.
    const int port = ports[static_cast<std::size_t>(index) % ports.size()];
    // The deadline is checked only between requests, so the last one may finish after it. RunCase
    // therefore divides by the measured time and not by the seconds asked for.
    while (Clock::now() < until) {
        Player& player = players[static_cast<std::size_t>(random()) % players.size()];
        std::string token;
        std::int64_t lastRun = 0;
        {
            // The values are copied so that the lock is free during the request. Holding it until
            // the answer came would make the connections wait for one another.
            std::lock_guard lock(playersMutex);
            token = player.token;
            lastRun = player.lastRun;
        }
        // Out of 100 rolls, 0–79 are runs, 80–87 profile reads, 88–91 sign-ins, 92–95 purchases
        // and 96–99 doublings. A doubling roll for a player without a run falls through to the
        // next branch and becomes a purchase.
        const int roll = percent(random);
        std::string type = "transaction.calculate_game";
        json data = {{"StageLevel", 1}, {"Score", 1000}};
        if (roll >= 96 && lastRun > 0) {
            type = "transaction.double_coin";
            data = {{"TransactionId", lastRun}};
        } else if (roll >= 92) {
            type = "transaction.buy_item";
            data = {{"ItemId", item}};
        } else if (roll >= 88) {
            type = "auth.login";
            const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
            const json claims = {{"iss", platform::crypto::kPlayGamesIssuer},
                                 {"sub", "bench-" + player.email},
                                 {"email", player.email},
                                 {"aud", settings.gameId},
                                 {"iat", now},
                                 {"exp", now + 3600}};
            data = {{"token", platform::crypto::SignCompactJwt(claims.dump(), settings.playGamesKey)}};
        } else if (roll >= 80) {
            type = "user.get_user_profile";
            data = json::object();
        }
        // The clock starts after a sign-in's token is signed, so signing is not counted.
        // Encrypting the body and decrypting the answer happen inside Send and are.
        const auto start = Clock::now();
        const auto outcome = wire.Send(port, type, player.email, type == "auth.login" ? "" : token, data);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ++figures.sent[type];
        figures.latencyMs.push_back(ms);
        if (type == "transaction.calculate_game") figures.runLatencyMs.push_back(ms);
        // A failed request has already been entered in the sent and latency figures. It adds to
        // the errors but to no protocol code.
        if (!outcome.delivered) {
            ++figures.errors;
            continue;
        }
        ++figures.codes[outcome.code];
        // Only code 0 brings a new token or run; after a refusal the player keeps what it had.
        if (outcome.code != 0) continue;
        // A sign-in retires nothing, but later requests may as well use the newest token.
        std::lock_guard lock(playersMutex);
        if (type == "auth.login") player.token = outcome.data.value("token", player.token);
        if (type == "transaction.calculate_game") player.lastRun = outcome.data.value("TransactionId", 0);
    }
}

// Sorts the caller's list in place and takes the entry at the rank rounded down. For 200 values
// and p = 0.95 that is 0.95 × 199 = 189.05, so index 189. An empty list gives 0.
double Percentile(std::vector<double>& values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// Runs one case from start to end: it writes the settings, starts the servers, signs the players
// in, applies the load and prints one line. The servers are stopped when the vector that owns them
// goes out of scope.
void RunCase(const std::string& store, int processCount, const Options& options, const std::filesystem::path& dir) {
    const auto caseDir = dir / (store + "-" + std::to_string(processCount));
    std::filesystem::create_directories(caseDir);
    const auto settingsFile = (caseDir / "settings.json").string();
    gamemanager::ServerSettings::WriteFresh(settingsFile, 0);
    {
        json file = json::parse(std::ifstream(settingsFile));
        // Runs come back to back, far faster than anyone plays; judge them on a fast clock.
        file["run_clock_factor"] = 1e6;
        if (store == "pg") {
            // The process count is part of the name, as in "bench_2", so cases with different
            // counts do not share data though they use the same cluster.
            const std::string database = "bench_" + std::to_string(processCount);
            const std::string cluster = "host=" + (dir / "pg").string() + " user=plate dbname=postgres";
            std::system(("psql -q '" + cluster + "' -c 'CREATE DATABASE " + database + "' >/dev/null").c_str());
            // Durable as the SQLite file is in write-ahead-log mode: a commit survives the
            // server's crash at once and the machine's after the log's next flush.
            file["postgres"] = "host=" + (dir / "pg").string() + " user=plate dbname=" + database +
                               " options='-csynchronous_commit=off'";
        }
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is loaded below and by the servers.
        std::ofstream(settingsFile) << file.dump(2);
    }
    const auto settings = gamemanager::ServerSettings::Load(settingsFile);
    const auto tables = gamemanager::DesignTables::Load(std::string(PLATE_BENCH_ASSETS) + "/data");
    std::string item;
    for (const auto& row : tables.shop) {
        // The last row with a price above zero wins. Free items are passed over, so that a
        // purchase costs something.
        if (row.price > 0) item = row.itemId;
    }

    // Held by pointer because each drain thread keeps the address of its ServerProcess, which must
    // not move when the vector grows.
    std::vector<std::unique_ptr<ServerProcess>> servers;
    std::vector<int> ports;
    for (int i = 0; i < processCount; ++i) {
        servers.push_back(std::make_unique<ServerProcess>(settingsFile));
        ports.push_back(servers.back()->Port());
    }
    const Wire wire(settings);
    std::vector<Player> players(static_cast<std::size_t>(options.players));
    // Players sign in one after another, spread over the servers, before any measuring starts. The
    // benchmark signs the identity tokens itself with the key from the settings file.
    for (std::size_t i = 0; i < players.size(); ++i) {
        Player& player = players[i];
        player.email = "player" + std::to_string(i) + "@bench.localhost";
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const json claims = {{"iss", platform::crypto::kPlayGamesIssuer}, {"sub", "bench-" + player.email},
                             {"email", player.email},                      {"aud", settings.gameId},
                             {"iat", now},                                 {"exp", now + 3600}};
        const auto login = wire.Send(ports[i % ports.size()], "auth.login", player.email, "",
                                     {{"token", platform::crypto::SignCompactJwt(claims.dump(), settings.playGamesKey)}});
        player.token = login.data.value("token", "");
        wire.Send(ports[i % ports.size()], "user.set_user_profile", player.email, player.token,
                  {{"TutorialStatus", 1}});
    }

    std::mutex playersMutex;
    // Sized once before the threads start, so the reference each thread gets to its own entry
    // stays valid.
    std::vector<Figures> perConnection(static_cast<std::size_t>(options.connections));
    double serverCpu = 0;
    // The readings before the load are subtracted and those after it added, so start-up and the
    // first sign-ins drop out. A server at 1.5 seconds before and 9.5 after counts as 8.
    for (const auto& server : servers) serverCpu -= CpuSeconds(server->Pid());
    const double pgCpuBefore = store == "pg" ? PostgresCpuSeconds() : 0;
    const auto start = Clock::now();
    const auto until = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    std::vector<std::thread> connections;
    for (int i = 0; i < options.connections; ++i) {
        // The index is captured by value because the loop changes it. Everything else is captured
        // by reference and lives until the joins below.
        connections.emplace_back([&, i] {
            Load(wire, ports, players, playersMutex, item, settings, i, until, perConnection[static_cast<std::size_t>(i)]);
        });
    }
    for (auto& connection : connections) connection.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    for (const auto& server : servers) serverCpu += CpuSeconds(server->Pid());
    const double pgCpu = store == "pg" ? PostgresCpuSeconds() - pgCpuBefore : 0;

    Figures all;
    for (auto& figures : perConnection) {
        for (const auto& [type, n] : figures.sent) all.sent[type] += n;
        for (const auto& [code, n] : figures.codes) all.codes[code] += n;
        all.errors += figures.errors;
        all.latencyMs.insert(all.latencyMs.end(), figures.latencyMs.begin(), figures.latencyMs.end());
        all.runLatencyMs.insert(all.runLatencyMs.end(), figures.runLatencyMs.begin(), figures.runLatencyMs.end());
    }
    // A latency is recorded for every request sent, so this total includes the failed ones.
    const double total = static_cast<double>(all.latencyMs.size());
    const double runs = static_cast<double>(all.sent["transaction.calculate_game"]);
    std::string codes;
    for (const auto& [code, n] : all.codes) codes += " " + std::to_string(code) + ":" + std::to_string(n);
    // Rates per core divide by CPU time, not by elapsed time: 40,000 requests for 20 CPU seconds
    // give 2,000 per core, and 20 more seconds in PostgreSQL bring that down to 1,000. The tiny
    // lower bound prevents a division by zero when no clock tick was counted.
    std::printf(
        "%-6s %d proc  %7.0f req/s  %7.0f runs/s  %6.0f req/s/server-core  %6.0f runs/s/server-core  %6.0f "
        "req/s/core(+pg)  p50 %5.1f ms  p95 %5.1f ms  p99 %5.1f ms  runs p99 %5.1f ms  errors %d  codes%s\n",
        store.c_str(), processCount, total / elapsed, runs / elapsed, total / std::max(serverCpu, 1e-9),
        runs / std::max(serverCpu, 1e-9), total / std::max(serverCpu + pgCpu, 1e-9), Percentile(all.latencyMs, 0.50),
        Percentile(all.latencyMs, 0.95), Percentile(all.latencyMs, 0.99), Percentile(all.runLatencyMs, 0.99),
        all.errors, codes.c_str());
    std::fflush(stdout);
}

// "1,2,4" gives three parts. Empty text gives none, and a comma at the very end adds no empty
// part.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    return parts;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Arguments are read in pairs of name and value; a last one without a partner is not looked
    // at.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--stores") {
            options.stores = Split(value);
        } else if (name == "--processes") {
            // The defaults must go first, since the values given are appended.
            options.processes.clear();
            for (const auto& part : Split(value)) options.processes.push_back(std::stoi(part));
        } else if (name == "--connections") {
            options.connections = std::stoi(value);
        } else if (name == "--players") {
            options.players = std::stoi(value);
        } else if (name == "--seconds") {
            options.seconds = std::stod(value);
        } else {
            std::fprintf(stderr,
                         "usage: server_bench [--stores sqlite,pg] [--processes 1,2,4] [--connections 64] "
                         "[--players 256] [--seconds 10]\n");
            return 2;
        }
    }
    // A client gone while the server writes must not end the benchmark.
    signal(SIGPIPE, SIG_IGN);
    const auto dir = std::filesystem::path("/tmp") /
                     ("plate-bench-" + platform::crypto::RandomText(8, platform::crypto::kLowerHexDigits));
    std::filesystem::create_directories(dir);
    const bool pg = std::find(options.stores.begin(), options.stores.end(), "pg") != options.stores.end();
    // The %s stays in the text as a placeholder, which runCluster fills with "start" or "stop".
    const std::string cluster = std::string(PLATE_PG_CLUSTER) + " %s " + (dir / "pg").string() + " durable";
    auto runCluster = [&](const char* command) {
        char line[1024];
        std::snprintf(line, sizeof line, cluster.c_str(), command);
        return std::system(line) == 0;
    };
    if (pg && !runCluster("start")) return 1;
    std::printf("%u cores; %d connections, %d players, %.0f s per case\n", std::thread::hardware_concurrency(),
                options.connections, options.players, options.seconds);
    for (const auto& store : options.stores) {
        for (const int processes : options.processes) RunCase(store, processes, options, dir);
    }
    // The cluster keeps its files inside the folder removed below, so it has to stop first.
    if (pg) runCluster("stop");
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed clean-up cannot turn a finished
    // benchmark into a crash.
    std::filesystem::remove_all(dir, ignored);
    return 0;
}
