#pragma once
// The gamemanager executable started on a test server's settings file: the
// same keys, tables and database, but a process of its own on the wall
// clock, as an operator runs several of them. Its request log is read away
// on a thread, so a busy server never stalls on a full pipe.
#include "LoopbackServer.h"
#include "support/PipedProcess.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <thread>

namespace testing_server {

// Adds or replaces settings in a settings file.
void AddSettings(const std::filesystem::path& file, const nlohmann::json& values);

class ServerProcess {
public:
    explicit ServerProcess(const LoopbackServer& reference);
    // Stops it with SIGTERM unless it was killed already.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }
    // The reference's channel settings, aimed at this process.
    Tamri::RequestSettings ClientSettings() const;
    // Ends it at once (SIGKILL), as a crash or the kernel's out-of-memory killer would.
    void Kill();

private:
    void Stop(int signal);

    Tamri::RequestSettings settings_;
    testsupport::PipedProcess process_;
    int port_ = -1;
    std::thread drain_;
    bool ended_ = false;
};

}  // namespace testing_server
