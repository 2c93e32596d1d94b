#pragma once
// An upright cylinder of any height: a circle of radius on the floor, scaled
// by the larger of the object's X and Z scales.
#include "platform/physics/Collider.h"

namespace platform {

class CircleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    // A negative radius is refused with an error.
    void SetRadius(float radius);

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placement) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform
