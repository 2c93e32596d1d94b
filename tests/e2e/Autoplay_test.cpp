// The bot plays the started shift headless, through the player's own input,
// to game over and on into the next shift; the report's entry for the shift
// must say what the game itself counted, and what the game told the outside
// world (the leaderboard and the achievement steps) must agree with it.
#include "autoplay/AutoplayBot.h"
#include "autoplay/AutoplayWalkway.h"
#include "app/GameScene.h"
#include "app/GameScreen.h"
#include "app/Report.h"
#include "app/ShiftLoop.h"
#include "app/StartRun.h"
#include "data/Const.h"
#include "platform/input/ScriptedInput.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/PlayGames.h"
#include "platform/ui/UISystem.h"
#include "player/DataSelf.h"
#include "run/PlayerController.h"
#include "run/Restaurant.h"
#include "app/RunScene.h"
#include "run/RunTutorial.h"
#include "run/SwipeManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Kind = platform::DesktopPlayGames::CallKind;

// A shift of the bot lasts ten to fifteen minutes of game time.
constexpr double kLongestShiftSeconds = 1800;

class Autoplay : public ::testing::Test {
protected:
    explicit Autoplay(bool television = false) {
        platform::AndroidBridge::SetTelevision(television);
        run = Tamri::StartRun(game.World(), view);
        playGames.SetSignedIn(true);
        platform::PlayGames::SetCurrent(&playGames);
        bot = Tamri::AutoplayBot::Attach(run, television);
        swipesSeen = Tamri::SwipeManager::OnSwipeDetected.Add([this](Swipe, glm::vec2) { ++swipesRaised; });
        // A dead end tells the tutorial of the crash; an obstacle does not.
        tutorialSeen = Tamri::RunTutorial::Triggered().Add([this](Tamri::RunTutorial::Triggers triggers) {
            deadEndCrashes += static_cast<int>(std::ranges::count(triggers, Tamri::Enum::TutorialTrigger::PlayerCrash));
        });
    }
    ~Autoplay() override {
        Tamri::SwipeManager::OnSwipeDetected.Remove(swipesSeen);
        Tamri::RunTutorial::Triggered().Remove(tutorialSeen);
        platform::PlayGames::SetCurrent(nullptr);
        platform::AndroidBridge::SetTelevision(false);
    }

    const nlohmann::ordered_json& Runs() { return Tamri::Report::Current().Data()["runs"]; }

    int Calls(Kind kind, const std::string& id) const { return playGames.CountCalls(kind, id); }
    int ServedGroupSteps() const {
        return Calls(Kind::Increment, Tamri::Const::ACHIEVEMENT_SINGLE_EXPERT()) +
               Calls(Kind::Increment, Tamri::Const::ACHIEVEMENT_COUPLE_EXPERT()) +
               Calls(Kind::Increment, Tamri::Const::ACHIEVEMENT_FAMILY_EXPERT());
    }

    testsupport::Harness game{1.0f / 30.0f, 20240611};
    platform::ScriptedInput device{game.World()};  // the input layer, as the window would feed it
    platform::ui::UISystem ui{game.World(), platform::ui::UIDrawing::None};
    platform::DesktopPlayGames playGames;
    Tamri::GameScene view;
    Tamri::RunScene run;
    Tamri::AutoplayBot* bot = nullptr;
    platform::EventHandle swipesSeen;
    platform::EventHandle tutorialSeen;
    int swipesRaised = 0;
    int deadEndCrashes = 0;
};

