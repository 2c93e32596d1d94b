// Every request type of the game-manager protocol, sent by the game's request
// channel to the real server on loopback, with the codes each one refuses with.
#include "LoopbackServer.h"
#include "server/PrivacyPolicy.h"

#include <gtest/gtest.h>

#include <set>

namespace testing_server {
namespace {

using Tamri::Json;

constexpr const char* kEmail = "waiter@example.com";

// Each test has its own server, clock and database, with a signed-in player whose profile is
// saved. The server runs on the small fixture tables, so the prices, limits and rewards expected
// below are theirs, not the shipped game's.
class ProtocolTest : public ::testing::Test {
protected:
    // The work is done here and not in a constructor because ASSERT_EQ returns on failure, which a
    // constructor does not allow. The profile is saved because asking for one that does not exist
    // gives 2001.
    void SetUp() override {
        client.SignIn(server, kEmail);
        ASSERT_EQ(client.Ask("user.set_user_profile", Json{{"TutorialStatus", 1}})["Error"], 0);
    }

    // An answer without "Error" gives -1, which equals neither success nor a code expected here,
    // so it cannot pass unnoticed.
    int Code(const Json& answer) const { return answer.value("Error", -1); }

    // A run that earns coins: the server pays a tenth of the score.
    Json PlayRun(int score, Json blueprints = Json::object(), Json steps = Json::object()) {
        // Ten minutes of server time makes room for the run. The clock starts at 20:26:40 UTC, so
        // the few runs of a test stay on the same day and keep the same daily achievements.
        server.Advance(10 * 60 * 1000);
        return client.Ask(
            "transaction.calculate_game",
            Json{{"StageLevel", 1}, {"Score", score}, {"BlueprintCount", blueprints}, {"AchievementCount", steps}});
    }

