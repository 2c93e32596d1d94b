/*
 * Runs HTTP requests without blocking, on one curl multi handle that is driven from the frame
 * loop. Send sets up a transfer and stores it in a table under its curl handle; Poll, hooked to
 * the input phase by AttachTo, moves all transfers along and calls the completion of each finished
 * one. Completions therefore run inside Poll, on the thread that calls it. A request makes no
 * progress while nobody polls.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/World.h"

#include <curl/curl.h>

#include <map>
#include <mutex>

namespace platform::net {

// Curl holds raw pointers into this object (the POST body, the reply buffer, the error buffer and
// the header list), so it lives on the heap at a fixed address until its handle is cleaned up.
struct HttpClient::Transfer {
    HttpRequest request;
    Completion completion;
    curl_slist* headers = nullptr;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};
};

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

namespace {

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    // Curl aborts the transfer if the number returned differs from the number of bytes it passed.
    return size * count;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    GlobalInit();
    impl_->multi = curl_multi_init();
}

// Unfinished requests are dropped without calling their completions. Each handle leaves the multi
// handle before it is freed, and the multi handle goes last.
HttpClient::~HttpClient() {
    for (auto& [easy, transfer] : impl_->transfers) {
        curl_multi_remove_handle(impl_->multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->headers);
    }
    curl_multi_cleanup(impl_->multi);
}

HttpClient& HttpClient::Default() {
    static HttpClient client;
    return client;
}

void HttpClient::AttachTo(World& world) {
    // The hook captures this client, so the client has to outlive the world's use of the hook.
    world.AddHook(FramePhase::Input, [this] { Poll(); });
}

void HttpClient::Send(HttpRequest request, Completion completion) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->completion = std::move(completion);
    CURL* easy = curl_easy_init();
    // Refers to the stored copy, not the moved-from parameter, because curl reads the body later.
    const HttpRequest& r = transfer->request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Curl wants whole milliseconds: 1.5 seconds becomes 1500. The total limit includes the time
    // spent connecting.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    // The protocol's answers are small; a peer sending more is not our server.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(16 * 1024 * 1024));
    if (r.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Curl does not copy these bytes, and the explicit size below lets the body contain zero
        // bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        transfer->headers = curl_slist_append(transfer->headers, "Content-Type: application/json");
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : r.headers) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    // No "Expect: 100-continue" pause before a body.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_multi_add_handle(impl_->multi, easy);
    impl_->transfers.emplace(easy, std::move(transfer));
}

void HttpClient::Poll() {
    if (impl_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Extracting the node keeps the transfer alive to the end of this pass, so its buffers
        // outlast the curl handle and can still be read below.
        auto node = impl_->transfers.extract(easy);
        auto& transfer = node.mapped();
        HttpResponse response;
        // Delivered means the exchange itself succeeded. A 404 is still delivered, with 404 in
        // status, so callers must check both.
        response.delivered = message->data.result == CURLE_OK;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer->body);
        // Curl's detailed message is preferred, with the general text for the result code when the
        // buffer is empty. The result must be read before the handle is removed, as that
        // invalidates message.
        response.error = response.delivered   ? std::string()
                         : transfer->error[0] ? std::string(transfer->error)
                                              : std::string(curl_easy_strerror(message->data.result));
        curl_multi_remove_handle(impl_->multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->headers);
        // A completion may send the next request, which is why the transfer
        // left the table first.
        if (transfer->completion) transfer->completion(response);
    }
}

// A transfer whose completion is running is no longer counted.
std::size_t HttpClient::Pending() const { return impl_->transfers.size(); }

}  // namespace platform::net
