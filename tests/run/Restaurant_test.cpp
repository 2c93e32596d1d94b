/*
 * Plays single shifts in a headless room and checks the run controller: calling and seating
 * groups, choosing dishes, losing lives, sending obstacles, swinging the door and answering the
 * back key. A case usually calls PlayGame, then steps the simulated game or calls a restaurant
 * method directly, and reads the outcome from the restaurant, the screen and the pools. Timed
 * rules are often checked just before and just after they fall due, so the step lengths within a
 * case add up and belong together.
 */
#include "RunFixture.h"
#include "app/PopupBase.h"
#include "data/DesignDataError.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "run/Blueprint.h"
#include "run/Door.h"
#include "run/GroupBar.h"
#include "run/ObstaclePooler.h"
#include "run/Poolers.h"
#include "run/RunOverlays.h"

#include <map>

namespace {

using Tamri::Enum;
using Tamri::Group;
using Tamri::GroupQueue;
using Tamri::Restaurant;
using Tamri::Table;

struct Run : runtest::RunFixture {
    size_t Seated() const { return UsedGroups().size(); }
    // Sets every row of the stage, whatever its group type, so a count of 0 empties the whole
    // level. Call it before PlayGame, which has already filled the queue when it returns.
    void SetSpawnCounts(int stage, int count) {
        for (auto& row : data->StaticGroup.dataArray) {
            if (row.stage == stage) row.spawncount = count;
        }
    }
    // Takes every small table with a teen, so no called small group finds one.
    std::vector<Group*> FillSmallTables() {
        std::vector<Group*> teens;
        for (Table* table : restaurant->Tables) {
            if (table->Type == Enum::Table::Small) teens.push_back(table->SetGroup(GroupType::TeenBoy));
        }
        return teens;
    }
};

TEST_F(Run, PlayGameStartsAtLevelOneWithTheProfilesLives) {
    testsupport::ActivateAchievement(AchievementName::Couple, 1, 5);
    // Opened first, so that the closed door further down is PlayGame's doing.
    restaurant->Door->OpenDoor();
    restaurant->PlayGame();
    EXPECT_EQ(restaurant->StageLevel, 1);
    EXPECT_EQ(screen->RestaurantLevelText, "LEVEL 1");
    EXPECT_EQ(restaurant->Queue.size(), 4u);  // level 1: two teen boys, a teen girl, a couple
    EXPECT_EQ(restaurant->PlayerHealth, 3);
    EXPECT_EQ(screen->LivesShown(), 3);
    EXPECT_EQ(screen->LifeSlots(), 3);
    EXPECT_FALSE(restaurant->Door->IsOpen());
    EXPECT_EQ(restaurant->BlueprintCount().size(), 4u);
    EXPECT_FALSE(restaurant->BlueprintCount().contains(BlueprintType::Freeze));
    EXPECT_FLOAT_EQ(restaurant->LeftSideFoodChance(), 0.5f);
    // The progress is copied, not shared.
    self->Achievement->Progress[AchievementName::Couple] = 4;
    EXPECT_EQ(restaurant->LastAchievementProgress.at(AchievementName::Couple), 0);
    EXPECT_TRUE(restaurant->IsGroupSpawning());
}

TEST_F(Run, GroupsAreCalledAfterTheDelayAndThenAtTheLevelsPace) {
    restaurant->PlayGame();
    game.StepSeconds(2.9);
    EXPECT_EQ(Seated(), 0u);
    game.StepSeconds(0.2);
    EXPECT_EQ(Seated(), 1u);
    // Time so far is 3.1 s. The first call came at about 3 s, so the second is due at about 13 s:
    // 12.9 s is still too early and 13.1 s is late enough.
    game.StepSeconds(9.8);  // level 1 calls a group every 10 s
    EXPECT_EQ(Seated(), 1u);
    game.StepSeconds(0.2);
    EXPECT_EQ(Seated(), 2u);
    for (Group* group : UsedGroups()) {
        EXPECT_TRUE(GroupQueue{group->Type}.IsTableSuitable(group->GetTable()->Type));
        EXPECT_EQ(group->GetTable()->Group, group);
    }
}

TEST_F(Run, ALevelWithoutGroupsEscalatesAgainAfterTheDelay) {
    SetSpawnCounts(1, 0);
    restaurant->PlayGame();
    EXPECT_TRUE(restaurant->Queue.empty());
    // The first delay of 3 s finds nothing to call and raises the level to 2, which starts a delay
    // of its own. The first group is therefore seated between 3.05 s and 6.05 s, not together with
    // the level change.
    game.StepSeconds(3.05);
    EXPECT_EQ(restaurant->StageLevel, 2);
    EXPECT_EQ(screen->RestaurantLevelText, "LEVEL 2");
    EXPECT_EQ(Seated(), 0u);
    game.StepSeconds(3.0);
    EXPECT_EQ(Seated(), 1u);
}

TEST_F(Run, TheQueueIsScannedFromItsEnd) {
    restaurant->PlayGame();
    // Three different types make the order visible: the family at index 2 goes first, the couple
    // at index 1 follows at about 13 s, and the teen boy at index 0 is left.
    restaurant->Queue = {{GroupType::TeenBoy}, {GroupType::Couple}, {GroupType::Family}};
    game.StepSeconds(3.05);
    ASSERT_EQ(Seated(), 1u);
    EXPECT_EQ(UsedGroups()[0]->Type, GroupType::Family);
    game.StepSeconds(10);
    EXPECT_EQ(restaurant->Queue.size(), 1u);
    EXPECT_EQ(restaurant->Queue[0].Type, GroupType::TeenBoy);
}

TEST_F(Run, ACalledGroupWaitsForATableOfItsSizeWhileOthersAreCalled) {
    restaurant->PlayGame();
    FillSmallTables();
    // The couple is called at 3 s and stays in the queue, marked ready. At 13 s the scan passes
    // over it and calls the family, and at 23 s the teen girl is called and has to wait as well.
    restaurant->Queue = {{GroupType::TeenGirl}, {GroupType::Family}, {GroupType::Couple}};
    game.StepSeconds(3.05);
    ASSERT_EQ(restaurant->Queue.size(), 3u);
    EXPECT_TRUE(restaurant->Queue[2].ReadyToSpawn);  // called, but every small table is taken
    game.StepSeconds(10);
    EXPECT_EQ(restaurant->Queue.size(), 2u);  // the family took a big table
    game.StepSeconds(10);
    ASSERT_EQ(restaurant->Queue.size(), 2u);
    EXPECT_TRUE(restaurant->Queue[0].ReadyToSpawn && restaurant->Queue[1].ReadyToSpawn);
    // A freed small table takes the ready group nearest the end of the queue.
    Table& freed = *restaurant->Tables[1];
    Group* leaving = freed.Group;
    leaving->Customers[0]->EatFood();
    // Waits for any change of the group, also to null. No time is stepped before the next check,
    // so the table must already hold the couple when the change is noticed.
    EXPECT_TRUE(game.StepUntil([&] { return freed.Group != leaving; }, 10));
    ASSERT_NE(freed.Group, nullptr);
    EXPECT_EQ(freed.Group->Type, GroupType::Couple);
    ASSERT_EQ(restaurant->Queue.size(), 1u);
    EXPECT_EQ(restaurant->Queue[0].Type, GroupType::TeenGirl);
}

TEST_F(Run, CheckGroupSpawnSeatsOnlyReadyGroupsThatSuitAnEmptyTable) {
    restaurant->PlayGame();
    restaurant->CheckStopRoutine();
    // Read from the end, the teen boy is skipped because he isn't ready and the family because it
    // needs a big table, so the couple is seated and two entries remain.
    restaurant->Queue = {{GroupType::Couple, true}, {GroupType::Family, true}, {GroupType::TeenBoy, false}};
    Table& small = FirstTable(Enum::Table::Small);
    restaurant->CheckGroupSpawn(small);
    ASSERT_NE(small.Group, nullptr);
    EXPECT_EQ(small.Group->Type, GroupType::Couple);
    restaurant->Queue.push_back({GroupType::TeenGirl, true});
    // The added teen girl is ready and would fit, but the table now holds the couple. The queue
    // keeps its 2 + 1 = 3 entries, which shows that an occupied table is left alone.
    restaurant->CheckGroupSpawn(small);  // taken
    EXPECT_EQ(restaurant->Queue.size(), 3u);
}

TEST_F(Run, ARandomEmptyTableHasTheRightSize) {
    std::map<Table*, int> picks;
    // Each of the three big tables should come up about 1000 times. The standard deviation is
    // about 26, so a miss of more than 120 by chance is very unlikely. A null answer would add a
    // key of its own and fail the size check.
    for (int i = 0; i < 3000; ++i) ++picks[restaurant->GetRandomEmptyTable(Enum::Table::Big)];
    ASSERT_EQ(picks.size(), 3u);
    for (const auto& [table, count] : picks) {
        EXPECT_EQ(table->Type, Enum::Table::Big);
        EXPECT_NEAR(count, 1000, 120);
    }
    restaurant->PlayGame();
    FillSmallTables();
    EXPECT_EQ(restaurant->GetRandomEmptyTable(Enum::Table::Small), nullptr);
}

TEST_F(Run, OrdersDriftBackTowardsTheSideNotChosen) {
    restaurant->PlayGame();
    int left = 0;
    // The chance starts at 0.5 and moves by 0.05 against the side just chosen: a left dish takes
    // it to 0.45, a right one to 0.55. Ten more left than right dishes would bring it to 0, so the
    // sides can't drift far apart and 400 orders give close to 200 of each.
    for (int i = 0; i < 400; ++i) {
        const float before = restaurant->LeftSideFoodChance();
        const Enum::Food dish = restaurant->RequestFood();
        const bool isLeft = dish == Enum::Food::NasiGoreng;
        left += isLeft;
        EXPECT_TRUE(isLeft || dish == Enum::Food::Hamburger);
        EXPECT_NEAR(restaurant->LeftSideFoodChance(), before + (isLeft ? -0.05f : 0.05f), 1e-5f);
    }
    EXPECT_NEAR(left, 200, 30);
}

TEST_F(Run, TheFirstTutorialOrdersOnlyFromTheRightStand) {
    self->User->TutorialStatus = static_cast<int>(Enum::TutorialStatus::NotYet);
    restaurant->PlayGame();
    bool drifted = false;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(restaurant->RequestFood(), Enum::Food::Hamburger);
        // A right-hand order normally raises the chance. Seeing it fall below 0.5 although every
        // dish is a hamburger shows that the side is still drawn and the drift still applied; just
        // the dish handed out is fixed.
        drifted = drifted || restaurant->LeftSideFoodChance() < 0.5f;
    }
    EXPECT_TRUE(drifted);
}

