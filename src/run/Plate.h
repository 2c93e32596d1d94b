#pragma once
// The plate on the table in front of a customer, with one dish model per
// food; Set shows exactly the served dish's model.
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace Tamri {

class Plate : public platform::Component {
public:
    struct FoodObject {
        Enum::Food Type;
        platform::GameObject* Object;
    };
    std::vector<FoodObject> FoodObjects;

    void Set(Enum::Food food) {
        for (auto& dish : FoodObjects) dish.Object->SetActive(dish.Type == food);
    }
    void Show(bool shown) { GetGameObject().SetActive(shown); }
    bool IsShown() const { return GetGameObject().ActiveSelf(); }
};

}  // namespace Tamri
