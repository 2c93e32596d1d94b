#pragma once
// The grandfather: his cane taps at every way-point he sets out for, and his
// script may stop him to look around ("Wait").
#include "run/MoveObstacle.h"

namespace Tamri {

class ObstacleGranpa : public MoveObstacle {
public:
    ObstacleGranpa() : MoveObstacle(Enum::Obstacle::Granpa) {}

    void SetObstaclePoint(int key) override;
    void WaitAnimation();

protected:
    void RegisterTasks(platform::ai::BehaviorTree& tree) override;
};

}  // namespace Tamri
