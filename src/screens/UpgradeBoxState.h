#pragma once
// What one box of the upgrade room shows for one kind, worked out from the
// profile and the upgrade table alone: which groups are visible, what the
// buy group says, whether buying is possible and what the remote's confirm
// key does. Kept apart from the widgets so that every state can be checked
// without drawing.
#include "data/DesignEnums.h"
#include "data/StaticUpgrade.h"

#include <cstdint>
#include <string>

namespace Tamri {

class UserData;

struct UpgradeBoxState {
    enum class Confirm { Nothing, Buy, Equip };

    BlueprintType Type = BlueprintType::Freeze;
    StaticUpgradeData Row;         // the next level, or the last once it is reached
    bool ShowLifeMarks = false;    // a Life upgrade row
    bool ShowStarMarks = false;    // a Food upgrade row
    std::int32_t LitLives = 0;
    std::int32_t LitStars = 0;
    bool CanBuy = false;           // the buy group is shown
    std::string BlueprintText;     // "owned/needed"
    std::string PriceText;
    bool BuyClickable = false;     // neither blueprints nor coins are short
    bool ShowOverlay = false;      // one of them is
    bool ShowEquip = false;
    bool ShowEquipped = false;
    Confirm ConfirmAction = Confirm::Buy;

    // Throws DesignDataError when the table has no row for the profile's level.
    static UpgradeBoxState Of(const UserData& user, BlueprintType type);
};

}  // namespace Tamri
