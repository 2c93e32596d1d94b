// The reward box's spawn rule and its day's limit on the device: when the box
// comes to wait in the menu, what counts towards it, and what refuses it.
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "data/DataStatic.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "player/DataSelf.h"
#include "screens/PopupRewardBox.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"

#include <gtest/gtest.h>

namespace {

// Drives the reward box's counter directly, one CheckRewardBox call for each finished game, and
// checks when the box becomes active. The fixture wires the popup to a bare button object and a
// loaded popup manager, and sets a day's limit of 3 with Play services present. Each test then
// sets the spawn chance and calls Initialize, which draws the number of calls needed. DataStatic
// outlives a test, so the destructor puts the Play services flag back.
class RewardBox : public ::testing::Test {
protected:
    RewardBox() {
        platform::GameObject* manager = platform::GameObject::Create("Manager");
        auto* assets = manager->AddComponent<platform::AssetManager>();
        popups = manager->AddComponent<Tamri::PopupManager>();
        popups->StartRoutine(popups->LoadAssetAsync(*assets));
        game.StepUntil([&] { return popups->IsLoaded(); }, 1.0);
        testsupport::NewPlayer();
        button = platform::GameObject::Create("RewardButton");
        box = platform::GameObject::Create("PopupRewardBox")->AddComponent<Tamri::PopupRewardBox>();
        box->RewardObject = button;
        box->Popups = popups;
        data.IsDeviceHasPlayServices = true;
        data.InitData.MaxRewardBoxCount = 3;
    }
    ~RewardBox() override { data.IsDeviceHasPlayServices = false; }

    testsupport::Harness game;
    Tamri::DataStatic& data = *Tamri::DataStatic::Instance();
    Tamri::PopupManager* popups = nullptr;
    platform::GameObject* button = nullptr;
    Tamri::PopupRewardBox* box = nullptr;
};

TEST_F(RewardBox, TheBoxComesAfterTheDrawnNumberOfGameOversAndCountsNothingWhileItWaits) {
    for (int chance : {1, 2, 3}) {
        SCOPED_TRACE(chance);
        data.InitData.MaxRewardBoxSpawnChance = chance;
        // Run again for each chance, Initialize must also hide the box left waiting by the pass
        // before.
        box->Initialize();
        EXPECT_FALSE(button->ActiveSelf());
        const int drawn = box->ChanceCount();
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, chance);
        // Makes one call fewer than drawn: for a draw of 3 the loop calls twice and the call after
        // it brings the box. For a draw of 1 the loop does not run.
        for (int over = 1; over < drawn; ++over) box->CheckRewardBox();
        EXPECT_FALSE(box->IsRewardActive());
        box->CheckRewardBox();
        EXPECT_TRUE(box->IsRewardActive());
        const int count = box->Count();
        box->CheckRewardBox();  // waiting: the count stands still
        EXPECT_EQ(box->Count(), count);
    }
}

TEST_F(RewardBox, WithoutPlayServicesTheCountCyclesButTheBoxStaysAway) {
    data.IsDeviceHasPlayServices = false;
    // A chance of 1 leaves 1 as the only possible draw, so each call completes a round and the
    // count is back at 0 every time.
    data.InitData.MaxRewardBoxSpawnChance = 1;
    box->Initialize();
    for (int over = 0; over < 3; ++over) {
        box->CheckRewardBox();
        EXPECT_FALSE(box->IsRewardActive());
        EXPECT_EQ(box->Count(), 0);
    }
}

TEST_F(RewardBox, PastTheDaysLimitNoBoxComesAndOpeningIsRefusedBeforeAnyVideo) {
    data.InitData.MaxRewardBoxSpawnChance = 1;
    // Equal to MaxRewardBoxCount from the fixture: a count of 3 against a limit of 3 is already
    // refused.
    Tamri::DataSelf::Instance()->User->RewardBoxCount = 3;
    box->Initialize();
    box->CheckRewardBox();
    EXPECT_FALSE(box->IsRewardActive());
    EXPECT_FALSE(box->CanClaimReward());
    box->ClaimReward();  // no advertising service is wired: a video would fail the test
    EXPECT_EQ(Tamri::PopupBase::PopupStack().back()->Title(), "PopupInfo:RewardBoxLimit");
}

}  // namespace
