/*
 * Keeps a Transform and a Box2D body in step, in both directions. Setters store the wish and pass
 * it on when a body exists, so they also work while there is none. Around each physics step
 * SyncFromTransform comes first, then BeginStep, the Box2D step and EndStep, which ends in
 * WriteBack. The synced fields hold both sides as they last agreed, which tells a Transform moved
 * by code from one the body wrote. Box2D angles run opposite to yaw, hence the sign flips on
 * angular velocity.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FloorPlane.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace platform {

using namespace floorplane;

void Rigidbody::SetIsKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    if (!body_) return;
    // Setting the type it already has must not rebuild the shapes.
    if (body_->GetType() == (isKinematic ? b2_kinematicBody : b2_dynamicBody)) return;
    body_->SetType(isKinematic ? b2_kinematicBody : b2_dynamicBody);
    // Box2D finds the contacts of a retyped body only after the next step, but
    // those of fresh shapes before it, so ongoing contacts carry on unbroken.
    for (Collider* collider : colliders_) collider->ShapeChanged();
    // Box2D recomputes mass from the shapes on a type change, so the wanted mass is set again,
    // last.
    ApplyMass();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    // SetFixedRotation resets the mass data to what the shapes give, so ApplyMass must follow.
    body_->SetFixedRotation(freeze);
    ApplyMass();
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too; the old mass then stays.
    if (!(mass > 0)) {
        Log::Error("Rigidbody on '" + GetGameObject().Name() + "' refused a mass that is not positive.");
        return;
    }
    mass_ = mass;
    ApplyMass();
}

glm::vec3 Rigidbody::Velocity() const {
    // velocity_ is a pair of X and Z, so its y is the world's Z.
    if (!body_) return {velocity_.x, 0.0f, velocity_.y};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, 0.0f, v.y};
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    velocity_ = {velocity.x, velocity.z};
    if (body_) body_->SetLinearVelocity(ToFloor(velocity));
}

// While a body exists its own value counts; angularVelocity_ may be out of date until DestroyBody
// refreshes it.
float Rigidbody::AngularVelocity() const { return body_ ? -body_->GetAngularVelocity() : angularVelocity_; }

void Rigidbody::SetAngularVelocity(float radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (body_) body_->SetAngularVelocity(-radiansPerSecond);
}

// Only noted here and carried out by BeginStep; a second call before the step replaces the first.
void Rigidbody::MovePosition(const glm::vec3& position) { movePosition_ = glm::vec2(position.x, position.z); }

void Rigidbody::MoveRotation(const glm::quat& rotation) { moveAngle_ = AngleOf(rotation); }

bool Rigidbody::MoveTowards(const glm::vec3& target, float maxDistance) {
    const glm::vec3 here = GetTransform().Position();
    // Starts from a pending move if there is one, so calls within one step add up: from 0 towards
    // 3 with maxDistance 1, the first asks for 1 and the second for 2.
    const glm::vec2 from = movePosition_.value_or(glm::vec2(here.x, here.z));
    const glm::vec2 to(target.x, target.z);
    const glm::vec2 delta = to - from;
    const float step = std::max(maxDistance, 0.0f);
    // A zero distance always ends here, which keeps the division below from dividing by zero. From
    // (0, 0) to (3, 4) with maxDistance 2, 25 exceeds 4, so the move goes to (1.2, 1.6) and the
    // result is false.
    if (glm::dot(delta, delta) <= step * step) {
        movePosition_ = to;
        return true;
    }
    movePosition_ = from + delta * (step / glm::length(delta));
    return false;
}

void Rigidbody::OnEnable() { PhysicsWorld::Of(GetWorld()).AddRigidbody(*this); }

void Rigidbody::OnDisable() {
    if (physics_) physics_->RemoveRigidbody(*this);
}

void Rigidbody::CreateBody(b2World& world) {
    const Transform& transform = GetTransform();
    b2BodyDef def;
    def.type = isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position = ToFloor(transform.Position());
    def.angle = AngleOf(transform.Rotation());
    def.linearVelocity = ToFloor(velocity_);
    def.angularVelocity = -angularVelocity_;
    def.fixedRotation = freezeRotation_;
    def.allowSleep = false;  // a sleeping body would miss a trigger teleported onto it
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.CreateBody(&def);
    ApplyMass();
    // Records the starting pose, so the first sync does not take it for a move made by code.
    RememberTransform();
}

// The velocity outlives the body, so a re-enabled body skates on.
void Rigidbody::DestroyBody(b2World& world) {
    // Both velocities must be read before the body goes, as the getters ask body_ while it is set.
    const glm::vec3 velocity = Velocity();
    velocity_ = {velocity.x, velocity.z};
    angularVelocity_ = AngularVelocity();
    world.DestroyBody(body_);
    body_ = nullptr;
    movePosition_.reset();
    moveAngle_.reset();
}

// Box2D gives each shape density 1; the body's mass is scaled to the one asked for.
void Rigidbody::ApplyMass() {
    // Only a dynamic body has a mass in Box2D; for a kinematic one mass_ waits until the type
    // changes.
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // Inertia scales with the mass: shapes of total area 4 weigh 4, so a mass_ of 2 halves I.
    data.I *= mass_ / data.mass;
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody::SyncFromTransform() {
    const Transform& transform = GetTransform();
    // An exact comparison works because RememberTransform reads the values back from the Transform
    // itself.
    if (transform.Position() == syncedPosition_ && transform.Rotation() == syncedRotation_) return;
    body_->SetTransform(ToFloor(transform.Position()), AngleOf(transform.Rotation()));
    RememberTransform();
}

// A pending move becomes the velocity for exactly one step.
void Rigidbody::BeginStep(float deltaTime) {
    if (!movePosition_ && !moveAngle_) return;
    moving_ = true;
    const b2Vec2 velocity = body_->GetLinearVelocity();
    // Kept so that EndStep can undo the borrowed velocity.
    keptVelocity_ = {velocity.x, velocity.y};
    keptAngularVelocity_ = body_->GetAngularVelocity();
    // The speed that covers the distance in one step: from x 1 to 1.5 in 0.02 s is 25 units per
    // second.
    if (movePosition_) body_->SetLinearVelocity((1.0f / deltaTime) * (ToFloor(*movePosition_) - body_->GetPosition()));
    if (moveAngle_) body_->SetAngularVelocity(AngleDelta(body_->GetAngle(), *moveAngle_) / deltaTime);
}

void Rigidbody::EndStep() {
    if (moving_) {
        // Box2D caps a step's turn at 90 degrees and a kinematic body has nothing to
        // stop it, so those end exactly where they were sent; contacts decide for a
        // dynamic body's position.
        const bool exactPosition = movePosition_ && isKinematic_;
        if (exactPosition || moveAngle_) {
            body_->SetTransform(exactPosition ? ToFloor(*movePosition_) : body_->GetPosition(),
                                moveAngle_.value_or(body_->GetAngle()));
        }
        // Each velocity is restored only if its move replaced it; what contacts did to a replaced
        // one is dropped.
        if (movePosition_) body_->SetLinearVelocity(ToFloor(keptVelocity_));
        if (moveAngle_) body_->SetAngularVelocity(keptAngularVelocity_);
        movePosition_.reset();
        moveAngle_.reset();
        moving_ = false;
    }
    WriteBack();
}

void Rigidbody::WriteBack() {
    const b2Vec2 floor = body_->GetPosition();
    const float angle = body_->GetAngle();
    // Compared with the body's last synced pose, so a body at rest never touches its Transform,
    // and only the part that changed is written.
    const bool moved = floor.x != syncedFloor_.x || floor.y != syncedFloor_.y;
    const bool turned = angle != syncedAngle_;
    if (!moved && !turned) return;
    Transform& transform = GetTransform();
    if (moved) transform.SetPosition(WithFloor(transform.Position(), floor));
    if (turned) transform.SetRotation(WithAngle(transform.Rotation(), angle));
    RememberTransform();
}

// Must run after every change to either side; otherwise the next sync would teleport the body to
// its own pose or WriteBack would repeat itself.
void Rigidbody::RememberTransform() {
    const Transform& transform = GetTransform();
    syncedPosition_ = transform.Position();
    syncedRotation_ = transform.Rotation();
    syncedFloor_ = {body_->GetPosition().x, body_->GetPosition().y};
    syncedAngle_ = body_->GetAngle();
}

}  // namespace platform
