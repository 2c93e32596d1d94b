#pragma once
// The player's profile, as far as the run reads it: the tutorial progress,
// the equipped food stands and the effects of the Life and Food upgrades.
// The rest of the profile (coins, shop, upgrades with their levels, storage)
// joins it with the profile's own work.
#include "data/DesignEnums.h"
#include "data/Enum.h"

#include <cstdint>
#include <map>
#include <string>

namespace Tamri {

class UserData {
public:
    std::string UserId;
    std::int32_t TamriCoin = 0;
    std::int32_t HighScore = 0;
    std::int32_t TutorialStatus = static_cast<std::int32_t>(Enum::TutorialStatus::NotYet);
    std::map<ItemType, std::string> Inventory;      // the equipped item id of each slot
    BlueprintType PowerUp = BlueprintType::Freeze;  // the equipped power-up, one of Const::UnlockTypes
    // The multipliers of the profile's current Life and Food upgrade rows; they
    // stand in for the upgrade levels and their table rows until both exist.
    float LifeMultiplier = 3.0f;
    float FoodMultiplier = 1.0f;

    bool HasDoneTutorial() const { return TutorialStatus == static_cast<std::int32_t>(Enum::TutorialStatus::Done); }
    bool HasNeverPlayedTutorial() const {
        return TutorialStatus == static_cast<std::int32_t>(Enum::TutorialStatus::NotYet);
    }

    // Lives at the start of a run: the Life multiplier cut toward zero (2.9 gives 2).
    std::int32_t GetPlayerHealth() const;
    float GetUserScoreMultiplier() const { return FoodMultiplier; }
    // The dish of the stand equipped on that side; an error when the slot is
    // empty or holds no stand item.
    Enum::Food GetRestaurantFood(Enum::FoodDirection direction) const;
};

}  // namespace Tamri
