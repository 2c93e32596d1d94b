#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::anim {
namespace {

struct WorldAnimators {
    std::uint64_t generation = 0;  // tells this world's hook from an older one still waiting for removal
    World::HookId hook = 0;
    std::vector<Animator*> animators;
};

std::unordered_map<World*, WorldAnimators>& Registry() {
    static std::unordered_map<World*, WorldAnimators> registry;
    return registry;
}

std::uint64_t lastGeneration = 0;
World* ticking = nullptr;

// A hook may not be removed while it runs, so an emptied world's hook goes in
// the main-loop jobs that follow the animation phase.
void Retire(World& world, WorldAnimators& entry) {
    const World::HookId hook = entry.hook;
    Registry().erase(&world);
    if (ticking == &world)
        world.MainLoopJobs().Add([&world, hook] { world.RemoveHook(hook); });
    else
        world.RemoveHook(hook);
}

void Tick(World& world, std::uint64_t generation) {
    auto it = Registry().find(&world);
    if (it == Registry().end() || it->second.generation != generation) return;
    // A snapshot, since animation events may add or remove animators; the
    // buffer is kept so that a frame allocates nothing once it has grown.
    static std::vector<Ref<Animator>> animators;
    animators.assign(it->second.animators.begin(), it->second.animators.end());
    ticking = &world;
    for (const Ref<Animator>& ref : animators) {
        Animator* animator = ref.Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        const bool scaled = animator->UpdateMode() == AnimatorUpdateMode::Normal;
        animator->Advance(scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime());
    }
    animators.clear();
    it = Registry().find(&world);
    if (it != Registry().end() && it->second.animators.empty()) Retire(world, it->second);
    ticking = nullptr;
}

}  // namespace

void AnimatorSystem::Add(Animator& animator) {
    World& world = animator.GetWorld();
    auto& registry = Registry();
    auto it = registry.find(&world);
    if (it == registry.end()) {
        WorldAnimators entry;
        entry.generation = ++lastGeneration;
        const std::uint64_t generation = entry.generation;
        entry.hook = world.AddHook(FramePhase::Animation, [&world, generation] { Tick(world, generation); });
        it = registry.emplace(&world, std::move(entry)).first;
    }
    it->second.animators.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    World& world = animator.GetWorld();
    auto it = Registry().find(&world);
    if (it == Registry().end()) return;
    std::erase(it->second.animators, &animator);
    // While the world's animators are being advanced, the entry stays until the pass ends.
    if (it->second.animators.empty() && ticking != &world) Retire(world, it->second);
}

}  // namespace platform::anim
