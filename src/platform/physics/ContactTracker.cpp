/*
 * Keeps a sorted list of touching collider pairs and turns its changes into events. Box2D's
 * callbacks set and clear contacts, MarkOverlap adds the overlaps found after the step, and
 * Evaluate then compares each pair with its last state. Forget takes out a collider that leaves
 * between evaluations.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Ids 2 and 5 give 0x0000000200000005, so keys sort by the lower id first, then by the higher.
std::uint64_t KeyOf(std::uint32_t low, std::uint32_t high) { return (std::uint64_t{low} << 32) | high; }

}  // namespace

// Ids are private to Collider; the tracker is its friend.
ContactTracker::Pair& ContactTracker::Find(Collider& a, Collider& b) {
    // Ordering by id makes both fixture orders lead to the same entry.
    Collider* low = a.id_ < b.id_ ? &a : &b;
    Collider* high = low == &a ? &b : &a;
    const std::uint64_t key = KeyOf(low->id_, high->id_);
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, std::uint64_t k) { return p.key < k; });
    // Inserting at the lower bound keeps the list sorted for the binary searches. The returned
    // reference holds only until the list next changes.
    if (it == pairs_.end() || it->key != key) it = pairs_.insert(it, Pair{key, low, high});
    return *it;
}

ContactTracker::Pair* ContactTracker::FindExisting(std::uint64_t key) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (a && b) Find(*a, *b).contact = contact;
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    const std::uint64_t key = a->id_ < b->id_ ? KeyOf(a->id_, b->id_) : KeyOf(b->id_, a->id_);
    // The end of a contact other than the stored one is ignored. The entry itself stays, so that
    // Evaluate can still send the exit.
    if (Pair* pair = FindExisting(key); pair && pair->contact == contact) pair->contact = nullptr;
}

void ContactTracker::MarkOverlap(Collider& a, Collider& b) { Find(a, b).overlapping = true; }

void ContactTracker::MarkEntered(std::uint64_t key) {
    if (Pair* pair = FindExisting(key)) pair->entered = true;
}

PhysicsEvent ContactTracker::MakeEvent(const Pair& pair, PhysicsEvent::Kind kind, PhysicsEvent::Phase phase) {
    PhysicsEvent event;
    event.kind = kind;
    event.phase = phase;
    event.pair = pair.key;
    event.a = pair.a;
    event.b = pair.b;
    event.aBody = pair.a->AttachedRigidbody();
    event.bBody = pair.b->AttachedRigidbody();
    // Triggers and exits carry no points; by an exit the contact may be gone.
    if (kind != PhysicsEvent::Kind::Collision || phase == PhysicsEvent::Phase::Exit || !pair.contact) return event;
    b2WorldManifold manifold;
    pair.contact->GetWorldManifold(&manifold);
    // Box2D's normal points from its fixture A to B, which need not be ours.
    const float sign = ColliderOf(pair.contact->GetFixtureA()) == pair.a ? 1.0f : -1.0f;
    event.contactCount = std::min(pair.contact->GetManifold()->pointCount, 2);
    for (int i = 0; i < event.contactCount; ++i) {
        event.contacts[i].point = {manifold.points[i].x, 0.0f, manifold.points[i].y};
        event.contacts[i].normal = {sign * manifold.normal.x, 0.0f, sign * manifold.normal.y};
    }
    return event;
}

void ContactTracker::Evaluate(std::vector<PhysicsEvent>& events) {
    using Kind = PhysicsEvent::Kind;
    using Phase = PhysicsEvent::Phase;
    // Live pairs are moved to the front in place. kept never passes i, so no unvisited pair is
    // overwritten and the key order survives.
    size_t kept = 0;
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& pair = pairs_[i];
        const bool now = pair.contact != nullptr || pair.overlapping;
        const bool trigger = pair.a->IsTrigger() || pair.b->IsTrigger();
        // A mark counts for one evaluation and must be set again after the next step, whereas a
        // contact lasts until Box2D ends it.
        pair.overlapping = false;
        // When a touching solid pair turns into a trigger, this sends a collision exit under the
        // old kind, and the block below sends a trigger enter in the same pass.
        if (pair.touching && (!now || trigger != pair.trigger)) {
            events.push_back(MakeEvent(pair, pair.trigger ? Kind::Trigger : Kind::Collision, Phase::Exit));
            pair.touching = false;
        }
        if (now) {
            const Phase phase = pair.touching ? Phase::Stay : Phase::Enter;
            if (phase == Phase::Enter) pair.entered = false;
            pair.touching = true;
            pair.trigger = trigger;
            events.push_back(MakeEvent(pair, trigger ? Kind::Trigger : Kind::Collision, phase));
        }
        if (now) pairs_[kept++] = pair;
    }
    pairs_.resize(kept);
}

void ContactTracker::Forget(const Collider& collider, std::vector<PhysicsEvent>& events) {
    std::erase_if(pairs_, [&](const Pair& pair) {
        if (pair.a != &collider && pair.b != &collider) return false;
        // A pair whose enter is still queued gets no exit; Deliver will drop that enter once the
        // collider is out of the simulation.
        if (pair.touching && pair.entered) {
            const auto kind = pair.trigger ? PhysicsEvent::Kind::Trigger : PhysicsEvent::Kind::Collision;
            events.push_back(MakeEvent(pair, kind, PhysicsEvent::Phase::Exit));
        }
        return true;
    });
}

}  // namespace platform
