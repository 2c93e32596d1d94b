/*
 * Builds a new player's profile from the design tables, derives run values from it, and carries
 * out purchases and equipment changes. A purchase or a change of worn items first checks what it
 * can locally, then posts a request; the profile changes only in the answer's callback, which
 * finds the current profile again, applies the server's figures, saves and runs the caller's
 * action. Equipping a power-up is the exception: it changes and saves the profile first and then
 * informs the server. DataSelf, DataStatic and the design tables must be in place before these
 * methods are called.
 */
#include "player/UserData.h"

#include "data/Const.h"
#include "data/DataStatic.h"
#include "data/DesignDataError.h"
#include "data/Error.h"
#include "platform/core/Log.h"
#include "platform/services/PlayGames.h"
#include "player/DataSelf.h"
#include "server/records/BuyUpgradeRequestData.h"
#include "server/records/ItemRequestData.h"
#include "server/records/RecordJson.h"
#include "server/records/RequestType.h"
#include "server/records/UserInventoryReturnData.h"
#include "server/records/UserRequestData.h"
#include "server/records/UserTamriCoinReturnData.h"
#include "server/records/UserUpgradeReturnData.h"

#include <algorithm>
#include <stdexcept>

namespace Tamri {
namespace {

constexpr std::int32_t Code(Error::Type type) { return static_cast<std::int32_t>(type); }

// An answer that does not read as its record changes nothing.
template <class T>
std::optional<T> ReadAnswer(const Json& answer) {
    try {
        return FromJson<T>(answer);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[UNEXPECTED ERROR] Message: ") + e.what());
        return std::nullopt;
    }
}

// The profile answers act on: the current one, which sign-in may have replaced meanwhile.
UserData* CurrentUser() {
    DataSelf* self = DataSelf::Instance();
    return self && self->User ? &*self->User : nullptr;
}

void SaveUser() { DataSelf::Instance()->Save<UserData>(true); }

const StaticShopData& ShopRow(const std::string& itemId) {
    for (const auto& row : DataStatic::Instance()->StaticShop.dataArray) {
        if (row.itemid == itemId) return row;
    }
    throw DesignDataError("StaticShop: no row for the item [" + itemId + "]");
}

// Rows are matched on kind and level together, so a level the table does not list throws instead
// of falling back to a neighbouring row.
const StaticUpgradeData& UpgradeRow(BlueprintType type, std::int32_t level) {
    for (const auto& row : DataStatic::Instance()->StaticUpgrade.dataArray) {
        if (row.blueprinttype == type && row.level == level) return row;
    }
    throw DesignDataError("StaticUpgrade: no " + EnumNameOrNumber(type) + " row of level " + std::to_string(level));
}

// Throws for a kind the profile lacks. The result refers into the profile's own map, so it shows
// later changes to that entry.
const UpgradeData& Entry(const UserData& user, BlueprintType type) {
    auto entry = user.Upgrade.find(type);
    if (entry == user.Upgrade.end()) {
        throw std::out_of_range("the profile has no " + EnumNameOrNumber(type) + " upgrade");
    }
    return entry->second;
}

// Has a side effect: a false result has already shown the connection popup. Callers therefore test
// it last, so a purchase refused for lack of coins does not also complain about the connection.
bool SignedIn() {
    PlayerHost& host = DataSelf::Instance()->GetHost();
    if (host.IsPlatformLogin()) return true;
    host.ShowConnectionPopup();
    return false;
}

void ReportFullProgress(const std::string& achievementId) {
    // The achievement is reported as complete in one step. The outcome is only logged; nothing
    // here tries again.
    platform::PlayGames::Current().ReportProgress(achievementId, 100, [](bool success) {
        platform::Log::Info(std::string("[ACHIEVEMENT] Report Progress:") + (success ? "True" : "False"));
    });
}

// The power-up achievement is earned by owning every power-up there is.
bool OwnsEveryPowerUp(const UserData& user) {
    return std::ranges::all_of(Const::UnlockTypes, [&](BlueprintType type) {
        auto entry = user.Upgrade.find(type);
        // A kind with no entry counts as not owned.
        return entry != user.Upgrade.end() && entry->second.AlreadyObtain;
    });
}

// Must run after the answer's entry is in the profile, because it judges the new state. With a top
// level of 5, a purchase taking Food from 4 to 5 reports the achievement, while one from 3 to 4
// returns early. An unlock checks ownership of the power-ups instead.
void ReportUpgradeAchievements(const UserData& user, BlueprintType type, bool levelled) {
    if (!levelled) {
        if (OwnsEveryPowerUp(user)) ReportFullProgress(Const::ACHIEVEMENT_MAX_POWERUP());
        return;
    }
    if (Entry(user, type).Level != DataStatic::Instance()->GetMaxUpgradeLevel(type)) return;
    if (type == BlueprintType::Life) ReportFullProgress(Const::ACHIEVEMENT_MAX_LIFE());
    if (type == BlueprintType::Food) ReportFullProgress(Const::ACHIEVEMENT_MAX_FOOD());
}

// A profile update that carries the chosen power-up alone, as its decimal text.
UserRequestData PowerUpUpdate(BlueprintType type) {
    UserRequestData update;
    // The enum's number is sent as text: a kind with the value 3 becomes "3".
    update.PowerUp = std::to_string(static_cast<std::int32_t>(type));
    return update;
}

void Run(const UserData::Action& action) {
    if (action) action();
}

}  // namespace

UserData::UserData(std::string userId) : UserId(std::move(userId)), PowerUp(BlueprintType::Freeze) {
    for (const auto& row : DataStatic::Instance()->StaticShop.dataArray) {
        // A price of 0 marks an item as owned from the start. If several free items share a slot,
        // the last row in the table is the one worn.
        Storage[row.itemid] = ItemData(row.itemid, row.price == 0);
        if (row.price == 0) Inventory[row.itemtype] = row.itemid;
    }
    for (const auto& row : DataStatic::Instance()->StaticUpgrade.dataArray) {
        // The table has a row per level, but only the first row of each kind makes an entry; its
        // price decides whether the kind starts out owned.
        if (Upgrade.find(row.blueprinttype) != Upgrade.end()) continue;
        UpgradeData entry(row.blueprinttype);
        entry.AlreadyObtain = row.price == 0;
        Upgrade[row.blueprinttype] = entry;
    }
}

std::int32_t UserData::GetPlayerHealth() const {
    // The profile's Life level selects the table row and the cast drops the fraction, so a
    // multiplier of 3.9 gives 3 lives.
    return static_cast<std::int32_t>(
        UpgradeRow(BlueprintType::Life, Entry(*this, BlueprintType::Life).Level).multiplier);
}

float UserData::GetUserScoreMultiplier() const {
    return UpgradeRow(BlueprintType::Food, Entry(*this, BlueprintType::Food).Level).multiplier;
}

Enum::Food UserData::GetRestaurantFood(Enum::FoodDirection direction) const {
    // Only Right reads the international stand; any other direction reads the national one.
    const ItemType slot =
        direction == Enum::FoodDirection::Right ? ItemType::StandInternational : ItemType::StandNational;
    auto worn = Inventory.find(slot);
    if (worn == Inventory.end()) throw std::out_of_range("no food stand is worn in the slot " + EnumName(slot));
    // The dictionary maps a food to its stand item, so finding the food from the worn item means
    // searching by value.
    for (const auto& [food, id] : Const::FoodItemDictionary) {
        if (id == worn->second) return food;
    }
    throw DesignDataError("FoodItemDictionary: the stand item [" + worn->second + "] serves no food");
}

void UserData::EquipPowerUp(BlueprintType type, const Action& onSuccess) {
    // A kind that cannot be equipped, or is not owned yet, is ignored silently: nothing is saved
    // or sent and onSuccess does not run.
    if (std::ranges::find(Const::UnlockTypes, type) == Const::UnlockTypes.end()) return;
    auto entry = Upgrade.find(type);
    if (entry == Upgrade.end() || !entry->second.AlreadyObtain) return;
    PowerUp = type;
    SaveUser();
    // The choice stands even if the server never stores it.
    DataSelf::Instance()->Channel().Post(RequestType::SET_USER_PROFILE, ToJson(PowerUpUpdate(type), true), nullptr);
    // Runs without waiting for an answer, unlike the actions of the purchases.
    Run(onSuccess);
}

void UserData::BuyItem(const std::string& itemId, const Action& onSuccess) {
    // A balance equal to the price is enough: 100 coins buy an item costing 100, while 99 return
    // without a popup. An id missing from the shop table throws before anything is sent.
    if (TamriCoin < ShopRow(itemId).price || !SignedIn()) return;
    DataSelf::Instance()->Channel().Post(RequestType::BUY_ITEM, ToJson(ItemRequestData{{}, itemId}),
                                         [itemId, onSuccess](const Json& json) {
                                             UserData* user = CurrentUser();
                                             // The callback captures the item id and the action by
                                             // value, not this profile, which may have been
                                             // replaced by the time the answer arrives.
                                             const auto answer = ReadAnswer<UserTamriCoinReturnData>(json);
                                             if (!user || !answer) return;
                                             if (answer->Error == 0) {
                                                 user->TamriCoin = answer->UserTamriCoin;
                                                 user->Storage[itemId] = ItemData(itemId, true);
                                                 SaveUser();
                                                 Run(onSuccess);
                                             } else if (answer->Error == Code(Error::Type::InsufficientCoin)) {
                                                 DataSelf::Instance()->GetHost().ShowInfoPopup("Shop/NotEnoughMoney");
                                             } else if (answer->Error == Code(Error::Type::ItemAlreadyPurchased)) {
                                                 DataSelf::Instance()->GetHost().ShowInfoPopup("Shop/AlreadyPurchased");
                                             }
                                         });
}

void UserData::ChangeInventory(const std::string& id, const Action& onSuccess) {
    // Ownership is not checked here; the server decides, and a refusal comes back as
    // UserDoesntHaveItem.
    if (!SignedIn()) return;
    DataSelf::Instance()->Channel().Post(RequestType::CHANGE_INVENTORY, ToJson(ItemRequestData{{}, id}),
                                         [onSuccess](const Json& json) {
                                             UserData* user = CurrentUser();
                                             const auto answer = ReadAnswer<UserInventoryReturnData>(json);
                                             if (!user || !answer) return;
                                             if (answer->Error == Code(Error::Type::UserDoesntHaveItem)) {
                                                 DataSelf::Instance()->GetHost().ShowInfoPopup("UserDoesntHaveItem");
                                             } else if (answer->Error == 0) {
                                                 user->Inventory = answer->UserInventory;
                                                 SaveUser();
                                                 Run(onSuccess);
                                             }
                                         });
}

void UserData::BuyUpgrade(BlueprintType type, const Action& onSuccess) {
    const UpgradeData& entry = Entry(*this, type);
    // The row of the current level holds the cost of the next step, in coins and in blueprints,
    // and both must be covered.
    const StaticUpgradeData& row = DataStatic::Instance()->GetUpgradeData(entry.Type, entry.Level);
    if (TamriCoin < row.price || entry.BlueprintAmount < row.amount || !SignedIn()) return;
    // Taken before the request because the answer replaces the entry, whose new level may point to
    // another row.
    const bool levelled = row.isupgrade;
    DataSelf::Instance()->Channel().Post(
        RequestType::BUY_UPGRADE, ToJson(BuyUpgradeRequestData{{}, type}),
        [type, levelled, onSuccess](const Json& json) {
            UserData* user = CurrentUser();
            const auto answer = ReadAnswer<UserUpgradeReturnData>(json);
            if (!user || !answer) return;
            if (answer->Error == Code(Error::Type::TransactionRequirementInsufficient)) {
                DataSelf::Instance()->GetHost().ShowInfoPopup("Shop/NotValidUpgrade");
            } else if (answer->Error == Code(Error::Type::InsufficientCoin)) {
                DataSelf::Instance()->GetHost().ShowInfoPopup("Shop/NotEnoughMoney");
            }
            // Any error ends here, including those without a popup, so the profile stays
            // unchanged.
            if (answer->Error != 0) return;
            user->TamriCoin = answer->UserTamriCoin;
            // If the answer omits the bought kind, the local entry stays as it was, but the coins
            // are still updated.
            if (auto bought = answer->UserUpgrade.find(type); bought != answer->UserUpgrade.end()) {
                user->Upgrade[type] = bought->second;
            }
            ReportUpgradeAchievements(*user, type, levelled);
            SaveUser();
            Run(onSuccess);
        });
}

void UserData::AddPlayGameCount() {
    // Games played before the tutorial is done are neither counted nor saved.
    if (!HasDoneTutorial()) return;
    ++PlayGameCount;
    SaveUser();
}

}  // namespace Tamri
