/*
 * Offers a StopMove task on top of the walker's own tasks and plays the laugh at each spawn.
 */
#include "run/ObstacleChild.h"

#include "run/RunSounds.h"

namespace Tamri {

void ObstacleChild::RegisterTasks(platform::ai::BehaviorTree& tree) {
    MoveObstacle::RegisterTasks(tree);
    tree.RegisterTask("StopMove", Instant([this] { StopMove(); }));
}

void ObstacleChild::Spawn() {
    MoveObstacle::Spawn();
    RunSounds::PlayOneShot(Enum::Sound::ChildLaughing);
}

}  // namespace Tamri
