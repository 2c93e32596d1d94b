#pragma once
// HTTP for the game: requests run on curl's multi interface and advance only
// when Poll is called, once per frame on the main loop, so no thread of the
// game ever waits on the network and every completion runs on the main loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class World;
}

namespace platform::net {

struct HttpRequest {
    std::string method = "POST";  // "POST" or "GET"
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 10;
};

struct HttpResponse {
    // False when no answer came: no connection, a time-out, a broken transfer.
    bool delivered = false;
    long status = 0;
    std::string body;
    std::string error;  // what went wrong, for the log

    // A transport failure or an error status (4xx, 5xx).
    bool Failed() const { return !delivered || status >= 400; }
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request; its completion runs in a later Poll, exactly once.
    void Send(HttpRequest request, Completion completion);
    // Moves every transfer on as far as it goes without waiting, and runs the
    // completions of those that ended.
    void Poll();
    std::size_t Pending() const;

    // The game's client, polled by the frame loop of the world it is attached to.
    static HttpClient& Default();
    void AttachTo(World& world);

private:
    struct Transfer;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::net
