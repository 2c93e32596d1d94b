#pragma once
// The reference game-manager server as the end-to-end tests run it: its own
// process on a free loopback port, started from a settings file that the game
// under test shares, stopped with SIGTERM at the end of the test.
#include "support/PipedProcess.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace testsupport {

class LocalServer {
public:
    // Writes fresh settings (new secrets) to settings, overrides on top of them
    // (a fast run clock for headless shifts, a reward-box limit).
    static void WriteSettings(const std::string& program, const std::filesystem::path& settings,
                              const nlohmann::json& overrides = nlohmann::json::object());

    // Starts program with settings; with log, its output is added there when it stops.
    LocalServer(const std::string& program, const std::filesystem::path& settings, std::string* log = nullptr);
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    // "http://127.0.0.1:PORT/"
    const std::string& Url() const { return url_; }

private:
    std::unique_ptr<PipedProcess> process_;
    std::string url_;
    std::string* log_ = nullptr;
};

}  // namespace testsupport
