// The operator's addresses: "health" says whether the server and its
// database answer; "metrics" counts what was answered, by type and code, and
// how long it took, in the Prometheus text format, whatever clients write.
#include "LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <regex>

namespace testing_server {
namespace {

using Tamri::Json;

TEST(Operations, HealthSaysTheDatabaseAnswers) {
    LoopbackServer server;
    const auto health = httplib::Client("127.0.0.1", server.Port()).Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(Json::parse(health->body)["status"], "ok");
}

TEST(Operations, MetricsCountRequestsByTypeAndCodeWithTheirTimes) {
    LoopbackServer server;
    Client client(server.ClientSettings());
    client.SignIn(server, "counted@example.com");
    client.Ask("user.get_user_profile");  // 2001: no profile yet
    client.Ask("user.set_user_profile", Json{{"TutorialStatus", 1}});
    client.Ask("user.get_user_profile");
    // A type no protocol knows, with a line break and quotes, cannot add a series or a line.
    client.Ask("x\"} 99\nforged_total 1");

    const auto metrics = httplib::Client("127.0.0.1", server.Port()).Get("/metrics");
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->status, 200);
    const std::string& text = metrics->body;
    for (const char* line : {"gamemanager_requests_total{type=\"auth.login\",code=\"0\"} 1",
                             "gamemanager_requests_total{type=\"user.get_user_profile\",code=\"2001\"} 1",
                             "gamemanager_requests_total{type=\"user.get_user_profile\",code=\"0\"} 1",
                             "gamemanager_requests_total{type=\"other\",code=\"1003\"} 1",
                             "gamemanager_request_duration_seconds_bucket{le=\"+Inf\"} 5",
                             "gamemanager_request_duration_seconds_count 5"})
        EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("forged"), std::string::npos) << text;
    // Buckets only grow, up to the count.
    std::regex bucket(R"(_bucket\{le="[^"]+"\} ([0-9]+))");
    long previous = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), bucket); it != std::sregex_iterator(); ++it) {
        const long n = std::stol((*it)[1]);
        EXPECT_GE(n, previous);
        previous = n;
    }
    EXPECT_EQ(previous, 5);
}

}  // namespace
}  // namespace testing_server
