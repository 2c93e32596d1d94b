#pragma once
// One ready obstacle of each kind (not a growing pool): the run has one and
// the main menu has one.
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "run/MoveObstacle.h"

#include <array>

namespace Tamri {

class ObstaclePooler : public platform::Component {
public:
    explicit ObstaclePooler(Tamri::Restaurant& restaurant) : restaurant_(restaurant) {}

    // The instance of that kind; it is not shown until it spawns.
    MoveObstacle* GetObject(Enum::Obstacle kind) const { return obstacles_.at(static_cast<size_t>(kind)); }
    void ReturnObject(MoveObstacle* obstacle);
    // The first shown instance, in the order Granma, Granpa, Child, Punk, or null.
    MoveObstacle* GetUsedObstacle() const;

protected:
    void Awake() override;

private:
    Tamri::Restaurant& restaurant_;
    std::array<MoveObstacle*, 4> obstacles_{};
};

}  // namespace Tamri
