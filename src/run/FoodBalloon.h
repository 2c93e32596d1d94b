#pragma once
// The order balloon above a waiting customer: which dish it shows and the
// world point it floats over (its picture is the dish's sprite).
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <glm/glm.hpp>

namespace Tamri {

class FoodBalloon : public platform::Component {
public:
    Enum::Food Food() const { return food_; }
    const glm::vec3& WorldPosition() const { return worldPosition_; }

    void Show(Enum::Food food, const glm::vec3& anchor) {
        food_ = food;
        worldPosition_ = anchor;
        GetGameObject().SetActive(true);
    }

private:
    Enum::Food food_ = Enum::Food::NasiGoreng;
    glm::vec3 worldPosition_{0.0f};
};

}  // namespace Tamri
