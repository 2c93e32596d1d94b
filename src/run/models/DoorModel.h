#pragma once
// The entrance door, built onto the door's object: a frame in the wall's
// opening and a leaf on "Hinge". The hinge's local yaw opens it: 0 closed,
// kOpenYaw wide open into the room; the door's animation turns it.
#include "platform/core/GameObject.h"

namespace Tamri {

class DoorModel {
public:
    static constexpr float kOpenYaw = -95.0f;
    static constexpr float kHeight = 2.3f;

    // The leaf as wide as width; the object's +Z faces into the room.
    static platform::GameObject* Build(platform::GameObject& door, float width);
};

}  // namespace Tamri
