/*
 * Turns the restaurant's nodes into a graph of straight lanes that a route search can walk by
 * index. Crossings and the start position define the lanes, and each lane owns a contiguous run of
 * slots, one for every node he touches while skating along it. The constructor's order matters:
 * nodes, then all lanes, then the slots, then the links between lanes, as each step indexes into
 * what the earlier ones built. The result is a snapshot of where the nodes stood at that moment.
 */
#include "autoplay/AutoplayWalkway.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "run/BaseNode.h"
#include "run/NodeCrash.h"
#include "run/NodeCustomer.h"
#include "run/NodeFoodStand.h"
#include "run/NodeIntersection.h"
#include "run/NodeTrashBin.h"
#include "run/PlayerController.h"
#include "run/Restaurant.h"

#include <algorithm>
#include <cmath>

namespace Tamri {
namespace {

using Direction = Enum::SelectDirection;
using Kind = AutoplayWalkway::NodeKind;

// Lanes closer than this are one: a turn snaps him onto the crossing's line.
constexpr float kSameLine = 0.05f;

// One bit per direction: a value of 2 gives 1 << 2 = 4. The mask is 8 bits wide, so enum values
// must stay below 8.
std::uint8_t Bit(Direction direction) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(direction)); }

// A crossing that cannot be used becomes a dead end, which the route search refuses to enter.
// Whatever matches none of the tested types counts as Crash.
Kind KindOf(const BaseNode& node) {
    if (const auto* crossing = dynamic_cast<const NodeIntersection*>(&node)) {
        return crossing->CanIntersect ? Kind::Crossing : Kind::DeadEnd;
    }
    if (dynamic_cast<const NodeFoodStand*>(&node)) return Kind::Stand;
    if (dynamic_cast<const NodeCustomer*>(&node)) return Kind::Customer;
    if (dynamic_cast<const NodeTrashBin*>(&node)) return Kind::Bin;
    return Kind::Crash;
}

AutoplayWalkway::Node Describe(BaseNode& source) {
    AutoplayWalkway::Node node;
    node.Source = &source;
    node.Kind = KindOf(source);
    node.Centre = AutoplayWalkway::Floor(source.GetTransform().Position());
    // The floor plane takes the box's x and z. Without a box, Half keeps its default.
    if (const auto* box = source.GetGameObject().GetComponent<platform::BoxCollider>()) {
        node.Half = glm::vec2(box->Size().x, box->Size().z) * 0.5f;
    }
    for (Direction direction : source.Directions) node.Listed |= Bit(direction);
    return node;
}

}  // namespace

bool AutoplayWalkway::Node::Lists(Direction direction) const { return (Listed & Bit(direction)) != 0; }

// The first listed direction in the fixed order Up, Down, Left, Right wins, so a node listing
// Right and Down gives Down. With none listed the answer is Up.
Direction AutoplayWalkway::Node::ActionDirection() const {
    for (Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        if (Lists(direction)) return direction;
    }
    return Direction::Up;
}

AutoplayWalkway::AutoplayWalkway(const Restaurant& restaurant, const glm::vec3& startPosition, Direction startFacing) {
    // The order of restaurant.Nodes is kept, so an index means the same in both lists. Entries
    // must not be null.
    for (BaseNode* source : restaurant.Nodes) nodes.push_back(Describe(*source));
    for (const Node& node : nodes) {
        if (node.Kind != Kind::Crossing) continue;
        // A crossing that lists only one axis adds only that lane; a horizontal lane is fixed by
        // its y, a vertical one by its x.
        if (node.Lists(Direction::Left) || node.Lists(Direction::Right)) AddLane(true, node.Centre.y);
        if (node.Lists(Direction::Up) || node.Lists(Direction::Down)) AddLane(false, node.Centre.x);
    }
    const glm::vec2 start = Floor(startPosition);
    // He may start on a line that no crossing defines, and without this lane he would be on none.
    AddLane(IsHorizontal(startFacing), IsHorizontal(startFacing) ? start.y : start.x);
    // All lanes must exist by now: FillLane works out a lane's index from its address, which a
    // growing vector would invalidate.
    for (Lane& lane : lanes) FillLane(lane);
    LinkCrossings();
}

// Returns the lane already there when one lies close enough, and that lane keeps its own Across.
// After 1.00, a request for 1.03 is merged, but 1.06 makes a new lane.
int AutoplayWalkway::AddLane(bool horizontal, float across) {
    for (size_t i = 0; i < lanes.size(); ++i) {
        if (lanes[i].Horizontal == horizontal && std::abs(lanes[i].Across - across) < kSameLine) {
            return static_cast<int>(i);
        }
    }
    lanes.push_back({horizontal, across, 0, 0});
    return static_cast<int>(lanes.size() - 1);
}

