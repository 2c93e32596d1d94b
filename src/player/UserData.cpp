#include "player/UserData.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Tamri {
namespace {

// moves to Const (FoodItemDictionary): which dish each stand item serves.
constexpr std::array<std::pair<Enum::Food, std::string_view>, 6> kFoodItems{{
    {Enum::Food::NasiGoreng, "SN01"},
    {Enum::Food::SotoAyam, "SN02"},
    {Enum::Food::SatePadang, "SN03"},
    {Enum::Food::Hamburger, "SI01"},
    {Enum::Food::FriedChicken, "SI02"},
    {Enum::Food::Pizza, "SI03"},
}};

}  // namespace

std::int32_t UserData::GetPlayerHealth() const { return static_cast<std::int32_t>(LifeMultiplier); }

Enum::Food UserData::GetRestaurantFood(Enum::FoodDirection direction) const {
    const ItemType slot =
        direction == Enum::FoodDirection::Right ? ItemType::StandInternational : ItemType::StandNational;
    auto equipped = Inventory.find(slot);
    if (equipped == Inventory.end()) throw std::out_of_range("no food stand is equipped in the slot " + EnumName(slot));
    for (const auto& [food, id] : kFoodItems) {
        if (id == equipped->second) return food;
    }
    throw std::out_of_range("the equipped stand item [" + equipped->second + "] serves no food");
}

}  // namespace Tamri
