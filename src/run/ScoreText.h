#pragma once
// The floating score number over a table. It rises and fades for Duration
// seconds (its transition), runs the caller's follow-up and goes back to its
// pool. It holds what is shown and how far the transition has got; the
// game screen draws it at the screen position of its world point.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace Tamri {

class ScoreTextPooler;

class ScoreText : public platform::Component {
public:
    float Duration = 1.0f;

    const std::string& Text() const { return text_; }
    const glm::vec3& WorldPosition() const { return worldPosition_; }
    // From 0 when shown to 1 when the transition ends.
    float Progress() const;

    // The follow-up is told where the text stood.
    using FollowUp = std::function<void(const glm::vec3& worldPosition)>;
    void Spawn(std::int32_t score, const glm::vec3& worldPosition, FollowUp callback);
    // Ends the transition at once: the follow-up runs now and the text goes
    // back to its pool.
    void Finish();

protected:
    void Awake() override;

private:
    platform::Routine Transition();
    void End();

    ScoreTextPooler* pool_ = nullptr;
    std::string text_;
    glm::vec3 worldPosition_{0.0f};
    double spawnTime_ = 0;
    FollowUp callback_;
    platform::RoutineHandle transition_;
};

}  // namespace Tamri
