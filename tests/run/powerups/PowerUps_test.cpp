/*
 * Covers the three power-ups from charging to ending. Score fills the bar, a full bar shows the
 * panel, and the button or the remote's OK fires the type the user has chosen. The restaurant runs
 * one power-up at a time, and its state, such as frozen obstacles, frozen groups or a raised drop
 * chance, must be undone when time runs out, another power-up starts or the run is left. Most
 * timings are measured on the game's stepped clock, so time spent in helpers counts towards a
 * running power-up.
 */
#include "app/hud/HudFixture.h"
#include "platform/anim/Animator.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "run/MoveObstacle.h"
#include "run/ObstacleFreeze.h"
#include "run/ObstaclePooler.h"
#include "run/PlayerSinglePowerUp.h"
#include "run/RunOverlays.h"
#include "run/RunTutorial.h"

namespace {

using Tamri::Group;
using Tamri::MoveObstacle;
using Tamri::PlayerSinglePowerUp;
using CallKind = platform::DesktopPlayGames::CallKind;

// Opens a run with no groups waiting and activates the achievements whose progress the tests read
// after a power-up fires.
struct PowerUps : hudtest::HudFixture {
    PowerUps() {
        restaurant->PlayGame();
        restaurant->CheckStopRoutine();
        restaurant->Queue.clear();
        for (auto name : {AchievementName::Freeze, AchievementName::LuckyDay, AchievementName::PatientCustomer}) {
            testsupport::ActivateAchievement(name, 1, 10);
        }
        // Apart, so that each power-up's length shows which one ran.
        data->StageMeta->powerupdurationseconds = {5, 8, 6};
    }

    // Takes an obstacle of the given kind from the pool and lets it walk for half a second. When a
    // power-up is already running, that half second comes off its remaining time.
    MoveObstacle& Walk(Tamri::Enum::Obstacle kind) {
        MoveObstacle& obstacle = *restaurant->ObstaclePooler->GetObject(kind);
        obstacle.Spawn();
        game.StepSeconds(0.5);
        return obstacle;
    }

    // Seats the group at the first table that is both empty and suitable for its type. With no
    // such table it throws, so a caller always gets a reference to a seated group.
    Group& Seat(GroupType type) {
        for (Tamri::Table* table : restaurant->Tables) {
            if (table->IsEmpty() && Tamri::GroupQueue{type}.IsTableSuitable(table->Type)) return *table->SetGroup(type);
        }
        throw std::runtime_error("no free table");
    }

    int PowerUpIncrements() const { return playGames.CountCalls(CallKind::Increment, "ACHIEVEMENT_POWERUP", 1); }

