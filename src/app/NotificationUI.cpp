/*
 * Switches the menu markers on or off from the player's records and the design tables. Synchronize
 * guards against absent data, then asks three static checks that depend only on their arguments.
 */
#include "app/NotificationUI.h"

#include "data/DataStatic.h"
#include "platform/core/GameObject.h"
#include "player/DataSelf.h"

#include <algorithm>

namespace Tamri {

bool NotificationUI::HasClaimableAchievement(const AchievementData& achievements) {
    return std::ranges::any_of(achievements.Completed, [&](AchievementName name) {
        // One completed name absent from the claimed list is enough; with nothing completed the
        // answer is false.
        return std::ranges::find(achievements.Claimed, name) == achievements.Claimed.end();
    });
}

// A free item is a gift of the shop, not something to point the player to.
bool NotificationUI::HasAffordableItem(const UserData& user, const ::StaticShop& shop) {
    return std::ranges::any_of(shop.dataArray, [&](const StaticShopData& row) {
        const auto owned = user.Storage.find(row.itemid);
        // An item without a storage record counts as not purchased.
        const bool purchased = owned != user.Storage.end() && owned->second.IsPurchased;
        return !purchased && row.price > 0 && row.price <= user.TamriCoin;
    });
}

bool NotificationUI::HasAffordableUpgrade(const UserData& user, const ::StaticUpgrade& upgrades) {
    return std::ranges::any_of(upgrades.dataArray, [&](const StaticUpgradeData& row) {
        const auto held = user.Upgrade.find(row.blueprinttype);
        if (held == user.Upgrade.end()) return false;
        const UpgradeData& u = held->second;
        // An upgrade row is open above the held level: at level 2, the row for level 3 is open and
        // that for level 2 is not. Other rows stay open until obtained.
        const bool open = row.isupgrade ? u.Level < row.level : !u.AlreadyObtain;
        return open && user.TamriCoin >= row.price && u.BlueprintAmount >= row.amount;
    });
}

void NotificationUI::Synchronize() {
    const DataSelf& self = *DataSelf::Instance();
    const DataStatic& data = *DataStatic::Instance();
    // Tested before the && below, so an absent user is never dereferenced.
    const bool user = self.User.has_value() && data.IsInitialized();
    if (DailyAchievement) DailyAchievement->SetActive(self.Achievement && HasClaimableAchievement(*self.Achievement));
    if (Shop) Shop->SetActive(user && HasAffordableItem(*self.User, data.StaticShop));
    if (UpgradeRoom) UpgradeRoom->SetActive(user && HasAffordableUpgrade(*self.User, data.StaticUpgrade));
}

}  // namespace Tamri
