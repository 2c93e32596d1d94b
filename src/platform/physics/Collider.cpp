/*
 * Keeps a collider's Box2D fixture in step with its object. Enabling registers it with the
 * PhysicsWorld, which chooses its Rigidbody and then calls Build; before each step
 * SyncFromTransform re-attaches, rebuilds or moves it as needed. The fixture sits either on the
 * Rigidbody's body or on a static body the collider owns.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/FloorPlane.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

using namespace floorplane;

void Collider::SetIsTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    // The flag changes in place without a rebuild; the tracker notices the new kind at its next
    // evaluation.
    if (fixture_) fixture_->SetSensor(isTrigger);
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::OnEnable() { PhysicsWorld::Of(GetWorld()).AddCollider(*this); }

void Collider::OnDisable() {
    if (physics_) physics_->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    // Without a fixture the new values are just stored, and the next Build picks them up.
    if (!fixture_) return;
    Unbuild();
    Build();
}

Rigidbody* Collider::FindRigidbody() const {
    for (const GameObject* object = &GetGameObject(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
            // A Rigidbody that has no body is passed over, so the search goes on to the next one
            // up.
            if (rigidbody && rigidbody->body_) return rigidbody;
        }
    }
    return nullptr;
}

// From the local transforms up to the body's object, so that a body moving
// through the world leaves the placement bit-for-bit the same.
ShapePlacement Collider::CurrentPlacement() const {
    const glm::vec3 scale = GetTransform().LossyScale();
    ShapePlacement placement;
    placement.scale = {scale.x, scale.z};
    // A static collider's own body already stands at the object's position and angle, so only the
    // scale matters here.
    if (!rigidbody_) return placement;
    const GameObject* bodyObject = &rigidbody_->GetGameObject();
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    // Each turn carries the point one level up: scale, rotate, then translate. The loop stops
    // short of the body's object, whose position and rotation the body itself has.
    for (const GameObject* object = &GetGameObject(); object != bodyObject; object = object->Parent()) {
        const Transform& local = object->GetTransform();
        position = local.LocalPosition() + local.LocalRotation() * (local.LocalScale() * position);
        rotation = local.LocalRotation() * rotation;
    }
    // The body has no scale, so it is applied here: a child at x = 2 under a body scaled by 3 gets
    // offset 6.
    position *= rigidbody_->GetTransform().LossyScale();
    placement.offset = {position.x, position.z};
    placement.angle = AngleOf(rotation);
    return placement;
}

b2Body* Collider::Body() const { return rigidbody_ ? rigidbody_->body_ : ownBody_; }

void Collider::Build() {
    if (!rigidbody_) {
        const Transform& transform = GetTransform();
        syncedPosition_ = transform.Position();
        syncedRotation_ = transform.Rotation();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToFloor(syncedPosition_);
        def.angle = AngleOf(syncedRotation_);
        ownBody_ = physics_->Box2D().CreateBody(&def);
    }
    b2FixtureDef def;
    def.isSensor = isTrigger_;
    def.friction = 0.0f;  // walls in a top view guide a sliding body, they do not brake it
    def.density = 1.0f;   // the Rigidbody scales the mass to its own
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    builtPlacement_ = CurrentPlacement();
    fixture_ = CreateFixture(*Body(), def, builtPlacement_);
    // Adding a fixture with density makes Box2D recompute the body's mass, so the Rigidbody's own
    // mass goes on afterwards.
    if (rigidbody_) rigidbody_->ApplyMass();
}

void Collider::Unbuild() {
    if (!fixture_) return;
    // Destroying a body destroys its fixtures too.
    if (ownBody_) {
        physics_->Box2D().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    } else {
        rigidbody_->body_->DestroyFixture(fixture_);
        rigidbody_->ApplyMass();
    }
    fixture_ = nullptr;
}

void Collider::SyncFromTransform() {
    if (!fixture_) return;
    if (rigidbody_ && !GetGameObject().IsChildOf(rigidbody_->GetGameObject()) &&
        &GetGameObject() != &rigidbody_->GetGameObject()) {
        physics_->Reattach(*this);  // re-parented away from its body
        return;
    }
    if (CurrentPlacement() != builtPlacement_) {
        Unbuild();
        Build();
        return;
    }
    if (!ownBody_) return;
    const Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    // An unmoved static collider stops here, sparing Box2D the update of its broad phase.
    if (position == syncedPosition_ && rotation == syncedRotation_) return;
    ownBody_->SetTransform(ToFloor(position), AngleOf(rotation));
    syncedPosition_ = position;
    syncedRotation_ = rotation;
}

}  // namespace platform
