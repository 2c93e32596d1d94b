#pragma once
// Behaviour attached to a GameObject. The world calls the lifecycle hooks:
// Awake once when the object is first active, OnEnable/OnDisable when the
// component becomes (in)active in the hierarchy, Start before its first
// Update or FixedUpdate, OnDestroy when it is destroyed after having woken.
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs until its first wait at once; ends with the host object's
    // deactivation or destruction, or when stopped.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Physics callbacks, raised after each fixed step.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // Raised by the animator for events placed on its states.
    virtual void OnAnimationEvent(std::string_view) {}

protected:
    Component() = default;

    // The frame's passes call only the components that override FixedUpdate,
    // Update or LateUpdate: these defaults tell the world, the first time they
    // run, that this component has nothing to do in that pass, and the world
    // stops calling it there. An override must therefore not call them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();

    GameObject* gameObject_ = nullptr;
    // Where the world keeps this component in each of its lists (World::ListKind).
    std::array<size_t, 5> worldSlots_{};
    // The passes (bits of World::ListKind) whose default this component ran.
    unsigned idlePasses_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool destroyed_ = false;
};

}  // namespace platform
