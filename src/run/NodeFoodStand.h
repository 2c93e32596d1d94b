#pragma once
// The node facing one plate place of a food stand: a swipe towards the stand
// takes the dish waiting on that place into a free hand.
#include "run/BaseNode.h"

namespace Tamri {

class FoodStandController;

class NodeFoodStand : public BaseNode {
public:
    // Place 0 of the stand is reached from the node with IsLeft, place 1 from the other.
    bool IsLeft = false;
    // The stand's index in the layout: 0 the national (left) stand, 1 the international (right) one.
    int Stand = 0;
    Tamri::FoodStandController* FoodStand = nullptr;

protected:
    void Execute(Enum::SelectDirection direction) override;
};

}  // namespace Tamri
