// Three server processes on one PostgreSQL database, each sent the same
// purchase, claim, doubling and reward boxes at the same moment as the
// others: every one of them pays or charges once, whichever process took it.
#include "GameManager.h"
#include "ServerProcess.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace testing_server {
namespace {

using Tamri::Json;

struct Tally {
    std::mutex mutex;
    std::map<std::string, int> succeeded;  // request type → answers without error
    int boxCoins = 0;                      // coins the opened reward boxes paid
};

// Posts every request before polling once, so that they are all in flight together.
void SendTogether(Client& client, const std::vector<std::pair<std::string, Json>>& requests, Tally& tally) {
    std::size_t answered = 0;
    for (const auto& [type, data] : requests) {
        client.channel.Post(type, data, [&, type = type](const Json& answer) {
            ++answered;
            if (answer["Error"] != 0) return;
            std::lock_guard lock(tally.mutex);
            ++tally.succeeded[type];
            if (type == "transaction.open_rewardbox" && answer["RewardType"] == static_cast<int>(RewardType::TamriCoin))
                tally.boxCoins += answer["RewardAmount"].get<int>();
        });
    }
    client.Until([&] { return answered == requests.size(); });
}

TEST(ManyProcesses, TheSameRequestsAtThreeServersAtOncePayOnce) {
    // The reference server prepares the player on its own clock, which ends
    // at the wall clock that the three processes judge by. It judges runs on
    // a fast clock, so that the preparation takes seconds: begun minutes
    // before a UTC midnight, the processes would see a new day, with other
    // achievements drawn.
    ServerOptions options;
    options.runClockFactor = 1e6;
    LoopbackServer server(options);
    server.Advance(gamemanager::GameManager::SystemClock() - server.Now() - 2000);
    Client setup(server.ClientSettings());
    setup.channel.Initialize("busy@example.com");
    const Json login = setup.Ask("auth.login", Json{{"token", server.IdToken("busy@example.com")}});
    ASSERT_EQ(login["Error"], 0) << login.dump();
    setup.channel.SetServerToken(login["token"]);
    setup.Ask("user.set_user_profile", Json{{"TutorialStatus", 1}});
    server.Advance(1000);
    const Json run = setup.Ask("transaction.calculate_game", Json{{"StageLevel", 1}, {"Score", 2000}});
    ASSERT_EQ(run["Error"], 0) << run.dump();
    const Json achievement = setup.Ask("user.get_achievement")["Achievement"][0];
    const std::string name = Tamri::EnumName(static_cast<AchievementName>(achievement["Name"].get<int>()));
    server.Advance(1000);
    ASSERT_EQ(setup.Ask("transaction.calculate_game",
                        Json{{"StageLevel", 1}, {"Score", 0}, {"AchievementCount", {{name, 99}}}})["Error"],
              0);

    AddSettings(server.SettingsFile(), {{"reward_box_limit", 3}});
    std::vector<std::unique_ptr<ServerProcess>> processes;
    for (int i = 0; i < 3; ++i) processes.push_back(std::make_unique<ServerProcess>(server));
    std::vector<std::pair<std::string, Json>> requests;
    for (int copy = 0; copy < 5; ++copy) {
        requests.emplace_back("transaction.buy_item", Json{{"ItemId", "HT02"}});
        requests.emplace_back("transaction.double_coin", Json{{"TransactionId", run["TransactionId"]}});
        requests.emplace_back("transaction.claim_achievement", Json{{"AchievementName", name}});
        requests.emplace_back("transaction.open_rewardbox", Json());
    }
    Tally tally;
    std::vector<std::unique_ptr<Client>> clients;
    std::vector<std::thread> players;
    for (const auto& process : processes) {
        // A token of its own on each device: only the player's row holds them apart.
        Client* client = clients.emplace_back(std::make_unique<Client>(process->ClientSettings())).get();
        client->channel.Initialize("busy@example.com");
        const Json own = client->Ask("auth.login", Json{{"token", server.IdToken("busy@example.com")}});
        ASSERT_EQ(own["Error"], 0) << own.dump();
        client->channel.SetServerToken(own["token"]);
    }
    for (auto& client : clients) {
        players.emplace_back([&, client = client.get()] { SendTogether(*client, requests, tally); });
    }
    for (auto& player : players) player.join();

    EXPECT_EQ(tally.succeeded, (std::map<std::string, int>{{"transaction.buy_item", 1},
                                                          {"transaction.claim_achievement", 1},
                                                          {"transaction.double_coin", 1},
                                                          {"transaction.open_rewardbox", 3}}));
    Client check(processes[0]->ClientSettings());
    check.channel.Initialize("busy@example.com");
    check.channel.SetServerToken(login["token"]);
    const Json profile = check.Ask("user.get_user_profile");
    EXPECT_EQ(profile["TamriCoin"], 200 - 100 + 200 + achievement["RewardAmount"].get<int>() + tally.boxCoins);
    EXPECT_EQ(profile["RewardBoxCount"], 3);
    EXPECT_TRUE(profile["Storage"]["HT02"]["IsPurchased"]);
}

}  // namespace
}  // namespace testing_server
