// The autoplay bot's reading of the room's own walkway and its ways over it,
// and its hands on the device: what it sends reaches the swipe detector as the
// swipe it meant, in the frames it counts on.
#include "autoplay/AutoplayInput.h"
#include "autoplay/AutoplayRoute.h"
#include "autoplay/AutoplayWalkway.h"
#include "data/Helper.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/AndroidBridge.h"
#include "run/NodeIntersection.h"
#include "run/NodeTrashBin.h"
#include "run/PlayerController.h"
#include "run/Restaurant.h"
#include "app/RunScene.h"
#include "run/SwipeManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

namespace {

using Tamri::AutoplayRoute;
using Tamri::AutoplayWalkway;
using Direction = Tamri::Enum::SelectDirection;
using Kind = AutoplayWalkway::NodeKind;

// Projects the point onto the line and clamps the result to the segment's ends. From (0,0) to
// (4,0), the point (1,2) gives t = 0.25 and distance 2, while (6,0) gives 1.5, clamped to 1, and
// also distance 2. A segment of no length keeps t at 0 and so measures to a, without dividing by
// zero.
float DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    return glm::length(point - (a + ab * t));
}

// Reads the walkway from the room the game itself builds, so these tests follow the room's layout.
// One frame runs before the reading, and the route is made from the finished walkway.
class AutoplayWays : public ::testing::Test {
protected:
    AutoplayWays() {
        scene = Tamri::RunScene::Build(game.World());
        game.StepFrames(1);
        walkway = std::make_unique<AutoplayWalkway>(*scene.Restaurant, scene.Player->PlayLocation, Direction::Left);
        route = std::make_unique<AutoplayRoute>(*walkway);
    }

    // Where a shift starts him: standing at his place, facing left.
    AutoplayRoute::Start AtPlayLocation() const {
        // The start is given as a lane and a distance along it, not as a point. The -1 is his
        // facing towards smaller x; the test on the walkway of its own passes 1 for facing right.
        const glm::vec2 at = AutoplayWalkway::Floor(scene.Player->PlayLocation);
        const int lane = walkway->LaneAt(at, Direction::Left);
        return {lane, walkway->Along(walkway->Lanes()[static_cast<size_t>(lane)], at), -1, false};
    }

    const AutoplayWalkway::Node& NodeAt(int index) const { return walkway->Nodes()[static_cast<size_t>(index)]; }

    // A crossing whose centre is the point and that lists the direction of the leg leaving it.
    bool TurnsThere(glm::vec2 point, glm::vec2 onwards) const {
        // The two points must differ, or normalising gives no direction. A dot product above 0.99
        // allows about 8 degrees between the leg and the listed direction.
        const glm::vec2 leg = glm::normalize(onwards - point);
        return std::ranges::any_of(walkway->Nodes(), [&](const AutoplayWalkway::Node& node) {
            if (node.Kind != Kind::Crossing || glm::distance(node.Centre, point) > 0.01f) return false;
            return std::ranges::any_of(
                std::array{Direction::Left, Direction::Right, Direction::Up, Direction::Down},
                [&](Direction d) { return node.Lists(d) && glm::dot(AutoplayWalkway::Step(d), leg) > 0.99f; });
        });
    }

    // Whether his body, skating from a to b, would touch a dead end's volume.
    bool CrossesDeadEnd(glm::vec2 a, glm::vec2 b) const {
        // Measures from his centre to the box: the part of each axis beyond the half size, and 0
        // inside it. With a half size of 0.3 and a centre offset of (0.5, 0.1), the gap is (0.2,
        // 0), so he touches once his radius exceeds 0.2.
        return std::ranges::any_of(walkway->Nodes(), [&](const AutoplayWalkway::Node& node) {
            if (node.Kind != Kind::DeadEnd) return false;
            // Sampled along the leg: a box against a moving circle.
            for (float t = 0; t <= 1.0f; t += 0.01f) {
                const glm::vec2 at = a + (b - a) * t;
                const glm::vec2 outside = glm::max(glm::abs(at - node.Centre) - node.Half, glm::vec2(0.0f));
                if (glm::length(outside) < Tamri::PlayerController::kRadius) return true;
            }
            return false;
        });
    }

    testsupport::Harness game;
    Tamri::RunScene scene;
    // Declared before the route, which was made from it, so that the route is destroyed first.
    std::unique_ptr<AutoplayWalkway> walkway;
    std::unique_ptr<AutoplayRoute> route;
};

