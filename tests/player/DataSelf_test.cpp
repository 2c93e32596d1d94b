// The player data container: a new player, the device's records with one of
// them missing, the server's profile and achievement list, and the clock.
#include "PlayerFixture.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

namespace playertest {
namespace {

using Tamri::DataSelf;

// Restart and Item serve tests that act on the DataSelf singleton, which the fixture connects to
// this test's own folder, channel and host. Records live in two places, in memory on the singleton
// and as text in the folder, and many checks here depend on which of the two they look at.
class DataSelfTest : public PlayerFixture {
protected:
    // The next start of the game: the records read back from the folder.
    void Restart() {
        // The three records in memory go first, so that whatever is found after a restart was read
        // from the folder and is not left over from the step before.
        self->User.reset();
        self->Device.reset();
        self->Achievement.reset();
        // Has to come before the load: it points PlayerPref at a new manager over the folder, and
        // the load should read through that one.
        OpenStorage();
        self->LoadDataFromDevice();
    }
    // One entry of the server's achievement list. Enumerations travel as their integer values;
    // members that no test here varies have fixed values.
    static Json Item(AchievementName name, int progress, bool completed, bool claimed, RewardType reward) {
        return {{"Type", 0},
                {"Name", static_cast<int>(name)},
                {"Progress", progress},
                {"IsCompleted", completed},
                {"IsClaimed", claimed},
                {"Compare", 1},
                {"Amount", 5},
                {"RewardType", static_cast<int>(reward)},
                {"RewardAmount", 100}};
    }
};

TEST_F(DataSelfTest, ANewPlayerGetsAllThreeRecordsStoredWithDefaults) {
    testsupport::LogCapture log;
    self->CreateUser("g-42");
    EXPECT_TRUE(log.Contains("CREATE NEW USER. {\"UserId\":\"g-42\""));
    // Checked before Restart, so that nothing done while loading can add to the count.
    EXPECT_EQ(host.VolumeSyncs, 1);
    // The host is given the language by name, while the record keeps a number, the 10 checked
    // below.
    EXPECT_EQ(host.Language, "English");
    // The test itself calls no Save, so finding the records after this shows that CreateUser
    // stored them.
    Restart();
    ASSERT_TRUE(self->User && self->Device && self->Achievement);
    EXPECT_EQ(self->User->UserId, "g-42");
    EXPECT_EQ(self->Device->BGM, 1);
    EXPECT_EQ(self->Device->SFX, 1);
    EXPECT_EQ(self->Device->Language, 10);
    EXPECT_FALSE(self->Device->IsConsentData);
    EXPECT_EQ(self->Device->LastTimeCrossPromotionPopupShown, Tamri::kZeroDateTime);
    EXPECT_EQ(self->Achievement->Progress.size(), 5u);
    EXPECT_EQ(self->Achievement->CurrentDay, -1);  // the first sign-in renews it
}

TEST_F(DataSelfTest, NeverStoredRecordsLoadAsNone) {
    self->LoadDataFromDevice();
    EXPECT_FALSE(self->User || self->Device || self->Achievement);
    // With no device record there is no language to pass on, so the host is not given a default
    // one either.
    EXPECT_TRUE(host.Language.empty());
}

TEST_F(DataSelfTest, AProfileWithoutItsDeviceOrAchievementRecordGetsNewOnesAndIsKept) {
    self->CreateUser("keep-me");
    self->User->TamriCoin = 321;
    self->Save<Tamri::UserData>();
    // Plain text in place of the encrypted record: the entry exists but cannot be read, which is a
    // different case from an absent one.
    prefs->SetString("Device", "damaged");
    // Restart opens a new PlayerPrefs from the folder, so the changed entry has to be written
    // there first.
    prefs->Save();
    Restart();
    ASSERT_TRUE(self->User);
    EXPECT_FALSE(self->Device);
    // Fills in what is missing and leaves the profile alone, hence the 321 coins below. The new
    // device record is in memory until something saves it.
    self->CompleteRecords();
    EXPECT_EQ(self->User->TamriCoin, 321);
    ASSERT_TRUE(self->Device);
    EXPECT_EQ(self->Device->BGM, 1);
    ASSERT_TRUE(self->Achievement);
    EXPECT_EQ(prefs->GetString("Device"), "damaged");  // replaced only by the player's next change
    // Stands for the player's next change: this save overwrites the damaged text, and the restart
    // can then read the record.
    self->Save<Tamri::DeviceData>();
    Restart();
    EXPECT_TRUE(self->Device);
}

TEST_F(DataSelfTest, LosingOnlyTheProfileKeepsTheDevicesSettingsAndToken) {
    self->CreateUser("first");
    self->Device->ServerToken = "long-lived";
    self->Device->BGM = 0.25f;
    self->Save<Tamri::DeviceData>();
    prefs->SetString("User", "garbage");
    prefs->Save();
    Restart();
    ASSERT_FALSE(self->User);
    // Runs with the loaded device record still in place, and must keep it instead of storing a
    // default one over it.
    self->CreateUser("second");
    Restart();
    EXPECT_EQ(self->User->UserId, "second");
    EXPECT_EQ(self->Device->ServerToken, "long-lived");
    // 0.25 has an exact binary form, so plain equality holds even after the trip through JSON
    // text.
    EXPECT_EQ(self->Device->BGM, 0.25f);
}

TEST_F(DataSelfTest, TheServersProfileReplacesTheDevicesButATutorialItDoesNotKnowSurvives) {
    struct Case {
        int local;
        int server;
        int result;
        bool told;
    };
    // Local 3 against server 0 keeps 3 and tells the server; against server 2 the server's value
    // wins, although it is lower; 0 against 0 has nothing to rescue and sends nothing.
    for (const Case& c : {Case{3, 0, 3, true}, Case{3, 2, 2, false}, Case{0, 0, 0, false}}) {
        SCOPED_TRACE(c.local * 10 + c.server);
        channel.Posts.clear();
        // A new player for each round, so that the status and upgrades taken over in the round
        // before do not leak into this one.
        testsupport::NewPlayer().TutorialStatus = c.local;
        self->SetUserDataFromServer(Json{{"Error", 0},
                                         {"UserId", "server-id"},
                                         {"TutorialStatus", c.server},
                                         {"TamriCoin", 750},
                                         {"Unknown", true},
                                         {"Upgrade", {{"Life", {{"Type", 3}, {"Level", 2}}}}}});
        EXPECT_EQ(self->User->TutorialStatus, c.result);
        EXPECT_EQ(self->User->TamriCoin, 750);
        EXPECT_EQ(self->User->Upgrade.size(), 1u);  // the server's map, not added to the local one
        EXPECT_EQ(channel.Posts.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(channel.Posts[0].Type, "user.set_user_profile");
            EXPECT_EQ(channel.Posts[0].Data.dump(), R"({"TutorialStatus":3})");
        }
        // Reopening shows that the server's profile was also stored, without a Save call by the
        // test.
        OpenStorage();
        EXPECT_EQ(manager->LoadTable<Tamri::UserData>()->UserId, "server-id");
    }
    // A profile that does not read leaves the device's as it was.
    testsupport::LogCapture log;
    self->SetUserDataFromServer(Json{{"TamriCoin", "lots"}});
    // 750 comes from the last round of the loop.
    EXPECT_EQ(self->User->TamriCoin, 750);
    EXPECT_TRUE(log.Contains("[UNEXPECTED ERROR] Message: UserData.TamriCoin"));
}

TEST_F(DataSelfTest, TheServersAchievementListWithASixthItemRevealsTheSpecialReward) {
    self->CreateTime(1798223400000);  // 2026-12-25: day 359
    std::vector<Json> items;
    const AchievementName names[] = {AchievementName::Customers,   AchievementName::Couple,
                                     AchievementName::Combo,       AchievementName::Freeze,
                                     AchievementName::ThrowFood,   AchievementName::SpecialScore,
                                     AchievementName::SpecialCombo};
    for (int i = 0; i < 7; ++i) {
        // Index 1 (Couple) is completed, index 2 (Combo) is claimed, and index 5, the sixth item,
        // carries the blueprint reward.
        items.push_back(Item(names[i], i, i == 1, i == 2, i == 5 ? RewardType::BlueprintLife : RewardType::TamriCoin));
    }
    // Seven items include the sixth one too, yet reveal nothing: the count has to be exactly six.
    for (std::size_t count : {5u, 6u, 7u}) {
        SCOPED_TRACE(count);
        self->SetAchievementData(Json(std::vector<Json>(items.begin(), items.begin() + count)));
        ASSERT_TRUE(self->Achievement);
        EXPECT_EQ(self->Achievement->Progress.size(), count);
        // The day is taken from the clock created above, not from the list.
        EXPECT_EQ(self->Achievement->CurrentDay, 359);
        EXPECT_EQ(self->Achievement->Completed, std::vector<AchievementName>{AchievementName::Couple});
        EXPECT_EQ(self->Achievement->Claimed, std::vector<AchievementName>{AchievementName::Combo});
        if (count == 6) {
            EXPECT_EQ(self->Achievement->SpecialReward, BlueprintType::Life);
        } else {
            EXPECT_FALSE(self->Achievement->SpecialReward);
        }
    }
    // An item the device cannot read leaves the record as it was.
    items[0]["Name"] = 99;
    testsupport::LogCapture log;
    self->SetAchievementData(Json(items));
    // The first item already fails, so a record emptied before reading would show 0 here and not
    // the 7 of the last round.
    EXPECT_EQ(self->Achievement->Progress.size(), 7u);
    EXPECT_TRUE(log.Contains("[UNEXPECTED ERROR]"));
}

TEST_F(DataSelfTest, TheClockRunsOnWholeRealSecondsFromTheServersTime) {
    const std::int64_t server = 1798223400000;
    // Set before CreateTime, so that the clock starts counting from 30.2.
    platform::Time::BeginFrame(0, 30.2);
    self->CreateTime(server);
    platform::Time::BeginFrame(0, 90.7);
    // From 30.2 to 90.7 are 60.5 seconds, but the clock must show 60'000 ms more, without the half
    // second.
    EXPECT_EQ(Tamri::ToUnixMilliseconds(self->Time->CurrentTime()), server + 60'000);
}

TEST_F(DataSelfTest, ADailySetIsRenewedOnAnotherDayOfTheYearOnly) {
    Tamri::AchievementData record;
    record.CurrentDay = 365;
    self->CreateTime(1798761600000);  // 2027-01-01 00:00 UTC: day 1
    // Day 365 against day 1. The record is not attached to DataSelf; IsOfToday still follows the
    // clock that CreateTime sets there.
    EXPECT_FALSE(record.IsOfToday());
    self->CreateTime(1830297599000);  // 2027-12-31 23:59:59 UTC: day 365 a year later
    EXPECT_TRUE(record.IsOfToday());
}

}  // namespace
}  // namespace playertest
