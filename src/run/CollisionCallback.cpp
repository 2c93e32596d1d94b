/*
 * Looks up the collider once; a trigger is only logged, and an object without a collider passes
 * silently.
 */
#include "run/CollisionCallback.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace Tamri {

void CollisionCallback::Start() {
    collider = GetGameObject().GetComponent<platform::Collider>();
    if (collider && collider->IsTrigger()) {
        platform::Log::Error("Collider is Trigger, the collision Event will not function");
    }
}

}  // namespace Tamri