TEST_F(Autoplay, TheBotPlaysAShiftToGameOverTheReportSaysWhatTheGameCountedAndTheNextShiftFollows) {
    const std::int32_t lives = Tamri::DataSelf::Instance()->User->GetPlayerHealth();
    // Every frame he is on the walkway's lanes: no swipe ever turned him off them.
    const Tamri::AutoplayWalkway walkway(*run.Restaurant, run.Player->PlayLocation, Tamri::Enum::SelectDirection::Left);
    double offTheWalkway = 0;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            const glm::vec2 at = Tamri::AutoplayWalkway::Floor(run.Player->GetTransform().Position());
            const bool onALane = walkway.LaneAt(at, Tamri::Enum::SelectDirection::Left) >= 0 ||
                                 walkway.LaneAt(at, Tamri::Enum::SelectDirection::Up) >= 0;
            if (!onALane) offTheWalkway += game.FrameTime();
            return Runs().size() == 1;
        },
        kLongestShiftSeconds))
        << "no game over";
    EXPECT_EQ(offTheWalkway, 0.0);
    EXPECT_EQ(deadEndCrashes, 0);

    // The game's own counts, as they stand at the end of the shift.
    const Tamri::Restaurant& restaurant = *run.Restaurant;
    ASSERT_EQ(run.Screen->GameOvers().size(), 1u);
    const Tamri::GameScreen::GameOver& result = run.Screen->GameOvers().front();
    const nlohmann::ordered_json& entry = Runs()[0];
    RecordProperty("run", entry.dump());
    EXPECT_EQ(entry["stage_level"], restaurant.StageLevel);
    EXPECT_EQ(entry["score"], result.Score);
    EXPECT_EQ(entry["coins"], result.Coin);
    for (const auto& [type, count] : result.Blueprints) EXPECT_EQ(entry["blueprints"][Tamri::EnumName(type)], count);
    EXPECT_EQ(entry["blueprints"].size(), result.Blueprints.size());
    EXPECT_EQ(entry["groups_served"], restaurant.Statistics.GroupsServed);
    EXPECT_EQ(entry["groups_angry"], restaurant.Statistics.GroupsAngry);
    EXPECT_EQ(entry["crashes"], restaurant.Statistics.Crashes);
    EXPECT_EQ(entry["power_ups"], restaurant.Statistics.PowerUps);

    // What the game told the outside world agrees.
    EXPECT_EQ(entry["groups_served"], ServedGroupSteps());
    EXPECT_EQ(entry["power_ups"], Calls(Kind::Increment, Tamri::Const::ACHIEVEMENT_POWERUP()));
    ASSERT_EQ(Calls(Kind::Score, Tamri::Const::LEADERBOARD_HIGHSCORE()), 1);
    EXPECT_EQ(playGames.BestScore(Tamri::Const::LEADERBOARD_HIGHSCORE()), result.Score);

    // The rules of the run hold, and the bot played it.
    const int score = entry["score"];
    EXPECT_EQ(entry["coins"], static_cast<int>(std::floor(0.1 * score)));
    EXPECT_GT(entry["groups_served"].get<int>(), 0);
    EXPECT_GT(score, 0);
    EXPECT_GE(entry["stage_level"].get<int>(), 2);
    // Each life went to an angry group or a crash; a fall under way when the last one went counts too.
    const int livesLost = entry["groups_angry"].get<int>() + entry["crashes"].get<int>();
    EXPECT_GE(livesLost, lives);
    EXPECT_LE(livesLost, lives + 1);
    EXPECT_GT(bot->Swipes(), 0);
    EXPECT_EQ(swipesRaised, bot->Swipes()) << "every gesture of the bot is one swipe of the detector";

    // Written to a file, the report reads back the same.
    const std::string path = (std::filesystem::temp_directory_path() / "plate-sprint-autoplay-report.json").string();
    std::string error;
    ASSERT_TRUE(Tamri::Report::Current().Write(path, &error)) << error;
    std::ifstream written(path);
    EXPECT_EQ(nlohmann::ordered_json::parse(written)["runs"], Runs());
    std::remove(path.c_str());

    // After a pause to show the result the next shift starts, and the bot plays it too.
    game.StepSeconds(Tamri::ShiftLoop::kPauseSeconds - 1.0);
    EXPECT_FALSE(restaurant.IsSwipe);
    game.StepSeconds(1.1);
    EXPECT_TRUE(restaurant.IsSwipe);
    EXPECT_EQ(restaurant.PlayerHealth, lives);
    EXPECT_EQ(run.Screen->GetScore(), 0);
    EXPECT_EQ(restaurant.Statistics.GroupsServed, 0);
    ASSERT_TRUE(game.StepUntil([&] { return restaurant.Statistics.GroupsServed > 0; }, 90.0));
    EXPECT_EQ(Runs().size(), 1u);
}

class AutoplayOnTelevision : public Autoplay {
protected:
    AutoplayOnTelevision() : Autoplay(true) {}
};

TEST_F(AutoplayOnTelevision, TheBotSteersWithTheRemotesArrowsAndServes) {
    ASSERT_TRUE(game.StepUntil([&] { return run.Restaurant->Statistics.GroupsServed >= 3; }, 240.0));
    EXPECT_GT(run.Screen->GetScore(), 0);
    EXPECT_EQ(swipesRaised, bot->Swipes());
}

}  // namespace