TEST_F(Run, TheLastLifeEndsTheRunWithCoinsOfATenthOfTheScore) {
    // The effect is cut down to a whole number, not rounded: 1.9 gives one life, so a single loss
    // ends the run.
    testsupport::SetUpgradeEffect(BlueprintType::Life, 1.9f);
    testsupport::ActivateAchievement(AchievementName::SpecialScore, 1000, 1);
    testsupport::LogCapture logs;
    restaurant->PlayGame();
    EXPECT_EQ(restaurant->PlayerHealth, 1);
    game.StepSeconds(3.05);
    ASSERT_EQ(Seated(), 1u);
    screen->SetScore(1239);
    restaurant->DecreaseHealth();
    ASSERT_EQ(screen->GameOvers().size(), 1u);
    const auto& result = screen->GameOvers()[0];
    EXPECT_EQ(result.Score, 1239);
    // A tenth of 1239 is 123.9, and the fraction is dropped.
    EXPECT_EQ(result.Coin, 123);
    EXPECT_EQ(result.Blueprints, restaurant->BlueprintCount());
    EXPECT_EQ(screen->LivesShown(), 0);
    EXPECT_EQ(Seated(), 0u);
    EXPECT_TRUE(restaurant->GroupBarPooler->GetAllUsedObjects().empty());
    EXPECT_FALSE(restaurant->IsGroupSpawning());
    EXPECT_TRUE(restaurant->IsMainMenuObstacleSpawning());
    // Without a setting the leaderboard id is the constant's own name.
    EXPECT_EQ(playGames.CountCalls(platform::DesktopPlayGames::CallKind::Score, "LEADERBOARD_HIGHSCORE"), 1);
    EXPECT_TRUE(logs.Contains("[LEADERBOARD] Report Score:True"));
    EXPECT_EQ(self->Achievement->Progress[AchievementName::SpecialScore], 1);
    // Lives lost after the end change nothing more.
    restaurant->DecreaseHealth();
    // The count goes on below zero, so a check for a finished run has to ask for zero or less, not
    // exactly zero.
    EXPECT_EQ(restaurant->PlayerHealth, -1);
    EXPECT_EQ(screen->GameOvers().size(), 1u);
}

