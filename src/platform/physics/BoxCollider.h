#pragma once
// A box standing on the floor: its footprint is size.x by size.z in the
// object's frame, scaled with the object; the height does not matter.
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    const glm::vec3& Size() const { return size_; }
    // Negative sizes are refused with an error.
    void SetSize(const glm::vec3& size);

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placement) const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace platform
