#pragma once
// A walking obstacle, as far as the run controller sends it: it is shown when
// it walks in and goes back to its pool when it leaves, which lets the next
// one follow. Its route, speed, behaviour and freezing join it with the
// obstacles' own work.
#include "data/Enum.h"
#include "platform/core/Component.h"

namespace Tamri {

class ObstaclePooler;
class Restaurant;

class MoveObstacle : public platform::Component {
public:
    explicit MoveObstacle(Enum::Obstacle type) : Type(type) {}

    Enum::Obstacle Type;
    Tamri::Restaurant* Restaurant = nullptr;
    ObstaclePooler* Pooler = nullptr;

    bool IsWalking() const;
    void Spawn();
    // Leaves the run: back to the run's pool, and the next obstacle is sent.
    void Despawn();
    // Leaves the room behind the main menu, and the next one is sent.
    void DespawnInMainMenu();
};

}  // namespace Tamri
