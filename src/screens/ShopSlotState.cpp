/*
 * Derives a slot's state from the profile and one shop row, changing neither. With a price of 300,
 * a balance of 300 gives a clickable buy button and Confirm::Buy; 299 gives the overlay and
 * Confirm::Click.
 */
#include "screens/ShopSlotState.h"

#include "data/UtilText.h"
#include "player/UserData.h"

#include <algorithm>

namespace Tamri {

ShopSlotState ShopSlotState::Of(const UserData& user, const StaticShopData& row) {
    ShopSlotState s;
    s.Equipped = std::ranges::any_of(user.Inventory, [&](const auto& worn) { return worn.second == row.itemid; });
    const auto stored = user.Storage.find(row.itemid);
    // An id missing from Storage counts as not bought.
    s.Purchased = stored != user.Storage.end() && stored->second.IsPurchased;
    s.CanBeEquip = s.Purchased && !s.Equipped;
    s.ShowLock = !s.Purchased;
    const bool tooDear = user.TamriCoin < row.price;
    // The balance matters only while the item is not bought.
    s.ConfirmAction = s.Purchased || tooDear ? Confirm::Click : Confirm::Buy;
    if (!s.Purchased) {
        s.PriceText = UtilText::FormatNumber(row.price, 3);
        s.ShowOverlay = tooDear;
        s.BuyClickable = !tooDear;
    }
    return s;
}

}  // namespace Tamri
