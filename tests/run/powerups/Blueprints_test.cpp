/*
 * Follows a blueprint drop through a run: decided when a group is served, held back while the
 * group's score floats up, then shown at the table and counted by type. The fixture opens a run
 * with an empty queue, and tests either serve a seated group or spawn drops directly. Frames must
 * be stepped between the actions, since score text, drop and overlay markers appear one after
 * another. Ending or leaving the run has to clear these marks, while a drop already earned still
 * belongs to that run's result.
 */
#include "app/hud/HudFixture.h"
#include "run/Blueprint.h"
#include "run/BlueprintText.h"
#include "run/Poolers.h"
#include "run/ScoreText.h"

namespace {

struct Blueprints : hudtest::HudFixture {
    Blueprints() {
        restaurant->PlayGame();
        restaurant->CheckStopRoutine();
        restaurant->Queue.clear();
    }
};

TEST_F(Blueprints, AServedGroupDropsItsBlueprintWhenItsScoreHasRisenAndItIsCountedByType) {
    // With all four chances at 1, the drop is certain whichever entry the serving picks.
    data->StageMeta->blueprintspawnchance = {1, 1, 1, 1};
    // A single type whose bound is 1 takes the whole draw, so the dropped type is known in
    // advance.
    data->RestaurantBaseData.BlueprintTypeChances = {{BlueprintType::Food, 1.0f}};
    Tamri::Group& teen = *FirstTable(Tamri::Enum::Table::Small).SetGroup(GroupType::TeenGirl);
    // Copied while the group is still seated, to compare with the drop's position after the group
    // has been served.
    const glm::vec3 table = teen.GetTable()->GetTransform().Position();
    game.StepSeconds(1.1);
    ServeAllWaiting();
    EXPECT_TRUE(teen.IsSpawnBlueprint());
    // The two waits prove the order: when the score text first appears there is no drop yet, and
    // when the drop appears the score text is already back in its pool.
    ASSERT_TRUE(game.StepUntil([&] { return !restaurant->ScoreTextPooler->GetAllUsedObjects().empty(); }, 20));
    EXPECT_TRUE(restaurant->BlueprintPooler->GetAllUsedObjects().empty());
    ASSERT_TRUE(game.StepUntil([&] { return !restaurant->BlueprintPooler->GetAllUsedObjects().empty(); }, 2));
    EXPECT_TRUE(restaurant->ScoreTextPooler->GetAllUsedObjects().empty());
    const Tamri::Blueprint& drop = *restaurant->BlueprintPooler->GetAllUsedObjects()[0];
    EXPECT_EQ(drop.Type(), BlueprintType::Food);
    EXPECT_EQ(drop.WorldPosition(), table);
    EXPECT_EQ(restaurant->BlueprintCount().at(BlueprintType::Food), 1);
    // at() throws for a missing key, so the line also requires that an undrawn type of the run has
    // an entry, held at zero.
    EXPECT_EQ(restaurant->BlueprintCount().at(BlueprintType::Life), 0);
    EXPECT_EQ(Played("ShinyBlueprint"), 1);
    // The small margin steps just past the drop's own duration, after which the pool must have it
    // back.
    game.StepSeconds(drop.Duration + 0.05);
    EXPECT_TRUE(restaurant->BlueprintPooler->GetAllUsedObjects().empty());
}

// The last life goes while a served group's score is still rising: its drop
// is in the result, nothing of the run stays on screen or counts in the next.
TEST_F(Blueprints, ADropStillOnItsWayWhenTheRunEndsIsInThatRunsResultAndNowhereElse) {
    data->StageMeta->blueprintspawnchance = {1, 1, 1, 1};
    data->RestaurantBaseData.BlueprintTypeChances = {{BlueprintType::Life, 1.0f}};
    FirstTable(Tamri::Enum::Table::Small).SetGroup(GroupType::TeenGirl);
    game.StepSeconds(1.1);
    ServeAllWaiting();
    ASSERT_TRUE(game.StepUntil([&] { return !restaurant->ScoreTextPooler->GetAllUsedObjects().empty(); }, 20));
    // Gives the overlay time to make its score marker. The assertion after it keeps the later loop
    // over the markers from passing on an empty list.
    game.StepFrames(2);
    ASSERT_FALSE(markers->Scores().Markers.empty());
    // With one life left, a single DecreaseHealth call ends the run while the score text is still
    // in use.
    restaurant->PlayerHealth = 1;
    restaurant->DecreaseHealth();
    // Asserted rather than expected, because the next line reads element 0.
    ASSERT_EQ(screen->GameOvers().size(), 1u);
    EXPECT_EQ(screen->GameOvers()[0].Blueprints.at(BlueprintType::Life), 1);
    EXPECT_TRUE(restaurant->ScoreTextPooler->GetAllUsedObjects().empty());
    EXPECT_TRUE(restaurant->BlueprintPooler->GetAllUsedObjects().empty());
    EXPECT_EQ(Played("ShinyBlueprint"), 0) << "nothing shows over the game-over";
    // Long enough for a late drop to come out if ending the run had not cancelled it. The score
    // marker may stay in the list but must be inactive, while no blueprint marker may have been
    // made at all.
    game.StepSeconds(2);
    for (const auto& marker : markers->Scores().Markers) EXPECT_FALSE(marker.Rect->GetGameObject().ActiveSelf());
    EXPECT_TRUE(markers->Blueprints().Markers.empty());

    // The next run starts from nothing, however long the last one's marks would have lasted.
    restaurant->PlayGame();
    restaurant->CheckStopRoutine();
    // Waits before counting, so that a drop left over from the ended run would have time to land
    // in the new run's count.
    game.StepSeconds(2);
    EXPECT_EQ(restaurant->BlueprintCount().at(BlueprintType::Life), 0);
    EXPECT_TRUE(restaurant->BlueprintPooler->GetAllUsedObjects().empty());
}

// Leaving from the pause menu settles the marks as well.
TEST_F(Blueprints, LeavingTheRoomTakesTheFloatingScoresAndBlueprintsAway) {
    // Both marks are put up directly, with no group served, so that leaving the room is the one
    // thing that can take them away this early.
    restaurant->ScoreTextPooler->GetObject()->Spawn(40, {0, 0, 0}, nullptr);
    restaurant->SpawnBlueprint(BlueprintType::Food, {0, 0, 0});
    game.StepFrames(2);
    restaurant->ExitRestaurant();
    game.StepFrames(2);
    EXPECT_TRUE(restaurant->ScoreTextPooler->GetAllUsedObjects().empty());
    EXPECT_TRUE(restaurant->BlueprintPooler->GetAllUsedObjects().empty());
    for (const auto& marker : markers->Scores().Markers) EXPECT_FALSE(marker.Rect->GetGameObject().ActiveSelf());
    for (const auto& marker : markers->Blueprints().Markers) EXPECT_FALSE(marker.Rect->GetGameObject().ActiveSelf());
}

TEST_F(Blueprints, DropsFollowTheDrawnTypesAndNeverCountFreeze) {
    // The numbers are upper bounds on one draw, not separate chances. A draw of 0.25 is past 0.1
    // but within 0.3 and gives PatientCustomer, so the types' shares are 0.1, 0.2, 0.3 and 0.4, as
    // expected below.
    data->RestaurantBaseData.BlueprintTypeChances = {{BlueprintType::LuckyDay, 0.1f},
                                                     {BlueprintType::PatientCustomer, 0.3f},
                                                     {BlueprintType::Food, 0.6f},
                                                     {BlueprintType::Life, 1.0f}};
    constexpr int kDrops = 4000;
    for (int i = 0; i < kDrops; ++i) {
        restaurant->SpawnBlueprint(data->RestaurantBaseData.GetRandomBlueprint().Type, {0, 0, 0});
        // Runs at i = 19, 39 and so on, 200 times in all, so the drops in use do not pile up to
        // 4000.
        if (i % 20 == 19) game.StepSeconds(1.1);  // the pool takes its drops back
    }
    const auto& count = restaurant->BlueprintCount();
    // One entry for each type in the chance table. Freeze must have no key at all, not merely a
    // count of zero.
    EXPECT_EQ(count.size(), 4u);
    EXPECT_FALSE(count.contains(BlueprintType::Freeze));
    // The tolerance of 0.02 is 80 drops out of 4000, so LuckyDay may come out between 320 and 480
    // times.
    EXPECT_NEAR(count.at(BlueprintType::LuckyDay) / double(kDrops), 0.1, 0.02);
    EXPECT_NEAR(count.at(BlueprintType::PatientCustomer) / double(kDrops), 0.2, 0.02);
    EXPECT_NEAR(count.at(BlueprintType::Food) / double(kDrops), 0.3, 0.02);
    EXPECT_NEAR(count.at(BlueprintType::Life) / double(kDrops), 0.4, 0.02);
}

TEST_F(Blueprints, ABlueprintTextShowsTheKindsPictureAndTheNumber) {
    // Builds one line by hand: picture, Blueprint and BlueprintText share an object and the number
    // sits on a child. Set has to pass the type on to the Blueprint, which picks its sprite, and
    // write the number into the child's text.
    platform::GameObject* line = platform::GameObject::Create("Line");
    auto* icon = line->AddComponent<Tamri::Blueprint>();
    icon->Image = line->AddComponent<platform::ui::Image>();
    auto* text = line->AddComponent<Tamri::BlueprintText>();
    text->Blueprint = icon;
    text->Text = platform::GameObject::Create("Count", line)->AddComponent<platform::ui::Text>();
    text->Set(BlueprintType::PatientCustomer, 12);
    EXPECT_EQ(text->Text->GetText(), "12");
    EXPECT_EQ(icon->Type(), BlueprintType::PatientCustomer);
    EXPECT_EQ(icon->Image->GetSprite(), platform::ui::Sprite::Find("Blueprint_PatientCustomer"));
}

}  // namespace
