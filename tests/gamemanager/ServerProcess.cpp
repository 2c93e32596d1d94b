/*
 * Runs the server executable as a child process for tests. The constructor takes the port from the
 * first line the child prints, points the client settings at it, and only then starts the thread
 * that reads the remaining output. Kill and the destructor share Stop, which signals, waits and
 * joins.
 */
#include "ServerProcess.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

namespace testing_server {

void AddSettings(const std::filesystem::path& file, const nlohmann::json& values) {
    // The file is read in full before it is reopened, since opening it for writing empties it.
    auto json = nlohmann::json::parse(std::ifstream(file));
    json.update(values);
    std::ofstream(file) << json.dump(2);
}

ServerProcess::ServerProcess(const LoopbackServer& reference)
    : settings_(reference.ClientSettings()),
      process_(GAMEMANAGER_EXE, {"--settings", reference.SettingsFile().string(), "--port", "0", "--assets",
                                 reference.Settings().assetsDir}) {
    const std::string first = process_.Line();
    try {
        port_ = std::stoi(first);
    } catch (const std::exception&) {
        throw std::runtime_error("the server did not start: '" + first + "'");
    }
    settings_.serverUrl = settings_.contentUrl = "http://127.0.0.1:" + std::to_string(port_) + "/";
    drain_ = std::thread([this] { process_.Rest(); });
}

ServerProcess::~ServerProcess() { Stop(SIGTERM); }

Tamri::RequestSettings ServerProcess::ClientSettings() const { return settings_; }

void ServerProcess::Kill() { Stop(SIGKILL); }

void ServerProcess::Stop(int signal) {
    // The destructor also runs after Kill, and joining the thread twice would throw.
    if (ended_) return;
    ended_ = true;
    process_.Signal(signal);
    process_.Wait();
    drain_.join();
}

}  // namespace testing_server
