#pragma once
// The shell of the restaurant from its layout: a warm plank floor, three
// walls (the side towards the restaurant camera stays open) with the door's
// opening, the walkway marked faintly on the floor and small marks at the
// obstacles' way-points. All static. "Floor" and "Wall" are the surfaces the
// shop restyles.
#include "platform/core/GameObject.h"
#include "run/RoomLayout.h"

#include <vector>

namespace Tamri {

class RoomModels {
public:
    static platform::GameObject* BuildFloor(platform::GameObject& parent, const RoomLayout& layout);
    static platform::GameObject* BuildWalls(platform::GameObject& parent, const RoomLayout& layout,
                                            const RoomLayout::DoorLayout& door);
    // Null when the layout has no nodes (or way-points) yet.
    static platform::GameObject* BuildWalkway(platform::GameObject& parent, const std::vector<glm::vec3>& nodes);
    static platform::GameObject* BuildWayPoints(platform::GameObject& parent, const std::vector<glm::vec3>& wayPoints);
};

}  // namespace Tamri
