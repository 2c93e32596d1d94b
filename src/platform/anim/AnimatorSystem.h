#pragma once
// The enabled animators of each world, advanced together from one hook of the
// world's animation phase. One hook per world, rather than one per animator,
// keeps the hook list still while animation events enable and disable
// animators in the middle of the phase.
namespace platform::anim {

class Animator;

class AnimatorSystem {
public:
    static void Add(Animator& animator);
    static void Remove(Animator& animator);
};

}  // namespace platform::anim
