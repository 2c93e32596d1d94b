/*
 * Turns a box's size into a Box2D polygon on the floor. SetSize stores the size and asks the base
 * class for a rebuild, which comes back through CreateFixture.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/FloorPlane.h"

#include <algorithm>
#include <cmath>

namespace platform {

void BoxCollider::SetSize(const glm::vec3& size) {
    if (size.x < 0 || size.y < 0 || size.z < 0) {
        Log::Error("BoxCollider on '" + GetGameObject().Name() + "' refused a negative size.");
        return;
    }
    size_ = size;
    ShapeChanged();
}

b2Fixture* BoxCollider::CreateFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placement) const {
    // A flat box would have no area and no mass, which Box2D cannot solve.
    const float halfX = std::max(size_.x * std::abs(placement.scale.x) / 2.0f, b2_linearSlop);
    // The placement keeps world Z scale in its y. A mirrored scale works too: size 3 at scale -2
    // gives a half extent of 3.
    const float halfZ = std::max(size_.z * std::abs(placement.scale.y) / 2.0f, b2_linearSlop);
    const b2Vec2 center(Center().x * placement.scale.x, Center().z * placement.scale.y);
    b2PolygonShape shape;
    // The centre is turned by the angle because the polygon is given in the body's frame.
    shape.SetAsBox(halfX, halfZ, floorplane::ToFloor(placement.offset) + b2Mul(b2Rot(placement.angle), center),
                   placement.angle);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace platform
