/*
 * Advances a world's animators once per Animation phase, from a hook held for as long as the
 * system lives. Tick walks a copy of the registered list, so an animator added meanwhile waits for
 * the next tick. Removal edits both lists.
 */
#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace platform::anim {

AnimatorSystem::AnimatorSystem(World& world) : world_(world) {
    hook_ = world_.AddHook(FramePhase::Animation, [this] { Tick(); });
}

AnimatorSystem::~AnimatorSystem() { world_.RemoveHook(hook_); }

void AnimatorSystem::Add(Animator& animator) {
    animator.GetWorld().Service<AnimatorSystem>().animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    // A world whose animators never started has nothing to remove.
    auto* system = animator.GetWorld().FindService<AnimatorSystem>();
    if (!system) return;
    std::erase(system->animators_, &animator);
    // Blanks the slot instead of erasing it: erasing would shift later entries under Tick's index
    // and skip one.
    std::replace(system->ticking_.begin(), system->ticking_.end(), &animator, static_cast<Animator*>(nullptr));
}

void AnimatorSystem::Tick() {
    ticking_.assign(animators_.begin(), animators_.end());
    for (size_t i = 0; i < ticking_.size(); ++i) {
        Animator* animator = ticking_[i];
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        const bool scaled = animator->UpdateMode() == AnimatorUpdateMode::Normal;
        animator->Advance(scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime());
    }
    ticking_.clear();
}

}  // namespace platform::anim
