// The same purchase, claim or doubling sent twenty times at once pays or
// charges once: every coin and blueprint change is one transaction.
#include "LoopbackServer.h"

#include <gtest/gtest.h>

namespace testing_server {
namespace {

using Tamri::Json;

// Successes are counted apart from refusals, so a test can ask both that one request went through
// and that all the others failed for the same reason.
struct Burst {
    int succeeded = 0;
    std::map<int, int> refusals;  // code → how many
};

// Sends the request n times before polling once, so they are all in flight together.
Burst SendTogether(Client& client, std::string_view type, const Json& data, int n = 20) {
    Burst burst;
    int answered = 0;
    for (int i = 0; i < n; ++i) {
        client.channel.Post(type, data, [&](const Json& answer) {
            ++answered;
            const int code = answer["Error"];
            if (code == 0)
                ++burst.succeeded;
            else
                ++burst.refusals[code];
        });
    }
    // Each answer counts here, paid or refused, so the wait ends however the burst splits.
    client.Until([&] { return answered == n; });
    return burst;
}

class DoubleSpendTest : public ::testing::Test {
protected:
    // Leaves the player with what the tests calculate from: 200 coins for the score of 2000, and
    // two Life blueprints. The clock is moved on 30 minutes first, because a run is judged against
    // the time that has passed.
    void SetUp() override {
        client.SignIn(server, "quick.fingers@example.com");
        client.Ask("user.set_user_profile", Json{{"TutorialStatus", 1}});
        server.Advance(30 * 60 * 1000);
        // Kept for its TransactionId, which the doubling test sends back.
        run = client.Ask("transaction.calculate_game",
                         Json{{"StageLevel", 1}, {"Score", 2000}, {"BlueprintCount", {{"Life", 2}}}});
        ASSERT_EQ(run["Error"], 0);
    }

    // Stands before the client because the client's initializer reads the server's settings.
    // Destruction goes the other way, so the client is gone before the server stops.
    LoopbackServer server;
    Client client{server.ClientSettings()};
    Json run;
};

// Twenty requests make one purchase and 19 refusals. A second charge would leave 0 coins instead
// of 100.
TEST_F(DoubleSpendTest, AnItemBoughtTwentyTimesAtOnceIsChargedOnce) {
    const Burst burst = SendTogether(client, "transaction.buy_item", Json{{"ItemId", "HT02"}});
    EXPECT_EQ(burst.succeeded, 1);
    EXPECT_EQ(burst.refusals, (std::map<int, int>{{2506, 19}}));
    EXPECT_EQ(client.Ask("user.get_user_profile")["TamriCoin"], 200 - 100);
}

// The run has already paid 200, and one doubling adds 200 more. A second would show as 600.
TEST_F(DoubleSpendTest, ARunDoubledTwentyTimesAtOnceIsPaidOnce) {
    const Burst burst = SendTogether(client, "transaction.double_coin", Json{{"TransactionId", run["TransactionId"]}});
    EXPECT_EQ(burst.succeeded, 1);
    EXPECT_EQ(burst.refusals, (std::map<int, int>{{2501, 19}}));
    EXPECT_EQ(client.Ask("user.get_user_profile")["TamriCoin"], 400);
}

TEST_F(DoubleSpendTest, AnAchievementClaimedTwentyTimesAtOnceIsPaidOnce) {
    const Json first = client.Ask("user.get_achievement")["Achievement"][0];
    // The list gives the achievement as a number, while the claim and the run's counts take its
    // name as text.
    const std::string name = Tamri::EnumName(static_cast<AchievementName>(first["Name"].get<int>()));
    server.Advance(10 * 60 * 1000);
    // A score of 0 earns no coins, so the balance checked below is still the 200 from SetUp plus
    // one reward.
    client.Ask("transaction.calculate_game", Json{{"StageLevel", 1}, {"Score", 0}, {"AchievementCount", {{name, 99}}}});
    const Burst burst = SendTogether(client, "transaction.claim_achievement", Json{{"AchievementName", name}});
    EXPECT_EQ(burst.succeeded, 1);
    EXPECT_EQ(burst.refusals, (std::map<int, int>{{2503, 19}}));
    EXPECT_EQ(client.Ask("user.get_user_profile")["TamriCoin"], 200 + first["RewardAmount"].get<int>());
}

// One upgrade takes 30 coins and both blueprints: 200 becomes 170 and the blueprint amount falls
// from 2 to 0.
TEST_F(DoubleSpendTest, AnUpgradeBoughtTwentyTimesAtOnceTakesItsBlueprintsOnce) {
    const Burst burst = SendTogether(client, "transaction.buy_upgrade", Json{{"Type", 3}});
    EXPECT_EQ(burst.succeeded, 1);
    EXPECT_EQ(burst.refusals, (std::map<int, int>{{2003, 19}}));
    const Json profile = client.Ask("user.get_user_profile");
    EXPECT_EQ(profile["TamriCoin"], 200 - 30);
    EXPECT_EQ(profile["Upgrade"]["Life"]["Level"], 2);
    EXPECT_EQ(profile["Upgrade"]["Life"]["BlueprintAmount"], 0);
}

// The limit is the one the loopback server puts into its settings, here 3, so 20 requests split
// into 3 openings and 17 refusals.
TEST_F(DoubleSpendTest, RewardBoxesOpenedTwentyTimesAtOnceStopAtTheDaysLimit) {
    const Burst burst = SendTogether(client, "transaction.open_rewardbox", Json());
    EXPECT_EQ(burst.succeeded, 3);
    EXPECT_EQ(burst.refusals, (std::map<int, int>{{2003, 17}}));
    EXPECT_EQ(client.Ask("user.get_user_profile")["RewardBoxCount"], 3);
}

}  // namespace
}  // namespace testing_server