TEST_F(Run, ASpecialScoreBelowItsMarkIsNotCounted) {
    testsupport::SetUpgradeEffect(BlueprintType::Life, 1);
    testsupport::ActivateAchievement(AchievementName::SpecialScore, 1000, 1);
    restaurant->PlayGame();
    screen->SetScore(999);
    restaurant->DecreaseHealth();
    EXPECT_EQ(self->Achievement->Progress[AchievementName::SpecialScore], 0);
}

TEST_F(Run, LeavingTheRoomGivesEverythingBackToItsPool) {
    restaurant->PlayGame();
    game.StepSeconds(3.05 + 10);
    ASSERT_EQ(Seated(), 2u);
    game.StepSeconds(1.1);
    UsedGroups()[0]->Customers[0]->EatFood();
    restaurant->ExitRestaurant();
    EXPECT_EQ(Seated(), 0u);
    for (Table* table : restaurant->Tables) EXPECT_TRUE(table->IsEmpty());
    EXPECT_TRUE(restaurant->BallonPooler->GetAllUsedObjects().empty());
    EXPECT_TRUE(restaurant->GroupBarPooler->GetAllUsedObjects().empty());
    EXPECT_TRUE(restaurant->CustomerEmoticonPooler->GetAllUsedObjects().empty());
    EXPECT_FALSE(restaurant->IsSwipe);
    // Pooled groups end their routines: nothing comes back to life.
    game.StepSeconds(20);
    EXPECT_EQ(Seated(), 0u);
    EXPECT_TRUE(restaurant->BallonPooler->GetAllUsedObjects().empty());
    // A group that went on waiting after the exit could run out of patience and cost a life.
    EXPECT_EQ(restaurant->PlayerHealth, 3);
}

