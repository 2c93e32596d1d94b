#include "run/ScoreText.h"

#include "platform/core/GameObject.h"
#include "run/Poolers.h"

namespace Tamri {

void ScoreText::Awake() { pool_ = GetGameObject().GetComponentInParent<ScoreTextPooler>(); }

void ScoreText::Spawn(std::int32_t score, const glm::vec3& worldPosition, std::function<void()> callback) {
    worldPosition_ = worldPosition;
    text_ = std::to_string(score);
    GetGameObject().SetActive(true);
    StartRoutine(Transition(std::move(callback)));
}

platform::Routine ScoreText::Transition(std::function<void()> callback) {
    co_await platform::WaitSeconds{Duration};
    if (callback) callback();
    if (pool_) pool_->ReturnObject(this);
}

}  // namespace Tamri
