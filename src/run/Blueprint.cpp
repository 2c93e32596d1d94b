/*
 * Spawn stamps the start time and starts a routine that waits out Duration and returns the copy to
 * the pool found in Awake, while Progress works from the same stamp.
 */
#include "run/Blueprint.h"

#include "data/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "run/Poolers.h"

#include <algorithm>

namespace Tamri {

std::string Blueprint::SpriteAddress(BlueprintType type) { return "Blueprint_" + EnumName(type); }

void Blueprint::Awake() { pool_ = GetGameObject().GetComponentInParent<BlueprintPooler>(); }

void Blueprint::Spawn(BlueprintType type, const glm::vec3& worldPosition) {
    Set(type);
    worldPosition_ = worldPosition;
    spawnTime_ = platform::Time::TimeSinceStart();
    GetGameObject().SetActive(true);
    StartRoutine(Transition());
}

void Blueprint::Set(BlueprintType type) {
    type_ = type;
    if (Image) Image->SetSprite(SpriteAddress(type));
}

float Blueprint::Progress() const {
    // Also keeps the division below from a zero Duration. With Duration 2, half a second after the
    // spawn gives 0.25.
    if (Duration <= 0) return 1.0f;
    return std::clamp(static_cast<float>(platform::Time::TimeSinceStart() - spawnTime_) / Duration, 0.0f, 1.0f);
}

platform::Routine Blueprint::Transition() {
    co_await platform::WaitSeconds{Duration};
    // Without a pooler among its parents the object simply stays shown.
    if (pool_) pool_->ReturnObject(this);
}

}  // namespace Tamri
