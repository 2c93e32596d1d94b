/*
 * Shows one shop row in a slot and carries out what the player does with it. Set copies the row
 * and derives two flags from ShopSlotState, which Click and Confirm later act on, so Set must run
 * again whenever the profile changes. Changes to the profile go through UserData with a callback,
 * and the callback then refreshes the slots. Since a slot is reused for other categories,
 * callbacks keep copies of what they need instead of reading _data.
 */
#include "screens/ShopItem.h"

#include "app/GameScreen.h"
#include "app/Manager.h"
#include "app/PopupManager.h"
#include "app/PopupSelection.h"
#include "data/DataStatic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/DataSelf.h"
#include "run/Restaurant.h"
#include "screens/ShopSlotState.h"
#include "screens/ShopUI.h"
#include "ui/LocalizedText.h"

namespace Tamri {
namespace {

UserData& User() { return *DataSelf::Instance()->User; }

}  // namespace

void ShopItem::Set(const StaticShopData& data) {
    _data = data;
    if (Image) {
        const auto& pictures = DataStatic::Instance()->ShopSpriteData;
        if (auto picture = pictures.find(data.itemid); picture != pictures.end()) Image->SetSprite(picture->second);
    }
    if (NameText) NameText->SetKey(data.name);
    const ShopSlotState state = ShopSlotState::Of(User(), data);
    _canBeEquip = state.CanBeEquip;
    _confirmBuys = state.ConfirmAction == ShopSlotState::Confirm::Buy;
    if (EquippedButton) EquippedButton->SetActive(state.Equipped);
    if (OwnedObject) OwnedObject->SetActive(state.CanBeEquip);
    if (LockedObject) LockedObject->SetActive(state.ShowLock);
    if (BuyButton) BuyButton->GetGameObject().SetActive(state.ShowLock);
    // The state carries price, overlay and clickability only for an item not bought. For a bought
    // one the old values may stay, as their parents, the lock group and the buy button, were
    // hidden above.
    if (state.Purchased) return;
    if (PriceText) PriceText->SetText(state.PriceText);
    if (OverlayBuyButton) OverlayBuyButton->SetActive(state.ShowOverlay);
    if (BuyButton) BuyButton->SetInteractable(state.BuyClickable);
}

void ShopItem::Click() {
    if (_canBeEquip) {
        const ItemType type = _data.itemtype;
        ShopUI* shop = Shop;
        // Shop and type are copied, because by the time of the callback this slot may hold another
        // row. ChangeCategory then refills the slots, which moves the worn mark.
        User().ChangeInventory(_data.itemid, [shop, type] {
            if (shop) shop->ChangeCategory(type);
        });
    }
    // The preview comes before any answer: the player sees what he chose at once.
    Select();
}

void ShopItem::Select() {
    if (GameScreen* screen = GameScreen::GetInstance(); screen && screen->Restaurant) {
        screen->Restaurant->ChangeMesh(_data.itemtype, _data.itemid);
    }
}

void ShopItem::Buy() {
    // A balance equal to the price is enough: 300 coins buy an item at 300, 299 do not.
    if (User().TamriCoin < _data.price) return;
    Manager::Instance()
        ->Popup->Selection()
        .SetQuestionText("Popup/BuyQuestion")
        .SetConfirmListener([this, bought = _data] {
            User().BuyItem(bought.itemid, [this, bought] { OnBought(bought); });
        })
        .Show();
}

// The answer may come after the player has turned to another category: the
// slot then shows another row, and the bought item is still worn.
void ShopItem::OnBought(const StaticShopData& bought) {
    if (Shop) Shop->Synchronize();
    // The newly bought item is equipped by its own id, and the category being viewed is refilled,
    // so the player is not pulled back to the one he left.
    if (bought.itemid != _data.itemid) {
        ShopUI* shop = Shop;
        User().ChangeInventory(bought.itemid, [shop] {
            if (shop) shop->ChangeCategory(shop->CurrentCategory());
        });
        return;
    }
    if (BuyButton) BuyButton->GetGameObject().SetActive(false);
    // Set must come before Click: it recomputes _canBeEquip from the profile. With the flag left
    // over from the locked state, Click would only preview the item.
    Set(_data);
    Click();
}

// An item that is too dear falls to Click, which then just previews it, as _canBeEquip is false
// for an item not bought.
void ShopItem::Confirm() {
    if (_confirmBuys)
        Buy();
    else
        Click();
}

}  // namespace Tamri
