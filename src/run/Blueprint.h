#pragma once
// A blueprint's picture. Dropped in the run, it rises from a table for
// Duration seconds (its transition) and goes back to its pool; the game
// screen draws it at the screen position of its world point. As an icon (the
// game-over popup's counts) it shows its kind's picture in its Image.
#include "data/DesignEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <glm/glm.hpp>

#include <string>

namespace platform::ui {
class Image;
}

namespace Tamri {

class BlueprintPooler;

class Blueprint : public platform::Component {
public:
    float Duration = 1.0f;
    platform::ui::Image* Image = nullptr;

    // The picture of a kind of blueprint: "Blueprint_LuckyDay" and so on.
    static std::string SpriteAddress(BlueprintType type);

    BlueprintType Type() const { return type_; }
    const glm::vec3& WorldPosition() const { return worldPosition_; }
    // From 0 when dropped to 1 when the transition ends.
    float Progress() const;

    void Spawn(BlueprintType type, const glm::vec3& worldPosition);
    void Set(BlueprintType type);

protected:
    void Awake() override;

private:
    platform::Routine Transition();

    BlueprintPooler* pool_ = nullptr;
    BlueprintType type_ = BlueprintType::LuckyDay;
    glm::vec3 worldPosition_{0.0f};
    double spawnTime_ = 0;
};

}  // namespace Tamri
