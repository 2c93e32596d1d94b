/*
 * Checks that bodies, colliders and Transforms stay in step in both directions: the pose a body
 * reaches is written to its Transform, and a Transform moved by code takes its body or static
 * collider along. Each test builds a small scene, runs frames of 0.02 s and then compares poses,
 * velocities or the events its Recorders hold. A StepFrames call comes before those reads, because
 * the step is what moves bodies and delivers callbacks.
 */
#include "PhysicsScene.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace {

using namespace physicstest;
using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

Recorder& Log(GameObject* object) { return *object->GetComponent<Recorder>(); }

constexpr float kPi = std::numbers::pi_v<float>;

// A yaw in degrees with its probe, which is the local point X 1.8, Z 1.5 near one end of the
// plank, turned by that yaw: x = 1.8 cos + 1.5 sin, z = 1.5 cos - 1.8 sin. At 90 this gives (1.5,
// -1.8), at 45 (2.333, -0.212).
struct YawCase {
    float yaw;
    glm::vec3 probe;  // where a small body overlaps the rotated plank, and nowhere else
};

class YawMapping : public ::testing::TestWithParam<YawCase> {};

// A plank 4 long on its local X and 0.5 deep on Z, centred 1.5 along its local
// +Z, turned by a yaw: a yaw of θ turns +Z towards +X.
TEST_P(YawMapping, ShapesTurnAsTheTransformDoes) {
    testsupport::Harness game{0.02f};
    GameObject* plank = Make("Plank", {0, 0, 0});
    plank->GetTransform().SetEulerAngles({0, GetParam().yaw, 0});
    // Unturned, the plank covers X from -2 to 2 and Z from 1.25 to 1.75. With its centre off the
    // origin, a turn the wrong way at 90 would put it on the -X side, away from the probe.
    AddBox(*plank, {4, 1, 0.5f}, true)->SetCenter({0, 0, 1.5f});
    GameObject* hit = Make("Hit", GetParam().probe);
    AddCircle(*hit, 0.1f, false);
    AddBody(*hit, false);
    // The same offset on the other side of the plank's origin misses.
    GameObject* miss = Make("Miss", -GetParam().probe);
    AddCircle(*miss, 0.1f, false);
    AddBody(*miss, false);

    game.StepFrames(1);

    EXPECT_THAT(Log(hit).events, ElementsAre("TriggerEnter Plank"));
    EXPECT_THAT(Log(miss).events, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Yaws, YawMapping,
                         ::testing::Values(YawCase{0, {1.8f, 0, 1.5f}}, YawCase{90, {1.5f, 0, -1.8f}},
                                           YawCase{180, {-1.8f, 0, -1.5f}}, YawCase{270, {-1.5f, 0, 1.8f}},
                                           YawCase{45, {2.333f, 0, -0.212f}}),
                         [](const auto& info) { return "Yaw" + std::to_string(static_cast<int>(info.param.yaw)); });

// A rate of pi/2 radians a second over 50 steps of 0.02 s is a quarter turn, from +Z to +X.
TEST(BodySync, AngularVelocityTurnsPlusZTowardsPlusXAndVelocityFollowsTheFacing) {
    testsupport::Harness game{0.02f};
    GameObject* waiter = Make("Waiter", {0, 0, 0});
    AddCircle(*waiter, 0.5f, false);
    auto* body = AddBody(*waiter, true);
    body->SetAngularVelocity(kPi / 2);

    game.StepFrames(50);
    const glm::vec3 forward = waiter->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
    EXPECT_NEAR(body->AngularVelocity(), kPi / 2, 1e-6f);

    // The spin stops first so that the facing holds. Velocity is in world axes: 3 units a second
    // along +X for one second ends at x = 3.
    body->SetAngularVelocity(0);
    body->SetVelocity(forward * 3.0f);
    game.StepFrames(50);
    EXPECT_NEAR(waiter->GetTransform().Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(waiter->GetTransform().Position().z, 0.0f, 1e-3f);
}

TEST(BodySync, TransformMovedByCodeTeleportsTheBodyAndTheBodyWritesBack) {
    testsupport::Harness game{0.02f};
    GameObject* node = Make("Node", {10, 0, 0});
    AddBox(*node, {2, 1, 2}, true);
    GameObject* waiter = Make("Waiter", {0, 0.3f, 0});
    AddCircle(*waiter, 0.5f, true);
    auto* body = AddBody(*waiter, false, {0, 0, 1});
    game.StepFrames(50);
    EXPECT_NEAR(waiter->GetTransform().Position().z, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(waiter->GetTransform().Position().y, 0.3f);  // height is the Transform's own

    waiter->GetTransform().SetPosition({10, 0.3f, 0});  // onto the node
    waiter->GetTransform().SetEulerAngles({0, 90, 0});
    // This one step takes up the new pose, moves on by 1 * 0.02 = 0.02 along +Z and reports the
    // enter. The turn by 90 degrees does not turn the velocity, which stays on world +Z.
    game.StepFrames(1);
    EXPECT_THAT(Log(waiter).events, ElementsAre("TriggerEnter Node"));
    EXPECT_NEAR(waiter->GetTransform().Position().z, 0.02f, 1e-4f);  // skating on from there
    EXPECT_NEAR(waiter->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(body->Velocity().z, 1.0f, 1e-6f);

    node->GetTransform().SetPosition({30, 0, 0});  // a static collider follows its Transform too
    game.StepFrames(1);
    EXPECT_EQ(Log(waiter).events.back(), "TriggerExit Node");
}

TEST(BodySync, ChildCollidersRideOnTheirBodyAndFollowLocalMoves) {
    testsupport::Harness game{0.02f};
    GameObject* node = Make("Node", {0, 0, 4});
    AddBox(*node, {1, 1, 1}, true);
    GameObject* waiter = Make("Waiter", {0, 0, 0});
    auto* body = AddBody(*waiter, true);
    GameObject* tray = Make("Tray", {0, 0, 0}, waiter);
    // Make sets the world position, so the offset from the waiter has to be set afterwards.
    tray->GetTransform().SetLocalPosition({0, 0, 1});
    AddCircle(*tray, 0.25f, true);
    EXPECT_EQ(tray->GetComponent<platform::Collider>()->AttachedRigidbody(), body);
    EXPECT_EQ(platform::PhysicsWorld::Of(game.World()).BodyCount(), 2u);  // the tray is a shape of the waiter

    body->SetVelocity({0, 0, 1});
    // The node's near face is at z = 3.5 and the tray's edge starts at 1.25. The gap of 2.25
    // closes in step 113 at 0.02 a step, so 125 steps are enough.
    game.StepFrames(125);  // the tray, 1 ahead, reaches the node first
    EXPECT_EQ(Log(waiter).events.front(), "TriggerEnter Node");
    EXPECT_EQ(Log(tray).events.front(), "TriggerEnter Node");

    body->SetVelocity({0, 0, 0});
    tray->GetTransform().SetLocalPosition({3, 0, 1});  // moved aside on the waiter
    game.StepFrames(1);
    EXPECT_EQ(Log(tray).events.back(), "TriggerExit Node");
}

TEST(BodySync, ColliderTakenOffItsBodyBecomesStatic) {
    testsupport::Harness game{0.02f};
    GameObject* waiter = Make("Waiter", {0, 0, 0});
    auto* body = AddBody(*waiter, true, {1, 0, 0});
    GameObject* plate = Make("Plate", {0, 0, 0}, waiter);
    auto* shape = AddCircle(*plate, 0.25f, true);
    game.StepFrames(10);
    ASSERT_EQ(shape->AttachedRigidbody(), body);

    // Ten steps at 1 unit a second have carried the plate to x = 0.2. It keeps that world position
    // without its parent, and the next ten steps must not move it.
    plate->SetParent(nullptr);  // put down on a table
    game.StepFrames(10);
    EXPECT_EQ(shape->AttachedRigidbody(), nullptr);
    EXPECT_NEAR(plate->GetTransform().Position().x, 0.2f, 1e-4f);
    EXPECT_EQ(platform::PhysicsWorld::Of(game.World()).BodyCount(), 2u);
}

// One MoveTowards goes with each step. 55 moves of 0.09 cover 4.95 units and the 56th only the
// last 0.05, so it has to end on the destination and not beyond it.
TEST(BodySync, KinematicMoveTowardsArrivesExactlyAtTheStepsItNeeds) {
    testsupport::Harness game{0.02f};
    GameObject* granpa = Make("Granpa", {0, 0, 0});
    granpa->SetTag("Obstacle");
    AddCircle(*granpa, 0.5f, false);
    auto* body = AddBody(*granpa, true);
    GameObject* waiter = Make("Waiter", {1.5f, 0, 2});  // standing on the way
    waiter->SetTag("Player");
    AddCircle(*waiter, 0.5f, true);
    AddBody(*waiter, false);

    const glm::vec3 destination(3, 0, 4);  // 5 away
    const float step = platform::Time::kDefaultFixedDeltaTime * 4.5f;
    int moves = 0;
    bool arrived = false;
    // The limit of 100 ends the loop if the body never arrives. The step still runs after the call
    // that returns true, since that last move is carried out by the step.
    while (!arrived && moves < 100) {
        arrived = body->MoveTowards(destination, step);
        ++moves;
        game.StepFrames(1);
    }
    EXPECT_EQ(moves, 56);  // ceil(5 / 0.09)
    EXPECT_EQ(granpa->GetTransform().Position(), destination);
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    ASSERT_FALSE(Log(waiter).events.empty());
    EXPECT_EQ(Log(waiter).events.front(), "TriggerEnter Granpa");
}

// Two units in one step of 0.02 s would be 100 units a second if the jump were turned into
// velocity. The body has to keep its own (1, 0, 0) and gain no spin.
TEST(BodySync, DynamicMovePositionKeepsItsVelocity) {
    testsupport::Harness game{0.02f};
    GameObject* waiter = Make("Waiter", {0, 0, 0});
    AddCircle(*waiter, 0.5f, false);
    auto* body = AddBody(*waiter, false, {1, 0, 0});
    body->MovePosition({0, 0, 2});
    body->MoveRotation(platform::Transform::FromEuler({0, 180, 0}));
    game.StepFrames(1);
    EXPECT_NEAR(waiter->GetTransform().Position().z, 2.0f, 1e-4f);
    EXPECT_NEAR(waiter->GetTransform().EulerAngles().y, 180.0f, 1e-2f);
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-6f);
    EXPECT_EQ(body->AngularVelocity(), 0.0f);
}

}  // namespace
