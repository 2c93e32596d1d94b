// PostgreSQL stopped and restarted under the server: the requests that meet
// the database down fail with the database's code and reach the game as a
// lost connection, and once it is back the server serves again on fresh
// connections, without a restart of its own.
#include "LoopbackServer.h"
#include "platform/crypto/RandomText.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace testing_server {
namespace {

using Tamri::Json;

// A cluster of the test's own: stopping the shared one would fail the tests beside it.
class OwnCluster {
public:
    OwnCluster() : dir_("/tmp/plate-pg-" + platform::crypto::RandomText(10, platform::crypto::kLowerHexDigits)) {
        Run("start");
    }
    ~OwnCluster() { Run("stop"); }
    std::string Connection() const { return "host=" + dir_ + " user=plate dbname=postgres"; }
    void Run(const std::string& command) const {
        EXPECT_EQ(std::system((std::string(PLATE_PG_CLUSTER) + " " + command + " " + dir_).c_str()), 0) << command;
    }

private:
    std::string dir_;
};

TEST(DatabaseRestart, RequestsFailAsALostConnectionWhileItIsDownAndSucceedAfter) {
    OwnCluster cluster;
    ServerOptions options;
    options.postgres = cluster.Connection();
    LoopbackServer server(options);
    Client client(server.ClientSettings());
    client.SignIn(server, "steady@example.com");
    ASSERT_EQ(client.Ask("user.set_user_profile", Json{{"TutorialStatus", 1}})["Error"], 0);

    httplib::Client operatorView("127.0.0.1", server.Port());
    cluster.Run("halt");
    EXPECT_EQ(client.Ask("user.get_user_profile")["Error"], 9001);
    EXPECT_EQ(client.popups.shown, std::vector<std::string>{"NoConnection"});
    EXPECT_EQ(operatorView.Get("/health")->status, 503);
    // The operator sees the database's code where the game saw a lost connection.
    EXPECT_NE(operatorView.Get("/metrics")->body.find("type=\"user.get_user_profile\",code=\"1004\"} 1"),
              std::string::npos);
    cluster.Run("resume");
    EXPECT_EQ(client.Ask("user.get_user_profile")["TutorialStatus"], 1);
    EXPECT_EQ(operatorView.Get("/health")->status, 200);

    // Under load: every answer is either served or a lost connection, never
    // another failure, and the server serves again after the restart.
    std::atomic<bool> stop{false};
    std::atomic<int> served{0}, lost{0}, other{0};
    std::vector<std::thread> devices;
    for (int i = 0; i < 4; ++i) {
        devices.emplace_back([&] {
            Client device(server.ClientSettings());
            device.SignIn(server, "steady@example.com");
            while (!stop) {
                const int code = device.Ask("user.get_user_profile")["Error"];
                (code == 0 ? served : code == 9001 ? lost : other)++;
            }
        });
    }
    WaitFor([&] { return served >= 20; });
    cluster.Run("halt");
    WaitFor([&] { return lost >= 4; });
    cluster.Run("resume");
    const int before = served;
    WaitFor([&] { return served >= before + 20; });
    stop = true;
    for (auto& device : devices) device.join();
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace testing_server
