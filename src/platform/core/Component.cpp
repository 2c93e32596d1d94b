/*
 * Keeps the lifecycle state of a component and runs its hooks from it. The flags pair each
 * OnDisable with an earlier OnEnable, and Awake and destruction happen once. Routines are handed
 * to the world, with the component as their owner.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }
World& Component::GetWorld() const { return gameObject_->GetWorld(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) GetWorld().MayStartPending();
    // On an inactive object only the flag changes; no hook runs.
    if (!gameObject_->ActiveInHierarchy()) return;
    if (enabled) RunEnable();
    else RunDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_->ActiveInHierarchy()) {
        Log::Error("Routine could not be started because the object '" + gameObject_->Name() + "' is inactive.");
        return {};
    }
    return GetWorld().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    GetWorld().Routines().Stop(handle);
    // Emptied so that the caller no longer holds a stopped routine.
    handle = {};
}

void Component::StopAllRoutines() { GetWorld().Routines().StopOwnedBy(this); }

void Component::RunAwake() {
    if (awoken_) return;
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    if (enableCalled_ || destroyed_) return;
    // Set before the hook, so a nested call from OnEnable does not run it again.
    enableCalled_ = true;
    OnEnable();
}

void Component::RunDisable() {
    if (!enableCalled_) return;
    enableCalled_ = false;
    OnDisable();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    // OnDisable runs first, while the component does not yet count as destroyed.
    RunDisable();
    destroyed_ = true;
    gameObject_->ChangedComponents();  // lookups skip it from now on
    StopAllRoutines();
    // A component that never woke gets no OnDestroy.
    if (awoken_) OnDestroy();
}

}  // namespace platform
