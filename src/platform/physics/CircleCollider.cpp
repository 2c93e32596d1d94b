/*
 * Turns a radius into a Box2D circle on the floor. SetRadius stores it and asks the base class for
 * a rebuild, which comes back through CreateFixture.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/FloorPlane.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CircleCollider::SetRadius(float radius) {
    if (radius < 0) {
        Log::Error("CircleCollider on '" + GetGameObject().Name() + "' refused a negative radius.");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

b2Fixture* CircleCollider::CreateFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placement) const {
    // Radius 0.5 under scales 2 and -3 gives 1.5; the centre below still takes each axis's own
    // signed scale.
    const float scale = std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
    const b2Vec2 center(Center().x * placement.scale.x, Center().z * placement.scale.y);
    b2CircleShape shape;
    shape.m_p = floorplane::ToFloor(placement.offset) + b2Mul(b2Rot(placement.angle), center);
    // A zero radius is accepted and becomes b2_linearSlop here.
    shape.m_radius = std::max(radius_ * scale, b2_linearSlop);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace platform
