// What the game's request channel makes of every way a request can fail,
// against real faults on loopback: a closed port, a server that answers 500,
// one that never answers, one that answers garbage, a wrong key, wrong
// credentials, expired tokens.
#include "LoopbackServer.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_server {
namespace {

using Tamri::Json;
using Loading = Tamri::RequestManager::Loading;

// A port bound but never listened on: connecting is refused at once, and no
// other test's server can take the port over while it is held.
class ClosedPort {
public:
    // The port is left at 0 in the zeroed address, so the system picks a free one; getsockname
    // reads back which, in network byte order.
    ClosedPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    // Closing gives the port back, so the object has to outlive every request that should be
    // refused.
    ~ClosedPort() { close(fd_); }
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A socket that takes connections into its backlog and never answers.
class SilentPeer {
public:
    SilentPeer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // From here the system completes connections by itself although accept is never called. A
        // client therefore connects, sends, and gets no answer until its own time limit runs out,
        // 2 s with the loopback server's ClientSettings.
        listen(fd_, 8);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentPeer() { close(fd_); }
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// An HTTP server that answers every request with the same status and body.
class FixedAnswerServer {
public:
    FixedAnswerServer(int status, std::string body) {
        // Status and body are captured by value because the handler is called long after the
        // constructor's parameters are gone.
        auto answer = [status, body](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        };
        server_.Post(".*", answer);
        server_.Get(".*", answer);
        // Binding happens before the thread starts, so the port is known here and needs no sharing
        // between threads. The loop after it holds the constructor until the server is running, so
        // that requests and the destructor's stop find it so.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FixedAnswerServer() {
        // The thread sits in listen_after_bind until the server is stopped, so joining first would
        // never return.
        server_.stop();
        thread_.join();
    }
    int Port() const { return port_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// Passes every request on to the server at once and hands its answer back;
// after HoldNext, the next answer waits until Release: the order in which a
// busy server's answers reach the game, fixed for a test.
class HoldingRelay {
public:
    explicit HoldingRelay(int serverPort) : server_port_(serverPort) {
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Each request gets an upstream client of its own, so a held request shares no
            // connection with those that overtake it.
            httplib::Client upstream("127.0.0.1", server_port_);
            // Credentials are the one header passed on; the server needs them to accept the
            // request, and the body goes through unchanged.
            const httplib::Headers headers = {{"Authorization", request.get_header_value("Authorization")}};
            const auto answer = upstream.Post(request.path, headers, request.body, "application/json");
            // Taken only after the server has answered. The held request has thus been judged at
            // the time it was sent, and a slow upstream call does not block the other handlers.
            std::unique_lock lock(mutex_);
            // One handler at most takes the hold, since it moves the state off Armed under the
            // lock. Requests that come while it waits find Holding and pass straight through.
            if (state_ == State::Armed) {
                state_ = State::Holding;
                changed_.notify_all();
                // Waiting gives up the mutex, so Holding, Release and other handlers can go on.
                // The condition is checked again on every wake-up, so a spurious one does not let
                // the answer go early.
                changed_.wait(lock, [this] { return state_ == State::Released; });
            }
            // Without an answer from upstream the game gets a 502 instead of a broken connection.
            response.status = answer ? answer->status : 502;
            if (answer) response.set_content(answer->body, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HoldingRelay() {
        // A handler still waiting would keep the server from finishing, and the join below would
        // hang.
        Release();
        server_.stop();
        thread_.join();
    }
    int Port() const { return port_; }
    // Must come before the request that is to be held is sent, as the first answer to arrive after
    // it takes the hold.
    void HoldNext() {
        std::lock_guard lock(mutex_);
        state_ = State::Armed;
    }
    // Whether an answer is being held back now.
    bool Holding() {
        std::lock_guard lock(mutex_);
        return state_ == State::Holding;
    }
    // Also undoes a HoldNext that no answer has taken yet. After it, answers pass freely until
    // HoldNext is called again.
    void Release() {
        std::lock_guard lock(mutex_);
        state_ = State::Released;
        changed_.notify_all();
    }

private:
    // HoldNext leads to Armed, the next answer to Holding, and Release to Released, which lets
    // answers through just as Passing does.
    enum class State { Passing, Armed, Holding, Released };
    int server_port_;
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Passing;
    int port_ = 0;
};

// Works on a copy and changes the addresses alone, so keys and credentials stay valid and a
// failure comes from the peer at that port.
Tamri::RequestSettings PointedAt(Tamri::RequestSettings settings, int port) {
    settings.serverUrl = settings.contentUrl = "http://127.0.0.1:" + std::to_string(port) + "/";
    return settings;
}

// Counts the requests of one type the channel sends.
class SendCounter {
public:
    // Listens to the log instead of the network. A line counts if it starts with the send mark and
    // holds the type between its quotes, so a longer type with the same beginning is not counted.
    // Only requests sent after construction are seen.
    explicit SendCounter(std::string type) : type_(std::move(type)) {
        platform::Log::SetSink([this](platform::LogLevel, std::string_view line) {
            if (line.rfind("[SEND] Raw:", 0) == 0 &&
                line.find("\"req_type\":\"" + type_ + "\"") != std::string_view::npos)
                ++count;
        });
    }
    // The sink holds a pointer to this object and must be taken out before the object goes.
    ~SendCounter() { platform::Log::SetSink({}); }
    int count = 0;

private:
    std::string type_;
};

// A case either sends to a faulty peer or spoils the settings for the real server; an empty spoil
// leaves them as they are. The popup text is in the form RecordingPopups writes it.
struct FaultCase {
    const char* name;
    std::function<int(LoopbackServer&)> port;  // where the channel sends
    std::function<void(Tamri::RequestSettings&)> spoil;
    int code;
    const char* popup;
};

TEST(RequestFailures, EachFaultReachesTheCallerWithItsCodeAfterItsPopup) {
    LoopbackServer server;
    SilentPeer silent;
    ClosedPort closed;
    FixedAnswerServer failing(500, R"({"error":0,"message":"","data":""})");
    FixedAnswerServer garbage(200, "<html>surely not JSON</html>");
    // The brackets balance, so this is an answer that is wrong only in its depth of 100000; it
    // must end in an error code like any other unreadable one and not exhaust the stack.
    FixedAnswerServer deep(
        200, R"({"error":0,"message":"","data":)" + std::string(100000, '[') + std::string(100000, ']') + "}");
    // The envelope parses and reports error 0, so what fails is reading the data inside it.
    FixedAnswerServer undecryptable(
        200,
        R"({"error":0,"message":"OK","data":"00112233445566778899aabbccddeeff:00112233445566778899aabbccddeeff"})");
    const auto own = [](LoopbackServer& s) { return s.Port(); };
    // Three groups: no usable HTTP answer gives 9001, a 200 whose content can't be read gives
    // 9999, and the cases on the real server bring back its own code. The wrong key has the usual
    // 64 hex digits, so it is refused for its value and not its form.
    const FaultCase cases[] = {
        {"closed port", [&](LoopbackServer&) { return closed.Port(); }, {}, 9001, "NoConnection"},
        {"status 500", [&](LoopbackServer&) { return failing.Port(); }, {}, 9001, "NoConnection"},
        {"never answers", [&](LoopbackServer&) { return silent.Port(); }, {}, 9001, "NoConnection"},
        {"garbage", [&](LoopbackServer&) { return garbage.Port(); }, {}, 9999, "RequestError 9999"},
        {"nested past reason", [&](LoopbackServer&) { return deep.Port(); }, {}, 9999, "RequestError 9999"},
        {"answer in another key", [&](LoopbackServer&) { return undecryptable.Port(); }, {}, 9999, "RequestError 9999"},
        {"wrong key", own, [](Tamri::RequestSettings& s) { s.serverKey = std::string(64, 'a'); }, 1002,
         "RequestError 1002"},
        {"wrong password", own, [](Tamri::RequestSettings& s) { s.authPassword += "x"; }, 1005, "RequestError 1005"},
        {"wrong user", own, [](Tamri::RequestSettings& s) { s.authUsername = "intruder"; }, 1005, "RequestError 1005"},
        {"no credentials", own, [](Tamri::RequestSettings& s) { s.authUsername = s.authPassword = ""; }, 1005,
         "RequestError 1005"},
    };
    for (const auto& c : cases) {
        // Settings and client are made anew for each case, so neither a spoiled value nor a
        // recorded popup carries over into the next.
        auto settings = PointedAt(server.ClientSettings(), c.port(server));
        if (c.spoil) c.spoil(settings);
        Client client(settings);
        const Json answer = client.Ask("utility.get_time");
        EXPECT_EQ(answer.value("Error", -1), c.code) << c.name;
        EXPECT_EQ(client.popups.shown, std::vector<std::string>{c.popup}) << c.name;
        // The loading count must be back at 0 after a failure too, or the game would go on showing
        // that it is loading.
        EXPECT_EQ(client.channel.LoadingCount(Loading::Front), 0) << c.name;
    }
}

TEST(RequestFailures, AFailedRequestWithoutActionShowsNoPopup) {
    const ClosedPort closed;
    // The temporary server ends with this statement. Its settings are copied by then, and the
    // requests go to the closed port, so it is not needed any longer.
    Client client(PointedAt(LoopbackServer().ClientSettings(), closed.Port()));
    client.channel.Post("utility.get_time", Json(), {});
    // A request nobody waits for counts as loading in the back, not in front. With no callback to
    // wait on, the end is read from the number of pending requests.
    EXPECT_EQ(client.channel.LoadingCount(Loading::Back), 1);
    client.Until([&] { return client.http.Pending() == 0; });
    EXPECT_EQ(client.channel.LoadingCount(Loading::Back), 0);
    EXPECT_TRUE(client.popups.shown.empty());
}

TEST(RequestFailures, DuringSignInEachScopeShowsItsPopupOnce) {
    const ClosedPort closed;
    Client client(PointedAt(LoopbackServer().ClientSettings(), closed.Port()));
    client.channel.SetLoginSequenceQuery([] { return true; });
    // Both callers still hear 9001; what is held down to one during sign-in is the popup. Once the
    // query answers false, the next failure shows a second one.
    EXPECT_EQ(client.Ask("utility.get_time")["Error"], 9001);
    EXPECT_EQ(client.Ask("user.get_achievement")["Error"], 9001);
    EXPECT_EQ(client.popups.shown, std::vector<std::string>{"NoConnection"});
    client.channel.SetLoginSequenceQuery([] { return false; });
    client.Ask("utility.get_time");
    EXPECT_EQ(client.popups.shown.size(), 2u);
}

TEST(RequestFailures, APlayerRequestWithoutPlayerIdIsRefusedBeforeSending) {
    // Initialize is not called, so the channel has no player id to send.
    Client client(LoopbackServer().ClientSettings());
    std::optional<Json> answer;
    client.channel.Post("transaction.buy_item", Json{{"ItemId", "HT02"}}, [&](const Json& a) { answer = a; });
    // Checked without polling: the refusal must have come from inside Post itself, with nothing
    // handed to the network.
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, (Json{{"Error", 9002}}));
    EXPECT_EQ(client.http.Pending(), 0u);
    EXPECT_EQ(client.channel.LoadingCount(Loading::Front), 0);
    EXPECT_TRUE(client.popups.shown.empty());
}

TEST(RequestFailures, TheLoadingCountNeverGoesBelowZero) {
    Client client(LoopbackServer().ClientSettings());
    // Switches off a loading that was never on. Had the count gone to -1, switching on would bring
    // it to 0 and not to the 1 expected.
    client.channel.SetActiveLoading(Loading::Front, false);
    client.channel.SetActiveLoading(Loading::Front, true);
    EXPECT_EQ(client.channel.LoadingCount(Loading::Front), 1);
}

TEST(TokenRefresh, AnExpiredTokenIsRefreshedOnceAndTheRequestSentAgain) {
    LoopbackServer server;
    Client client(server.ClientSettings());
    client.SignIn(server, "late@example.com");
    const std::string first = client.channel.ServerToken();
    std::string stored = first;
    // The store reads and writes the local variable, so the test can see that the refresh saved
    // its new token and did not just use it.
    client.channel.SetTokenStore({[&] { return stored; }, [&](const std::string& t) { stored = t; }});
    // Two hours in milliseconds, past the token's lifetime on the server's clock; no real time
    // goes by.
    server.Advance(2 * 3600 * 1000);
    SendCounter refreshes("auth.refresh_token");
    // The caller hears 3002 without a popup; the copy goes again on the new token.
    EXPECT_EQ(client.Ask("user.set_user_profile", Json{{"TutorialStatus", 3}})["Error"], 3002);
    // The caller has its 3002 already, but the refresh and the repeated request may still be under
    // way, and the checks below need both finished.
    client.Until([&] { return client.http.Pending() == 0; });
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_TRUE(client.popups.shown.empty());
    EXPECT_NE(client.channel.ServerToken(), first);
    EXPECT_EQ(stored, client.channel.ServerToken());
    // The first attempt was refused, so a stored status of 3 can only come from the repeated one.
    EXPECT_EQ(client.Ask("user.get_user_profile")["TutorialStatus"], 3);
    // The retired token buys no second one.
    EXPECT_EQ(client.Ask("auth.refresh_token", Json{{"token", first}})["Error"], 3001);
}

TEST(TokenRefresh, TwoExpiredAnswersInARowRefreshOnce) {
    // With a lifetime of 0 seconds a token is expired as soon as it is issued, the refreshed one
    // included. Without a stop, refreshing and repeating would go round for ever.
    LoopbackServer server({.tokenSeconds = 0});
    Client client(server.ClientSettings());
    client.SignIn(server, "always.late@example.com");
    SendCounter refreshes("auth.refresh_token");
    EXPECT_EQ(client.Ask("user.get_user_profile")["Error"], 3002);
    client.Until([&] { return client.http.Pending() == 0; });
    // The re-sent copy met an expired token too; no second refresh followed it.
    EXPECT_EQ(refreshes.count, 1);
}

TEST(TokenRefresh, AnExpiredAnswerArrivingAfterTheRefreshGoesAgainOnTheNewToken) {
    LoopbackServer server;
    HoldingRelay relay(server.Port());
    Client client(PointedAt(server.ClientSettings(), relay.Port()));
    client.SignIn(server, "slow@example.com");
    client.Ask("user.set_user_profile", Json{{"TutorialStatus", 1}});
    server.Advance(2 * 3600 * 1000);
    SendCounter refreshes("auth.refresh_token");
    // The late one is answered 3002 by the server now, but its answer comes
    // in only after the other request's refresh has finished.
    std::optional<Json> late;
    relay.HoldNext();
    client.channel.Post("user.get_user_profile", Json(), [&](const Json& a) { late = a; });
    // Waiting for the hold makes sure that the late request has taken it and has its 3002 from the
    // server, so the next request can't be held in its place.
    client.Until([&] { return relay.Holding(); });
    const std::string expired = client.channel.ServerToken();
    EXPECT_EQ(client.Ask("user.get_user_profile")["Error"], 3002);
    // The token has changed and a single request is left, the held one: the refresh and the other
    // request's repetition are both over before the late answer is let in.
    client.Until([&] { return client.channel.ServerToken() != expired && client.http.Pending() == 1; });
    relay.Release();
    client.Until([&] { return late.has_value() && client.http.Pending() == 0; });
    EXPECT_EQ((*late)["Error"], 3002);
    // The late 3002 was for the old token, so the channel repeats that request on the token it
    // already has and does not refresh again.
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_TRUE(client.popups.shown.empty());
    EXPECT_EQ(client.Ask("user.get_user_profile")["Error"], 0);
}

TEST(TokenRefresh, RequestsExpiredTogetherShareOneRefresh) {
    LoopbackServer server;
    Client client(server.ClientSettings());
    client.SignIn(server, "busy@example.com");
    client.Ask("user.set_user_profile", Json{{"TutorialStatus", 1}});
    server.Advance(2 * 3600 * 1000);
    SendCounter refreshes("auth.refresh_token");
    int answers = 0;
    for (int i = 0; i < 3; ++i)
        client.channel.Post("user.get_user_profile", Json(), [&](const Json& a) { answers += a["Error"] == 3002; });
    client.Until([&] { return answers == 3 && client.http.Pending() == 0; });
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_TRUE(client.popups.shown.empty());
    EXPECT_EQ(client.Ask("user.get_user_profile")["Error"], 0);
}

TEST(StatusEndpoint, TellsWhetherTheServerIsReachable) {
    LoopbackServer server;
    FixedAnswerServer failing(503, "{}");
    const ClosedPort closed;
    // The last server does answer, but with 503, and that counts as unreachable just like a
    // refused connection.
    const std::pair<int, bool> cases[] = {{server.Port(), true}, {closed.Port(), false}, {failing.Port(), false}};
    for (const auto& [port, reachable] : cases) {
        Client client(PointedAt(server.ClientSettings(), port));
        std::optional<bool> answer;
        client.channel.CanConnectToServer([&](bool ok) { answer = ok; });
        client.Until([&] { return answer.has_value(); });
        EXPECT_EQ(*answer, reachable) << port;
        EXPECT_TRUE(client.popups.shown.empty());
        // The probe runs on its own: it neither counts as loading nor raises a popup, even when
        // the server can't be reached.
        EXPECT_EQ(client.channel.LoadingCount(Loading::Front) + client.channel.LoadingCount(Loading::Back), 0);
    }
}

}  // namespace
}  // namespace testing_server
