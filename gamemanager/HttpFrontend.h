#pragma once
// The server's addresses on HTTP: "api/v2/request" (the encrypted
// game-manager envelope), "app-status" (reachability), the content server's
// "api/v1/request" form (the privacy policy), and for the operator "health"
// (the server and its database answer) and "metrics" (Metrics). Checks the Basic
// credentials, opens the cipher, hands the envelope to GameManager and writes
// one log line per request. A body it cannot read gets its protocol code; a
// body over the cap, or a client too slow to send one, is cut off.
#include "GameManager.h"
#include "Metrics.h"
#include "ServerSettings.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace httplib {
class Server;
}

namespace gamemanager {

class HttpFrontend {
public:
    // health tells whether the database answers (for "health").
    HttpFrontend(const ServerSettings& settings, GameManager& manager, std::string policyName, std::string policyText,
                 std::function<bool()> health);
    ~HttpFrontend();

    // Binds the address and port of the settings (0 picks a free port);
    // the port bound, or -1 when binding failed.
    int Bind(int port);
    // Serves until Stop; call after Bind.
    void Serve();
    // Stop before Serve has started is lost: wait for IsRunning first.
    void Stop();
    bool IsRunning() const;

private:
    void Routes();
    // Counts the answered request and writes its log line.
    void Finish(std::string_view type, std::string_view player, std::int32_t code,
                std::chrono::steady_clock::time_point start);

    const ServerSettings& settings_;
    GameManager& manager_;
    std::function<bool()> health_;
    Metrics metrics_;
    std::string policyName_;
    std::string policyText_;
    std::string expectedAuth_;
    std::string expectedContentAuth_;
    std::unique_ptr<httplib::Server> server_;
    int listenSocket_ = -1;  // the bound socket, until the server closes it
};

}  // namespace gamemanager
