#include "run/NodeFoodStand.h"

#include "run/FoodStandController.h"
#include "run/PlayerController.h"

namespace Tamri {

void NodeFoodStand::Execute(Enum::SelectDirection direction) {
    PlayerController& waiter = *Player();
    // A walkway laid without its stands (the walkway's own tests) has nothing to take.
    if (!FoodStand || !waiter.HasEmptyPlate()) return;
    const auto [food, taken] = FoodStand->TryTakeFood(IsLeft);
    if (taken) waiter.TakePlate(food, direction);
}

}  // namespace Tamri
