// The player's own records and operations, posting through the game's request
// channel to the real server with the shipped tables: the server's answers
// land in the profile, and what the player changes is what the server keeps.
#include "support/PlayerRecords.h"
#include "LoopbackServer.h"
#include "data/DataStatic.h"
#include "platform/core/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "player/DataSelf.h"
#include "player/PlayerHost.h"
#include "player/PlayerPrefManager.h"
#include "server/DeviceTokenStore.h"
#include "server/UserRequestSetting.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace testing_server {
namespace {

using Tamri::Json;

// One address names both the device's user and the account signed in on the server, so the records
// compared below belong to the same player.
constexpr const char* kEmail = "records@example.com";

// Claims a platform sign-in and keeps popup keys in the order they were shown, so a test can
// compare the whole list.
class SignedInHost : public Tamri::PlayerHost {
public:
    bool IsPlatformLogin() const override { return true; }
    void ShowInfoPopup(std::string_view key) override { popups.emplace_back(key); }
    void ShowConnectionPopup() override { popups.emplace_back("connection"); }
    std::vector<std::string> popups;
};

class PlayerRecordsTest : public ::testing::Test {
protected:
    PlayerRecordsTest() {
        platform::Settings::Default().Set("storage_pass_phrase", "00112233445566778899aabbccddeeff");
        testsupport::LoadPlayerTables();
        prefs = std::make_unique<platform::PlayerPrefs>(folder.Path());
        storage = std::make_unique<Tamri::PlayerPrefManager>(*prefs);
        self = Tamri::DataSelf::Instance();
        // These are plain pointers to members the fixture owns, good while this fixture lives.
        // GoogleTest builds a new fixture for each test, so they are set anew each time.
        self->PlayerPref = storage.get();
        self->Request = &client.channel;
        self->Host = &host;
        client.channel.SetTokenStore(Tamri::DeviceTokenStore());
        self->CreateUser(kEmail);
        client.SignIn(server, kEmail);
        self->Device->ServerToken = client.channel.ServerToken();
    }

    // The sign-in's profile step: the device's profile copied to the server, then read back.
    void CopyProfileToServer() {
        // A failed ASSERT in this helper or the next leaves the helper, not the calling test,
        // which then goes on.
        const Json sent = Tamri::ToJson(Tamri::UserRequestSetting::NewProfile(*self->User), true);
        ASSERT_EQ(client.Ask("user.set_user_profile", sent)["Error"], 0);
        const Json profile = client.Ask("user.get_user_profile");
        ASSERT_EQ(profile["Error"], 0);
        self->SetUserDataFromServer(profile);
    }

    // A confirmed run, its coins and blueprints taken into the profile as the game over does.
    void PlayRun(int score, Json blueprints) {
        // Half an hour of server time makes the run's result plausible, yet stays within the
        // token's default 3600 s.
        server.Advance(30 * 60 * 1000);
        const Json run = client.Ask("transaction.calculate_game",
                                    Json{{"StageLevel", 1}, {"Score", score}, {"BlueprintCount", blueprints}});
        ASSERT_EQ(run["Error"], 0) << run.dump();
        // The User... members are the player's totals after the run, so they replace the device's
        // values; adding them would count earlier earnings twice.
        self->User->TamriCoin = run["UserTamriCoin"];
        for (const auto& [kind, amount] : run["UserBlueprintCount"].items())
            self->User->Upgrade[Tamri::EnumParse<BlueprintType>(kind)].BlueprintAmount = amount;
    }

    // The flag comes by reference because a callback sets it during polling; a copy would stay
    // false until the 20 s limit fails the test.
    void Await(const bool& done) {
        client.Until([&] { return done; });
    }

