/*
 * Runs one score display from Spawn until Duration has passed or Finish cuts it short. Both ways
 * go through End, which calls the follow-up and returns the object to its pool.
 */
#include "run/ScoreText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "run/Poolers.h"

#include <algorithm>
#include <utility>

namespace Tamri {

void ScoreText::Awake() { pool_ = GetGameObject().GetComponentInParent<ScoreTextPooler>(); }

void ScoreText::Spawn(std::int32_t score, const glm::vec3& worldPosition, FollowUp callback) {
    worldPosition_ = worldPosition;
    text_ = std::to_string(score);
    spawnTime_ = platform::Time::TimeSinceStart();
    callback_ = std::move(callback);
    GetGameObject().SetActive(true);
    transition_ = StartRoutine(Transition());
}

void ScoreText::Finish() {
    StopRoutine(transition_);
    End();
}

float ScoreText::Progress() const {
    if (Duration <= 0) return 1.0f;
    return std::clamp(static_cast<float>(platform::Time::TimeSinceStart() - spawnTime_) / Duration, 0.0f, 1.0f);
}

platform::Routine ScoreText::Transition() {
    co_await platform::WaitSeconds{Duration};
    transition_ = {};
    End();
}

void ScoreText::End() {
    // The callback is emptied before it is called, so it runs at most once per Spawn, and it runs
    // before the object goes back to the pool.
    if (auto callback = std::exchange(callback_, nullptr)) callback(worldPosition_);
    if (pool_) pool_->ReturnObject(this);
}

}  // namespace Tamri
