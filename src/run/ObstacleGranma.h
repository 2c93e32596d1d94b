#pragma once
// The grandmother: the slowest walker, with nothing of her own.
#include "run/MoveObstacle.h"

namespace Tamri {

class ObstacleGranma : public MoveObstacle {
public:
    ObstacleGranma() : MoveObstacle(Enum::Obstacle::Granma) {}
};

}  // namespace Tamri
