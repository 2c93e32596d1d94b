#pragma once
// The player's profile as the server keeps it; it replaces the device's at sign-in.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include "data/DesignEnums.h"
#include "server/records/ItemData.h"
#include "server/records/ReturnData.h"
#include "server/records/UpgradeData.h"

namespace Tamri {

struct UserReturnData : public ReturnData {
    std::string UserId;
    std::int32_t TutorialStatus = 0;
    std::int64_t LastPlaySeconds = 0;  // Unix milliseconds
    std::int32_t TamriCoin = 0;
    std::int64_t HighScore = 0;
    BlueprintType PowerUp = BlueprintType::Freeze;
    std::map<ItemType, std::string> Inventory;                  // the equipped item of each slot
    nlohmann::ordered_map<std::string, ItemData> Storage;       // every shop item by id, in the shop's order
    nlohmann::ordered_map<BlueprintType, UpgradeData> Upgrade;  // per kind, in the upgrade table's order
    std::int32_t RewardBoxCount = 0;                            // reward boxes opened today
    std::int32_t PlayGameCount = 0;
    bool IsAlreadyRate = false;

    template <class F>
    void Fields(F&& f) {
        ReturnData::Fields(f);
        f("UserId", UserId);
        f("TutorialStatus", TutorialStatus);
        f("LastPlaySeconds", LastPlaySeconds);
        f("TamriCoin", TamriCoin);
        f("HighScore", HighScore);
        f("PowerUp", PowerUp);
        f("Inventory", Inventory);
        f("Storage", Storage);
        f("Upgrade", Upgrade);
        f("RewardBoxCount", RewardBoxCount);
        f("PlayGameCount", PlayGameCount);
        f("IsAlreadyRate", IsAlreadyRate);
    }
};

}  // namespace Tamri