    // Seconds until the running power-up ends, stepping frames.
    double SecondsRunning() {
        // Measures from the call, not from the start of the power-up, so a caller that has already
        // stepped frames gets just the remainder. If the limit of 30 is reached, the expectation
        // fails and the time waited is returned.
        const double start = game.Clock();
        EXPECT_TRUE(game.StepUntil([&] { return !restaurant->IsPowerUpRunning(); }, 30));
        return game.Clock() - start;
    }
};

TEST_F(PowerUps, TheBarIsFullAtFifteenHundredAndSeventyFivePointsAndOnlyThenShowsThePanel) {
    struct Case {
        std::int32_t score;
        std::int32_t power;
        bool full;
    };
    // 0.08 power a point, cut to whole power, at most 150.
    for (const Case& c : {Case{0, 0, false}, Case{12, 0, false}, Case{1874, 149, false}, Case{1875, 150, true},
                          Case{5000, 150, true}}) {
        // SetScore works the power out from the whole score: 1874 points give 149.92, cut to 149,
        // and 5000 give 400, held at 150.
        screen->SetScore(c.score);
        EXPECT_EQ(screen->PowerUpBar->Power(), c.power) << c.score;
        EXPECT_EQ(screen->PowerUpBar->CanUsePowerUp(), c.full) << c.score;
        EXPECT_EQ(PanelShown(), c.full) << c.score;
        EXPECT_FLOAT_EQ(screen->PowerUpBar->BarImage->FillAmount(), static_cast<float>(c.power) / 150.0f);
    }
}

// AddScore cuts each score to whole power before adding it, so the remainders are lost. The same
// points set at once with SetScore would give more.
TEST_F(PowerUps, EachScoreChargesTheBarByItsOwnWholePower) {
    screen->SetScore(0);
    // Together the ten scores make 120 points, which would be 9 power if they were added up before
    // cutting.
    for (int i = 0; i < 10; ++i) screen->AddScore(12);  // 0.96 each, which is no power
    EXPECT_EQ(screen->PowerUpBar->Power(), 0);
    // 1862 points give 148.96, cut to 148, and the 25 points after it give exactly 2, which fills
    // the bar. By then 2007 points have been scored, well over the 1875 that fill it in one go.
    screen->AddScore(1862);
    EXPECT_EQ(screen->PowerUpBar->Power(), 148);
    screen->AddScore(25);
    EXPECT_EQ(screen->PowerUpBar->Power(), 150);
    EXPECT_TRUE(PanelShown());
}

TEST_F(PowerUps, FiringEmptiesTheBarAndCountsTheAchievementsOnce) {
    self->User->PowerUp = BlueprintType::LuckyDay;
    screen->AddScore(1875);
    ASSERT_TRUE(PanelShown());
    game.StepFrames(1);
    // The run's state, the bar, the panel and the achievements must all have changed by the time
    // Press returns. The sound is looked for one frame later.
    screen->PlayerPowerUp->Button->Press();
    EXPECT_TRUE(restaurant->IsLuckyDay());
    EXPECT_EQ(screen->PowerUpBar->Power(), 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(screen->GetScore(), 1875);  // the score stays
    EXPECT_EQ(PowerUpIncrements(), 1);
    EXPECT_EQ(self->Achievement->Progress[AchievementName::LuckyDay], 1);
    game.StepFrames(1);
    EXPECT_EQ(Played("LuckyDay"), 1);
}

TEST_F(PowerUps, EachPowerUpLastsItsLevelsDurationTakenWhenItStarts) {
    struct Case {
        BlueprintType chosen;
        double seconds;
    };
    for (const Case& c :
         {Case{BlueprintType::Freeze, 5}, Case{BlueprintType::LuckyDay, 8}, Case{BlueprintType::PatientCustomer, 6}}) {
        self->User->PowerUp = c.chosen;
        // Called directly, so neither a full bar nor a shown panel is needed here.
        screen->PlayerPowerUp->ActivePowerUp();
        // A level change meanwhile does not stretch a running power-up.
        data->StageMeta->powerupdurationseconds = {20, 20, 20};
        EXPECT_NEAR(SecondsRunning(), c.seconds, 0.05) << Tamri::EnumName(c.chosen);
        // The table is shared by all cases of the loop, so the next one needs its own distinct
        // lengths back before it starts.
        data->StageMeta->powerupdurationseconds = {5, 8, 6};
    }
}

TEST_F(PowerUps, HigherLevelsOfTheBuildsTableLastLonger) {
    // Replaces the fixture's durations with those of level 4. The two calls then read the last and
    // the middle entry.
    data->SynchronizeMeta(4);  // 7, 11 and 7 seconds
    restaurant->PowerUpPatientCustomer();
    EXPECT_NEAR(SecondsRunning(), 7, 0.05);
    restaurant->PowerUpLuckyDay();
    EXPECT_NEAR(SecondsRunning(), 11, 0.05);
}

TEST_F(PowerUps, FreezeHoldsTheWalkingObstacleShakesItsIceBeforeTheEndAndLetsItGo) {
    MoveObstacle& granma = Walk(Tamri::Enum::Obstacle::Granma);
    restaurant->PowerUpFreeze();
    EXPECT_TRUE(granma.IsFrozen());
    EXPECT_EQ(self->Achievement->Progress[AchievementName::Freeze], 1);
    // Steps to 3.4 seconds. The shake starts 1.5 seconds before the end, at 3.5, so the next step
    // to 3.6 finds it, and the last one to 5.1 is past the end at 5.
    game.StepSeconds(5 - 1.5 - 0.1);
    EXPECT_EQ(granma.Freeze->Animator->CurrentStateName(), "Frozen");
    game.StepSeconds(0.2);
    EXPECT_EQ(granma.Freeze->Animator->CurrentStateName(), "Shake");
    EXPECT_TRUE(granma.IsFrozen());
    game.StepSeconds(1.5);
    EXPECT_FALSE(granma.IsFrozen());
    EXPECT_EQ(Played("FreezingField"), 1);
}

TEST_F(PowerUps, FreezeTellsTheTutorialWithOrWithoutAnObstacle) {
    std::vector<std::vector<Tamri::Enum::TutorialTrigger>> told;
    // Each call is kept as its own list, so the comparison checks both how often the event came
    // and what it carried.
    const platform::EventHandle listener = Tamri::RunTutorial::Triggered().Add(
        [&](Tamri::RunTutorial::Triggers triggers) { told.emplace_back(triggers.begin(), triggers.end()); });
    restaurant->PowerUpFreeze();
    Walk(Tamri::Enum::Obstacle::Granpa);
    restaurant->PowerUpFreeze();
    // Fired while the listener is still attached, to show that LuckyDay adds no entry: three
    // power-ups, two lists.
    restaurant->PowerUpLuckyDay();
    // The event is reached without an object and the listener holds a reference to the local list,
    // so it must be removed before the test returns.
    Tamri::RunTutorial::Triggered().Remove(listener);
    const std::vector<Tamri::Enum::TutorialTrigger> freeze{Tamri::Enum::TutorialTrigger::FreezeObstacle};
    EXPECT_EQ(told, (std::vector{freeze, freeze}));
}

TEST_F(PowerUps, FreezeWithNoObstacleRunsItsTimeAndLeavesALaterOneWalking) {
    screen->AddScore(1875);
    restaurant->PowerUpFreeze();
    EXPECT_EQ(screen->PowerUpBar->Power(), 0);
    // The obstacle comes out after the freeze began, and a freeze holds just those already
    // walking.
    MoveObstacle& child = Walk(Tamri::Enum::Obstacle::Child);
    EXPECT_FALSE(child.IsFrozen());
    // The half second spent in Walk has already used part of the 5 seconds.
    EXPECT_NEAR(SecondsRunning(), 4.5, 0.05);
    EXPECT_FALSE(child.IsFrozen());
}

TEST_F(PowerUps, LuckyDayRaisesTheDropChanceAndSparklesForItsDuration) {
    // The test supplies the effect itself, so that emission and duration can be read from it.
    restaurant->LuckyDayEffect = platform::GameObject::Create("Sparkles")->AddComponent<platform::ParticleSystem>();
    data->StageMeta->blueprintspawnchance = {0.10f, 0.06f, 0.03f, 0.01f};
    EXPECT_FLOAT_EQ(restaurant->BlueprintSpawnChance(0.9f), 0.10f);
    restaurant->PowerUpLuckyDay();
    // LuckyDay adds 0.02 to the chosen entry rather than scaling it: 0.10 becomes 0.12, and 0.03
    // becomes 0.05.
    EXPECT_FLOAT_EQ(restaurant->BlueprintSpawnChance(0.9f), 0.12f);
    EXPECT_FLOAT_EQ(restaurant->BlueprintSpawnChance(0.5f), 0.05f);  // exactly a half takes entry 2
    int drops = 0;
    for (int i = 0; i < 20000; ++i) drops += restaurant->CheckSpawnBlueprint(0.9f) ? 1 : 0;
    // Expects about 2400 drops, give or take 200. The usual chance of 0.10 would give about 2000,
    // which falls outside, so the check does tell the two apart.
    EXPECT_NEAR(drops / 20000.0, 0.12, 0.01);
    ASSERT_NE(restaurant->LuckyDayEffect, nullptr);
    EXPECT_TRUE(restaurant->LuckyDayEffect->IsEmitting());
    EXPECT_FLOAT_EQ(restaurant->LuckyDayEffect->Settings().duration, 8.0f);
    // No frame has been stepped since the start, so the full 8 seconds are still to run.
    EXPECT_NEAR(SecondsRunning(), 8, 0.05);
    EXPECT_FALSE(restaurant->IsLuckyDay());
    EXPECT_FALSE(restaurant->LuckyDayEffect->IsEmitting());
    EXPECT_FLOAT_EQ(restaurant->BlueprintSpawnChance(0.9f), 0.10f);
}

TEST_F(PowerUps, PatientCustomersFreezeEveryGroupSeatedUntilTheEndAndLetAllGo) {
    Group& before = Seat(GroupType::Couple);
    game.StepSeconds(1.1);
    restaurant->PowerUpPatientCustomer();
    EXPECT_TRUE(before.IsFreeze());
    game.StepSeconds(2);
    // Seated 2 seconds into the power-up, this group must be frozen at once and yet be let go
    // together with the first one, not 6 seconds after its own arrival.
    Group& during = Seat(GroupType::Family);
    EXPECT_TRUE(during.IsFreeze());
    // Read at 2 seconds and compared at 5, still inside the 6. Exact equality is meant: a frozen
    // timer does not move at all.
    const float patience = before.Timer();
    game.StepSeconds(3);
    EXPECT_EQ(before.Timer(), patience);
    game.StepSeconds(1.1);
    EXPECT_FALSE(restaurant->IsPowerUpRunning());
    EXPECT_FALSE(restaurant->IsGroupFreeze);
    EXPECT_FALSE(before.IsFreeze());
    EXPECT_FALSE(during.IsFreeze());
    // Being let go is not enough; the patience must also start running down again.
    game.StepSeconds(1);
    EXPECT_LT(before.Timer(), patience);
}

TEST_F(PowerUps, ASecondPowerUpEndsTheFirstAtOnceAndRunsItsOwnFullTime) {
    restaurant->LuckyDayEffect = platform::GameObject::Create("Sparkles")->AddComponent<platform::ParticleSystem>();
    restaurant->PowerUpLuckyDay();
    // LuckyDay has 5 of its 8 seconds left here. If its end still came, it would cut the second
    // power-up short of the 6 seconds measured below.
    game.StepSeconds(3);
    restaurant->PowerUpPatientCustomer();
    EXPECT_FALSE(restaurant->IsLuckyDay());
    EXPECT_FALSE(restaurant->LuckyDayEffect->IsEmitting());
    EXPECT_TRUE(restaurant->IsGroupFreeze);
    EXPECT_NEAR(SecondsRunning(), 6, 0.05);
    EXPECT_FALSE(restaurant->IsGroupFreeze);
    // Each start counts once, even though the first power-up never ran to its end.
    EXPECT_EQ(PowerUpIncrements(), 2);
}

TEST_F(PowerUps, FreezingAgainKeepsTheObstacleFrozenForTheWholeSecondFreeze) {
    MoveObstacle& punk = Walk(Tamri::Enum::Obstacle::Punk);
    restaurant->PowerUpFreeze();
    // The first freeze would end 2 seconds into the second one. A leftover end or shake from it
    // would show in the checks that follow.
    game.StepSeconds(3);
    restaurant->PowerUpFreeze();
    EXPECT_TRUE(punk.IsFrozen());
    game.StepSeconds(5 - 1.5 - 0.1);  // the first freeze's shake would have come long ago
    EXPECT_EQ(punk.Freeze->Animator->CurrentStateName(), "Frozen");
    game.StepSeconds(0.2);
    EXPECT_EQ(punk.Freeze->Animator->CurrentStateName(), "Shake");
    game.StepSeconds(1.5);
    EXPECT_FALSE(punk.IsFrozen());
}

// Goes through all three kinds without stepping a frame, so the undoing must happen inside
// ExitRestaurant or PlayGame itself and not in a later update.
TEST_F(PowerUps, LeavingTheRunEndsARunningPowerUpAtOnce) {
    MoveObstacle& granpa = Walk(Tamri::Enum::Obstacle::Granpa);
    restaurant->PowerUpFreeze();
    restaurant->ExitRestaurant();
    EXPECT_FALSE(granpa.IsFrozen());
    EXPECT_FALSE(restaurant->IsPowerUpRunning());
    restaurant->PlayGame();
    restaurant->PowerUpLuckyDay();
    restaurant->ExitRestaurant();
    EXPECT_FALSE(restaurant->IsLuckyDay());
    restaurant->PlayGame();
    restaurant->PowerUpPatientCustomer();
    restaurant->PlayGame();  // a new run stops it too
    EXPECT_FALSE(restaurant->IsGroupFreeze);
}

// The decision depends on nothing but the state passed in, so it is tested as a table without a
// run or fixture.
TEST(PowerUpRemote, TheOkKeyFiresOnlyWhenTheButtonCanBeUsedAndNothingElseHasTheKey) {
    using State = PlayerSinglePowerUp::RemoteState;
    struct Case {
        State state;
        bool fires;
    };
    // Each refused case differs from the first, firing one in a single field. The last case shows
    // that the freeze step lifts the block on a player who has never played the tutorial. Fields
    // not named keep their defaults.
    const Case cases[] = {
        {{.Pressed = true, .Interactable = true}, true},
        {{.Pressed = false, .Interactable = true}, false},
        {{.Pressed = true, .Interactable = false}, false},
        {{.Pressed = true, .Interactable = true, .PopupOpen = true}, false},
        {{.Pressed = true, .Interactable = true, .PopupClosing = true}, false},
        {{.Pressed = true, .Interactable = true, .NeverPlayedTutorial = true}, false},
        {{.Pressed = true, .Interactable = true, .NeverPlayedTutorial = true, .AtFreezeTutorialStep = true}, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(PlayerSinglePowerUp::ShouldFireByRemote(cases[i].state), cases[i].fires) << "case " << i;
    }
}

TEST_F(PowerUps, TheRemotesOkFiresWhileThePanelIsShown) {
    platform::ScriptedInput input(game.World());
    self->User->PowerUp = BlueprintType::PatientCustomer;
    // Holds the button for one frame and releases it for one, so that every call is a new press.
    auto pressOk = [&] {
        input.PressButton(platform::GamepadButton::A);
        game.StepFrames(1);
        input.ReleaseButton(platform::GamepadButton::A);
        game.StepFrames(1);
    };
    pressOk();
    EXPECT_FALSE(restaurant->IsPowerUpRunning());  // no full bar, no panel
    // The bar stays full through the refused presses that follow, since a press that does not fire
    // spends nothing. The last press can therefore fire without scoring again.
    screen->AddScore(1875);
    game.StepFrames(1);
    screen->PlayerPowerUp->SetInteractible(false);
    pressOk();
    EXPECT_FALSE(restaurant->IsPowerUpRunning());
    self->User->TutorialStatus = static_cast<int>(Tamri::Enum::TutorialStatus::NotYet);
    screen->PlayerPowerUp->SetInteractible(true);
    pressOk();
    EXPECT_FALSE(restaurant->IsPowerUpRunning());  // the first tutorial fires only at its freeze step
    self->User->TutorialStatus = static_cast<int>(Tamri::Enum::TutorialStatus::Done);
    pressOk();
    EXPECT_TRUE(restaurant->IsGroupFreeze);
    EXPECT_FALSE(PanelShown());
}

// The tutorial's step and the popups come from the layers above the run.
TEST_F(PowerUps, TheRemotesOkAsksTheTutorialStepAndThePopupsAboveTheRun) {
    // Answers for the layers above the run with plain fields, so the test can switch one popup
    // state or tutorial step at a time.
    struct Overlays : Tamri::RunOverlays {
        bool IsPopupOpen() const override { return popupOpen; }
        bool IsPopupClosing() const override { return popupClosing; }
        bool IsLoadingShown() const override { return false; }
        Tamri::Enum::Interface ActiveInterface() const override { return Tamri::Enum::Interface::Restaurant; }
        int TutorialStep() const override { return step; }
        void ShowPause() override {}
        bool popupOpen = false;
        bool popupClosing = false;
        int step = 0;
    } overlays;
    restaurant->Overlays = &overlays;
    platform::ScriptedInput input(game.World());
    self->User->PowerUp = BlueprintType::LuckyDay;
    // Fills the bar, presses OK and notes whether a power-up started. It then stops the power-up
    // and empties the bar, so one call's outcome cannot carry over into the next. The result has
    // to be read before that stop.
    auto firesOnOk = [&] {
        screen->AddScore(1875);
        game.StepFrames(1);
        input.PressButton(platform::GamepadButton::A);
        game.StepFrames(1);
        input.ReleaseButton(platform::GamepadButton::A);
        game.StepFrames(1);
        const bool fired = restaurant->IsPowerUpRunning();
        restaurant->CheckStopRoutine();
        screen->SetPowerUpBar(0);
        return fired;
    };
    self->User->TutorialStatus = static_cast<int>(Tamri::Enum::TutorialStatus::NotYet);
    // One step before the freeze step must still be refused; the match is exact.
    overlays.step = 2034;
    EXPECT_FALSE(firesOnOk());
    overlays.step = 2035;
    EXPECT_TRUE(firesOnOk()) << "the tutorial's freeze step";
    self->User->TutorialStatus = static_cast<int>(Tamri::Enum::TutorialStatus::Done);
    overlays.popupOpen = true;
    EXPECT_FALSE(firesOnOk());
    overlays.popupOpen = false;
    overlays.popupClosing = true;
    EXPECT_FALSE(firesOnOk());
    overlays.popupClosing = false;
    EXPECT_TRUE(firesOnOk());
    // The restaurant outlives this local object, so the pointer has to be cleared before the test
    // returns.
    restaurant->Overlays = nullptr;
}

TEST_F(PowerUps, TheButtonShowsTheChosenPowerUp) {
    for (auto chosen : {BlueprintType::Freeze, BlueprintType::LuckyDay, BlueprintType::PatientCustomer}) {
        self->User->PowerUp = chosen;
        // The button takes over a changed choice when it is synchronized. The sprite's name is the
        // type's name after "Upgrade_".
        screen->PlayerPowerUp->Synchronize();
        EXPECT_EQ(screen->PlayerPowerUp->Image->GetSprite(),
                  platform::ui::Sprite::Find("Upgrade_" + Tamri::EnumName(chosen)));
    }
}

}  // namespace
