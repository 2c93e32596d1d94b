#pragma once
// The punk drops one banana peel per walk: his script draws a throw index
// from 0 to 6, and on arriving at way-point number (throw index + 1) of his
// walk he throws after up to 0.4 s. A walk with fewer arrivals drops nothing.
// The peel lands at BananaSpawnLocation; freezing him hides it at once.
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "run/MoveObstacle.h"

#include <cstdint>

namespace Tamri {

class ObstacleBanana;

class ObstaclePunk : public MoveObstacle {
public:
    // The throw index is drawn from 0 up to this, inclusive.
    static constexpr std::int32_t kLastThrowIndex = 6;
    static constexpr float kMaxThrowDelaySeconds = 0.4f;

    ObstaclePunk() : MoveObstacle(Enum::Obstacle::Punk) {}

    ObstacleBanana* Banana = nullptr;
    platform::Transform* BananaSpawnLocation = nullptr;

    std::int32_t ThrowIndex() const { return throwIndex; }

    void Spawn() override;
    void OnArrival() override;
    void SetFreeze(bool isFreeze) override;
    void DetermineThrowLocation();
    // Raised by the throw animation as the peel leaves his hand.
    void SpawnBanana();

    void OnAnimationEvent(std::string_view event) override;

protected:
    void RegisterTasks(platform::ai::BehaviorTree& tree) override;

private:
    platform::Routine ThrowRoutine();

    std::int32_t arrivalIndex = 0;
    // None drawn yet in this walk: no throw.
    std::int32_t throwIndex = -1;
};

}  // namespace Tamri