    // Declaration order matters: storage refers to prefs, and the client's initializer asks the
    // running server for its settings. Destruction goes in reverse, so the client is gone before
    // the server stops.
    testsupport::Harness game;
    testsupport::TempFolder folder;
    std::unique_ptr<platform::PlayerPrefs> prefs;
    std::unique_ptr<Tamri::PlayerPrefManager> storage;
    LoopbackServer server{{.shippedTables = true}};
    Client client{server.ClientSettings()};
    SignedInHost host;
    Tamri::DataSelf* self = nullptr;
};

TEST_F(PlayerRecordsTest, ANewProfileMadeOnTheDeviceIsTheOneTheServerMakes) {
    // Copied first, since reading the server's profile back overwrites self->User and the
    // comparison would then be of one object with itself.
    const Tamri::UserData device = *self->User;
    CopyProfileToServer();
    EXPECT_EQ(Tamri::ToJson(*self->User), Tamri::ToJson(device));
}

TEST_F(PlayerRecordsTest, APurchaseAndItsEquippingLandInTheProfileAndOnTheServer) {
    CopyProfileToServer();
    const auto& shop = Tamri::DataStatic::Instance()->StaticShop.dataArray;
    const auto item = std::find_if(shop.begin(), shop.end(), [](const auto& row) { return row.price > 0; });
    ASSERT_NE(item, shop.end());
    // The server pays a tenth of the score: a price of 100 gives 1050 points, 105 coins, and 5
    // left after buying.
    PlayRun(static_cast<int>(item->price) * 10 + 50, Json::object());
    const std::int32_t before = self->User->TamriCoin;
    bool bought = false;
    self->User->BuyItem(item->itemid, [&] { bought = true; });
    Await(bought);
    EXPECT_EQ(self->User->TamriCoin, before - item->price);
    EXPECT_TRUE(self->User->Storage.at(item->itemid).IsPurchased);
    bool worn = false;
    self->User->ChangeInventory(item->itemid, [&] { worn = true; });
    Await(worn);
    EXPECT_EQ(self->User->Inventory.at(item->itemtype), item->itemid);
    const Json kept = client.Ask("user.get_user_profile");
    EXPECT_EQ(kept["TamriCoin"], self->User->TamriCoin);
    EXPECT_EQ(kept["Inventory"][Tamri::EnumName(item->itemtype)], item->itemid);
    // Buying it again is refused by the server and said so on the device.
    self->User->TamriCoin += item->price;  // the device believes it can pay
    // Stays false, as a refused purchase does not call the action. There is no flag to wait for,
    // so the wait is for the channel to fall idle.
    bool again = false;
    self->User->BuyItem(item->itemid, [&] { again = true; });
    client.Until([&] {
        return client.http.Pending() == 0 && client.channel.LoadingCount(Tamri::RequestManager::Loading::Front) == 0;
    });
    EXPECT_FALSE(again);
    // Exactly one entry also proves that the first purchase and the equipping showed no popup.
    EXPECT_EQ(host.popups, std::vector<std::string>{"Shop/AlreadyPurchased"});
}

TEST_F(PlayerRecordsTest, AnUpgradeBoughtOnTheDeviceIsChargedByTheServer) {
    CopyProfileToServer();
    // Looked up with the current level, the row describes the step up from it: its price, its
    // blueprints and the level reached.
    const auto& next = Tamri::DataStatic::Instance()->GetUpgradeData(BlueprintType::Life,
                                                                     self->User->Upgrade.at(BlueprintType::Life).Level);
    // One coin more than needed and exactly the blueprints needed: a price of 30 gives 310 points
    // and 31 coins. That is why the blueprint amount must end at 0.
    PlayRun(next.price * 10 + 10, Json{{"Life", next.amount}});
    bool bought = false;
    self->User->BuyUpgrade(BlueprintType::Life, [&] { bought = true; });
    Await(bought);
    EXPECT_EQ(self->User->Upgrade.at(BlueprintType::Life).Level, next.level);
    EXPECT_EQ(self->User->Upgrade.at(BlueprintType::Life).BlueprintAmount, 0);
    EXPECT_EQ(client.Ask("user.get_user_profile")["Upgrade"]["Life"]["Level"], next.level);
}

TEST_F(PlayerRecordsTest, AChosenPowerUpAndTheTutorialReachTheServer) {
    CopyProfileToServer();
    self->User->EquipPowerUp(BlueprintType::Freeze, nullptr);
    // SetTutorialStatus takes no argument, so the new status goes into the profile before the
    // request is built.
    self->User->TutorialStatus = 1;
    client.channel.Post("user.set_user_profile",
                        Tamri::ToJson(Tamri::UserRequestSetting().SetTutorialStatus().Build(), true), nullptr);
    // Both changes were sent without an action to call, so an empty HTTP queue is the sign that
    // they were answered. The profile read next shows that neither undid the other.
    client.Until([&] { return client.http.Pending() == 0; });
    const Json kept = client.Ask("user.get_user_profile");
    EXPECT_EQ(kept["PowerUp"], static_cast<int>(BlueprintType::Freeze));
    EXPECT_EQ(kept["TutorialStatus"], 1);
}

TEST_F(PlayerRecordsTest, TheServersDailyAchievementsBecomeTheDevicesRecord) {
    CopyProfileToServer();
    const Json answer = client.Ask("user.get_achievement");
    ASSERT_EQ(answer["Error"], 0);
    self->SetAchievementData(answer["Achievement"]);
    EXPECT_EQ(self->Achievement->Progress.size(), 5u);
    EXPECT_FALSE(self->Achievement->SpecialReward.has_value());
    ASSERT_EQ(client.Ask("user.reveal_special_achievement")["Error"], 0);
    // The list is asked for again because the reveal's own answer is not put into the device's
    // record here.
    self->SetAchievementData(client.Ask("user.get_achievement")["Achievement"]);
    EXPECT_EQ(self->Achievement->Progress.size(), 6u);
    EXPECT_TRUE(self->Achievement->SpecialReward.has_value());
}

TEST_F(PlayerRecordsTest, ARefreshedTokenIsKeptInTheDeviceRecord) {
    CopyProfileToServer();
    const std::string first = self->Device->ServerToken;
    // Two hours is twice the token's default 3600 s, so the next request meets an expired token
    // and the channel has to get a new one, which must reach the device record through the token
    // store.
    server.Advance(2 * 3600 * 1000);
    client.Ask("user.get_user_profile");
    client.Until([&] { return client.http.Pending() == 0; });
    EXPECT_NE(self->Device->ServerToken, first);
    EXPECT_EQ(self->Device->ServerToken, client.channel.ServerToken());
}

}  // namespace
}  // namespace testing_server
