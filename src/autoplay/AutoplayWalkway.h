#pragma once
// The walkway as the autoplay bot reads it off the room's nodes: the straight
// lanes the waiter can skate and the nodes each lane passes, in order. He
// changes lane only where a crossing turns him, and a turn snaps him onto the
// crossing's centre line, so the lanes are the centre lines of the crossings
// (one per axis they turn into) and the line he starts a shift on. A node
// lies on a lane when his body, skating along it, would touch its volume.
#include "data/Enum.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Tamri {

class BaseNode;
class Restaurant;

class AutoplayWalkway {
public:
    enum class NodeKind { Crossing, DeadEnd, Stand, Customer, Bin, Crash };

    struct Node {
        BaseNode* Source = nullptr;
        NodeKind Kind = NodeKind::Crossing;
        glm::vec2 Centre{0.0f};   // on the floor: x, z
        glm::vec2 Half{0.0f};     // half the footprint
        std::uint8_t Listed = 0;  // one bit per SelectDirection

        bool Lists(Enum::SelectDirection direction) const;
        // The direction a swipe must take to act here (towards the stand, table or bin).
        Enum::SelectDirection ActionDirection() const;
    };

    // A node as a lane passes it.
    struct Slot {
        int Node = 0;
        float Along = 0;  // the node centre's coordinate along the lane
        // A crossing: the slot of the same node on the lane it turns onto, or -1.
        int Cross = -1;
    };

    struct Lane {
        bool Horizontal = true;  // along x (Left, Right), else along z (Up, Down)
        float Across = 0;        // z of a horizontal lane, x of a vertical one
        int First = 0;           // index of its first slot in Slots()
        int Count = 0;
    };

    // startPosition and startFacing: where the waiter stands when a shift begins.
    AutoplayWalkway(const Restaurant& restaurant, const glm::vec3& startPosition, Enum::SelectDirection startFacing);

    const std::vector<Node>& Nodes() const { return nodes; }
    const std::vector<Lane>& Lanes() const { return lanes; }
    // Every lane's slots, lane after lane, each lane's in rising order along it.
    const std::vector<Slot>& Slots() const { return slots; }
    int LaneOfSlot(int slot) const { return slotLane[static_cast<size_t>(slot)]; }
    // The index of a room's node, or -1.
    int IndexOf(const BaseNode* node) const;
    // The lane through position along the axis of direction, or -1.
    int LaneAt(glm::vec2 position, Enum::SelectDirection direction) const;

    float Along(const Lane& lane, glm::vec2 position) const { return lane.Horizontal ? position.x : position.y; }
    glm::vec2 PointOn(const Lane& lane, float along) const;
    // Half the node's extent along the lane, grown by the waiter's own reach:
    // his centre touches the node within this distance of the node's centre.
    float Reach(const Lane& lane, const Node& node) const;

    static glm::vec2 Floor(const glm::vec3& position) { return {position.x, position.z}; }
    static glm::vec2 Step(Enum::SelectDirection direction);
    static bool IsHorizontal(Enum::SelectDirection direction);
    // +1 towards rising x or z (Right, Up), -1 the other way.
    static int SignOf(Enum::SelectDirection direction);
    static Enum::SelectDirection DirectionOf(bool horizontal, int sign);
    static Enum::SelectDirection Opposite(Enum::SelectDirection direction);

private:
    int AddLane(bool horizontal, float across);
    void FillLane(Lane& lane);
    void LinkCrossings();

    std::vector<Node> nodes;
    std::vector<Lane> lanes;
    std::vector<Slot> slots;
    std::vector<int> slotLane;
};

}  // namespace Tamri
