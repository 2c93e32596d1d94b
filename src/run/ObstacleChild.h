#pragma once
// The child: the fastest walker, laughing as it runs in. StopMove stops it for
// good (until its next walk), as the tutorial does.
#include "run/MoveObstacle.h"

namespace Tamri {

class ObstacleChild : public MoveObstacle {
public:
    ObstacleChild() : MoveObstacle(Enum::Obstacle::Child) {}

    void Spawn() override;
    void StopMove() { frozen = true; }

protected:
    void RegisterTasks(platform::ai::BehaviorTree& tree) override;
};

}  // namespace Tamri
