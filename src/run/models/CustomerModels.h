#pragma once
// The five kinds of customer group, one model per member. Each kind has its
// own colour and its own silhouette so that a player tells them apart at a
// glance: the teen boy in a blue hoodie and cap, the teen girl in pink with a
// ponytail, the couple dressed up in reds, the small family in greens
// (father, mother, child), the family in oranges and yellows (father,
// mother, two children).
#include "data/DesignEnums.h"
#include "platform/core/GameObject.h"
#include "run/models/PersonModel.h"

#include <vector>

namespace Tamri {

class CustomerModels {
public:
    // The looks of the group's members, in seating order.
    static std::vector<PersonLook> Members(GroupType type);
    // Builds every member as a child of parent, named "Customer0", "Customer1", ...
    static std::vector<platform::GameObject*> Build(platform::GameObject& parent, GroupType type);
};

}  // namespace Tamri
