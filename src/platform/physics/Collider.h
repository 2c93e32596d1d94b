#pragma once
// Base of the shapes that take part in physics. A collider belongs to the
// nearest enabled Rigidbody on its object or a parent; without one it is a
// static body of its own. A trigger collider only reports overlaps.
#include "platform/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace platform {

class PhysicsWorld;
class Rigidbody;

// Where a collider's own frame sits in its body's frame (Box2D units and angle),
// and the world scale of its object on the floor axes (X, Z).
struct ShapePlacement {
    glm::vec2 offset{0.0f};
    float angle = 0;
    glm::vec2 scale{1.0f};

    bool operator==(const ShapePlacement&) const = default;
};

class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    // In the object's own frame; y is ignored.
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    // The body this collider moves with; null for a static collider.
    Rigidbody* AttachedRigidbody() const { return rigidbody_; }
    bool InSimulation() const { return physics_ != nullptr; }

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;

    // Rebuilds the shape after a subclass changed its size.
    void ShapeChanged();
    // Adds the shape to the body; def carries everything but the shape.
    virtual b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placement) const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactTracker;

    Rigidbody* FindRigidbody() const;
    ShapePlacement CurrentPlacement() const;
    void Build();
    void Unbuild();
    // Before a step: follows a Transform that code moved, and the object's scale.
    void SyncFromTransform();
    b2Body* Body() const;

    PhysicsWorld* physics_ = nullptr;
    Rigidbody* rigidbody_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody
    b2Fixture* fixture_ = nullptr;
    std::uint32_t id_ = 0;       // registration order, for a deterministic event order
    ShapePlacement builtPlacement_;
    glm::vec3 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
};

}  // namespace platform
