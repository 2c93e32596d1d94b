#pragma once
// What a component learns about a solid contact: the other collider, its body
// and, while touching, where they touch.
#include <glm/glm.hpp>

#include <array>

namespace platform {

class Collider;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};   // on the floor plane (y = 0)
    glm::vec3 normal{0.0f};  // unit, from the receiving object's collider towards the other
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the body it is attached to; null for a static collider
    int contactCount = 0;            // 0 on exit
    std::array<ContactPoint, 2> contacts{};
};

}  // namespace platform
