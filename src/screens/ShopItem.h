#pragma once
// One item slot of the shop: the item's picture and name, its price and buy
// button while it is locked, the mark of the item worn. A click equips a
// bought item and previews it on the waiter or in the room; the buy button
// asks first, then buys through the server and wears what it bought.
#include "data/StaticShop.h"
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace Tamri {

class ShopUI;
class LocalizedText;

class ShopItem : public platform::Component {
public:
    platform::ui::Image* Image = nullptr;
    LocalizedText* NameText = nullptr;
    platform::GameObject* EquippedButton = nullptr;
    // Shown on a bought item not worn: a tap wears it.
    platform::GameObject* OwnedObject = nullptr;
    platform::ui::Button* ClickButton = nullptr;
    platform::ui::Button* BuyButton = nullptr;
    platform::ui::Text* PriceText = nullptr;
    platform::GameObject* OverlayBuyButton = nullptr;
    platform::GameObject* LockedObject = nullptr;
    // What the remote focuses; its press is the slot's confirm action.
    platform::ui::Button* Selector = nullptr;
    ShopUI* Shop = nullptr;

    // Shows one row of the shop table and its state for the profile.
    void Set(const StaticShopData& data);
    // Equips the item when it is bought and not worn, and previews it.
    void Click();
    // Previews the item: the waiter or the room wear it until the main menu.
    void Select();
    // Asks, then buys with coins; a bought item is worn at once.
    void Buy();
    // What the remote's confirm key does: buy, or click.
    void Confirm();

    const StaticShopData& Data() const { return _data; }

private:
    void OnBought(const StaticShopData& bought);

    StaticShopData _data;
    bool _canBeEquip = false;
    bool _confirmBuys = false;
};

}  // namespace Tamri
