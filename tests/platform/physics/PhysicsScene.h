#pragma once
// Small scenes for the physics tests: objects with colliders and bodies, and a
// component that writes down every physics callback it receives.
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace physicstest {

class Recorder : public platform::Component {
public:
    std::vector<std::string> events;  // "TriggerEnter Node", ...
    platform::Collision lastCollision;

    void OnTriggerEnter(platform::Collider& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(platform::Collider& other) override { Add("TriggerStay", other); }
    void OnTriggerExit(platform::Collider& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const platform::Collision& c) override { Add("CollisionEnter", *c.collider, c); }
    void OnCollisionStay(const platform::Collision& c) override { Add("CollisionStay", *c.collider, c); }
    void OnCollisionExit(const platform::Collision& c) override { Add("CollisionExit", *c.collider, c); }

    // Runs of the same event folded: "TriggerEnter Node", "TriggerStay Node x29", ...
    std::vector<std::string> Runs() const;

private:
    void Add(const char* what, platform::Collider& other);
    void Add(const char* what, platform::Collider& other, const platform::Collision& collision);
};

platform::GameObject* Make(const std::string& name, const glm::vec3& position, platform::GameObject* parent = nullptr);
platform::BoxCollider* AddBox(platform::GameObject& object, const glm::vec3& size, bool trigger);
platform::CircleCollider* AddCircle(platform::GameObject& object, float radius, bool trigger);
platform::Rigidbody* AddBody(platform::GameObject& object, bool kinematic, const glm::vec3& velocity = glm::vec3(0.0f));

}  // namespace physicstest
