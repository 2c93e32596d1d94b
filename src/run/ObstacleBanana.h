#pragma once
// The peel a punk drops. It lies where it landed, apart from the punk, and
// vanishes after the level's bananavanishseconds; its "Vanish" animation ends
// by hiding it.
#include "platform/core/Routine.h"
#include "run/BaseObstacle.h"

#include <glm/glm.hpp>

namespace Tamri {

class ObstacleBanana : public BaseObstacle {
public:
    ObstacleBanana() : BaseObstacle(Enum::Obstacle::Punk) {}

    bool IsShown() const;
    // Lays the peel at position (a peel still lying elsewhere is picked up
    // first) and starts its vanish routine.
    void Spawn(const glm::vec3& position);
    // Stops the vanish routine and starts the "Vanish" animation at once.
    void Vanish();
    // Hides the peel.
    void SetDisable();

    void OnAnimationEvent(std::string_view event) override;

private:
    platform::Routine VanishRoutine();

    platform::RoutineHandle vanishRoutine;
};

}  // namespace Tamri
