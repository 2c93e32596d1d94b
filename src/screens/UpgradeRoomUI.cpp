/*
 * Runs the upgrade room: it refreshes the balance, the power-up row and the boxes, switches tabs
 * and closes. SynchronizeBoxes reads _isUpgrade to deal the kinds out to the boxes; Show leaves
 * that flag alone, so the chosen tab survives closing.
 */
#include "screens/UpgradeRoomUI.h"

#include "app/GameScreen.h"
#include "app/PopupBase.h"
#include "app/TutorialDriver.h"
#include "data/Const.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "player/DataSelf.h"
#include "screens/PlayerPowerUp.h"
#include "screens/UpgradeRoomBox.h"
#include "ui/ButtonBase.h"
#include "ui/FocusGroup.h"
#include "ui/SlidingNumber.h"

#include <span>

namespace Tamri {

void UpgradeRoomUI::Show() {
    Synchronize();
    if (!Screen) return;
    // The room is filled before the camera call, so the guide check in the callback finds current
    // boxes.
    Screen->SetCameraPosition(Enum::CameraPosition::Upgrade, Enum::Interface::Upgrade, [this] {
        if (!Screen->Tutorial) return;
        Screen->Tutorial->CheckRoomTutorial(Enum::TutorialStatus::Upgrade);
    });
}

// While the guide talks the remote's keys rest; afterwards the first box has the focus.
void UpgradeRoomUI::SetFirstSelect(bool isSelect) {
    if (!Selectors) return;
    Selectors->SetEnabled(isSelect);
    if (isSelect && !Boxes.empty()) Selectors->Focus(Boxes.front()->Selector);
}

void UpgradeRoomUI::Close() {
    if (Screen) Screen->GoToMainMenu();
    ButtonBase::PlayButtonClose();
}

void UpgradeRoomUI::Synchronize() {
    if (CoinSliding) CoinSliding->SetNumber(static_cast<float>(DataSelf::Instance()->User->TamriCoin));
    if (PlayerPowerUp) PlayerPowerUp->Synchronize();
    SynchronizeBoxes();
}

void UpgradeRoomUI::ChangeCategory(bool isUpgrade) {
    if (UnlockToggle) UnlockToggle->SetActive(!isUpgrade);
    if (UpgradeToggle) UpgradeToggle->SetActive(isUpgrade);
    // Must be set before SynchronizeBoxes, which picks the list of kinds from it.
    _isUpgrade = isUpgrade;
    SynchronizeBoxes();
}

void UpgradeRoomUI::SynchronizeBoxes() {
    const std::span<const BlueprintType> kinds =
        _isUpgrade ? std::span<const BlueprintType>(Const::UpgradeTypes) : std::span<const BlueprintType>(Const::UnlockTypes);
    // Two kinds for three boxes leave the third hidden with its old state; kinds beyond the last
    // box are dropped.
    for (size_t i = 0; i < Boxes.size(); ++i) {
        Boxes[i]->GetGameObject().SetActive(i < kinds.size());
        if (i < kinds.size()) Boxes[i]->Synchronize(kinds[i]);
    }
}

void UpgradeRoomUI::Update() {
    // While a popup is on the stack, or AlredyTriggerClose is set, Escape leaves the room open, so
    // a key meant for the buying question does not close the room as well.
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape) && PopupBase::PopupStack().empty() &&
        !PopupBase::AlredyTriggerClose) {
        Close();
    }
}

}  // namespace Tamri
