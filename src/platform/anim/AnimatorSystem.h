#pragma once
// The enabled animators of one world, advanced together from one hook of the
// world's animation phase. One hook per world, rather than one per animator,
// keeps the hook list still while animation events enable and disable
// animators in the middle of the phase. Kept on the world (World::Service),
// so a new world starts with none and a gone world takes its own along.
#include "platform/core/World.h"

#include <vector>

namespace platform::anim {

class Animator;

class AnimatorSystem : public WorldService {
public:
    explicit AnimatorSystem(World& world);
    ~AnimatorSystem() override;

    // Called by an animator as it is enabled and disabled.
    static void Add(Animator& animator);
    static void Remove(Animator& animator);

    size_t Count() const { return animators_.size(); }

private:
    void Tick();

    World& world_;
    World::HookId hook_ = 0;
    std::vector<Animator*> animators_;
    // A snapshot per tick, since animation events may add or remove animators:
    // one removed while the tick runs (disabled or destroyed, which disables it
    // first) is struck out of it. The buffer is kept, so that a frame allocates
    // nothing once it has grown.
    std::vector<Animator*> ticking_;
};

}  // namespace platform::anim
