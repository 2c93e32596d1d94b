#include "run/NodeCustomer.h"

#include "run/Customer.h"
#include "run/Group.h"
#include "run/PlayerController.h"
#include "run/RunSounds.h"
#include "run/Table.h"

#include <algorithm>

namespace Tamri {

void NodeCustomer::Execute(Enum::SelectDirection direction) {
    PlayerController& waiter = *Player();
    Group* group = Table->Group;
    if (!group || !waiter.HasPlate() || !group->AnyWaiting()) return;
    const std::vector<Enum::Food> held = waiter.FoodInPlate();
    const auto wants = [&held](const Customer* c) { return c->IsWaiting && std::ranges::count(held, c->Food) > 0; };
    const auto chosen = std::ranges::find_if(group->Customers, wants);
    if (chosen != group->Customers.end()) {
        waiter.ServePlate((*chosen)->Food, direction, true);
        (*chosen)->EatFood();
        return;
    }
    waiter.ServePlate(held.front(), direction, false);
    for (Customer* customer : group->Customers) customer->Shaking();
    RunSounds::PlayOneShot(Enum::Sound::CustomerNotWantFood);
}

}  // namespace Tamri
