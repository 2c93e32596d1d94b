/*
 * Works out what an upgrade box shows from the profile's entry for a kind and the table row for
 * its level. Later fields build on earlier ones: Row decides CanBuy, and the equip flags decide
 * ConfirmAction.
 */
#include "screens/UpgradeBoxState.h"

#include "data/DataStatic.h"
#include "data/UtilText.h"
#include "player/UserData.h"

namespace Tamri {

UpgradeBoxState UpgradeBoxState::Of(const UserData& user, BlueprintType type) {
    const DataStatic& data = *DataStatic::Instance();
    const UpgradeData& item = user.Upgrade.at(type);
    UpgradeBoxState s;
    s.Type = type;
    s.Row = data.GetUpgradeData(type, item.Level);
    s.ShowLifeMarks = s.Row.isupgrade && type == BlueprintType::Life;
    s.ShowStarMarks = s.Row.isupgrade && type == BlueprintType::Food;
    if (type == BlueprintType::Food) s.LitStars = item.Level;
    if (type == BlueprintType::Life) s.LitLives = user.GetPlayerHealth();
    const std::int32_t maxLevel = data.GetMaxUpgradeLevel(type);
    s.CanBuy = s.Row.isupgrade ? item.Level < maxLevel : !item.AlreadyObtain;
    // When nothing can be bought the texts stay empty and BuyClickable stays false. Holding
    // exactly the needed amount is enough: 7 of 10 blueprints is short, 10 of 10 is not.
    if (s.CanBuy) {
        s.BlueprintText = std::to_string(item.BlueprintAmount) + "/" + std::to_string(s.Row.amount);
        s.PriceText = UtilText::FormatNumber(s.Row.price, 3);
        const bool isShort = item.BlueprintAmount < s.Row.amount || user.TamriCoin < s.Row.price;
        s.BuyClickable = !isShort;
        s.ShowOverlay = isShort;
    }
    const bool ownedPowerUp = !s.Row.isupgrade && item.AlreadyObtain;
    s.ShowEquip = ownedPowerUp && user.PowerUp != type;
    s.ShowEquipped = ownedPowerUp && user.PowerUp == type;
    // An upgrade at its top level also ends up with Buy; UpgradeRoomBox::Upgrade then returns
    // early because CanBuy is false.
    s.ConfirmAction = s.ShowEquipped ? Confirm::Nothing : s.ShowEquip ? Confirm::Equip : Confirm::Buy;
    return s;
}

}  // namespace Tamri
