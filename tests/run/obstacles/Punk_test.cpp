/*
 * Checks when and where the punk drops his banana peel, how long it lies and what takes it away.
 * The fixture reaches the punk and his peel through the run pool; the peel is one object that is
 * spawned again for another throw. Throws are made repeatable by seeding the shared generator
 * before the punk draws. Time moves only as a test steps the harness, so conditions are polled
 * against a limit in seconds.
 */
#include "ObstacleFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "run/ObstacleBanana.h"
#include "run/ObstaclePunk.h"

namespace {

using obstacletest::ObstacleFixture;
using obstacletest::Probe;
using obstacletest::Steps;
using Tamri::ObstacleBanana;
using Tamri::ObstaclePunk;

struct Punk : ObstacleFixture {
    ObstaclePunk& punk() const { return *RunPool().Punk; }
    ObstacleBanana& peel() const { return *RunPool().Punk->Banana; }

    // Seeds the generator so that the punk's next draw is wanted.
    void DrawThrowIndex(int wanted) {
        // Tries seeds from 1 upwards until the first draw equals wanted. That trial uses the value
        // up, so the same seed is set again before DetermineThrowLocation makes the real draw. A
        // wanted value the range cannot yield would keep this loop running for ever.
        for (std::uint32_t seed = 1;; ++seed) {
            platform::Random::Seed(seed);
            if (platform::Random::Range(0, ObstaclePunk::kLastThrowIndex + 1) != wanted) continue;
            platform::Random::Seed(seed);
            punk().DetermineThrowLocation();
            ASSERT_EQ(punk().ThrowIndex(), wanted);
            return;
        }
    }