TEST_F(AutoplayWays, EachLaneEndsInDeadEndsAndEachCrossingTurnsOntoTheLaneThroughItsCentre) {
    ASSERT_FALSE(walkway->Lanes().empty());
    for (const AutoplayWalkway::Lane& lane : walkway->Lanes()) {
        // A lane is a run of Count neighbouring slots beginning at First. With fewer than two, one
        // slot would have to serve as both of its dead ends.
        ASSERT_GE(lane.Count, 2);
        const auto& slots = walkway->Slots();
        EXPECT_EQ(NodeAt(slots[static_cast<size_t>(lane.First)].Node).Kind, Kind::DeadEnd);
        EXPECT_EQ(NodeAt(slots[static_cast<size_t>(lane.First + lane.Count - 1)].Node).Kind, Kind::DeadEnd);
        for (int i = lane.First; i < lane.First + lane.Count; ++i) {
            const AutoplayWalkway::Slot& slot = slots[static_cast<size_t>(i)];
            const AutoplayWalkway::Node& node = NodeAt(slot.Node);
            // Only a crossing that lists a direction at right angles to this lane needs a lane to
            // turn onto; one that merely lets him go straight on is passed over.
            const bool turnsAcross = lane.Horizontal ? node.Lists(Direction::Up) || node.Lists(Direction::Down)
                                                     : node.Lists(Direction::Left) || node.Lists(Direction::Right);
            if (node.Kind != Kind::Crossing || !turnsAcross) continue;
            // Cross is the index of the same node's slot in the other lane, with a negative value
            // for none. LaneOfSlot leads from it to that lane, and the slot found there must name
            // the same node again.
            ASSERT_GE(slot.Cross, 0) << "crossing " << slot.Node;
            const AutoplayWalkway::Lane& across =
                walkway->Lanes()[static_cast<size_t>(walkway->LaneOfSlot(slot.Cross))];
            EXPECT_NE(across.Horizontal, lane.Horizontal);
            EXPECT_EQ(slots[static_cast<size_t>(slot.Cross)].Node, slot.Node);
            // A lane's Across is the coordinate that stays fixed along it: the floor's y, which is
            // the world's z, for a horizontal lane and x for a vertical one.
            EXPECT_NEAR(across.Across, across.Horizontal ? node.Centre.y : node.Centre.x, 1e-4f);
        }
    }
}

TEST_F(AutoplayWays, EveryStandTableAndBinIsReachedTurningOnlyWhereACrossingListsTheTurnAndNeverIntoADeadEnd) {
    // One search from the start serves every target below; PlanTo and CostTo only read its result.
    route->Search(AtPlayLocation());
    int checked = 0;
    for (size_t i = 0; i < walkway->Nodes().size(); ++i) {
        const Kind kind = NodeAt(static_cast<int>(i)).Kind;
        if (kind != Kind::Stand && kind != Kind::Customer && kind != Kind::Bin) continue;
        const AutoplayRoute::Plan plan = route->PlanTo(static_cast<int>(i));
        ASSERT_TRUE(plan.Found) << "node " << i;
        EXPECT_LT(route->CostTo(static_cast<int>(i)), 60.0f);
        // Only the first PointCount entries of Points belong to the plan, so the rest must not be
        // read as corners.
        const std::span<const glm::vec2> points(plan.Points.data(), static_cast<size_t>(plan.PointCount));
        for (size_t p = 0; p + 1 < points.size(); ++p) {
            EXPECT_FALSE(CrossesDeadEnd(points[p], points[p + 1])) << "node " << i << ", leg " << p;
            // The first point is where he starts and has no leg leading into it, so there is no
            // corner to judge.
            if (p == 0 || p + 2 > points.size()) continue;
            const glm::vec2 in = glm::normalize(points[p] - points[p - 1]);
            const glm::vec2 out = glm::normalize(points[p + 1] - points[p]);
            // Reversing on the spot keeps him in his lane, so it needs no crossing.
            const bool turnsBack = glm::dot(in, out) < -0.99f;
            EXPECT_TRUE(turnsBack || TurnsThere(points[p], points[p + 1])) << "node " << i << ", corner " << p;
        }
        ++checked;
    }
    // Guards against a room read with few or no targets, for which the loop would pass having
    // proved nothing.
    EXPECT_GT(checked, 8);
}

