/*
 * Builds the objects the physics tests use and turns the callbacks they receive into lines of
 * text. Make gives each object a Recorder, the Add helpers attach colliders or a body, and
 * Recorder::Add appends one line per callback, which Runs can fold for comparison.
 */
#include "PhysicsScene.h"

namespace physicstest {

std::vector<std::string> Recorder::Runs() const {
    std::vector<std::string> runs;
    for (size_t i = 0; i < events.size();) {
        // Moves end past the last equal neighbour. An enter followed by two equal stays gives
        // "TriggerEnter Node" and "TriggerStay Node x2"; a single event gets no count.
        size_t end = i;
        while (end < events.size() && events[end] == events[i]) ++end;
        runs.push_back(end - i == 1 ? events[i] : events[i] + " x" + std::to_string(end - i));
        i = end;
    }
    return runs;
}

void Recorder::Add(const char* what, platform::Collider& other) {
    // The name is copied into the text, so the line stays readable after the other object is
    // destroyed.
    events.push_back(std::string(what) + " " + other.GetGameObject().Name());
}

void Recorder::Add(const char* what, platform::Collider& other, const platform::Collision& collision) {
    Add(what, other);
    lastCollision = collision;
}

platform::GameObject* Make(const std::string& name, const glm::vec3& position, platform::GameObject* parent) {
    platform::GameObject* object = platform::GameObject::Create(name, parent);
    object->GetTransform().SetPosition(position);
    object->AddComponent<Recorder>();
    return object;
}

platform::BoxCollider* AddBox(platform::GameObject& object, const glm::vec3& size, bool trigger) {
    auto* box = object.AddComponent<platform::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

platform::CircleCollider* AddCircle(platform::GameObject& object, float radius, bool trigger) {
    auto* circle = object.AddComponent<platform::CircleCollider>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(trigger);
    return circle;
}

platform::Rigidbody* AddBody(platform::GameObject& object, bool kinematic, const glm::vec3& velocity) {
    auto* body = object.AddComponent<platform::Rigidbody>();
    body->SetIsKinematic(kinematic);
    body->SetVelocity(velocity);
    return body;
}

}  // namespace physicstest
