/*
 * Plays the waiter against real obstacles in a complete run scene. The fixture starts a shift,
 * adds a way-point at his place and gives the child a route to it, so a spawned child heads
 * straight for him. Outcomes are read from three sides: whether he can still crash, which clips
 * the audio backend was asked to start, and how many lives the restaurant counts.
 */
#include "ObstacleFixture.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "run/ObstacleBanana.h"
#include "run/ObstacleChild.h"
#include "run/ObstaclePunk.h"
#include "run/PlayerController.h"
#include "run/PlayerModel.h"
#include "app/RunScene.h"
#include "support/Harness.h"

#include <algorithm>

namespace {

using obstacletest::Steps;

// The shift as it is played: the waiter on the walkway meets the real obstacles.
struct WithTheWaiter : ::testing::Test {
    // The audio backend goes in before the scene is built. Install takes ownership, so sounds is
    // only a borrowed pointer, good until the destructor installs null.
    WithTheWaiter() {
        auto backend = std::make_unique<platform::audio::NullAudioBackend>();
        sounds = backend.get();
        platform::audio::AudioBackend::Install(std::move(backend));
        scene = Tamri::RunScene::Build(game.World());
        scene.StartShift();
        // A way-point where he stands, and a route for the child straight to it.
        scene.Restaurant->ObstaclePoints.push_back(scene.Player->PlayLocation);
        child = scene.Restaurant->ObstaclePooler->Child;
        // Key of the point just added: with 15 way-points before it, the size is 16 and the key
        // 15.
        const int toHim = static_cast<int>(scene.Restaurant->ObstaclePoints.size()) - 1;
        const std::string route =
            R"({"root": {"sequence": [)" + Steps({toHim}) + R"({"wait": 10}, {"task": "Despawn"}]}})";
        child->Tree->SetScript(platform::ai::BehaviorScript::Parse(nlohmann::json::parse(route), "to the waiter"));
    }
    ~WithTheWaiter() override { platform::audio::AudioBackend::Install(nullptr); }

    bool Played(const char* clip) const {
        const auto& starts = sounds->Starts();
        return std::any_of(starts.begin(), starts.end(), [clip](const auto& start) { return start.clip == clip; });
    }
    int Lives() const { return scene.Restaurant->PlayerHealth; }

    // Declared before scene, so the world exists when the scene is built in it and is destroyed
    // after it.
    testsupport::Harness game{1.0f / 60.0f};
    platform::audio::NullAudioBackend* sounds = nullptr;
    Tamri::RunScene scene;
    Tamri::ObstacleChild* child = nullptr;
};

TEST_F(WithTheWaiter, AWalkingObstacleKnocksHimDown) {
    const int lives = Lives();
    child->Spawn();
    ASSERT_TRUE(game.StepUntil([&] { return !scene.Player->CanCrash(); }, 5));
    EXPECT_TRUE(Played("Crash"));
    EXPECT_FALSE(Played("SlipUp"));
    game.StepSeconds(1.6);
    EXPECT_EQ(Lives(), lives - 1);
}

TEST_F(WithTheWaiter, HePassesAnObstacleInIceAndMeetsItWhenItThaws) {
    const int lives = Lives();
    child->Spawn();
    game.StepSeconds(0.5);
    child->SetFreeze(true);
    game.StepFrames(2);  // the step it had asked for before the freeze
    // Moved only once that step is spent, or it could carry the child off his place again.
    child->GetTransform().SetPosition(scene.Player->PlayLocation);
    game.StepSeconds(2);
    EXPECT_TRUE(scene.Player->CanCrash());
    EXPECT_EQ(Lives(), lives);
    child->SetFreeze(false);
    game.StepSeconds(0.2);
    EXPECT_FALSE(scene.Player->CanCrash());
}

TEST_F(WithTheWaiter, APeelMakesHimSlipAndAFrozenPunksPeelIsGoneAtOnce) {
    auto* punk = scene.Restaurant->ObstaclePooler->Punk;
    punk->Spawn();
    punk->Banana->Spawn(scene.Player->PlayLocation);
    // Frozen before any frame runs, so the peel laid under him gets no physics step in which to
    // touch him.
    punk->SetFreeze(true);
    game.StepSeconds(1);
    EXPECT_TRUE(scene.Player->CanCrash()) << "the peel went with the freeze";
    punk->SetFreeze(false);
    // The same peel without the freeze does trip him, which shows that the first half did not pass
    // merely for want of a touch.
    punk->Banana->Spawn(scene.Player->PlayLocation);
    ASSERT_TRUE(game.StepUntil([&] { return !scene.Player->CanCrash(); }, 1));
    EXPECT_TRUE(Played("SlipUp"));
    EXPECT_FALSE(Played("Crash"));
}

// Behind the main menu the obstacles walk past the idle waiter: even with
// one life left, touching him plays no crash, takes no life, ends no run.
TEST_F(WithTheWaiter, OutsideARunTheIdleWaiterCannotCrash) {
    for (const bool crashedFirst : {false, true}) {
        SCOPED_TRACE(crashedFirst ? "left the run while blinking after a crash" : "left the run on his skates");
        scene.StartShift();
        if (crashedFirst) {
            scene.Player->Crash(nullptr, nullptr, false);
            game.StepSeconds(1.6);
            ASSERT_TRUE(scene.Player->Model->IsFlickering());
        }
        scene.Restaurant->ExitRestaurant();
        scene.Player->PrepareForMainMenu();
        scene.Restaurant->PlayerHealth = 1;
        // Sounds from the crash staged above must not count.
        sounds->ClearStarts();
        child->Spawn();
        game.StepSeconds(4);
        EXPECT_FALSE(Played("Crash"));
        EXPECT_FALSE(scene.Player->IsMoving());
        EXPECT_EQ(Lives(), 1);
        EXPECT_TRUE(scene.Screen->GameOvers().empty());
        // After 4 s the route's 10 s wait is not over, so the tree is put back to its start before
        // the child is pooled for the next round.
        child->RestartTree();
        scene.Restaurant->ObstaclePooler->ReturnObject(child);
    }
}

}  // namespace