TEST_F(Run, ObstaclesComeOneAtATimeFromLevelTwo) {
    restaurant->PlayGame();
    EXPECT_FALSE(restaurant->IsObstacleSpawning());
    restaurant->Escalate();
    EXPECT_TRUE(restaurant->IsObstacleSpawning());
    game.StepSeconds(19.9);  // level 2 sends one after 20 s
    EXPECT_EQ(restaurant->ObstaclePooler->GetUsedObstacle(), nullptr);
    game.StepSeconds(0.2);
    Tamri::MoveObstacle* obstacle = restaurant->ObstaclePooler->GetUsedObstacle();
    ASSERT_NE(obstacle, nullptr);
    // While an obstacle is out, no wait is running. Despawn starts the next one, which is what
    // keeps it to one obstacle at a time.
    EXPECT_FALSE(restaurant->IsObstacleSpawning());
    obstacle->Despawn();
    EXPECT_EQ(restaurant->ObstaclePooler->GetUsedObstacle(), nullptr);
    EXPECT_TRUE(restaurant->IsObstacleSpawning());
    restaurant->Escalate();  // level 3 starts no second routine
    game.StepSeconds(18.1);  // level 3 would wait 18 s; the routine started at level 2 keeps its 20 s
    EXPECT_EQ(restaurant->ObstaclePooler->GetUsedObstacle(), nullptr);
    game.StepSeconds(2);
    EXPECT_NE(restaurant->ObstaclePooler->GetUsedObstacle(), nullptr);
    // Despawn would start the next wait; the exit has to take the obstacle back without doing so.
    restaurant->ExitRestaurant();
    EXPECT_EQ(restaurant->ObstaclePooler->GetUsedObstacle(), nullptr);
    EXPECT_FALSE(restaurant->IsObstacleSpawning());
}

