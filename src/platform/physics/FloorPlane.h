#pragma once
// The floor plane as Box2D sees it: world (X, Z) is Box2D's (x, y). A yaw of
// θ turns +Z towards +X, which is clockwise in Box2D's (x, y), so a Box2D
// angle is the negated yaw in radians. Only physics/*.cpp include this.
#include <box2d/box2d.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <numbers>

namespace platform::floorplane {

inline b2Vec2 ToFloor(const glm::vec3& v) { return {v.x, v.z}; }
inline b2Vec2 ToFloor(const glm::vec2& v) { return {v.x, v.y}; }

// v with its floor components replaced, keeping its height.
inline glm::vec3 WithFloor(glm::vec3 v, const b2Vec2& floor) {
    v.x = floor.x;
    v.z = floor.y;
    return v;
}

// Radians; 0 faces +Z, π/2 faces +X.
inline float YawOf(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    return std::atan2(forward.x, forward.z);
}

inline float AngleOf(const glm::quat& rotation) { return -YawOf(rotation); }

// rotation turned about the vertical axis until its Box2D angle is angle; tilt is kept.
inline glm::quat WithAngle(const glm::quat& rotation, float angle) {
    return glm::angleAxis(-angle - YawOf(rotation), glm::vec3(0, 1, 0)) * rotation;
}

// The shortest turn from one angle to another, in [-π, π].
inline float AngleDelta(float from, float to) {
    constexpr float pi = std::numbers::pi_v<float>;
    return std::remainder(to - from, 2.0f * pi);
}

}  // namespace platform::floorplane
