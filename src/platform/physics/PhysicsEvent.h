#pragma once
// One enter, stay or exit between two colliders, queued after a step and
// delivered to the components of both sides.
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

#include <array>
#include <cstdint>

namespace platform {

struct PhysicsEvent {
    enum class Kind { Trigger, Collision };
    enum class Phase { Enter, Stay, Exit };

    Kind kind = Kind::Trigger;
    Phase phase = Phase::Enter;
    std::uint64_t pair = 0;  // the tracker's key of the two colliders
    Ref<Collider> a;
    Ref<Collider> b;
    // Their Rigidbodies when the event was made: a removed collider has none by delivery.
    Ref<Rigidbody> aBody;
    Ref<Rigidbody> bBody;
    int contactCount = 0;
    std::array<ContactPoint, 2> contacts{};  // normals from a towards b
};

// To the components of a's object and of its Rigidbody's object, then the same
// for b. Enter and stay are dropped once either collider has left the
// simulation (its exit went out then); nothing reaches inactive objects or
// disabled components.
void Deliver(const PhysicsEvent& event);

}  // namespace platform
