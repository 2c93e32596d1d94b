#include "HttpFrontend.h"

#include "BoundedTaskQueue.h"
#include "ContentForm.h"
#include "data/Error.h"
#include "platform/crypto/CompactJwt.h"
#include "server/records/BasicAuthorization.h"
#include "server/records/RequestCipher.h"
#include "server/records/ResponseEncryptedData.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <mutex>

namespace gamemanager {

using Tamri::Error;
using Tamri::Json;

namespace {

constexpr std::int32_t Code(Error::Type type) { return static_cast<std::int32_t>(type); }
constexpr const char* kJson = "application/json";

std::string MessageOf(std::int32_t code) {
    return code == 0 ? "OK" : Tamri::EnumNameOrNumber(static_cast<Error::Type>(code));
}

// What a client wrote, fit for one log line: no control characters or
// spaces (which could forge a line or a field), at most 100 characters.
std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 100)) out += static_cast<unsigned char>(c) <= ' ' || c == 0x7F ? '?' : c;
    return out.empty() ? "-" : out;
}

// The request log: one line per request, never a token, key or password.
void LogRequest(std::string_view type, std::string_view player, std::int32_t code, double ms) {
    static std::mutex mutex;
    const std::string safeType = Printable(type);
    const std::string safePlayer = Printable(player);
    std::lock_guard lock(mutex);
    std::printf("[REQUEST] type=%s player=%s code=%d ms=%.1f\n", safeType.c_str(), safePlayer.c_str(), code, ms);
    std::fflush(stdout);
}

bool Authorized(const httplib::Request& request, const std::string& expected) {
    return platform::crypto::ConstantTimeEquals(request.get_header_value("Authorization"), expected);
}

}  // namespace

HttpFrontend::HttpFrontend(const ServerSettings& settings, GameManager& manager, std::string policyName,
                           std::string policyText, std::function<bool()> health)
    : settings_(settings),
      manager_(manager),
      health_(std::move(health)),
      policyName_(std::move(policyName)),
      policyText_(std::move(policyText)),
      expectedAuth_(Tamri::BasicAuthorization(settings.authUsername, settings.authPassword)),
      expectedContentAuth_(Tamri::BasicAuthorization(settings.contentUsername, settings.contentPassword)),
      server_(std::make_unique<httplib::Server>()) {
    const auto threads = static_cast<std::size_t>(settings.workerThreads);
    server_->new_task_queue = [threads] { return new BoundedTaskQueue(threads, threads * 4); };
    server_->set_payload_max_length(settings.maxBodyBytes);
    server_->set_read_timeout(settings.readTimeoutSeconds, 0);
    server_->set_write_timeout(settings.readTimeoutSeconds, 0);
    // One request per connection: an idle kept-alive connection would hold a
    // worker of the bounded pool for nothing.
    server_->set_keep_alive_max_count(1);
    // Answers are small and written in pieces: no waiting on the peer's acknowledgement.
    server_->set_tcp_nodelay(true);
    server_->set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        listenSocket_ = sock;
    });
    Routes();
}

HttpFrontend::~HttpFrontend() = default;

int HttpFrontend::Bind(int port) {
    const int bound = port == 0 ? server_->bind_to_any_port(settings_.address)
                                : (server_->bind_to_port(settings_.address, port) ? port : -1);
    // The library listens with a queue of 5 connections: a burst of requests
    // beyond that would lose connections and wait a second for the retry.
    // Listening again on the bound socket only makes the queue longer.
    if (bound >= 0 && listenSocket_ >= 0) ::listen(listenSocket_, SOMAXCONN);
    return bound;
}

void HttpFrontend::Serve() { server_->listen_after_bind(); }

void HttpFrontend::Stop() { server_->stop(); }

bool HttpFrontend::IsRunning() const { return server_->is_running(); }

void HttpFrontend::Finish(std::string_view type, std::string_view player, std::int32_t code,
                          std::chrono::steady_clock::time_point start) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    metrics_.Record(type, code, seconds);
    LogRequest(type, player, code, seconds * 1000);
}

void HttpFrontend::Routes() {
    server_->Get("/app-status", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"error":0,"message":"OK","data":{}})", kJson);
    });

    // For a load balancer or a supervisor: the server answers and its database too.
    server_->Get("/health", [this](const httplib::Request&, httplib::Response& response) {
        const bool healthy = health_();
        response.status = healthy ? 200 : 503;
        response.set_content(healthy ? R"({"status":"ok"})" : R"({"status":"database unavailable"})", kJson);
    });

    server_->Get("/metrics", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(metrics_.Text(), "text/plain; version=0.0.4");
    });

    server_->Post("/api/v2/request", [this](const httplib::Request& request, httplib::Response& response) {
        const auto start = std::chrono::steady_clock::now();
        Envelope envelope;
        Answer answer;
        if (!Authorized(request, expectedAuth_)) {
            answer.code = Code(Error::Type::WrongHeaderData);
        } else {
            auto decoded = DecodeRequest(request.body, settings_.gameId, settings_.serverKey);
            envelope = std::move(decoded.envelope);
            answer.code = decoded.code;
            if (answer.code == 0) answer = manager_.Handle(envelope);
        }
        Tamri::ResponseEncryptedData wire;
        wire.error = answer.code;
        wire.message = MessageOf(answer.code);
        if (answer.code == 0 && !answer.data.is_null()) {
            wire.data = Tamri::RequestCipher::EncryptAES(Tamri::CompactWithoutNulls(answer.data), settings_.serverKey)
                            .value_or("");
        }
        response.set_content(Tamri::ToJson(wire).dump(), kJson);
        // The body still names the code for an operator; the status makes the
        // game's channel treat it as a lost connection and offer to retry.
        if (answer.unavailable) response.status = 503;
        Finish(envelope.reqType, answer.player.empty() ? envelope.userId : answer.player, answer.code, start);
    });

    server_->Post("/api/v1/request", [this](const httplib::Request& request, httplib::Response& response) {
        const auto start = std::chrono::steady_clock::now();
        FormAnswer form;
        if (!Authorized(request, expectedContentAuth_)) {
            form.code = Code(Error::Type::WrongHeaderData);
        } else {
            form = AnswerForm(request.body, settings_.appId, policyName_, policyText_);
        }
        const auto& [code, type, data] = form;
        Json answer = {{"error", code}, {"message", MessageOf(code)}, {"data", data}};
        response.set_content(answer.dump(), kJson);
        Finish(type, "-", code, start);
    });
}

}  // namespace gamemanager