TEST_F(Run, MainMenuObstaclesWalkBetweenRunsAndStopWhenOneStarts) {
    restaurant->StartMainMenuObstacleSpawn();
    game.StepSeconds(5.05);
    Tamri::MoveObstacle* walker = restaurant->MainMenuObstaclePooler->GetUsedObstacle();
    ASSERT_NE(walker, nullptr);
    walker->DespawnInMainMenu();
    EXPECT_TRUE(restaurant->IsMainMenuObstacleSpawning());
    game.StepSeconds(5.05);
    ASSERT_NE(restaurant->MainMenuObstaclePooler->GetUsedObstacle(), nullptr);
    restaurant->PlayGame();
    EXPECT_EQ(restaurant->MainMenuObstaclePooler->GetUsedObstacle(), nullptr);
    EXPECT_FALSE(restaurant->IsMainMenuObstacleSpawning());
}

TEST_F(Run, SwipesConnectWhenTheRoomIsReadyExceptInTheFirstTutorial) {
    restaurant->OnFinishPrepareRestaurant();
    EXPECT_TRUE(restaurant->IsSwipe);
    restaurant->SetSwipeDetected(false);
    self->User->TutorialStatus = static_cast<int>(Enum::TutorialStatus::NotYet);
    restaurant->OnFinishPrepareRestaurant();
    EXPECT_FALSE(restaurant->IsSwipe);
}

TEST_F(Run, TheBackKeyPausesOnlyARunningShiftOutsideTheFirstTutorial) {
    restaurant->PlayGame();
    // The base state, in which the key is obeyed. The values go in by position, so reordering the
    // fields of BackKeyState could silently change what is tested here.
    const Restaurant::BackKeyState open{true, false, false, false, Enum::Interface::Restaurant};
    EXPECT_TRUE(restaurant->ShouldOpenPause(open));
    // Works on a copy of the open state and changes a single field, so each refusal below has
    // exactly one cause.
    auto with = [&](auto change) {
        Restaurant::BackKeyState state = open;
        change(state);
        return restaurant->ShouldOpenPause(state);
    };
    EXPECT_FALSE(with([](auto& s) { s.Pressed = false; }));
    EXPECT_FALSE(with([](auto& s) { s.PopupOpen = true; }));
    EXPECT_FALSE(with([](auto& s) { s.PopupClosing = true; }));
    EXPECT_FALSE(with([](auto& s) { s.LoadingShown = true; }));
    EXPECT_FALSE(with([](auto& s) { s.ActiveInterface = Enum::Interface::MainMenu; }));
    restaurant->PlayerHealth = 0;  // the game-over popup
    EXPECT_FALSE(restaurant->ShouldOpenPause(open));
    // Back above zero, so that the next refusal comes from the tutorial alone. NotYet blocks the
    // key, while Intro already lets it through.
    restaurant->PlayerHealth = 2;
    self->User->TutorialStatus = static_cast<int>(Enum::TutorialStatus::NotYet);
    EXPECT_FALSE(restaurant->ShouldOpenPause(open));
    self->User->TutorialStatus = static_cast<int>(Enum::TutorialStatus::Intro);
    EXPECT_TRUE(restaurant->ShouldOpenPause(open));
}

// Where the door's leaf is, along the room's x (the door is in the left wall):
// the least and most of its vertices as drawn now.
std::pair<float, float> LeafSpan(const Tamri::Door& door) {
    const platform::GameObject* leaf = door.GetGameObject().Find("Hinge/Leaf");
    const auto* renderer = leaf->GetComponent<platform::MeshRenderer>();
    std::pair<float, float> span{1e9f, -1e9f};
    for (const auto& vertex : renderer->GetMesh()->Vertices()) {
        const float x = leaf->GetTransform().TransformPoint(vertex.position).x;
        span = {std::min(span.first, x), std::max(span.second, x)};
    }
    return span;
}