    // Steps until the peel lies on the floor; the seconds that took.
    std::optional<double> SecondsUntilThePeelLands(double maxSeconds) {
        const double start = game.Clock();
        if (!game.StepUntil([&] { return peel().IsShown(); }, maxSeconds)) return std::nullopt;
        return game.Clock() - start;
    }
};

// The peel drops on arriving at way-point number (throw index + 1) of the
// walk, so a walk of five way-points drops nothing for an index of 5 or 6.
TEST_F(Punk, ThePeelDropsOnTheArrivalOfItsThrowIndexAndNeverBeyondTheRoute) {
    const std::vector<int> route{13, 0, 9, 8, 3};
    // The wait of 3 s keeps him on his walk after the last arrival, so a peel thrown there (index
    // 4) has time to land before Despawn.
    const std::string script = R"({"root": {"sequence": [)" + Steps(route) + R"({"wait": 3}, {"task": "Despawn"}]}})";
    for (int index = 0; index <= ObstaclePunk::kLastThrowIndex; ++index) {
        SetRoute(punk(), script);
        punk().Spawn();
        DrawThrowIndex(index);
        glm::vec3 landing{0.0f};
        const bool landed = game.StepUntil(
            [&] {
                // Noted on every poll before looking for the peel, so when it shows this holds the
                // spawn location of that same moment. The second half of the condition ends the
                // wait for indexes that drop nothing.
                landing = punk().BananaSpawnLocation->Position();
                return peel().IsShown() || !punk().IsWalking();
            },
            60);
        ASSERT_TRUE(landed);
        // The route has 5 way-points: index 4 drops at the last, way-point 3, while index 5 would
        // need a sixth arrival.
        if (index >= static_cast<int>(route.size())) {
            EXPECT_FALSE(peel().IsShown()) << "throw index " << index;
            continue;
        }
        ASSERT_TRUE(peel().IsShown()) << "throw index " << index;
        // Thrown within 0.4 s of the arrival and 0.5 s of throwing: close after the way-point, where he stood.
        const glm::vec3 arrival = Point(route[static_cast<size_t>(index)]);
        // At most 0.9 s of walking, taken as 1 s at his speed, plus 1 cm for rounding.
        EXPECT_LT(FloorDistance(punk().GetTransform().Position(), arrival), 1.0f * punk().Speed() + 0.01f);
        EXPECT_LT(FloorDistance(peel().GetTransform().Position(), landing), 0.2f);
        EXPECT_FALSE(punk().Animator->GetBool("IsThrow"));
        punk().SetFreeze(true);  // hides the peel for the next case
        RunPool().ReturnObject(&punk());
    }
}

TEST_F(Punk, HisOwnRouteDropsThePeelInsideTheRoomWhateverTheDraw) {
    data->SynchronizeMeta(2);
    for (int index = 0; index <= ObstaclePunk::kLastThrowIndex; ++index) {
        punk().Spawn();
        game.StepFrames(2);  // his route draws the index first
        // Only after those frames, or the route's own draw would replace this one.
        DrawThrowIndex(index);
        ASSERT_TRUE(SecondsUntilThePeelLands(60)) << "throw index " << index;
        EXPECT_TRUE(punk().IsWalking());
        const glm::vec3 at = peel().GetTransform().Position();
        EXPECT_TRUE(at.x > -7.5f && at.x < 7.5f && at.z > -5.5f && at.z < 6.0f) << "throw index " << index;
        EXPECT_GT(FloorDistance(at, Point(Tamri::MoveObstacle::kSpawnPoint)), 1.0f) << "throw index " << index;
        peel().SetDisable();
        WalkToTheEnd(punk(), 60);
        restaurant->CheckStopRoutine();
    }
}

TEST_F(Punk, APeelLiesExactlyItsLevelsSecondsThenVanishesAndHides) {
    for (int seconds : {8, 3}) {
        data->StaticStage.dataArray[0].bananavanishseconds = seconds;
        const double frame = game.FrameTime();
        peel().Spawn({1.0f, 0.0f, -0.6f});
        const double start = game.Clock();
        ASSERT_TRUE(game.StepUntil([&] { return peel().Animator->CurrentStateName() == "Vanish"; }, seconds + 1.0));
        // The change is seen only at the end of a frame, hence one frame of tolerance.
        EXPECT_NEAR(game.Clock() - start, seconds, frame + 1e-6);
        EXPECT_TRUE(peel().IsShown());
        // The vanish animation ends by hiding it.
        EXPECT_TRUE(game.StepUntil([&] { return !peel().IsShown(); }, 1.0));
    }
}

TEST_F(Punk, AnotherThrowPicksTheOldPeelUpAndVanishStartsAtOnce) {
    data->StaticStage.dataArray[0].bananavanishseconds = 5;
    peel().Spawn({1.0f, 0.0f, -0.6f});
    game.StepSeconds(4);
    peel().Spawn({-2.0f, 0.0f, 3.6f});
    EXPECT_EQ(peel().GetTransform().Position(), glm::vec3(-2.0f, 0.0f, 3.6f));
    // After this step 8 s have passed since the first throw. Had its 5 s kept counting, the new
    // peel would have vanished 1 s after it was thrown.
    game.StepSeconds(4);
    EXPECT_EQ(peel().Animator->CurrentStateName(), "Shown") << "the new peel lies its full time";
    peel().Vanish();
    game.StepFrames(1);
    EXPECT_EQ(peel().Animator->CurrentStateName(), "Vanish");
    game.StepSeconds(2);
    EXPECT_FALSE(peel().IsShown());
}

TEST_F(Punk, FreezingHimHidesHisPeelAtOnceAndAPeelIsTouchedWhileItLies) {
    punk().Spawn();
    peel().Spawn(Point(8));
    Probe& waiter = MakeProbe(Point(8));
    game.StepFrames(3);
    EXPECT_EQ(waiter.touches, 1);
    EXPECT_EQ(peel().GetGameObject().Tag(), "Obstacle");
    punk().SetFreeze(true);
    EXPECT_FALSE(peel().IsShown());
    punk().SetFreeze(false);
    EXPECT_FALSE(peel().IsShown()) << "thawing brings no peel back";
}

// A peel outlasts its punk's walk; at run start and exit it vanishes all the same.
TEST_F(Punk, RunStartAndExitMakeALeftoverPeelVanish) {
    auto& menuPeel = *MenuPool().Punk->Banana;
    menuPeel.Spawn(Point(8));
    restaurant->PlayGame();
    game.StepFrames(1);
    EXPECT_EQ(menuPeel.Animator->CurrentStateName(), "Vanish");
    peel().Spawn(Point(3));
    restaurant->ExitRestaurant();
    // Gives the vanish animation time to finish, since a peel counts as shown until then.
    game.StepSeconds(1);
    EXPECT_FALSE(peel().IsShown());
    EXPECT_FALSE(menuPeel.IsShown());
}

}  // namespace
