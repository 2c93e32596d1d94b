#pragma once
// A body that moves in the floor plane: dynamic (moved by its velocity and
// pushed by contacts) or kinematic (moved only by its velocity and by
// MovePosition / MoveRotation, pushing dynamic bodies aside). Its colliders are
// those on its object and its children. After each step a dynamic or moving
// body writes its position (X, Z) and yaw back to the Transform; a Transform
// moved by code teleports the body before the next step.
#include "platform/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <vector>

class b2Body;
class b2World;

namespace platform {

class Collider;
class PhysicsWorld;

class Rigidbody : public Component {
public:
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    // Contacts no longer turn the body; its own angular velocity still does.
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    float Mass() const { return mass_; }
    void SetMass(float mass);

    // Units per second in the floor plane; y is ignored and reads as 0.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second about +Y; positive turns +Z towards +X (yaw grows).
    float AngularVelocity() const;
    void SetAngularVelocity(float radiansPerSecond);

    // Moves the body there during the next step, sweeping through what lies
    // between (a kinematic body arrives exactly). The velocity is kept; y is ignored.
    void MovePosition(const glm::vec3& position);
    // Turns the body to this yaw during the next step.
    void MoveRotation(const glm::quat& rotation);
    // MovePosition at most maxDistance towards target; true when that reaches it.
    bool MoveTowards(const glm::vec3& target, float maxDistance);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    void CreateBody(b2World& world);
    void DestroyBody(b2World& world);
    void ApplyMass();
    void SyncFromTransform();
    void BeginStep(float deltaTime);
    void EndStep();
    void WriteBack();
    void RememberTransform();

    PhysicsWorld* physics_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider*> colliders_;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    float mass_ = 1.0f;
    glm::vec2 velocity_{0.0f};  // (X, Z) while there is no body
    float angularVelocity_ = 0;
    std::optional<glm::vec2> movePosition_;
    std::optional<float> moveAngle_;  // Box2D angle
    bool moving_ = false;             // a move is under way in this step
    glm::vec2 keptVelocity_{0.0f};
    float keptAngularVelocity_ = 0;
    glm::vec3 syncedPosition_{0.0f};  // the Transform as the body last saw it
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 syncedFloor_{0.0f};     // the body as the Transform last saw it
    float syncedAngle_ = 0;
};

}  // namespace platform
