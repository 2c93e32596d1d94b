#pragma once
// The player's profile: identity, tutorial progress, coins, best score, the
// shop items owned and worn, upgrade levels and blueprints, the chosen
// power-up, today's reward boxes, the rate-us flag and the games played.
// Anything that costs coins is asked of the server, and the profile takes
// the server's figures from the answer; every change is saved at once.
// Stored under "User".
#include "data/DesignEnums.h"
#include "data/Enum.h"
#include "server/records/ItemData.h"
#include "server/records/UpgradeData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Tamri {

class UserData {
public:
    static constexpr std::string_view kTypeName = "UserData";
    using Action = std::function<void()>;

    std::string UserId;
    std::int32_t TutorialStatus = 0;   // a Enum::TutorialStatus value
    std::int64_t LastPlaySeconds = 0;  // Unix milliseconds, despite the name
    std::int32_t TamriCoin = 0;        // always the server's last figure
    std::int64_t HighScore = 0;
    BlueprintType PowerUp{};                                    // the equipped power-up, one of Const::UnlockTypes
    std::map<ItemType, std::string> Inventory;                  // the item worn in each slot
    nlohmann::ordered_map<std::string, ItemData> Storage;       // every shop item, in the shop's order
    nlohmann::ordered_map<BlueprintType, UpgradeData> Upgrade;  // per kind, in the upgrade table's order
    std::int32_t RewardBoxCount = 0;                            // reward boxes opened today
    bool IsAlreadyRate = false;
    std::int32_t PlayGameCount = 0;  // games finished since the rate-us popup was last due

    // Every field at its zero value, for reading a stored or received profile.
    UserData() = default;
    // A new player's profile from the design catalogue, which must be loaded:
    // every shop item listed, the free ones owned and worn, one entry per
    // upgrade kind at level 1, the free power-ups owned, Freeze equipped.
    explicit UserData(std::string userId);

    bool HasDoneTutorial() const { return TutorialStatus == static_cast<std::int32_t>(Enum::TutorialStatus::Done); }
    bool HasNeverPlayedTutorial() const {
        return TutorialStatus == static_cast<std::int32_t>(Enum::TutorialStatus::NotYet);
    }

    // Lives at the current Life level: its row's multiplier cut toward zero.
    std::int32_t GetPlayerHealth() const;
    // The score factor at the current Food level.
    float GetUserScoreMultiplier() const;
    // The dish of the stand worn on that side.
    Enum::Food GetRestaurantFood(Enum::FoodDirection direction) const;

    // Equips an owned power-up, saves, tells the server without waiting.
    void EquipPowerUp(BlueprintType type, const Action& onSuccess);
    // Buys a shop item the balance covers; owned, not yet worn.
    void BuyItem(const std::string& itemId, const Action& onSuccess);
    // Wears an owned item; the server's slot map replaces the local one.
    void ChangeInventory(const std::string& id, const Action& onSuccess);
    // Buys the next level of a levelled kind, or unlocks a power-up.
    void BuyUpgrade(BlueprintType type, const Action& onSuccess);
    // Counts a finished game, once the tutorial is done.
    void AddPlayGameCount();

    template <class F>
    void Fields(F&& f) {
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
        f("IsAlreadyRate", IsAlreadyRate);
        f("PlayGameCount", PlayGameCount);
    }
};

}  // namespace Tamri
