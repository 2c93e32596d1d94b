/*
 * Matches the dishes in the waiter's hands against the waiting members of the table's group, then
 * either feeds one member or has the whole group refuse.
 */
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
    // With nobody left waiting the swipe does nothing, so a group that is only eating never
    // refuses a dish.
    if (!group || !waiter.HasPlate() || !group->AnyWaiting()) return;
    // Read from the hands in place: a serve lists nothing on the heap.
    const auto& plates = waiter.Plates();
    const auto holds = [&plates](Enum::Food food) {
        // An empty hand holds no value and so equals no dish.
        return std::ranges::any_of(plates, [food](const auto& plate) { return plate.second == food; });
    };
    const auto wants = [&holds](const Customer* c) { return c->IsWaiting && holds(c->Food); };
    // The members' order decides, not the hands': if the first waiting member wants the dish in
    // the second hand, that one is served.
    const auto chosen = std::ranges::find_if(group->Customers, wants);
    if (chosen != group->Customers.end()) {
        waiter.ServePlate((*chosen)->Food, direction, true);
        (*chosen)->EatFood();
        return;
    }
    const auto first = std::ranges::find_if(plates, [](const auto& plate) { return plate.second.has_value(); });
    // The dereference relies on HasPlate having found a filled hand above.
    waiter.ServePlate(*first->second, direction, false);
    for (Customer* customer : group->Customers) customer->Shaking();
    RunSounds::PlayOneShot(Enum::Sound::CustomerNotWantFood);
}

}  // namespace Tamri
