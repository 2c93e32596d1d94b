/*
 * Lays the peel, times it and hides it again. Spawn starts the timer; the timer or an early Vanish
 * triggers the animation, whose SetDisable event hides the object. The routine handle lets Vanish
 * and SetDisable cut the wait short.
 */
#include "run/ObstacleBanana.h"

#include "data/DataStatic.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace Tamri {

bool ObstacleBanana::IsShown() const { return GetGameObject().ActiveSelf(); }

void ObstacleBanana::Spawn(const glm::vec3& position) {
    // Hiding first ends an earlier peel's routine and animation.
    GetGameObject().SetActive(false);
    GetTransform().SetPosition(position);
    GetGameObject().SetActive(true);
    vanishRoutine = StartRoutine(VanishRoutine());
}

platform::Routine ObstacleBanana::VanishRoutine() {
    co_await platform::WaitSeconds{static_cast<float>(DataStatic::Instance()->Stage().bananavanishseconds)};
    // The wait is over, so no handle stays behind for others to stop.
    vanishRoutine = {};
    Animator->SetTrigger("Vanish");
}

void ObstacleBanana::Vanish() {
    StopRoutine(vanishRoutine);
    Animator->SetTrigger("Vanish");
}

void ObstacleBanana::SetDisable() {
    StopRoutine(vanishRoutine);
    GetGameObject().SetActive(false);
}

void ObstacleBanana::OnAnimationEvent(std::string_view event) {
    if (event == "SetDisable") SetDisable();
}

}  // namespace Tamri
