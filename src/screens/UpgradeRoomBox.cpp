/*
 * Draws one upgrade box from an UpgradeBoxState and carries out its buy and equip actions.
 * Synchronize recomputes the state and pushes it into the widgets; the actions then work on what
 * it stored, so it must run first for the kind being shown. When the profile calls back after a
 * purchase or an equip, the whole room is synchronized, because coins and the carried power-up
 * affect the other boxes too.
 */
#include "screens/UpgradeRoomBox.h"

#include "app/Manager.h"
#include "app/PopupManager.h"
#include "app/PopupSelection.h"
#include "data/DataStatic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/DataSelf.h"
#include "screens/UpgradeRoomUI.h"
#include "ui/LocalizedText.h"

namespace Tamri {
namespace {

UserData& User() { return *DataSelf::Instance()->User; }

void Show(platform::ui::Image* image, const std::map<BlueprintType, DataStatic::Picture>& pictures,
          BlueprintType type) {
    if (!image) return;
    // A kind with no picture in the map keeps whatever sprite the image had.
    if (auto picture = pictures.find(type); picture != pictures.end()) image->SetSprite(picture->second);
}

void Light(const std::vector<platform::GameObject*>& marks, std::int32_t lit) {
    // With lit = 3, marks 0, 1 and 2 go on; a count beyond the row lights them all, and zero none.
    for (size_t i = 0; i < marks.size(); ++i) marks[i]->SetActive(static_cast<std::int32_t>(i) < lit);
}

}  // namespace

void UpgradeRoomBox::Synchronize(BlueprintType type) {
    _type = type;
    state_ = UpgradeBoxState::Of(User(), type);
    const DataStatic& data = *DataStatic::Instance();
    Show(UpgradeImage, data.UpgradeSpriteData, type);
    if (Name) Name->SetKey(state_.Row.name);
    if (Description) Description->SetKey(state_.Row.description);
    ShowMarks();
    if (UpgradeObject) UpgradeObject->SetActive(state_.CanBuy);
    if (MaxLevelText) MaxLevelText->SetActive(state_.Row.isupgrade && !state_.CanBuy);
    // Skipped when nothing is for sale: the group holding these widgets was just hidden, so their
    // old values are not seen.
    if (state_.CanBuy) {
        Show(BlueprintImage, data.BlueprintSpriteData, type);
        if (BlueprintAmount) BlueprintAmount->SetText(state_.BlueprintText);
        if (PriceText) PriceText->SetText(state_.PriceText);
        if (BuyButton) BuyButton->SetInteractable(state_.BuyClickable);
        if (BuyCaption) BuyCaption->SetKey(state_.Row.isupgrade ? "Upgrade/Buy" : "Upgrade/Unlock");
        if (OverlayButton) OverlayButton->SetActive(state_.ShowOverlay);
    }
    if (EquipButton) EquipButton->GetGameObject().SetActive(state_.ShowEquip);
    if (EquippedText) EquippedText->SetActive(state_.ShowEquipped);
}

void UpgradeRoomBox::ShowMarks() {
    if (LifeToggleList) LifeToggleList->SetActive(state_.ShowLifeMarks);
    if (StarToggleList) StarToggleList->SetActive(state_.ShowStarMarks);
    Light(LifeMarks, state_.LitLives);
    Light(StarMarks, state_.LitStars);
}

void UpgradeRoomBox::Upgrade() {
    // Confirm gets here without passing through BuyButton, so the button's own interactable state
    // does not cover this check.
    if (!state_.CanBuy || !state_.BuyClickable) return;
    // Copied now, since the box may show another kind by the time the question is answered; the
    // purchase stays with the kind asked about.
    const BlueprintType type = _type;
    UpgradeRoomUI* room = Room;
    Manager::Instance()
        ->Popup->Selection()
        .SetQuestionText("Popup/CheckUpgrade")
        .SetConfirmListener([type, room] {
            User().BuyUpgrade(type, [room] {
                if (room) room->Synchronize();
            });
        })
        .Show();
}

void UpgradeRoomBox::Equip() {
    UpgradeRoomUI* room = Room;
    User().EquipPowerUp(_type, [room] {
        if (room) room->Synchronize();
    });
}

void UpgradeRoomBox::Confirm() {
    switch (state_.ConfirmAction) {
        case UpgradeBoxState::Confirm::Nothing: break;
        case UpgradeBoxState::Confirm::Equip: Equip(); break;
        case UpgradeBoxState::Confirm::Buy: Upgrade(); break;
    }
}

}  // namespace Tamri