TEST_F(AutoplayWays, AStretchAHazardMakesDearIsAvoidedWhenThereIsAWayRound) {
    const AutoplayRoute::Start start = AtPlayLocation();
    // The nearest table node along his own lane, to the left.
    const AutoplayWalkway::Lane& lane = walkway->Lanes()[static_cast<size_t>(start.Lane)];
    int target = -1;
    // Goes through the lane from its far end downwards, so the first table found to the left of
    // him is the nearest. The margin of one unit passes over a table he is already standing at.
    for (int i = lane.First + lane.Count - 1; i >= lane.First; --i) {
        const AutoplayWalkway::Slot& slot = walkway->Slots()[static_cast<size_t>(i)];
        if (slot.Along < start.Along - 1.0f && NodeAt(slot.Node).Kind == Kind::Customer) {
            target = slot.Node;
            break;
        }
    }
    ASSERT_GE(target, 0);
    route->Search(start);
    const float straight = route->CostTo(target);
    // Two points are the start and the target with a single leg between them. Only then does the
    // midpoint taken below lie on his way.
    ASSERT_EQ(route->PlanTo(target).PointCount, 2) << "the way is straight along his lane";

    const glm::vec2 peel = (walkway->PointOn(lane, start.Along) + NodeAt(target).Centre) * 0.5f;
    // The hazard has a centre, a radius of 0.6 and an extra cost of 30 for passing through it.
    const std::array hazards{AutoplayRoute::Hazard{peel, 0.6f, 30.0f}};
    route->SetHazards(hazards);
    // The earlier search was made without the hazard, so its costs and ways no longer hold and it
    // has to be run again.
    route->Search(start);
    const AutoplayRoute::Plan plan = route->PlanTo(target);
    ASSERT_TRUE(plan.Found);
    // The two bounds together show a detour: it costs more than the straight way, yet less than
    // the straight way with the 30 added. The loop below confirms it on the points themselves, leg
    // by leg.
    EXPECT_GT(route->CostTo(target), straight);
    EXPECT_LT(route->CostTo(target), straight + 30.0f) << "round, not through";
    for (int p = 0; p + 1 < plan.PointCount; ++p) {
        EXPECT_GE(DistanceToSegment(peel, plan.Points[static_cast<size_t>(p)], plan.Points[static_cast<size_t>(p + 1)]),
                  0.6f);
    }
}

// A walkway of its own, where the shortest ways would turn at a crossing
// that does not list the turn, or pass a dead end:
//
//   z 3   D --- F -------- B -- bin -- G --- D
//               |                      |
//   z 1.5       |                  dead end
//               |                      |
//   z 0   D --- E --- start -- A ----- C --- D
//        x -4   -2     -1      0       2     4
//
// A lists only Left and Right, and the way up at x 2 passes a dead end: the
// one way to the bin goes back to E and up.
class AutoplayOwnWalkway : public ::testing::Test {
protected:
    template <class Node>
    Node* Add(glm::vec2 at, std::vector<Direction> directions) {
        // Floor points are x and z, so the second coordinate goes into the world's z. A node's
        // index is its place in the restaurant's list, so the order of the Add calls matters to
        // whoever looks a node up by number.
        platform::GameObject* object = platform::GameObject::Create("Node");
        object->GetTransform().SetPosition({at.x, 0, at.y});
        object->AddComponent<platform::BoxCollider>()->SetSize({0.6f, 1, 0.6f});
        Node* node = object->AddComponent<Node>();
        node->Directions = std::move(directions);
        restaurant->Nodes.push_back(node);
        return node;
    }
    // A dead end is an intersection that lists no direction and cannot be intersected.
    void DeadEnd(glm::vec2 at) { Add<Tamri::NodeIntersection>(at, {})->CanIntersect = false; }

    testsupport::Harness game;
    Tamri::Restaurant* restaurant = platform::GameObject::Create("Room")->AddComponent<Tamri::Restaurant>();
};

