/*
 * Adds a WaitAnimation task to the walker's own and plays the walking sound each time a way-point
 * is set, after the base has taken the point.
 */
#include "run/ObstacleGranpa.h"

#include "platform/anim/Animator.h"
#include "run/RunSounds.h"

namespace Tamri {

void ObstacleGranpa::RegisterTasks(platform::ai::BehaviorTree& tree) {
    MoveObstacle::RegisterTasks(tree);
    tree.RegisterTask("WaitAnimation", Instant([this] { WaitAnimation(); }));
}

void ObstacleGranpa::SetObstaclePoint(int key) {
    MoveObstacle::SetObstaclePoint(key);
    RunSounds::PlayOneShot(Enum::Sound::GranpaWalk);
}

void ObstacleGranpa::WaitAnimation() { Animator->SetTrigger("Wait"); }

}  // namespace Tamri
