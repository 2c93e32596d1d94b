/*
 * Builds the stands in layout order, then checks that both sides are filled, and last links the
 * walkway's nodes. Two orders are kept side by side: the restaurant's array is indexed by side,
 * while nodes refer to a stand by its position in the layout. The restaurant's Nodes must
 * therefore be filled before this runs.
 */
#include "run/FoodStandBuilder.h"

#include "data/DesignDataError.h"
#include "run/BaseNode.h"
#include "run/FoodStandController.h"
#include "run/NodeFoodStand.h"
#include "run/PlayerController.h"
#include "run/Restaurant.h"

#include <vector>

namespace Tamri {
namespace {

using platform::GameObject;

GameObject& StandObject(GameObject* parent, const RoomLayout::StandLayout& layout,
                        const std::map<Enum::Food, GameObject*>& looks) {
    // The looks of one side are expected to share a parent, so the first one's parent stands for
    // them all. Its placement is left as it is; the layout's position and yaw apply only to a
    // newly created object.
    if (!looks.empty()) return *looks.begin()->second->Parent();
    GameObject* stand = GameObject::Create("FoodStand" + EnumName(layout.Side), parent);
    stand->GetTransform().SetPosition(layout.Position);
    stand->GetTransform().SetEulerAngles({0.0f, layout.Yaw, 0.0f});
    return *stand;
}

FoodStandController* BuildStand(GameObject* parent, const RoomLayout::StandLayout& layout,
                                const std::map<Enum::Food, GameObject*>& looks) {
    GameObject& object = StandObject(parent, layout, looks);
    auto* stand = object.AddComponent<FoodStandController>();
    // Set before Initialize and Synchronize, which both choose their dishes by the side.
    stand->Direction = layout.Side;
    for (size_t i = 0; i < stand->Places.size(); ++i) {
        // The layout gives world points, so the object must already be in place. For an unrotated,
        // unscaled stand at (2, 0, 0), a place at (2.5, 1, 0) becomes (0.5, 1, 0). Initialize then
        // passes these points to the looks it builds.
        stand->Places[i] = object.GetTransform().InverseTransformPoint(layout.Places[i]);
    }
    stand->Initialize();
    stand->Synchronize();
    return stand;
}

}  // namespace

void BuildFoodStands(GameObject* parent, Restaurant& restaurant, const RoomLayout& look, const StandFigures& figures) {
    std::array<FoodStandController*, 2>& bySide = restaurant.FoodStands;
    // Emptied first, so that stands from an earlier call do not count as duplicates.
    bySide = {};
    std::vector<FoodStandController*> inLayoutOrder;
    for (const RoomLayout::StandLayout& layout : look.Stands) {
        const auto side = static_cast<size_t>(layout.Side);
        if (bySide[side])
            throw DesignDataError("Restaurant layout: two stands on the " + EnumName(layout.Side) + " side");
        bySide[side] = BuildStand(parent, layout, figures[side]);
        inLayoutOrder.push_back(bySide[side]);
    }
    for (Enum::FoodDirection side : {Enum::FoodDirection::Left, Enum::FoodDirection::Right}) {
        if (!bySide[static_cast<size_t>(side)]) {
            throw DesignDataError("Restaurant layout: no stand on the " + EnumName(side) + " side");
        }
    }
    // A stand node names its stand by the layout's order of stands.
    for (BaseNode* node : restaurant.Nodes) {
        auto* standNode = dynamic_cast<NodeFoodStand*>(node);
        // With the right stand listed first, Stand 0 means the right one, whatever its index by
        // side; a number beyond the list throws std::out_of_range.
        if (standNode) standNode->FoodStand = inLayoutOrder.at(static_cast<size_t>(standNode->Stand));
    }
}

}  // namespace Tamri
