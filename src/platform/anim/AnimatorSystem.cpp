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
    if (auto* system = animator.GetWorld().FindService<AnimatorSystem>()) std::erase(system->animators_, &animator);
}

void AnimatorSystem::Tick() {
    ticking_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& ref : ticking_) {
        Animator* animator = ref.Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        const bool scaled = animator->UpdateMode() == AnimatorUpdateMode::Normal;
        animator->Advance(scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime());
    }
    ticking_.clear();
}

}  // namespace platform::anim