void AutoplayWalkway::FillLane(Lane& lane) {
    lane.First = static_cast<int>(slots.size());
    const int laneIndex = static_cast<int>(&lane - lanes.data());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        const float across = lane.Horizontal ? node.Centre.y : node.Centre.x;
        const float half = lane.Horizontal ? node.Half.y : node.Half.x;
        // A node belongs to the lane if his circle, centred on the line, overlaps its box
        // sideways; merely touching the edge does not count. A wide node can therefore have slots
        // on several lanes.
        if (std::abs(across - lane.Across) >= half + PlayerController::kRadius) continue;
        slots.push_back({static_cast<int>(i), Along(lane, node.Centre), -1});
        slotLane.push_back(laneIndex);
    }
    const auto begin = slots.begin() + lane.First;
    // Sorting up to the end is right only while this lane is the last one filled. slotLane needs
    // no reordering, as its entries for this run are all equal.
    std::sort(begin, slots.end(), [](const Slot& a, const Slot& b) { return a.Along < b.Along; });
    lane.Count = static_cast<int>(slots.size()) - lane.First;
}

// A crossing turns him onto the perpendicular lane through its own centre.
void AutoplayWalkway::LinkCrossings() {
    // Runs after the sorting, because Cross stores slot positions. The test against the node's own
    // centre leaves out parallel lanes that merely brush a wide crossing; with no match Cross
    // stays -1.
    for (size_t s = 0; s < slots.size(); ++s) {
        const Node& node = nodes[static_cast<size_t>(slots[s].Node)];
        if (node.Kind != Kind::Crossing) continue;
        const bool horizontal = lanes[static_cast<size_t>(slotLane[s])].Horizontal;
        for (size_t other = 0; other < slots.size(); ++other) {
            const Lane& lane = lanes[static_cast<size_t>(slotLane[other])];
            const float across = lane.Horizontal ? node.Centre.y : node.Centre.x;
            if (slots[other].Node == slots[s].Node && lane.Horizontal != horizontal &&
                std::abs(lane.Across - across) < kSameLine) {
                slots[s].Cross = static_cast<int>(other);
            }
        }
    }
}

// Compares addresses, and gives -1 for a node that was not in the restaurant's list.
int AutoplayWalkway::IndexOf(const BaseNode* node) const {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].Source == node) return static_cast<int>(i);
    }
    return -1;
}

// The nearest lane along that direction's axis, within twice kSameLine: 0.08 off the line is
// accepted, 0.12 gives -1. Callers must check for that before indexing.
int AutoplayWalkway::LaneAt(glm::vec2 position, Direction direction) const {
    const bool horizontal = IsHorizontal(direction);
    const float across = horizontal ? position.y : position.x;
    int best = -1;
    float bestDistance = kSameLine * 2;
    for (size_t i = 0; i < lanes.size(); ++i) {
        const float distance = std::abs(lanes[i].Across - across);
        if (lanes[i].Horizontal == horizontal && distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

glm::vec2 AutoplayWalkway::PointOn(const Lane& lane, float along) const {
    return lane.Horizontal ? glm::vec2(along, lane.Across) : glm::vec2(lane.Across, along);
}

// Distance between centres, along the lane, at which he begins or stops touching the node. It uses
// the other half of the box than FillLane, which measures across.
float AutoplayWalkway::Reach(const Lane& lane, const Node& node) const {
    return (lane.Horizontal ? node.Half.x : node.Half.y) + PlayerController::kRadius;
}

glm::vec2 AutoplayWalkway::Step(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0.0f, 1.0f};
        case Direction::Down:
            return {0.0f, -1.0f};
        case Direction::Right:
            return {1.0f, 0.0f};
        case Direction::Left:
            return {-1.0f, 0.0f};
    }
    return {0.0f, 1.0f};
}

bool AutoplayWalkway::IsHorizontal(Direction direction) {
    return direction == Direction::Left || direction == Direction::Right;
}

// Signs follow the floor axes, so Right and Up are the way Along grows.
int AutoplayWalkway::SignOf(Direction direction) {
    return direction == Direction::Right || direction == Direction::Up ? 1 : -1;
}

// Undoes IsHorizontal and SignOf together; a sign of 0 counts as negative.
Direction AutoplayWalkway::DirectionOf(bool horizontal, int sign) {
    if (horizontal) return sign > 0 ? Direction::Right : Direction::Left;
    return sign > 0 ? Direction::Up : Direction::Down;
}

// Keeps the axis and flips the sign: Left is horizontal with -1, so +1 gives Right.
Direction AutoplayWalkway::Opposite(Direction direction) {
    return DirectionOf(IsHorizontal(direction), -SignOf(direction));
}

}  // namespace Tamri
