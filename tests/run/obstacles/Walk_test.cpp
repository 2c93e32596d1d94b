/*
 * Checks what the kinds share as walkers: speed, the script tree that steers them, freezing,
 * sounds and the order in which the restaurant sends them. Spawn puts an obstacle at the door, its
 * tree then sets one destination after another, and it goes back to its pool when its route ends
 * or the run starts or stops. Frames of 1/60 s and physics steps of 0.02 s do not line up, so
 * tests that need exact distances or ticks count physics steps with a Probe.
 */
#include "ObstacleFixture.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "run/Door.h"
#include "run/ObstacleBanana.h"
#include "run/ObstacleChild.h"
#include "run/ObstacleFreeze.h"
#include "run/ObstacleGranma.h"
#include "run/ObstaclePunk.h"

#include <map>

namespace {

using obstacletest::ObstacleFixture;
using obstacletest::Probe;
using obstacletest::Steps;
using Tamri::Enum;
using Tamri::EnumValues;
using Tamri::MoveObstacle;

struct Walking : ObstacleFixture {};

TEST_F(Walking, SpawnStartsAtTheDoorAtTheKindsSpeedWhichTheWalkKeeps) {
    // Speed is base speed × playerspeed × factor. With a base of 2 and a playerspeed of 1.2, for
    // example, a factor of 0.25 gives 0.6.
    const std::map<Enum::Obstacle, float> factors = {{Enum::Obstacle::Granma, 0.25f},
                                                     {Enum::Obstacle::Granpa, 0.45f},
                                                     {Enum::Obstacle::Child, 1.0f},
                                                     {Enum::Obstacle::Punk, 0.75f}};
    // Far from the door and the routes, where it only serves to count physics steps.
    Probe& clock = MakeProbe({0, 0, -20});
    for (const auto& [kind, factor] : factors) {
        // Set again for each kind, because the round before ended on level 9.
        data->SynchronizeMeta(2);
        // Copied now: after the level change data->Stage() may no longer give the value the walk
        // began with.
        const float playerspeed = data->Stage().playerspeed;
        MoveObstacle* obstacle = RunPool().GetObject(kind);
        obstacle->Spawn();
        EXPECT_TRUE(obstacle->IsWalking());
        EXPECT_FALSE(obstacle->IsFrozen());
        EXPECT_EQ(obstacle->GetTransform().Position(), Point(MoveObstacle::kSpawnPoint));
        EXPECT_FLOAT_EQ(obstacle->Speed(), data->RestaurantBaseData.PlayerBaseSpeed * playerspeed * factor);
        EXPECT_FLOAT_EQ(obstacle->Animator->GetFloat("Speed"), playerspeed);
        game.StepSeconds(0.05);
        // A level change while it walks leaves its speed alone: each physics step still covers speed × 0.02 m.
        data->SynchronizeMeta(9);
        const glm::vec3 before = obstacle->GetTransform().Position();
        const glm::vec3 towards = obstacle->Destination();
        // Four frames last 0.067 s and so hold 3 or 4 physics steps; this count tells which, and
        // thereby the distance due.
        const int steps = clock.steps;
        game.StepFrames(4);
        EXPECT_NEAR(FloorDistance(before, obstacle->GetTransform().Position()),
                    static_cast<float>(clock.steps - steps) * 0.02f * obstacle->Speed(), 1e-4f)
            << EnumName(kind);
        // The distance check holds only on a straight line, so the obstacle must not have turned
        // to another way-point meanwhile.
        EXPECT_EQ(obstacle->Destination(), towards);
        EXPECT_FLOAT_EQ(obstacle->Speed(), data->RestaurantBaseData.PlayerBaseSpeed * playerspeed * factor);
        RunPool().ReturnObject(obstacle);
    }
}

TEST_F(Walking, TheTreeTicksOncePerPhysicsStepWhileNotFrozenAndResumesWhereItStopped) {
    MoveObstacle* obstacle = RunPool().GetObject(Enum::Obstacle::Granpa);
    int ticks = 0;
    // Always Running, so the sequence never gets past it to Despawn and each tick of the tree adds
    // one.
    obstacle->Tree->RegisterTask("Count", [&ticks](const platform::ai::TaskArgs&) {
        ++ticks;
        return platform::ai::TaskStatus::Running;
    });
    SetRoute(*obstacle, R"({"root": {"sequence": [{"task": "Count"}, {"task": "Despawn"}]}})");
    // Made before the spawn with no frame in between, so both counts start at 0 together.
    Probe& clock = MakeProbe({0, 0, -20});
    obstacle->Spawn();
    game.StepSeconds(1);
    // Without a minimum, a tree and a clock that both stood still would pass the equality below.
    EXPECT_GT(ticks, 40);
    EXPECT_EQ(ticks, clock.steps);
    obstacle->SetFreeze(true);
    const int frozenTicks = ticks;
    int steps = clock.steps;
    game.StepSeconds(1);
    EXPECT_GT(clock.steps - steps, 40);
    EXPECT_EQ(ticks, frozenTicks) << "a frozen obstacle's tree stands still";
    obstacle->SetFreeze(false);
    steps = clock.steps;
    game.StepSeconds(0.5);
    EXPECT_EQ(ticks - frozenTicks, clock.steps - steps) << "and carries on with the task it was in";
}

TEST_F(Walking, AFrozenObstacleStandsInIceCannotBeTouchedAndWalksOnFromThere) {
    data->SynchronizeMeta(2);
    MoveObstacle* obstacle = RunPool().GetObject(Enum::Obstacle::Child);
    obstacle->Spawn();
    game.StepSeconds(1.2);
    const glm::vec3 stopped = obstacle->GetTransform().Position();
    const glm::vec3 towards = obstacle->Destination();
    ASSERT_GT(FloorDistance(stopped, towards), 0.5f) << "the test wants it between two way-points";
    obstacle->SetFreeze(true);
    EXPECT_TRUE(obstacle->IsFrozen());
    EXPECT_TRUE(obstacle->Freeze->IsShown());
    EXPECT_FALSE(obstacle->Animator->GetGameObject().ActiveSelf());
    EXPECT_TRUE(obstacle->Rigidbody->IsKinematic());
    EXPECT_FALSE(obstacle->Collider->Enabled());
    // The waiter standing right in it feels nothing.
    Probe& waiter = MakeProbe(stopped);
    game.StepFrames(2);
    // At most the one step it had asked for before the freeze, then not an inch.
    const glm::vec3 frozenAt = obstacle->GetTransform().Position();
    EXPECT_LE(FloorDistance(frozenAt, stopped), 0.02f * obstacle->Speed() + 1e-4f);
    game.StepSeconds(2);
    EXPECT_EQ(waiter.touches, 0);
    EXPECT_EQ(obstacle->GetTransform().Position(), frozenAt);
    obstacle->SetFreeze(false);
    EXPECT_FALSE(obstacle->Freeze->IsShown());
    EXPECT_TRUE(obstacle->Animator->GetGameObject().ActiveSelf());
    EXPECT_FALSE(obstacle->Rigidbody->IsKinematic());
    EXPECT_FLOAT_EQ(obstacle->Animator->GetFloat("Speed"), data->Stage().playerspeed);
    game.StepFrames(2);
    // The probe has stood here since the freeze, and the collider coming back counts as one entry.
    EXPECT_EQ(waiter.touches, 1);
    // Freezing neither skips nor restarts the way-point: the destination is the same and now
    // nearer.
    EXPECT_EQ(obstacle->Destination(), towards);
    EXPECT_GT(FloorDistance(obstacle->GetTransform().Position(), frozenAt), 0.0f);
    EXPECT_LT(FloorDistance(obstacle->GetTransform().Position(), towards), FloorDistance(frozenAt, towards));
}

TEST_F(Walking, OnlyAnObstacleInIceShakes) {
    MoveObstacle* obstacle = RunPool().GetObject(Enum::Obstacle::Granma);
    obstacle->Spawn();
    // Not in ice yet, so the request has no effect.
    obstacle->FreezeShaking();
    game.StepFrames(1);
    EXPECT_FALSE(obstacle->Freeze->Animator->GetBool("Shake"));
    obstacle->SetFreeze(true);
    game.StepFrames(1);
    obstacle->FreezeShaking();
    game.StepFrames(1);
    EXPECT_EQ(obstacle->Freeze->Animator->CurrentStateName(), "Shake");
    // The child stopped for good is not in ice: nothing to shake.
    auto* child = RunPool().Child;
    child->Spawn();
    child->StopMove();
    child->FreezeShaking();
    // StopMove makes IsFrozen true without showing ice, so IsFrozen alone does not tell that an
    // obstacle stands in ice.
    EXPECT_TRUE(child->IsFrozen());
    EXPECT_FALSE(child->Freeze->IsShown());
    const glm::vec3 here = child->GetTransform().Position();
    game.StepSeconds(1);
    EXPECT_EQ(child->GetTransform().Position(), here);
}

TEST_F(Walking, AWalkingObstacleIsTouchedOnItsWay) {
    MoveObstacle* obstacle = RunPool().GetObject(Enum::Obstacle::Punk);
    Probe& waiter = MakeProbe(Point(13));
    obstacle->Spawn();
    game.StepSeconds(1);
    EXPECT_EQ(waiter.touches, 1);
    EXPECT_EQ(obstacle->GetGameObject().Tag(), "Obstacle");
}

TEST_F(Walking, KindsPlayTheirSoundsWhenTheyComeInAndAsTheyWalk) {
    auto backend = std::make_unique<platform::audio::NullAudioBackend>();
    auto* sounds = backend.get();
    platform::audio::AudioBackend::Install(std::move(backend));
    // Returns the clips started since the last call and empties the list, so each expectation
    // below sees only what its own step caused.
    auto clipsPlayed = [&] {
        std::vector<std::string> clips;
        for (const auto& start : sounds->Starts()) {
            EXPECT_TRUE(start.oneShot);
            clips.push_back(start.clip);
        }
        sounds->ClearStarts();
        return clips;
    };
    using ::testing::ElementsAre;
    using ::testing::IsEmpty;
    RunPool().Granma->Spawn();
    EXPECT_THAT(clipsPlayed(), IsEmpty());
    RunPool().Child->Spawn();
    EXPECT_THAT(clipsPlayed(), ElementsAre("ChildLaughing"));
    RunPool().Punk->Spawn();
    EXPECT_THAT(clipsPlayed(), ElementsAre("PunkLaughing"));
    // The grandfather's cane taps for every way-point he sets out for.
    MoveObstacle* granpa = RunPool().GetObject(Enum::Obstacle::Granpa);
    SetRoute(*granpa, R"({"root": {"sequence": [)" + Steps({13, 0}) + R"({"task": "Despawn"}]}})");
    granpa->Spawn();
    EXPECT_THAT(clipsPlayed(), IsEmpty());
    // The tap comes when the tree sets a way-point, not with Spawn, so nothing sounds until frames
    // run. The two way-points give two taps: one for 13 here, one for 0 during the rest of the
    // walk.
    game.StepFrames(2);
    EXPECT_THAT(clipsPlayed(), ElementsAre("GranpaWalk"));
    WalkToTheEnd(*granpa, 10);
    EXPECT_THAT(clipsPlayed(), ElementsAre("GranpaWalk"));
    platform::audio::AudioBackend::Install(nullptr);
}

// Over a long run: at most one obstacle walks at a time, the next is only
// sent when one leaves, and each leaves by itself at the end of its route.
TEST_F(Walking, ARunNeverHasTwoObstaclesAtOnceAndEachLeavingSendsTheNext) {
    // A great many lives, so that the run is not cut short before the 600 s are over.
    testsupport::SetUpgradeEffect(BlueprintType::Life, 1000);
    restaurant->PlayGame();
    restaurant->Escalate();  // level 2: obstacles come
    std::map<Enum::Obstacle, int> walks;
    MoveObstacle* walking = nullptr;
    for (double end = game.Clock() + 600; game.Clock() < end;) {
        game.StepFrames(1);
        int shown = 0;
        // Asks every obstacle itself, because GetUsedObstacle names just one and would hide a
        // second.
        for (const auto& [kind, name] : EnumValues<Enum::Obstacle>()) shown += RunPool().GetObject(kind)->IsWalking();
        ASSERT_LE(shown, 1) << "at " << game.Clock() << " s";
        MoveObstacle* now = RunPool().GetUsedObstacle();
        // Counts a walk on the frame it is first seen. Between two walks now is null, so the same
        // kind coming twice in a row counts twice.
        if (now && now != walking) ++walks[now->Type];
        // While one walks, none is on its way; once it has left, the next is.
        ASSERT_EQ(restaurant->IsObstacleSpawning(), now == nullptr) << "at " << game.Clock() << " s";
        walking = now;
    }
    int total = 0;
    for (const auto& [kind, count] : walks) total += count;
    // Over 600 s that is one walk every 50 s or better on average.
    EXPECT_GE(total, 12);
    EXPECT_EQ(walks.size(), 4u) << "every kind came";
    EXPECT_FALSE(MenuPool().GetUsedObstacle());
}

TEST_F(Walking, RunStartAndExitSendTheWalkingObstacleHomeAndRestartItsRoute) {
    restaurant->StartMainMenuObstacleSpawn();
    game.StepSeconds(5.1);
    MoveObstacle* menuWalker = MenuPool().GetUsedObstacle();
    ASSERT_NE(menuWalker, nullptr);
    game.StepSeconds(3);
    // Opened by hand, so that the closed door below is the doing of PlayGame.
    restaurant->Door->OpenDoor();
    restaurant->PlayGame();
    EXPECT_FALSE(menuWalker->IsWalking());
    EXPECT_FALSE(restaurant->Door->IsOpen());
    // Its next walk starts from the top of its route, at the door.
    menuWalker->Spawn();
    // Two frames let the tree set its first way-point; a route resumed midway could show a
    // destination other than 13.
    game.StepFrames(2);
    EXPECT_EQ(menuWalker->Destination(), Point(13));
    MenuPool().ReturnObject(menuWalker);

    restaurant->Escalate();
    game.StepSeconds(data->Stage().obstacledelayseconds + 2.0);
    MoveObstacle* walker = RunPool().GetUsedObstacle();
    ASSERT_NE(walker, nullptr);
    // Sent home frozen on purpose: the next Spawn has to clear the ice as well as start the route
    // afresh.
    walker->SetFreeze(true);
    restaurant->ExitRestaurant();
    EXPECT_EQ(RunPool().GetUsedObstacle(), nullptr);
    EXPECT_FALSE(restaurant->IsObstacleSpawning());
    EXPECT_TRUE(restaurant->IsMainMenuObstacleSpawning());
    walker->Spawn();
    EXPECT_FALSE(walker->IsFrozen());
    EXPECT_FALSE(walker->Freeze->IsShown());
    game.StepFrames(2);
    EXPECT_EQ(walker->Destination(), Point(13));
}

}  // namespace