// An obstacle comes in: the leaf swings open into the room, clear of the wall
// behind it at every frame, and back shut into its frame.
TEST_F(Run, TheDoorSwingsOpenIntoTheRoomAndShutIntoItsFrame) {
    const float wall = restaurant->Door->GetTransform().Position().x;  // the wall's inner face
    constexpr float kWallThickness = 0.25f;
    auto [closedFrom, closedTo] = LeafSpan(*restaurant->Door);
    EXPECT_GT(closedFrom, wall - kWallThickness);
    EXPECT_LT(closedTo, wall + 0.15f) << "shut, the leaf lies in its frame";
    // x grows into the room: over both swings, reach keeps the furthest point the leaf gets to in
    // the room, and behind the furthest it goes towards the wall.
    float reach = wall, behind = wall;
    // Answers false each time, so StepUntil runs for its full second and serves to sample the leaf
    // on the way, not to wait for something.
    auto watch = [&] {
        const auto [from, to] = LeafSpan(*restaurant->Door);
        reach = std::max(reach, to);
        behind = std::min(behind, from);
        return false;
    };
    restaurant->Door->OpenDoor();
    game.StepUntil(watch, 1.0);
    EXPECT_GT(LeafSpan(*restaurant->Door).second, wall + 1.2f) << "open, it stands out into the room";
    restaurant->Door->CloseDoor();
    game.StepUntil(watch, 1.0);
    // The leaf may not cut into the wall while it turns, even for a frame; 1e-3 leaves room for
    // float error.
    EXPECT_GE(behind, closedFrom - 1e-3f) << "never further out than shut in its frame";
    EXPECT_GT(reach, wall + 1.2f);
    const auto [shutFrom, shutTo] = LeafSpan(*restaurant->Door);
    EXPECT_NEAR(shutFrom, closedFrom, 1e-3f);
    EXPECT_NEAR(shutTo, closedTo, 1e-3f);
}

// The back key as a player presses it: until the pause popup exists, the
// room's stand-in pauses the run and the next press resumes it.
TEST_F(Run, TheBackKeyPausesARunningShiftAndPressedAgainResumesIt) {
    platform::ScriptedInput input(game.World());
    auto back = [&] {
        input.TapKey(platform::KeyCode::Escape);
        game.StepFrames(1);
    };
    restaurant->PlayGame();
    restaurant->OnFinishPrepareRestaurant();
    Group& teen = *FirstTable(Enum::Table::Small).SetGroup(GroupType::TeenBoy);
    game.StepSeconds(1.1);
    back();
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(restaurant->IsSwipe);
    EXPECT_TRUE(restaurant->GetOverlays().IsPopupOpen());
    const float patience = teen.Timer();
    game.StepSeconds(2);
    // Compared exactly: with a time scale of 0 the frames still run, but they take nothing off the
    // timer.
    EXPECT_EQ(teen.Timer(), patience) << "paused, nobody waits";
    back();
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(restaurant->IsSwipe);
    game.StepSeconds(1);
    EXPECT_LT(teen.Timer(), patience);

    // Not in the first tutorial, not at the game over, not outside a run.
    self->User->TutorialStatus = static_cast<int>(Enum::TutorialStatus::NotYet);
    back();
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    self->User->TutorialStatus = static_cast<int>(Enum::TutorialStatus::Done);
    restaurant->ExitRestaurant();
    back();
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

// A screen above the run hands down its own overlays: its popups hold the key.
TEST_F(Run, TheBackKeyAsksTheHandedDownOverlays) {
    struct Overlays : Tamri::RunOverlays {
        bool IsPopupOpen() const override { return popupOpen; }
        bool IsPopupClosing() const override { return false; }
        bool IsLoadingShown() const override { return false; }
        Enum::Interface ActiveInterface() const override { return Enum::Interface::Restaurant; }
        int TutorialStep() const override { return 0; }
        void ShowPause() override { ++pauses; }
        bool popupOpen = true;
        int pauses = 0;
    } overlays;
    restaurant->Overlays = &overlays;
    platform::ScriptedInput input(game.World());
    restaurant->PlayGame();
    input.TapKey(platform::KeyCode::Escape);
    game.StepFrames(1);
    EXPECT_EQ(overlays.pauses, 0);
    overlays.popupOpen = false;
    input.TapKey(platform::KeyCode::Escape);
    game.StepFrames(1);
    EXPECT_EQ(overlays.pauses, 1);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f) << "the screen's pause, not the stand-in's";
    // The overlays are local and die before the fixture does, so the restaurant must not keep the
    // pointer.
    restaurant->Overlays = nullptr;
}

