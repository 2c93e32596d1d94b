#pragma once
// Which pairs of colliders touch. Box2D reports begin and end per contact;
// overlaps Box2D never looks for (a kinematic trigger and a static or
// kinematic collider) are marked after each step. Evaluate compares the state
// with the last step's and queues enter, stay and exit events, so a contact
// that Box2D ends and begins again around a rebuilt shape or a changed body
// type reads as staying. Only physics/*.cpp include this.
#include "platform/physics/PhysicsEvent.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace platform {

// Every fixture carries the collider it was made for.
inline Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void MarkOverlap(Collider& a, Collider& b);
    // Appends the events of the step just taken, in pair order.
    void Evaluate(std::vector<PhysicsEvent>& events);
    // Called as an enter goes out, so that an exit only ever follows a delivered enter.
    void MarkEntered(std::uint64_t pair);
    // Drops every pair with collider, appending exits for those that had entered.
    void Forget(const Collider& collider, std::vector<PhysicsEvent>& events);

private:
    struct Pair {
        std::uint64_t key = 0;
        Collider* a = nullptr;  // the lower id
        Collider* b = nullptr;
        b2Contact* contact = nullptr;  // while Box2D reports them touching
        bool overlapping = false;      // marked in this step
        bool touching = false;         // as of the last evaluation
        bool entered = false;          // its enter has gone out
        bool trigger = false;          // the kind its enter was delivered as
    };

    Pair& Find(Collider& a, Collider& b);
    Pair* FindExisting(std::uint64_t key);
    static PhysicsEvent MakeEvent(const Pair& pair, PhysicsEvent::Kind kind, PhysicsEvent::Phase phase);

    std::vector<Pair> pairs_;  // sorted by key
};

}  // namespace platform
