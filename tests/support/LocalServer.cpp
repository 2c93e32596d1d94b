/*
 * Runs a server program for the length of a test. WriteSettings lets the program write its own
 * settings file, the constructor starts it and builds the URL from the first line it prints, and
 * the destructor stops it.
 */
#include "support/LocalServer.h"

#include "support/BuiltProgram.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace testsupport {

void LocalServer::WriteSettings(const std::string& program, const std::filesystem::path& settings,
                                const nlohmann::json& overrides) {
    const std::string write = BuiltProgramCommand(program) + " --write-settings " + settings.string() + " > /dev/null";
    if (std::system(write.c_str()) != 0) throw std::runtime_error("the server's settings were not written");
    if (overrides.empty()) return;
    nlohmann::json written = nlohmann::json::parse(std::ifstream(settings));
    // Replaces top-level members whole; an object nested in the overrides is not merged with the
    // written one.
    written.update(overrides);
    std::ofstream(settings) << written.dump(1);
}

LocalServer::LocalServer(const std::string& program, const std::filesystem::path& settings, std::string* log)
    : log_(log) {
    process_ = std::make_unique<PipedProcess>(program,
                                              std::vector<std::string>{"--settings", settings.string(), "--port", "0"});
    // Port 0 leaves the choice to the system, so the number is known only from this line.
    const std::string port = process_->Line();
    if (port.empty()) throw std::runtime_error("the server printed no port");
    url_ = "http://127.0.0.1:" + std::to_string(std::stoi(port)) + "/";
}

LocalServer::~LocalServer() {
    process_->Signal(SIGTERM);
    // Read after the signal, to take in what the server prints while stopping.
    if (log_) *log_ += process_->Rest();
    process_->Wait();
}

}  // namespace testsupport
