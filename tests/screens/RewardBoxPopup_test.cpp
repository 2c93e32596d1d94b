// The reward box's popup read as a player reads it, in each language: no
// label may lose a line or run past its box. The box only comes after a drawn
// number of results, so the screen tour of every popup cannot count on meeting it.
#include "app/GameScreen.h"
#include "app/Manager.h"
#include "app/PopupBase.h"
#include "data/Localization.h"
#include "platform/core/GameObject.h"
#include "player/DataSelf.h"
#include "screens/RewardBoxBuilder.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"
#include "ui/ClippedText.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;

TEST(RewardBoxPopup, ShowsEachOfItsLabelsWholeInEveryLanguage) {
    testsupport::Harness game;
    testsupport::LoadPlayerTables();
    testsupport::NewPlayer();
    // The texts, as the game keeps them with the player's records.
    Tamri::Localization& texts = *Tamri::DataSelf::Instance()->GetGameObject().AddComponent<Tamri::Localization>();
    texts.Refresh();
    Tamri::Manager& manager = *Tamri::Manager::Instance();
    manager.StartRoutine(manager.LoadAssetsAsync());
    ASSERT_TRUE(game.StepUntil([&] { return manager.IsLoaded(); }, 2.0));
    auto* screen = GameObject::Create("Screen")->AddComponent<Tamri::GameScreen>();
    Tamri::BuildRewardBox(game.World(), *screen);
    auto* popup = game.World().Find("RewardBoxCanvas/PopupRewardBox")->GetComponent<Tamri::PopupBase>();
    popup->ActivatePopup();
    for (const char* language : {"English", "Indonesian"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(texts.SetCurrentLanguage(language));
        ASSERT_NE(texts.Translate("Popup/RewardBox"), "Popup/RewardBox");
        game.StepSeconds(1.0);
        EXPECT_EQ(Tamri::ClippedTexts(game.World()), std::vector<std::string>{});
    }
}

}  // namespace
