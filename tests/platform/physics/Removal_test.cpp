/*
 * Checks what happens to an overlap when one side is deactivated, disabled, destroyed or loses its
 * body, including in the middle of event delivery. The shared scene, Standing, first brings a
 * waiter and a node into a settled overlap and clears both logs, so that what a test reads
 * afterwards was caused by the removal. Exits are expected straight from the removing call, while
 * a new enter needs another step.
 */
#include "PhysicsScene.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace physicstest;
using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

Recorder& Log(GameObject* object) { return *object->GetComponent<Recorder>(); }

// The waiter stands inside a node volume; then the node goes away in one of
// the ways a scene can lose a collider.
struct Standing {
    // Members are initialised in the order they are declared, so the Harness exists before the
    // objects are made and the volume finds its node.
    testsupport::Harness game{0.02f};
    GameObject* node = Make("Node", {0, 0, 0});
    GameObject* waiter = Make("Waiter", {0, 0, 0});
    platform::BoxCollider* volume = AddBox(*node, {2, 1, 2}, true);

    Standing() {
        AddCircle(*waiter, 0.5f, true);
        AddBody(*waiter, false);
        // Three steps put the enter and the first stays behind, and the logs are cleared after
        // that.
        game.StepFrames(3);
        Log(node).events.clear();
        Log(waiter).events.clear();
    }
};

// One way of losing the node's collider, with the events expected on both sides. The default for
// waiterHears is the lone exit; only the removal at the end of the frame replaces it, as its
// callback also runs a step.
struct Removal {
    const char* name;
    std::function<void(Standing&)> remove;
    bool nodeHearsExit;  // its object is still active
    std::vector<std::string> waiterHears = {"TriggerExit Node"};
};

class ColliderRemoval : public ::testing::TestWithParam<Removal> {};

TEST_P(ColliderRemoval, TheOtherSideGetsItsExitAtOnce) {
    Standing scene;
    GetParam().remove(scene);
    EXPECT_THAT(Log(scene.waiter).events, ElementsAreArray(GetParam().waiterHears));
    // The node's log is read only where the node is still there and active: the destroying cases
    // leave no object to ask.
    if (GetParam().nodeHearsExit) {
        EXPECT_THAT(Log(scene.node).events, ElementsAre("TriggerExit Waiter"));
    }

    // The log must stay the same over further steps, so the exit is neither repeated nor followed
    // by a stay.
    scene.game.StepFrames(3);
    EXPECT_THAT(Log(scene.waiter).events, ElementsAreArray(GetParam().waiterHears));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ColliderRemoval,
    ::testing::Values(Removal{"DeactivateObject", [](Standing& s) { s.node->SetActive(false); }, false},
                      Removal{"DisableCollider", [](Standing& s) { s.volume->SetEnabled(false); }, true},
                      Removal{"DestroyAtFrameEnd",
                              [](Standing& s) {
                                  GameObject::Destroy(s.node);
                                  s.game.StepFrames(1);
                              },
                              false,
                              {"TriggerStay Node", "TriggerExit Node"}},  // the frame's step came first
                      Removal{"DestroyImmediate", [](Standing& s) { GameObject::DestroyImmediate(s.node); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Removal, ReactivatedColliderEntersAgainAndInactiveObjectsHearNothing) {
    Standing scene;
    scene.waiter->SetActive(false);
    EXPECT_THAT(Log(scene.node).events, ElementsAre("TriggerExit Waiter"));
    EXPECT_THAT(Log(scene.waiter).events, IsEmpty());

    // The two steps while the waiter is inactive must add nothing. Of the two after it returns,
    // the first gives the enter and the second the single stay.
    scene.game.StepFrames(2);
    scene.waiter->SetActive(true);
    scene.game.StepFrames(2);
    EXPECT_THAT(Log(scene.node).Runs(), ElementsAre("TriggerExit Waiter", "TriggerEnter Waiter", "TriggerStay Waiter"));
    EXPECT_THAT(Log(scene.waiter).Runs(), ElementsAre("TriggerEnter Node", "TriggerStay Node"));
}

// A handler that takes the waiter away mid-delivery: later events must not reach or name it.
class TakeAwayOnEnter : public platform::Component {
public:
    std::function<void(GameObject&)> takeAway;
    void OnTriggerEnter(platform::Collider& other) override { takeAway(other.GetGameObject()); }
};

class TakenAwayDuringDelivery : public ::testing::TestWithParam<std::function<void(GameObject&)>> {};

// The node and the other volume both overlap the waiter in the same step. The node's handler takes
// the waiter away on its enter, so the node gets its exit at once, and the enter still waiting for
// the other volume must be dropped.
TEST_P(TakenAwayDuringDelivery, LaterEventsForItAreDropped) {
    testsupport::Harness game{0.02f};
    GameObject* node = Make("Node", {0, 0, 0});
    AddBox(*node, {2, 1, 2}, true);
    GameObject* other = Make("Other", {0, 0, 0});
    AddBox(*other, {2, 1, 2}, true);
    GameObject* waiter = Make("Waiter", {0, 0, 0});
    AddCircle(*waiter, 0.5f, true);
    AddBody(*waiter, false);
    // Added after the Recorder from Make. The expected log has the enter before the exit, so the
    // Recorder must hear the enter before this handler removes the waiter.
    node->AddComponent<TakeAwayOnEnter>()->takeAway = GetParam();

    game.StepFrames(3);

    EXPECT_THAT(Log(node).Runs(), ElementsAre("TriggerEnter Waiter", "TriggerExit Waiter"));
    EXPECT_THAT(Log(other).events, IsEmpty());  // its enter had not gone out yet
}

INSTANTIATE_TEST_SUITE_P(Ways, TakenAwayDuringDelivery,
                         ::testing::Values([](GameObject& o) { o.SetActive(false); },
                                           [](GameObject& o) { GameObject::DestroyImmediate(&o); }));

TEST(Removal, RigidbodyLeavingTurnsItsCollidersStaticAndTheyStopMeetingStaticOnes) {
    Standing scene;
    // Without its body the waiter's collider counts as static, like the node's, and two static
    // colliders do not meet. The overlap therefore ends although nothing has moved.
    scene.waiter->GetComponent<platform::Rigidbody>()->SetEnabled(false);
    scene.game.StepFrames(2);
    EXPECT_THAT(Log(scene.waiter).events, ElementsAre("TriggerExit Node"));
    EXPECT_EQ(scene.waiter->GetComponent<platform::Collider>()->AttachedRigidbody(), nullptr);

    scene.waiter->GetComponent<platform::Rigidbody>()->SetEnabled(true);
    scene.game.StepFrames(1);
    EXPECT_THAT(Log(scene.waiter).events, ElementsAre("TriggerExit Node", "TriggerEnter Node"));
}

TEST(Removal, SwitchingToKinematicKeepsTheOverlapGoing) {
    Standing scene;
    auto* body = scene.waiter->GetComponent<platform::Rigidbody>();
    body->SetIsKinematic(true);
    scene.game.StepFrames(2);
    body->SetIsKinematic(false);
    scene.game.StepFrames(2);
    // Two steps in each mode give four stays in one run; an exit and a new enter at either switch
    // would split it.
    EXPECT_THAT(Log(scene.waiter).Runs(), ElementsAre("TriggerStay Node x4"));
}

}  // namespace
