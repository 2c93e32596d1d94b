/*
 * Checks solid contacts: which callbacks both sides get, what the Collision tells them about the
 * touching point, and how a contact changes when a collider becomes a trigger or a kinematic body
 * pushes. Scenes are stepped in frames of 0.02 s, and the results are read from the Recorder on
 * each object and from the Transforms.
 */
#include "PhysicsScene.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace physicstest;
using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;

Recorder& Log(GameObject* object) { return *object->GetComponent<Recorder>(); }

// A ball skates into a wall, is held there while pushing, then skates away.
TEST(Collisions, SolidContactEntersStaysAndExitsWithWhereTheyTouch) {
    testsupport::Harness game{0.02f};
    GameObject* wall = Make("Wall", {2, 0, 0});
    AddBox(*wall, {1, 1, 4}, false);
    GameObject* ball = Make("Ball", {0, 0, 0});
    AddCircle(*ball, 0.5f, false);
    auto* body = AddBody(*ball, false);
    body->SetFreezeRotation(true);

    // At 0.1 a step the ball needs about 10 steps to reach the wall, so the rest of the 25 press
    // against it and produce the stays.
    for (int step = 0; step < 25; ++step) {  // pushing on, as a controller does each step
        body->SetVelocity({5, 0, 0});
        game.StepFrames(1);
    }
    EXPECT_NEAR(ball->GetTransform().Position().x, 1.0f, 0.02f);  // wall face at 1.5, radius 0.5
    ASSERT_FALSE(Log(ball).events.empty());
    EXPECT_EQ(Log(ball).events.front(), "CollisionEnter Wall");
    EXPECT_EQ(Log(wall).events.front(), "CollisionEnter Ball");
    const platform::Collision& hit = Log(ball).lastCollision;
    // The wall has no Rigidbody, so the ball is told of none, while the wall's own record below
    // names the ball's body. Each side sees the normal pointing away from itself.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GE(hit.contactCount, 1);
    EXPECT_NEAR(hit.contacts[0].normal.x, 1.0f, 1e-4f);  // from the ball towards the wall
    EXPECT_NEAR(hit.contacts[0].point.x, 1.5f, 0.02f);
    EXPECT_NEAR(Log(wall).lastCollision.contacts[0].normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(Log(wall).lastCollision.rigidbody, body);

    body->SetVelocity({-5, 0, 0});
    game.StepFrames(5);
    EXPECT_THAT(Log(ball).Runs(),
                ElementsAre("CollisionEnter Wall", MatchesRegex("CollisionStay Wall x[0-9]+"), "CollisionExit Wall"));
    // The exit has overwritten lastCollision, and it carries no contacts because the two no longer
    // touch.
    EXPECT_EQ(Log(ball).lastCollision.contactCount, 0);
}

TEST(Collisions, TurningIntoATriggerSwapsTheKindOfContact) {
    testsupport::Harness game{0.02f};
    GameObject* table = Make("Table", {0, 0, 0});
    auto* box = AddBox(*table, {2, 1, 2}, false);
    GameObject* waiter = Make("Waiter", {1.0f, 0, 0});  // deep enough to stay inside for a step
    AddCircle(*waiter, 0.5f, false);
    AddBody(*waiter, false)->SetFreezeRotation(true);
    game.StepFrames(1);
    ASSERT_EQ(Log(waiter).events.front(), "CollisionEnter Table");

    Log(waiter).events.clear();
    // Both events belong to the same step, and the exit of the old kind has to come before the
    // enter of the new one.
    box->SetIsTrigger(true);
    game.StepFrames(1);
    EXPECT_THAT(Log(waiter).events, ElementsAre("CollisionExit Table", "TriggerEnter Table"));
}

TEST(Collisions, KinematicBodyPushesADynamicOneAndIsNotPushed) {
    testsupport::Harness game{0.02f};
    GameObject* granma = Make("Granma", {0, 0, 0});
    AddCircle(*granma, 0.5f, false);
    auto* walker = AddBody(*granma, true, {2, 0, 0});
    GameObject* waiter = Make("Waiter", {1.5f, 0, 0});
    AddCircle(*waiter, 0.5f, false);
    AddBody(*waiter, false);

    // Granma walks 2 units in this second. The circles touch when their centres are 1 apart, so
    // the waiter is pushed from 1.5 to about 3; the bound of 2.9 leaves room for a slight overlap.
    game.StepFrames(50);

    EXPECT_NEAR(granma->GetTransform().Position().x, 2.0f, 1e-4f);
    EXPECT_GT(waiter->GetTransform().Position().x, 2.9f);
    EXPECT_NEAR(walker->Velocity().x, 2.0f, 1e-6f);
    EXPECT_EQ(Log(waiter).events.front(), "CollisionEnter Granma");
}

}  // namespace
