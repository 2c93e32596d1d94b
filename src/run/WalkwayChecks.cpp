/*
 * Tests a finished room layout against the walkway's rules and throws at the first one broken.
 * CheckWalkway runs three passes that share no state: node positions against the room's bounds,
 * then what the nodes serve, then the gaps between their volumes. The middle pass uses CheckFaces,
 * which compares the way to the served thing with the node's Directions. The layout is read and
 * not changed, so returning normally is the sign that it passed.
 */
#include "run/WalkwayChecks.h"

#include "data/DesignDataError.h"
#include "platform/core/Format.h"
#include "run/PlayerController.h"
#include "run/RoomLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tamri {
namespace {

using Direction = Enum::SelectDirection;
using NodeKind = RoomLayout::NodeKind;

constexpr const char* kAsset = "Restaurant layout";

// The way from a node to what it serves, by the larger of the two floor distances.
Direction DirectionTowards(const glm::vec3& from, const glm::vec3& to) {
    const float dx = to.x - from.x, dz = to.z - from.z;
    // Equal distances go to the z axis because the comparison is strict: from (0, 0) to (2, 1) on
    // the floor is Right, but to (2, 2) it is Up. Two equal points give Down.
    if (std::abs(dx) > std::abs(dz)) return dx > 0 ? Direction::Right : Direction::Left;
    return dz > 0 ? Direction::Up : Direction::Down;
}

std::string NodeContext(size_t index) { return std::string(kAsset) + " node " + std::to_string(index); }

void CheckFaces(const RoomLayout::NodeLayout& node, size_t index, const glm::vec3& target, const std::string& what) {
    const Direction towards = DirectionTowards(node.Area.Position, target);
    // Directions may list further ways; it is enough that the needed one is among them.
    if (std::ranges::find(node.Directions, towards) != node.Directions.end()) return;
    throw DesignDataError(NodeContext(index) + ": " + what + " lies " + EnumName(towards) +
                          " of it, which its Directions do not list");
}

// The first loop checks each serving node and ticks off what it reaches; the loops after it look
// for tables, places or a bin left unticked. Several nodes may serve the same thing. Intersection
// and Crash nodes serve nothing and pass through.
void CheckServed(const RoomLayout& walkway) {
    std::vector<bool> tableServed(walkway.Tables.size(), false);
    std::vector<std::array<bool, 2>> placeServed(walkway.Stands.size(), {false, false});
    bool binServed = false;
    for (size_t i = 0; i < walkway.Nodes.size(); ++i) {
        const auto& node = walkway.Nodes[i];
        if (node.Kind == NodeKind::Customer) {
            // The range test has to come before the number is used as an index, here and in
            // tableServed.
            if (node.Table < 0 || node.Table >= static_cast<int>(walkway.Tables.size())) {
                throw DesignDataError(platform::Format("{0}: table {1} is not one of the room's {2} tables",
                                                       NodeContext(i), node.Table, walkway.Tables.size()));
            }
            CheckFaces(node, i, walkway.Tables[static_cast<size_t>(node.Table)].Position,
                       "its table " + std::to_string(node.Table));
            tableServed[static_cast<size_t>(node.Table)] = true;
        } else if (node.Kind == NodeKind::FoodStand) {
            if (node.Stand < 0 || node.Stand >= static_cast<int>(walkway.Stands.size())) {
                throw DesignDataError(platform::Format("{0}: stand {1} is not one of the room's {2} stands",
                                                       NodeContext(i), node.Stand, walkway.Stands.size()));
            }
            // Place 0 is the one reached with IsLeft set, place 1 the other; CheckFaces and
            // placeServed must use the same numbering.
            const size_t place = node.IsLeft ? 0 : 1;
            CheckFaces(node, i, walkway.Stands[static_cast<size_t>(node.Stand)].Places[place],
                       platform::Format("place {0} of stand {1}", place, node.Stand));
            placeServed[static_cast<size_t>(node.Stand)][place] = true;
        } else if (node.Kind == NodeKind::TrashBin) {
            CheckFaces(node, i, walkway.Bin, "the bin");
            binServed = true;
        }
    }
    for (size_t t = 0; t < tableServed.size(); ++t) {
        if (!tableServed[t]) throw DesignDataError(platform::Format("{0}: table {1} has no node", kAsset, t));
    }
    for (size_t s = 0; s < placeServed.size(); ++s) {
        for (size_t p = 0; p < 2; ++p) {
            if (!placeServed[s][p]) {
                throw DesignDataError(platform::Format("{0}: place {1} of stand {2} has no node", kAsset, p, s));
            }
        }
    }
    if (!binServed) throw DesignDataError(std::string(kAsset) + ": the bin has no node");
}

// The waiter is inside a volume while his circle touches it; two volumes
// closer than his width could both hold him, and one swipe would act twice.
void CheckSpacing(const RoomLayout& walkway) {
    constexpr float kWidth = 2 * PlayerController::kRadius;
    const auto& nodes = walkway.Nodes;
    for (size_t a = 0; a < nodes.size(); ++a) {
        for (size_t b = a + 1; b < nodes.size(); ++b) {
            const glm::vec2 distance = glm::abs(glm::vec2(nodes[a].Area.Position.x - nodes[b].Area.Position.x,
                                                          nodes[a].Area.Position.z - nodes[b].Area.Position.z));
            // Taking half of both sizes from the distance between centres leaves the free gap on
            // each axis. Two 1 by 1 volumes at (0, 0) and (3, 1) have gaps of 2 and 0, so they lie
            // 2 apart.
            const glm::vec2 gaps = distance - (nodes[a].Area.Size + nodes[b].Area.Size) * 0.5f;
            // Being apart on one axis is enough, hence the larger gap; a negative result means
            // that the volumes overlap on both.
            const float gap = std::max(gaps.x, gaps.y);
            // The small tolerance lets volumes exactly one width apart pass despite float
            // rounding.
            if (gap >= kWidth - 1e-4f) continue;
            throw DesignDataError(platform::Format(
                "{0} nodes {1} and {2}: their volumes lie {3:F2} m apart; the waiter ({4:F2} m across) would be "
                "inside both at once",
                kAsset, a, b, gap, kWidth));
        }
    }
}

void CheckInRoom(const RoomLayout& walkway) {
    for (size_t i = 0; i < walkway.Nodes.size(); ++i) {
        const glm::vec3& at = walkway.Nodes[i].Area.Position;
        // RoomMin and RoomMax are floor pairs, so their y is compared with z. The node's centre is
        // what counts, and a centre right on the edge is accepted.
        if (at.x < walkway.RoomMin.x || at.x > walkway.RoomMax.x || at.z < walkway.RoomMin.y ||
            at.z > walkway.RoomMax.y) {
            throw DesignDataError(NodeContext(i) + ": it lies outside the room");
        }
    }
}

}  // namespace

void CheckWalkway(const RoomLayout& room) {
    CheckInRoom(room);
    CheckServed(room);
    CheckSpacing(room);
}

}  // namespace Tamri
