#pragma once
// A dropped blueprint: its kind's picture over a world point for Duration
// seconds (its transition), then back to its pool.
#include "data/DesignEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <glm/glm.hpp>

namespace Tamri {

class BlueprintPooler;

class Blueprint : public platform::Component {
public:
    float Duration = 1.0f;

    BlueprintType Type() const { return type_; }
    const glm::vec3& WorldPosition() const { return worldPosition_; }

    void Spawn(BlueprintType type, const glm::vec3& worldPosition);

protected:
    void Awake() override;

private:
    platform::Routine Transition();

    BlueprintPooler* pool_ = nullptr;
    BlueprintType type_ = BlueprintType::LuckyDay;
    glm::vec3 worldPosition_{0.0f};
};

}  // namespace Tamri
