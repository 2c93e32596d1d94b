#pragma once
// The food stand of one side of the room: the left one cooks a national dish,
// the right one an international dish, the one the player has equipped. It
// holds one look per dish of its side and shows one of them; the shown look
// is the dish it serves. While a plate place is empty it cooks, one place
// after the other in the order they were taken, each in the level's cooking
// time.
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <span>
#include <utility>

namespace Tamri {

class FoodStandModel;

class FoodStandController : public platform::Component {
public:
    Enum::FoodDirection Direction = Enum::FoodDirection::Left;
    // The look shown, the one of the dish served; null before the first ChangeModel.
    FoodStandModel* Model = nullptr;
    // Where the plate places of a look built here stand, in the stand's frame.
    std::array<glm::vec3, 2> Places{};

    // The dishes of a side, in list order.
    static std::span<const Enum::Food> SideFoods(Enum::FoodDirection side);

    // Takes up the looks drawn below the stand (each named after its dish),
    // builds those that are not, and hides them all. Throws DesignDataError
    // when the stand's animation is missing.
    void Initialize();
    // Shows the look of the equipped stand and cooks at the level's speed.
    void Synchronize();
    // Shows the look of foodType only; it carries on with the stand's empty
    // places. std::invalid_argument, and nothing changes, for a dish of the other side.
    void ChangeModel(Enum::Food foodType);
    // The cooking animation runs faster as the kitchen gets quicker than at
    // level 1; before the first ChangeModel the first look shown takes it up.
    void SynchronizeCookingSpeed();
    // The dish of the shown look, and whether the place (0 with isLeft, else 1)
    // had a plate to take. The stand cooks on either way.
    std::pair<Enum::Food, bool> TryTakeFood(bool isLeft);

    bool IsCookingRoutineRunning() const;
    const std::map<Enum::Food, FoodStandModel*>& Models() const { return models; }

private:
    platform::Routine CookingRoutine();

    std::map<Enum::Food, FoodStandModel*> models;
    platform::RoutineHandle cookingRoutine;
    float cookingSpeed = 1.0f;
};

}  // namespace Tamri
