/*
 * Tells whether the ice is visible, its parents' state included, and triggers its shake animation.
 */
#include "run/ObstacleFreeze.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace Tamri {

bool ObstacleFreeze::IsShown() const { return GetGameObject().ActiveInHierarchy(); }

void ObstacleFreeze::Shake() { Animator->SetTrigger("Shake"); }

}  // namespace Tamri