    LoopbackServer server;
    Client client{server.ClientSettings()};
};

TEST_F(ProtocolTest, TimeNeedsNeitherPlayerNorToken) {
    Client anonymous(server.ClientSettings());
    const Json answer = anonymous.Ask("utility.get_time");
    EXPECT_EQ(Code(answer), 0);
    // Exact equality is possible because the server's clock stands still until a test advances it.
    EXPECT_EQ(answer["timestamp"], server.Now());
    EXPECT_EQ(answer["date_time"].get<std::string>().substr(0, 2), "20");
}

TEST_F(ProtocolTest, AProfileIsCreatedFromTheMembersSentAndReadBack) {
    Client other(server.ClientSettings());
    other.SignIn(server, "new@example.com");
    EXPECT_EQ(Code(other.Ask("user.get_user_profile")), 2001);
    // PowerUp goes out as the text "4" and comes back below as the number 4.
    const Json sent = {{"UserId", "new@example.com"},
                       {"TutorialStatus", 2},
                       {"LastPlaySeconds", 1234},
                       {"IsAlreadyRate", true},
                       {"PowerUp", "4"}};
    EXPECT_EQ(Code(other.Ask("user.set_user_profile", sent)), 0);
    const Json profile = other.Ask("user.get_user_profile");
    EXPECT_EQ(Code(profile), 0);
    EXPECT_EQ(profile["UserId"], "new@example.com");
    EXPECT_EQ(profile["TutorialStatus"], 2);
    EXPECT_EQ(profile["LastPlaySeconds"], 1234);
    EXPECT_EQ(profile["IsAlreadyRate"], true);
    EXPECT_EQ(profile["PowerUp"], 4);
    // The free items are owned and worn, the others listed unbought.
    EXPECT_EQ(profile["Inventory"],
              (Json{{"Hat", "HT01"}, {"Dress", "DR01"}, {"StandNational", "SN01"}, {"StandInternational", "SI01"}}));
    EXPECT_EQ(profile["Storage"]["HT02"]["IsPurchased"], false);
    EXPECT_EQ(profile["Upgrade"]["Freeze"]["AlreadyObtain"], true);
    EXPECT_EQ(profile["Upgrade"]["LuckyDay"]["AlreadyObtain"], false);
    EXPECT_EQ(profile["Upgrade"]["Life"]["Level"], 1);
}

TEST_F(ProtocolTest, APowerUpThatIsNoBlueprintTypeIsRefused) {
    // In turn: a number outside the type, no number at all, a valid number with a trailing space,
    // and nothing. The third shows that the whole text must match, since "4" alone is accepted.
    for (const char* bad : {"9", "x", "4 ", ""}) {
        EXPECT_EQ(Code(client.Ask("user.set_user_profile", Json{{"PowerUp", bad}})), 1002) << bad;
    }
}

TEST_F(ProtocolTest, AnUnknownRequestTypeIs1003) {
    EXPECT_EQ(Code(client.Ask("user.fly_to_the_moon")), 1003);
    // This code brings up a popup and the answer still reaches the caller. Refusals such as 2505
    // come without a popup.
    EXPECT_EQ(client.popups.shown, std::vector<std::string>{"RequestError 1003"});
}

TEST_F(ProtocolTest, FiveDailyAchievementsLeaveOutPowerUpsNotOwned) {
    // The answer is kept in a variable because the list below is a reference into it.
    const Json answer = client.Ask("user.get_achievement");
    ASSERT_EQ(Code(answer), 0);
    const auto& list = answer["Achievement"];
    ASSERT_EQ(list.size(), 5u);
    std::set<int> names;
    // A set drops repeats, so five names in it mean five different achievements.
    for (const auto& item : list) names.insert(item["Name"].get<int>());
    EXPECT_EQ(names.size(), 5u);
    EXPECT_FALSE(names.count(static_cast<int>(AchievementName::LuckyDay)));
    EXPECT_FALSE(names.count(static_cast<int>(AchievementName::PatientCustomer)));
    // The same list all day; a new one the next UTC day.
    EXPECT_EQ(client.Ask("user.get_achievement")["Achievement"], list);
}

TEST_F(ProtocolTest, TheSpecialAchievementIsRevealedOnceAndListedSixth) {
    const Json revealed = client.Ask("user.reveal_special_achievement");
    ASSERT_EQ(Code(revealed), 0);
    // Copied out so that it can be compared with the sixth entry of the list, which must be the
    // same achievement in full.
    const Json special = revealed["Achievement"][0];
    EXPECT_EQ(special["Type"], 1);
    EXPECT_NE(special["RewardType"], static_cast<int>(RewardType::TamriCoin));
    EXPECT_EQ(Code(client.Ask("user.reveal_special_achievement")), 2508);
    const Json list = client.Ask("user.get_achievement")["Achievement"];
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[5], special);
}

TEST_F(ProtocolTest, ARunPaysATenthOfItsScoreAndItsBlueprints) {
    const Json run = PlayRun(1000, Json{{"Life", 2}});
    ASSERT_EQ(Code(run), 0) << run.dump();
    EXPECT_GT(run["TransactionId"], 0);
    EXPECT_EQ(run["TamriCoin"], 100);
    EXPECT_EQ(run["Score"], 1000);
    EXPECT_EQ(run["BlueprintCount"], (Json{{"Life", 2}}));
    EXPECT_EQ(run["UserTamriCoin"], 100);
    EXPECT_EQ(run["UserHighScore"], 1000);
    EXPECT_EQ(run["UserBlueprintCount"]["Life"], 2);
    // A lower score of 10 leaves the high score at 1000.
    EXPECT_EQ(PlayRun(10)["UserHighScore"], 1000);
}

TEST_F(ProtocolTest, ImpossibleResultsAre2505AndPayNothing) {
    // Just one minute passes, and the runs are sent with Ask because PlayRun would add ten minutes
    // before each, which could bring the high level within reach.
    server.Advance(60 * 1000);
    // The last two cases have an ordinary level and score, so the blueprint count alone can be
    // what refuses them: too many, then a negative number.
    const Json cases[] = {
        {{"StageLevel", 1}, {"Score", 100'000'000}},  // more than the groups of the level can score
        {{"StageLevel", 8}, {"Score", 100}},          // a level out of reach a minute after the last run
        {{"StageLevel", 0}, {"Score", 100}},
        {{"StageLevel", 1}, {"Score", -5}},
        {{"StageLevel", 1}, {"Score", 100}, {"BlueprintCount", {{"Food", 500}}}},
        {{"StageLevel", 1}, {"Score", 100}, {"BlueprintCount", {{"Food", -1}}}},
    };
    for (const auto& run : cases) {
        EXPECT_EQ(Code(client.Ask("transaction.calculate_game", run)), 2505) << run.dump();
    }
    EXPECT_EQ(client.popups.shown, std::vector<std::string>{});
    EXPECT_EQ(client.Ask("user.get_user_profile")["TamriCoin"], 0);
}

TEST_F(ProtocolTest, ARunsCoinsAreDoubledOncePerTransaction) {
    // 500 points pay 50 coins, so doubling adds 50 and the total becomes 100. A repeated, an
    // unknown and another player's transaction all get the same code, 2501.
    const int id = PlayRun(500)["TransactionId"];
    const Json doubled = client.Ask("transaction.double_coin", Json{{"TransactionId", id}});
    ASSERT_EQ(Code(doubled), 0);
    EXPECT_EQ(doubled["AddedCoin"], 50);
    EXPECT_EQ(doubled["UserTamriCoin"], 100);
    EXPECT_EQ(Code(client.Ask("transaction.double_coin", Json{{"TransactionId", id}})), 2501);
    EXPECT_EQ(Code(client.Ask("transaction.double_coin", Json{{"TransactionId", id + 1000}})), 2501);
    // Another player cannot double this player's run.
    Client other(server.ClientSettings());
    other.SignIn(server, "other@example.com");
    // The other player gets a profile too, so that a missing one cannot be the reason for the
    // refusal.
    other.Ask("user.set_user_profile", Json{{"TutorialStatus", 1}});
    EXPECT_EQ(Code(other.Ask("transaction.double_coin", Json{{"TransactionId", id}})), 2501);
}

TEST_F(ProtocolTest, BuyingAnItemChargesItsPriceOnceAndEquippingNeedsOwning) {
    EXPECT_EQ(Code(client.Ask("transaction.buy_item", Json{{"ItemId", "HT02"}})), 2502);
    EXPECT_EQ(Code(client.Ask("user.change_inventory", Json{{"ItemId", "HT02"}})), 2507);
    // 1500 points pay 150 coins; the hat costs 100, which leaves 50.
    PlayRun(1500);
    const Json bought = client.Ask("transaction.buy_item", Json{{"ItemId", "HT02"}});
    ASSERT_EQ(Code(bought), 0);
    EXPECT_EQ(bought["UserTamriCoin"], 50);
    // The 50 coins left would not pay for the hat again, yet the code is 2506 and not 2502: owning
    // is checked before coins. The free HT01 counts as owned as well.
    EXPECT_EQ(Code(client.Ask("transaction.buy_item", Json{{"ItemId", "HT02"}})), 2506);
    EXPECT_EQ(Code(client.Ask("transaction.buy_item", Json{{"ItemId", "HT01"}})), 2506);
    const Json worn = client.Ask("user.change_inventory", Json{{"ItemId", "HT02"}});
    ASSERT_EQ(Code(worn), 0);
    EXPECT_EQ(worn["UserInventory"]["Hat"], "HT02");
    EXPECT_EQ(worn["UserInventory"]["Dress"], "DR01");
    // An item that does not exist gets the same code as one not owned.
    EXPECT_EQ(Code(client.Ask("user.change_inventory", Json{{"ItemId", "XX99"}})), 2507);
}

TEST_F(ProtocolTest, UpgradesChargeCoinsAndBlueprintsAndStopAtTheTop) {
    // Type 3 is Life and type 0 is LuckyDay. The player has no coins either, so 2003 here, and not
    // 2502, shows that blueprints are checked before coins.
    EXPECT_EQ(Code(client.Ask("transaction.buy_upgrade", Json{{"Type", 3}})), 2003);  // no blueprints yet
    PlayRun(200, Json{{"Life", 2}, {"LuckyDay", 1}});
    EXPECT_EQ(Code(client.Ask("transaction.buy_upgrade", Json{{"Type", 3}})), 2502);  // 20 coins, 30 needed
    // The 100 coins join the 20 from the first run; 120 less the price of 30 leaves 90. The two
    // Life blueprints are used up.
    PlayRun(1000);
    const Json life = client.Ask("transaction.buy_upgrade", Json{{"Type", 3}});
    ASSERT_EQ(Code(life), 0);
    EXPECT_EQ(life["UserTamriCoin"], 90);
    EXPECT_EQ(life["UserUpgrade"]["Life"],
              (Json{{"Type", 3}, {"Level", 2}, {"BlueprintAmount", 0}, {"AlreadyObtain", true}}));
    EXPECT_EQ(Code(client.Ask("transaction.buy_upgrade", Json{{"Type", 3}})), 2003);  // the top level
    const Json lucky = client.Ask("transaction.buy_upgrade", Json{{"Type", 0}});
    ASSERT_EQ(Code(lucky), 0);
    EXPECT_EQ(lucky["UserUpgrade"]["LuckyDay"]["AlreadyObtain"], true);
    EXPECT_EQ(Code(client.Ask("transaction.buy_upgrade", Json{{"Type", 0}})), 2003);  // owned already
    EXPECT_EQ(Code(client.Ask("transaction.buy_upgrade", Json{{"Type", 4}})), 2003);  // free and owned
}

TEST_F(ProtocolTest, AnAchievementPaysOnceWhenCompleted) {
    const Json list = client.Ask("user.get_achievement")["Achievement"];
    const Json first = list[0];
    // The list gives the achievement as a number, while a run's steps and the claim take its name
    // as text.
    const std::string name = Tamri::EnumName(static_cast<AchievementName>(first["Name"].get<int>()));
    EXPECT_EQ(Code(client.Ask("transaction.claim_achievement", Json{{"AchievementName", name}})), 2504);
    // Five steps more than needed are reported, and the progress must stop at the amount. The
    // score of 100 adds 10 coins, the 10 in the total checked after the claim.
    PlayRun(100, Json::object(), Json{{name, first["Amount"].get<int>() + 5}});
    const Json after = client.Ask("user.get_achievement")["Achievement"][0];
    EXPECT_EQ(after["Progress"], first["Amount"]);
    EXPECT_EQ(after["IsCompleted"], true);
    const Json claim = client.Ask("transaction.claim_achievement", Json{{"AchievementName", name}});
    ASSERT_EQ(Code(claim), 0);
    EXPECT_EQ(claim["RewardType"], static_cast<int>(RewardType::TamriCoin));
    EXPECT_EQ(claim["RewardAmount"], first["RewardAmount"]);
    EXPECT_EQ(claim["UserTamriCoin"], 10 + first["RewardAmount"].get<int>());
    EXPECT_EQ(Code(client.Ask("transaction.claim_achievement", Json{{"AchievementName", name}})), 2503);
    EXPECT_EQ(Code(client.Ask("transaction.claim_achievement", Json{{"AchievementName", "Nonsense"}})), 1002);
}

TEST_F(ProtocolTest, RewardBoxesAreLimitedPerUtcDay) {
    // Three is the default rewardBoxLimit of ServerOptions. The kind of reward may differ from box
    // to box, so the amount is checked by kind: 20 for coins, 1 for anything else.
    for (int box = 1; box <= 3; ++box) {
        const Json opened = client.Ask("transaction.open_rewardbox");
        ASSERT_EQ(Code(opened), 0);
        EXPECT_EQ(opened["UserRewardBoxCount"], box);
        const bool coins = opened["RewardType"] == static_cast<int>(RewardType::TamriCoin);
        EXPECT_EQ(opened["RewardAmount"], coins ? 20 : 1);
    }
    EXPECT_EQ(Code(client.Ask("transaction.open_rewardbox")), 2003);
    server.Advance(24 * 3600 * 1000);
    // A day later the token, good for 3600 s, has run out, so the same player signs in again. The
    // box count then starts from 1.
    client.SignIn(server, kEmail);
    EXPECT_EQ(client.Ask("transaction.open_rewardbox")["UserRewardBoxCount"], 1);
}

TEST_F(ProtocolTest, ThePrivacyPolicyComesFromTheContentServer) {
    // The outer optional tells that the callback ran, the inner one whether it brought a policy.
    // Assigning an empty inner value still fills the outer one, so a failed fetch ends the wait
    // too.
    std::optional<std::optional<Tamri::PolicyReturnData>> policy;
    Tamri::FetchPrivacyPolicy(client.channel, [&](std::optional<Tamri::PolicyReturnData> p) { policy = p; });
    client.Until([&] { return policy.has_value(); });
    ASSERT_TRUE(policy->has_value());
    EXPECT_EQ((*policy)->content, "We keep your scores.");
    EXPECT_EQ((*policy)->name, "Privacy Policy");
    EXPECT_EQ(client.channel.LoadingCount(Tamri::RequestManager::Loading::Front), 0);
    // Without the content server the page hears nothing to show.
    auto settings = server.ClientSettings();
    settings.contentPassword += "x";
    Client refused(settings);
    // Without this reset the first answer would still be there and the next wait would end at
    // once.
    policy.reset();
    Tamri::FetchPrivacyPolicy(refused.channel, [&](std::optional<Tamri::PolicyReturnData> p) { policy = p; });
    refused.Until([&] { return policy.has_value(); });
    EXPECT_FALSE(policy->has_value());
    EXPECT_EQ(refused.popups.shown, std::vector<std::string>{"RequestError 1005"});
}

TEST_F(ProtocolTest, AFormTheContentServerDoesNotKnowShowsItsCodeThenReachesTheAction) {
    std::optional<Json> answer;
    // The action must get the error answer even though a popup was shown for it, and the loading
    // count must return to 0.
    client.channel.PostForm("get_nothing", [&](const Json& a) { answer = a; });
    client.Until([&] { return answer.has_value(); });
    EXPECT_EQ((*answer)["Error"], 1003);
    EXPECT_EQ(client.popups.shown, std::vector<std::string>{"RequestError 1003"});
    EXPECT_EQ(client.channel.LoadingCount(Tamri::RequestManager::Loading::Front), 0);
}

TEST_F(ProtocolTest, AnotherPlayersIdWithThisTokenIsAnAuthError) {
    // Saved before Initialize switches the channel to the other player and set again afterwards,
    // so that the request carries one player's id with another's token.
    const std::string token = client.channel.ServerToken();
    client.channel.Initialize("someone.else@example.com");
    client.channel.SetServerToken(token);
    EXPECT_EQ(Code(client.Ask("user.get_user_profile")), 3001);
    // Auth errors have a popup key of their own in place of "RequestError" with the code.
    EXPECT_EQ(client.popups.shown, std::vector<std::string>{"AuthServerFailed"});
}

}  // namespace
}  // namespace testing_server
