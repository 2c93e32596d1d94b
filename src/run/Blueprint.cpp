#include "run/Blueprint.h"

#include "platform/core/GameObject.h"
#include "run/Poolers.h"

namespace Tamri {

void Blueprint::Awake() { pool_ = GetGameObject().GetComponentInParent<BlueprintPooler>(); }

void Blueprint::Spawn(BlueprintType type, const glm::vec3& worldPosition) {
    type_ = type;
    worldPosition_ = worldPosition;
    GetGameObject().SetActive(true);
    StartRoutine(Transition());
}

platform::Routine Blueprint::Transition() {
    co_await platform::WaitSeconds{Duration};
    if (pool_) pool_->ReturnObject(this);
}

}  // namespace Tamri