// In the game the screen hands itself down: the real popup stack and the
// restaurant's panel hold the key; the pause is still the stand-in's.
TEST_F(Run, TheGameScreensPopupsAndPanelsHoldTheBackKey) {
    platform::GameObject* hud = platform::GameObject::Create("Hud");
    screen->Interfaces.push_back({Enum::Interface::Restaurant, hud});
    restaurant->Overlays = screen;
    platform::ScriptedInput input(game.World());
    // Tells whether time stands still after the press. False can mean that the key was refused or
    // that it ended a pause.
    auto back = [&] {
        input.TapKey(platform::KeyCode::Escape);
        game.StepFrames(1);
        return platform::Time::TimeScale() == 0.0f;
    };
    restaurant->PlayGame();
    auto* popup = platform::GameObject::Create("Popup")->AddComponent<Tamri::PopupBase>();
    popup->ActivatePopup();
    EXPECT_TRUE(screen->IsPopupClosing()) << "the popup is still coming in";
    EXPECT_FALSE(back());
    // Cleared by hand, so that the next refusal comes from the popup being open, not from its
    // still coming in. The flag is static and so shared by all popups.
    Tamri::PopupBase::AlredyTriggerClose = false;
    EXPECT_TRUE(screen->IsPopupOpen());
    EXPECT_FALSE(back());
    popup->DeactivatePopup();
    // Cleared again after the popup has gone, so the missing panel is the one thing left to refuse
    // the key.
    Tamri::PopupBase::AlredyTriggerClose = false;
    screen->SetActiveUI(Enum::Interface::Empty);
    EXPECT_FALSE(back()) << "the camera on its way, no panel shown";
    screen->SetActiveUI(Enum::Interface::Restaurant);
    EXPECT_TRUE(back());
    EXPECT_TRUE(screen->IsPopupOpen()) << "the stand-in pause";
    EXPECT_FALSE(back()) << "pressed again it resumes";
    restaurant->Overlays = nullptr;
}

TEST_F(Run, BlueprintDropsFollowThePatienceLeftAndAreCountedByType) {
    restaurant->PlayGame();
    // One chance per quarter of the patience left, either certain or impossible. An edge belongs
    // to the lower quarter: 0.8 reads the first entry, 0.75 the second, 0.5 the third and 0.25 the
    // fourth.
    data->StageMeta->blueprintspawnchance = {1, 0, 1, 0};
    EXPECT_TRUE(restaurant->CheckSpawnBlueprint(0.8f));
    EXPECT_FALSE(restaurant->CheckSpawnBlueprint(0.75f));
    EXPECT_TRUE(restaurant->CheckSpawnBlueprint(0.5f));
    EXPECT_FALSE(restaurant->CheckSpawnBlueprint(0.25f));
    // The counter goes up at the spawn, not when the blueprint leaves the room. After 1.05 s the
    // copy is back in its pool on its own.
    restaurant->SpawnBlueprint(BlueprintType::Life, {1, 0, 2});
    EXPECT_EQ(restaurant->BlueprintCount().at(BlueprintType::Life), 1);
    ASSERT_EQ(restaurant->BlueprintPooler->GetAllUsedObjects().size(), 1u);
    EXPECT_EQ(restaurant->BlueprintPooler->GetAllUsedObjects()[0]->Type(), BlueprintType::Life);
    game.StepSeconds(1.05);
    EXPECT_TRUE(restaurant->BlueprintPooler->GetAllUsedObjects().empty());
    EXPECT_THROW(restaurant->SpawnBlueprint(BlueprintType::Freeze, {}), Tamri::DesignDataError);
}

}  // namespace
