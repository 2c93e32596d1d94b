/*
 * Hands one event to both sides, a's first. On each side the collider's object hears it before its
 * Rigidbody's object, and there each active component in turn. Handlers can destroy or disable
 * what comes next, so the references are checked again between calls.
 */
#include "platform/physics/PhysicsEvent.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

using Kind = PhysicsEvent::Kind;
using Phase = PhysicsEvent::Phase;

Collision CollisionFor(const PhysicsEvent& event, Collider& other, Rigidbody* otherBody, float normalSign) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = otherBody;
    collision.contactCount = event.contactCount;
    collision.contacts = event.contacts;
    // The event stores normals from a towards b, so b's side passes -1: (1, 0, 0) reaches it as
    // (-1, 0, 0).
    for (ContactPoint& contact : collision.contacts) contact.normal *= normalSign;
    return collision;
}

void Call(Component& receiver, const PhysicsEvent& event, Collider& other, const Collision& collision) {
    if (event.kind == Kind::Trigger) {
        switch (event.phase) {
        case Phase::Enter: receiver.OnTriggerEnter(other); break;
        case Phase::Stay: receiver.OnTriggerStay(other); break;
        case Phase::Exit: receiver.OnTriggerExit(other); break;
        }
        return;
    }
    switch (event.phase) {
    case Phase::Enter: receiver.OnCollisionEnter(collision); break;
    case Phase::Stay: receiver.OnCollisionStay(collision); break;
    case Phase::Exit: receiver.OnCollisionExit(collision); break;
    }
}

// Handlers may disable, destroy or add anything, so every step re-checks what it uses.
void DeliverToObject(GameObject& object, const PhysicsEvent& event, const Ref<Collider>& other,
                     const Collision& collision) {
    const Ref<GameObject> alive(&object);
    // The count is fixed up front, so components that a handler appends do not hear this event;
    // the size check in the loop covers a list that shrank.
    const size_t count = object.Components().size();
    for (size_t i = 0; i < count; ++i) {
        // alive comes first because object is a plain reference and must not be touched once
        // destroyed.
        if (!alive || !other || object.IsDestroying() || !object.ActiveInHierarchy()) return;
        if (i >= object.Components().size()) return;
        Component* receiver = object.Components()[i].get();
        if (receiver->IsActiveAndEnabled()) Call(*receiver, event, *other, collision);
    }
}

// Holds references into the event, so it must not outlive the Deliver call that builds it.
struct Side {
    const Ref<Collider>& self;
    const Ref<Rigidbody>& selfBody;
    const Ref<Collider>& other;
    const Ref<Rigidbody>& otherBody;
};

void DeliverToSide(const Side& side, const PhysicsEvent& event, float normalSign) {
    const Collision collision = CollisionFor(event, *side.other, side.otherBody.Get(), normalSign);
    GameObject& own = side.self->GetGameObject();
    Rigidbody* rigidbody = side.selfBody.Get();
    // Looked up before the first delivery, as a handler may remove the collider or the Rigidbody;
    // bodyAlive then tells whether the pointer still holds.
    GameObject* bodyObject = rigidbody ? &rigidbody->GetGameObject() : nullptr;
    const Ref<GameObject> bodyAlive(bodyObject);
    DeliverToObject(own, event, side.other, collision);
    // A collider on the same object as its Rigidbody is served once, not twice.
    if (bodyObject && bodyObject != &own && bodyAlive && side.self) {
        DeliverToObject(*bodyObject, event, side.other, collision);
    }
}

bool StillDeliverable(const PhysicsEvent& event) {
    Collider* a = event.a.Get();
    Collider* b = event.b.Get();
    if (!a || !b) return false;
    // An exit needs just the two colliders to exist, because RemoveCollider sends it after taking
    // the collider out of the simulation.
    return event.phase == Phase::Exit || (a->InSimulation() && b->InSimulation());
}

}  // namespace

void Deliver(const PhysicsEvent& event) {
    if (!StillDeliverable(event)) return;
    DeliverToSide({event.a, event.aBody, event.b, event.bBody}, event, 1.0f);
    // The handlers on a's side may have disabled or destroyed either collider.
    if (!StillDeliverable(event)) return;
    DeliverToSide({event.b, event.bBody, event.a, event.aBody}, event, -1.0f);
}

}  // namespace platform
