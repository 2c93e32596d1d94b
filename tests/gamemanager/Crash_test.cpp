// A server process killed outright in the middle of paying runs and their
// doublings, then started again on the same database: every run it kept is
// paid exactly as often as it was doubled, no coin is there without its run,
// and no run is paid twice.
#include "GameManager.h"
#include "OpenStorage.h"
#include "ServerProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace testing_server {
namespace {

using Tamri::Json;

// A player on a device of its own, playing runs and doubling each as fast as
// the server answers, until told to stop.
struct Player {
    std::string email;
    std::string token;
};

void PlayUntil(const Tamri::RequestSettings& settings, const Player& player, const std::atomic<bool>& stop,
               std::atomic<int>& paid) {
    Client client(settings);
    client.channel.Initialize(player.email);
    client.channel.SetServerToken(player.token);
    while (!stop) {
        const Json run = client.Ask("transaction.calculate_game", Json{{"StageLevel", 1}, {"Score", 1000}});
        if (run["Error"] != 0) continue;
        ++paid;
        client.Ask("transaction.double_coin", Json{{"TransactionId", run["TransactionId"]}});
    }
}

TEST(ServerCrash, AKilledServerLeavesNoHalfPaidRunAndNoDoublePayment) {
    LoopbackServer reference;
    reference.Advance(gamemanager::GameManager::SystemClock() - reference.Now());
    // The processes judge runs on the wall clock; runs a test plays back to back must pass.
    AddSettings(reference.SettingsFile(), {{"run_clock_factor", 1e6}});
    std::vector<Player> players;
    {
        Client setup(reference.ClientSettings());
        for (int i = 0; i < 4; ++i) {
            Player player{"crash" + std::to_string(i) + "@example.com", {}};
            setup.channel.Initialize(player.email);
            const Json login = setup.Ask("auth.login", Json{{"token", reference.IdToken(player.email)}});
            ASSERT_EQ(login["Error"], 0) << login.dump();
            player.token = login["token"];
            setup.channel.SetServerToken(player.token);
            ASSERT_EQ(setup.Ask("user.set_user_profile", Json{{"TutorialStatus", 1}})["Error"], 0);
            players.push_back(player);
        }
    }

    auto server = std::make_unique<ServerProcess>(reference);
    std::atomic<bool> stop{false};
    std::atomic<int> paid{0};
    std::vector<std::thread> devices;
    for (const auto& player : players)
        devices.emplace_back([&, settings = server->ClientSettings()] { PlayUntil(settings, player, stop, paid); });
    WaitFor([&] { return paid >= 100; });
    server->Kill();
    stop = true;
    for (auto& device : devices) device.join();

    ServerProcess restarted(reference);
    const auto storage = gamemanager::OpenStorage(reference.Settings());
    for (const auto& player : players) {
        Client client(restarted.ClientSettings());
        client.channel.Initialize(player.email);
        client.channel.SetServerToken(player.token);
        const Json profile = client.Ask("user.get_user_profile");
        ASSERT_EQ(profile["Error"], 0) << profile.dump();
        // Every run since the first has a smaller id than a run played now.
        const Json last = client.Ask("transaction.calculate_game", Json{{"StageLevel", 1}, {"Score", 0}});
        ASSERT_EQ(last["Error"], 0) << last.dump();
        std::int64_t owed = 0;
        int runs = 0;
        storage->Transact([&](gamemanager::StorageTransaction& tx) {
            for (std::int64_t id = 1; id < last["TransactionId"].get<std::int64_t>(); ++id) {
                const auto row = tx.LoadRun(id);
                if (!row || row->userId != player.email) continue;
                ++runs;
                owed += row->coins * (row->doubled ? 2 : 1);
            }
        });
        EXPECT_GT(runs, 0) << player.email;
        EXPECT_EQ(profile["TamriCoin"].get<std::int64_t>(), owed) << player.email << " after " << runs << " runs";
    }
}

}  // namespace
}  // namespace testing_server
