#pragma once
// What one item slot of the shop shows and allows for one row of the shop
// table, worked out from the profile alone: whether the item is locked,
// bought or worn, whether it can be bought now, and what the remote's
// confirm key does on it. Kept apart from the widgets so that every state
// can be checked without drawing.
#include "data/StaticShop.h"

#include <string>

namespace Tamri {

class UserData;

struct ShopSlotState {
    enum class Confirm { Click, Buy };

    bool Purchased = false;
    bool Equipped = false;     // the profile wears it in its slot
    bool CanBeEquip = false;   // bought and not worn: a click equips it
    bool ShowLock = false;     // with the buy button: not bought yet
    bool BuyClickable = false; // not bought and the balance covers the price
    bool ShowOverlay = false;  // not bought and too dear
    std::string PriceText;     // only while not bought
    Confirm ConfirmAction = Confirm::Click;

    static ShopSlotState Of(const UserData& user, const StaticShopData& row);
};

}  // namespace Tamri
