/*
 * Checks when trigger callbacks are sent and who receives them. One scene moves a waiter right
 * through a node and looks at the whole sequence of enter, stays and exit; another puts the
 * collider on a child of the body; a table of pairings covers static, dynamic and kinematic
 * partners. The expected lines come from the Recorder on each object, folded by Runs where the
 * number of stays matters.
 */
#include "PhysicsScene.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace physicstest;
using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

Recorder& Log(GameObject* object) { return *object->GetComponent<Recorder>(); }

// A waiter-sized trigger skating through a walkway node.
struct Crossing {
    // Declared first so that it is constructed before the objects below are made.
    testsupport::Harness game{0.02f};
    GameObject* node = Make("Node", {0, 0, 0});
    GameObject* waiter = Make("Waiter", {-5, 0, 0});

    Crossing() {
        AddBox(*node, {2, 1, 2}, true);
        waiter->SetTag("Player");
        AddCircle(*waiter, 0.5f, true);
        AddBody(*waiter, false, {5, 0, 0});
    }
};

TEST(Triggers, BodyCrossingATriggerEntersStaysEachStepAndExits) {
    Crossing scene;
    scene.game.StepFrames(100);

    // 0.1 units a step across 3 units of overlap: about 30 steps inside.
    const std::vector<std::string> runs = Log(scene.node).Runs();
    ASSERT_EQ(runs.size(), 3u) << ::testing::PrintToString(runs);
    EXPECT_EQ(runs[0], "TriggerEnter Waiter");
    // The waiter touches the node from x = -1.5 to 1.5, places it reaches after 35 and 65 steps.
    // Both lie right on the edge, so rounding may add or drop a step, which is why a small range
    // is accepted.
    EXPECT_THAT(runs[1], MatchesRegex("TriggerStay Waiter x(28|29|30)"));
    EXPECT_EQ(runs[2], "TriggerExit Waiter");
    EXPECT_THAT(Log(scene.waiter).Runs(),
                ElementsAre("TriggerEnter Node", MatchesRegex("TriggerStay Node x(28|29|30)"), "TriggerExit Node"));
    EXPECT_NEAR(scene.waiter->GetTransform().Position().x, 5.0f, 1e-3f);
}

TEST(Triggers, EventsReachTheColliderObjectAndTheRigidbodyObject) {
    testsupport::Harness game{0.02f};
    GameObject* node = Make("Node", {0, 0, 0});
    AddBox(*node, {2, 1, 2}, true);
    GameObject* waiter = Make("Waiter", {-3, 0, 0});
    AddBody(*waiter, false, {5, 0, 0});
    GameObject* feet = Make("Feet", {0, 0, 0}, waiter);
    // Make has put the feet at the world origin, 3 units ahead of the waiter; this brings them
    // back onto it.
    feet->GetTransform().SetLocalPosition({0, 0, 0});
    AddCircle(*feet, 0.5f, true);

    // After 25 steps the feet are at x = -0.5, well inside the node, whose overlap begins at -1.5.
    game.StepFrames(25);

    EXPECT_EQ(Log(feet).Runs().front(), "TriggerEnter Node");
    EXPECT_EQ(Log(waiter).Runs().front(), "TriggerEnter Node");
    // The node is told of the object that holds the collider, not of the one that holds the body.
    EXPECT_EQ(Log(node).Runs().front(), "TriggerEnter Feet");
}

// An object that does not move gets no Rigidbody and is static; its kinematic flag is then not
// read.
struct Pairing {
    const char* name;
    bool firstMoves;
    bool firstKinematic;
    bool secondMoves;
    bool secondKinematic;
    bool expectEvents;
};

class TriggerPairing : public ::testing::TestWithParam<Pairing> {};

// Static colliders never meet; a kinematic trigger sees static and kinematic
// ones as engines usually report it, which Box2D alone does not.
TEST_P(TriggerPairing, OverlapIsReportedUnlessBothAreStatic) {
    const Pairing& p = GetParam();
    testsupport::Harness game{0.02f};
    GameObject* first = Make("First", {0, 0, 0});
    AddBox(*first, {2, 1, 2}, true);
    if (p.firstMoves) AddBody(*first, p.firstKinematic);
    GameObject* second = Make("Second", {0.5f, 0, 0});
    AddBox(*second, {1, 1, 1}, false);
    if (p.secondMoves) AddBody(*second, p.secondKinematic);

    // The boxes overlap from the start and nothing drives them apart, since the first is a trigger
    // and the bodies have no velocity. Ten steps therefore give one enter and nine stays.
    game.StepFrames(10);

    if (p.expectEvents) {
        EXPECT_THAT(Log(first).Runs(), ElementsAre("TriggerEnter Second", "TriggerStay Second x9"));
        EXPECT_THAT(Log(second).Runs(), ElementsAre("TriggerEnter First", "TriggerStay First x9"));
    } else {
        EXPECT_THAT(Log(first).events, IsEmpty());
        EXPECT_THAT(Log(second).events, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, TriggerPairing,
                         ::testing::Values(Pairing{"StaticStatic", false, false, false, false, false},
                                           Pairing{"DynamicStatic", true, false, false, false, true},
                                           Pairing{"StaticDynamic", false, false, true, false, true},
                                           Pairing{"KinematicStatic", true, true, false, false, true},
                                           Pairing{"StaticKinematic", false, false, true, true, true},
                                           Pairing{"KinematicKinematic", true, true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
