/*
 * Owns the Box2D world and drives it from two frame hooks. Step pushes moved Transforms into
 * Box2D, simulates, lets the bodies finish the step and looks for kinematic overlaps;
 * DeliverEvents then turns the tracker's state into calls on components. Handlers thus run outside
 * Box2D's own step, where bodies and fixtures may be created and destroyed. Colliders and
 * Rigidbodies join and leave through the Add and Remove methods, which keep the links between
 * them.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/GameObject.h"
#include "platform/core/ScratchVector.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsEvent.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool IsAtOrBelow(const GameObject& object, const GameObject& ancestor) {
    return &object == &ancestor || object.IsChildOf(ancestor);
}

}  // namespace

// Gravity is zero because Box2D's plane is the floor, where no direction is down.
PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), box2d_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      contacts_(std::make_unique<ContactTracker>()) {
    // Bodies at rest stay awake, so Box2D goes on updating their contacts.
    box2d_->SetAllowSleeping(false);
    box2d_->SetContactListener(contacts_.get());
    stepHook_ = world_.AddHook(FramePhase::Physics, [this] { Step(); });
    eventsHook_ = world_.AddHook(FramePhase::PhysicsEvents, [this] { DeliverEvents(); });
}

PhysicsWorld::~PhysicsWorld() {
    // Both hooks capture this, so they go first.
    world_.RemoveHook(stepHook_);
    world_.RemoveHook(eventsHook_);
    // Box2D holds a raw pointer to the listener, so its world goes while contacts_ still exists.
    box2d_.reset();
}

size_t PhysicsWorld::BodyCount() const { return static_cast<size_t>(box2d_->GetBodyCount()); }

void PhysicsWorld::AddRigidbody(Rigidbody& rigidbody) {
    rigidbody.physics_ = this;
    // The body must exist before the loop below, since FindRigidbody passes over a Rigidbody
    // without one. Colliders with a nearer Rigidbody find that one again and stay as they are.
    rigidbody.CreateBody(*box2d_);
    rigidbodies_.push_back(&rigidbody);
    for (Collider* collider : colliders_) {
        if (IsAtOrBelow(collider->GetGameObject(), rigidbody.GetGameObject())) Reattach(*collider);
    }
}

// Its colliders fall to the next Rigidbody up or become static, unless they
// are about to leave with the object themselves.
void PhysicsWorld::RemoveRigidbody(Rigidbody& rigidbody) {
    std::erase(rigidbodies_, &rigidbody);
    const GameObject& object = rigidbody.GetGameObject();
    const bool collidersStay = object.ActiveInHierarchy() && !object.IsDestroying();
    // Copied out, so that the body keeps its list's room for when it is switched on again (a pooled obstacle).
    ScratchVector<Collider*> attached;
    attached->assign(rigidbody.colliders_.begin(), rigidbody.colliders_.end());
    rigidbody.colliders_.clear();
    for (Collider* collider : *attached) {
        // Unbuild reaches the body through rigidbody_, so the pointer is cleared afterwards, and
        // the body is destroyed once its fixtures are gone.
        collider->Unbuild();
        collider->rigidbody_ = nullptr;
    }
    rigidbody.DestroyBody(*box2d_);
    rigidbody.physics_ = nullptr;
    // Colliders leaving with the object stay without a fixture, which SyncFromTransform and
    // RemoveCollider both accept.
    if (!collidersStay) return;
    for (Collider* collider : *attached) Reattach(*collider);
}

void PhysicsWorld::Reattach(Collider& collider) {
    Rigidbody* target = collider.FindRigidbody();
    // The fixture test matters after RemoveRigidbody: old and new Rigidbody may both be null, yet
    // the static body is still to be built.
    if (target == collider.rigidbody_ && collider.fixture_) return;
    collider.Unbuild();
    if (collider.rigidbody_) std::erase(collider.rigidbody_->colliders_, &collider);
    collider.rigidbody_ = target;
    if (target) target->colliders_.push_back(&collider);
    collider.Build();
}

void PhysicsWorld::AddCollider(Collider& collider) {
    collider.physics_ = this;
    // Enabling a collider again gives it a new id, so its earlier pairs are not mistaken for new
    // ones.
    collider.id_ = ++lastColliderId_;
    colliders_.push_back(&collider);
    // Build picks the body by rigidbody_, so this link comes first.
    collider.rigidbody_ = collider.FindRigidbody();
    if (collider.rigidbody_) collider.rigidbody_->colliders_.push_back(&collider);
    collider.Build();
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ScratchVector<PhysicsEvent> exits;
    // The order counts: Unbuild lets Box2D end the contacts while the links stand, and Forget
    // records the Rigidbody in the exits before it is cleared.
    collider.Unbuild();
    contacts_->Forget(collider, *exits);
    if (collider.rigidbody_) std::erase(collider.rigidbody_->colliders_, &collider);
    collider.rigidbody_ = nullptr;
    collider.physics_ = nullptr;
    std::erase(colliders_, &collider);
    // Delivered last, when the lists are consistent again, since a handler may add or remove
    // colliders. The exits have a list of their own because DeliverEvents may be looping over
    // events_.
    for (const PhysicsEvent& exit : *exits) Deliver(exit);
}

void PhysicsWorld::Step() {
    const float deltaTime = Time::FixedDeltaTime();
    for (Rigidbody* rigidbody : rigidbodies_) rigidbody->SyncFromTransform();
    // This may re-attach a collider, which changes the Rigidbodies' lists but not colliders_, so
    // the loop stays valid.
    for (Collider* collider : colliders_) collider->SyncFromTransform();
    for (Rigidbody* rigidbody : rigidbodies_) rigidbody->BeginStep(deltaTime);
    box2d_->Step(deltaTime, kVelocityIterations, kPositionIterations);
    for (Rigidbody* rigidbody : rigidbodies_) rigidbody->EndStep();
    // Runs last, to test the poses the step ended with.
    FindKinematicOverlaps();
}

void PhysicsWorld::DeliverEvents() {
    contacts_->Evaluate(events_);
    for (const PhysicsEvent& event : events_) {
        // Marked before the handlers run: if one of them disables a collider of this pair, Forget
        // must see the enter as sent and give the matching exit.
        if (event.phase == PhysicsEvent::Phase::Enter) contacts_->MarkEntered(event.pair);
        Deliver(event);
    }
    events_.clear();
}

// Box2D pairs a body only with dynamic ones; a kinematic trigger crossing a
// static or kinematic collider is found here, as engines usually report it.
void PhysicsWorld::FindKinematicOverlaps() {
    struct Query : b2QueryCallback {
        ContactTracker* tracker = nullptr;
        Collider* self = nullptr;

        bool ReportFixture(b2Fixture* fixture) override {
            Collider* other = ColliderOf(fixture);
            const b2Body* own = self->fixture_->GetBody();
            const b2Body* body = fixture->GetBody();
            // Dynamic bodies are left out, as Box2D reports their contacts itself.
            if (!other || body == own || body->GetType() == b2_dynamicBody) return true;
            // Kinematic colliders 4 and 9 find each other in both queries; the one from 9 is
            // skipped. A static collider never queries, so it needs no such test.
            if (body->GetType() == b2_kinematicBody && other->id_ < self->id_) return true;  // once per pair
            if (!self->isTrigger_ && !other->isTrigger_) return true;
            // The query compares bounding boxes, which Box2D enlarges, so the shapes themselves
            // decide.
            if (b2TestOverlap(self->fixture_->GetShape(), 0, fixture->GetShape(), 0, own->GetTransform(),
                              body->GetTransform())) {
                tracker->MarkOverlap(*self, *other);
            }
            // Returning false would end the query at this fixture.
            return true;
        }
    } query;
    query.tracker = contacts_.get();
    for (Rigidbody* rigidbody : rigidbodies_) {
        if (!rigidbody->isKinematic_) continue;
        for (Collider* collider : rigidbody->colliders_) {
            if (!collider->fixture_) continue;
            query.self = collider;
            box2d_->QueryAABB(&query, collider->fixture_->GetAABB(0));
        }
    }
}

}  // namespace platform
