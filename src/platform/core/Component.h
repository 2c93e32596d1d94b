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
#include <type_traits>

namespace platform {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

enum FramePass : unsigned { kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4 };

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

    // The frame's passes call only the components whose class overrides
    // FixedUpdate, Update or LateUpdate (FramePassesOf).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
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
    // The FramePass bits of the passes its class takes part in.
    unsigned framePasses_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool destroyed_ = false;
};

// The passes a component class takes part in: those whose function it, or a
// class between it and Component, overrides. Worked out as the class is
// compiled, from where the name each pass calls is declared; derived only to
// reach the protected names, never made.
template <class T>
struct FramePassesOf : T {
    template <class Member>
    static constexpr bool kOverridden = !std::is_same_v<Member, void (Component::*)()>;
    static constexpr unsigned kValue = (kOverridden<decltype(&FramePassesOf::FixedUpdate)> ? kFixedUpdatePass : 0u) |
                                       (kOverridden<decltype(&FramePassesOf::Update)> ? kUpdatePass : 0u) |
                                       (kOverridden<decltype(&FramePassesOf::LateUpdate)> ? kLateUpdatePass : 0u);
};

}  // namespace platform
