#pragma once
// The simulation of one World, made when its first Rigidbody or Collider is
// enabled. Each fixed step: bodies follow Transforms moved by code, pending
// moves start, Box2D steps 0.02 s, bodies write back (FramePhase::Physics);
// after FixedUpdate the enter, stay and exit events of the step are delivered
// in collider-registration order (FramePhase::PhysicsEvents).
#include "platform/core/World.h"

#include <memory>
#include <vector>

class b2World;

namespace platform {

class Collider;
class ContactTracker;
class Rigidbody;
struct PhysicsEvent;

class PhysicsWorld : public WorldService {
public:
    explicit PhysicsWorld(World& world);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    static PhysicsWorld& Of(World& world) { return world.Service<PhysicsWorld>(); }

    // The components register themselves while active and enabled.
    void AddRigidbody(Rigidbody& rigidbody);
    void RemoveRigidbody(Rigidbody& rigidbody);
    void AddCollider(Collider& collider);
    // Delivers exit events for what it touched at once, to objects still active.
    void RemoveCollider(Collider& collider);
    // Moves a collider to the body it now belongs to (after re-parenting).
    void Reattach(Collider& collider);

    b2World& Box2D() { return *box2d_; }
    size_t BodyCount() const;

private:
    void Step();
    void DeliverEvents();
    void FindKinematicOverlaps();

    World& world_;
    std::unique_ptr<b2World> box2d_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<Rigidbody*> rigidbodies_;
    std::vector<Collider*> colliders_;
    std::vector<PhysicsEvent> events_;
    std::uint32_t lastColliderId_ = 0;
    World::HookId stepHook_ = 0;
    World::HookId eventsHook_ = 0;
};

}  // namespace platform