TEST_F(AutoplayOwnWalkway, TheWayTurnsOnlyWhereACrossingListsTheTurnAndGoesRoundADeadEnd) {
    // The first four close the two long lanes at both ends; the last, at (2, 1.5), lies between C
    // and G and blocks the shorter way up.
    for (glm::vec2 end : {glm::vec2(-4, 0), glm::vec2(4, 0), glm::vec2(-4, 3), glm::vec2(4, 3), glm::vec2(2, 1.5f)}) {
        DeadEnd(end);
    }
    Add<Tamri::NodeIntersection>({0, 0}, {Direction::Left, Direction::Right});                    // A
    Add<Tamri::NodeIntersection>({0, 3}, {Direction::Left, Direction::Right, Direction::Down});   // B
    Add<Tamri::NodeIntersection>({2, 0}, {Direction::Left, Direction::Right, Direction::Up});     // C
    Add<Tamri::NodeIntersection>({-2, 0}, {Direction::Left, Direction::Right, Direction::Up});    // E
    Add<Tamri::NodeIntersection>({-2, 3}, {Direction::Left, Direction::Right, Direction::Down});  // F
    Add<Tamri::NodeIntersection>({2, 3}, {Direction::Left, Direction::Right, Direction::Down});   // G
    Add<Tamri::NodeTrashBin>({1.5f, 3}, {Direction::Up});
    // The bin was added last, so it has the highest index. The route is asked for the same number,
    // since the walkway numbers its nodes as the restaurant does.
    const int bin = static_cast<int>(restaurant->Nodes.size()) - 1;
    AutoplayWalkway walkway(*restaurant, {-1, 0, 0}, Direction::Right);
    AutoplayRoute route(walkway);
    const int lane = walkway.LaneAt({-1, 0}, Direction::Right);
    ASSERT_GE(lane, 0);

    // He stands at x = -1 facing right, towards A, while the only way leads back to E. That is why
    // the plan must begin by turning back.
    route.Search({lane, -1.0f, 1, true});
    const AutoplayRoute::Plan plan = route.PlanTo(bin);
    ASSERT_TRUE(plan.Found);
    EXPECT_TRUE(plan.TurnBackFirst);
    const std::vector<glm::vec2> corners(plan.Points.begin(), plan.Points.begin() + plan.PointCount);
    // The corners are the start, E, F and the bin; B is passed straight through and adds none.
    // Exact comparison works because these coordinates are whole or half numbers, which floats
    // hold without rounding.
    EXPECT_EQ(corners, (std::vector<glm::vec2>{{-1, 0}, {-2, 0}, {-2, 3}, {1.5f, 3}}));
}

// One case for the hands: whether the swipe is sent by remote or by touch, and which way it goes.
struct Sent {
    bool remote;
    Direction direction;
};

class AutoplayHands : public ::testing::TestWithParam<Sent> {
protected:
    AutoplayHands() {
        // Set before the swipe manager exists and runs its first frame, so that both it and the
        // input see the same kind of device. The flag outlives the test, so the destructor sets it
        // back for the next one.
        platform::AndroidBridge::SetTelevision(GetParam().remote);
        platform::GameObject::Create("SwipeManager")->AddComponent<Tamri::SwipeManager>();
        heard = Tamri::SwipeManager::OnSwipeDetected.Add([this](Swipe swipe, glm::vec2) { swipes.push_back(swipe); });
        game.StepFrames(1);
    }
    ~AutoplayHands() override {
        // The handler writes into this fixture, so it must be gone before the fixture is; a later
        // swipe would otherwise reach a destroyed list.
        Tamri::SwipeManager::OnSwipeDetected.Remove(heard);
        platform::AndroidBridge::SetTelevision(false);
    }

    testsupport::Harness game;
    platform::ScriptedInput device{game.World()};
    platform::EventHandle heard;
    std::vector<Swipe> swipes;
};

TEST_P(AutoplayHands, ASwipeSentLandsAsThatSwipeInTheFramesItCountsOn) {
    Tamri::AutoplayInput input(GetParam().remote);
    input.Swipe(GetParam().direction);
    EXPECT_FALSE(input.Ready());
    // With a latency of 3, the loop covers frames 1 and 2, in which nothing may be heard, and the
    // step after it is frame 3, in which the swipe must land. NextFrame follows each game frame so
    // that the input's own count keeps pace.
    for (int frame = 1; frame < input.LatencyFrames(); ++frame) {
        game.StepFrames(1);
        input.NextFrame();
        EXPECT_TRUE(swipes.empty()) << "frame " << frame;
    }
    game.StepFrames(1);
    input.NextFrame();
    EXPECT_TRUE(input.Ready());
    EXPECT_EQ(swipes, std::vector<Swipe>{Tamri::Helper::DirectionToSwipe(GetParam().direction)});
    // A few more frames show that the end of the gesture is not taken for a second swipe.
    game.StepFrames(3);
    EXPECT_EQ(swipes.size(), 1u) << "one swipe per gesture";
}

// Touch is tried in all four directions, the remote in one for each axis.
INSTANTIATE_TEST_SUITE_P(TouchAndRemote, AutoplayHands,
                         ::testing::Values(Sent{false, Direction::Left}, Sent{false, Direction::Right},
                                           Sent{false, Direction::Up}, Sent{false, Direction::Down},
                                           Sent{true, Direction::Left}, Sent{true, Direction::Up}));

}  // namespace
