/*
 * Checks how small design records answer questions once parsed from JSON: which scene shows
 * loading, which games are offered, which channel plays a sound and which reward a draw gives. The
 * records are built inline, mostly as JSON text, so these tests do not depend on the shipped
 * files.
 */
#include "data/CrossPromotionData.h"
#include "data/DesignDataError.h"
#include "data/GameInitData.h"
#include "data/SceneData.h"
#include "data/StaticRewardBox.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using Tamri::Enum;

// The JSON leaves out LoadingTimeMin, so 2.0 is the value used when the field is absent.
TEST(SceneList, ALaterEntryForTheSameSceneWinsAndAnUnlistedSceneShowsNoLoading) {
    const auto scenes = Tamri::SceneData::FromJson(
        json{{"Data", {{{"Scene", "Game"}, {"ShowLoading", true}}, {{"Scene", "Game"}, {"ShowLoading", false}}}}}
            .dump());
    EXPECT_FALSE(scenes.ShowLoading(Enum::Scene::Game));
    EXPECT_FALSE(scenes.ShowLoading(Enum::Scene::Splash));
    EXPECT_EQ(scenes.LoadingTimeMin, 2.0f);
}

TEST(PromotedGames, ThisGameIsNeverOfferedAndATvOffersOnlyItsGames) {
    auto promotion = Tamri::CrossPromotionData::FromJson(
        json{{"Data",
              {{{"Game", "BaksoRush"}, {"Identifier", "com.example.self"}, {"HasAndroidTv", true}},
               {{"Game", "KiteFestival"}, {"Identifier", "com.example.kite"}, {"HasAndroidTv", false}},
               {{"Game", "OjekDash"}, {"Identifier", "com.example.ojek"}, {"HasAndroidTv", true}}}}}
            .dump());
    // Initialize takes this game's own identifier, which removes its entry from the offers: three
    // entries become two. For a TV the one without HasAndroidTv goes too, leaving one.
    promotion.Initialize("com.example.self");
    ASSERT_EQ(promotion.GetCrossPromotionDataList(false).size(), 2u);
    const auto tv = promotion.GetCrossPromotionDataList(true);
    ASSERT_EQ(tv.size(), 1u);
    EXPECT_EQ(tv[0].Game, Tamri::PromotedGame::OjekDash);
}

// LuckyDay stands in both entries and the order of the list decides, so SFX wins. A sound that no
// entry holds throws instead of falling back to some channel.
TEST(SoundRouting, TheFirstEntryHoldingASoundRoutesIt) {
    Tamri::GameInitData init;
    init.AudioTypeData = {{Enum::AudioSource::SFX, {Enum::Sound::LuckyDay}},
                          {Enum::AudioSource::OneShot, {Enum::Sound::LuckyDay, Enum::Sound::Combo}}};
    EXPECT_EQ(init.GetAudioType(Enum::Sound::LuckyDay), Enum::AudioSource::SFX);
    EXPECT_EQ(init.GetAudioType(Enum::Sound::Combo), Enum::AudioSource::OneShot);
    EXPECT_THROW(init.GetAudioType(Enum::Sound::MainBGM), Tamri::DesignDataError);
}

// Chances are running thresholds, not separate odds: 0.5 and 1.0 give each row half of the draws.
// The limit is inclusive, so 0.5 still takes the first row and 0.51 the second. A last threshold
// of 1 is what lets the highest draw, 1.0, find a row.
TEST(RewardOdds, ADrawTakesTheFirstRowWhoseThresholdReachesIt) {
    const auto box =
        StaticRewardBox::FromJson(json{{"dataArray",
                                        {{{"rewardtype", "TamriCoin"}, {"amount", 100}, {"chance", 0.5}},
                                         {{"rewardtype", "BlueprintLife"}, {"amount", 1}, {"chance", 1.0}}}}}
                                      .dump());
    EXPECT_EQ(box.Draw(0.0f).amount, 100);
    EXPECT_EQ(box.Draw(0.5f).amount, 100);
    EXPECT_EQ(box.Draw(0.51f).rewardtype, RewardType::BlueprintLife);
    EXPECT_EQ(box.Draw(1.0f).rewardtype, RewardType::BlueprintLife);
}

}  // namespace
