/*
 * Runs the open shop: it keeps the current category and brings camera, slots and tabs into line
 * with it. The opener calls Show, which refreshes the balance and goes through ChangeCategory, the
 * same path the tabs and the slots' callbacks take. Update watches the remote's focus and the
 * Escape key. The pointers to widgets are filled in by BuildShop.
 */
#include "screens/ShopUI.h"

#include "app/GameScreen.h"
#include "app/PopupBase.h"
#include "app/TutorialDriver.h"
#include "data/DataStatic.h"
#include "data/EnumNames.h"
#include "data/Helper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "player/DataSelf.h"
#include "run/PlayerController.h"
#include "screens/ShopItem.h"
#include "ui/ButtonBase.h"
#include "ui/FocusGroup.h"
#include "ui/LocalizedText.h"
#include "ui/SlidingNumber.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Tamri {

// Sets the category for the first opening only; later ones return to the category viewed last,
// because ChangeCategory stores it.
void ShopUI::Initialize() { _currentItem = ItemType::Hat; }

void ShopUI::Show() {
    Synchronize();
    ChangeCategory(_currentItem);
}

void ShopUI::Close() {
    if (Screen) Screen->GoToMainMenu();
    ButtonBase::PlayButtonClose();
}

void ShopUI::Synchronize() {
    if (CoinSliding) CoinSliding->SetNumber(static_cast<float>(DataSelf::Instance()->User->TamriCoin));
}

// While the guide talks the remote's keys rest; afterwards the first tab has the focus.
void ShopUI::SetFirstSelect(bool isSelect) {
    if (!Selectors) return;
    Selectors->SetEnabled(isSelect);
    if (isSelect && !Categories.empty()) Selectors->Focus(Categories.front().Button);
}

void ShopUI::ChangeCategory(std::int32_t index) { ChangeCategory(static_cast<ItemType>(index)); }

// _currentFoodStand is updated by ShowTabs whenever a stand category is opened, so this tab leads
// back to the kind seen last.
void ShopUI::ChangeCategoryFoodStand() { ChangeCategory(_currentFoodStand); }

// The drag area goes off before the camera is sent, since the camera's callback is what may switch
// it on again, and only for the ShopFirstPerson position. Slots and tabs are refilled at once,
// without waiting for that callback.
void ShopUI::ChangeCategory(ItemType type) {
    _currentItem = type;
    if (RotateTrigger) RotateTrigger->SetActive(false);
    const Enum::CameraPosition position = Helper::GetCameraPositionFromItemCategory(type);
    if (Screen) {
        Screen->SetActiveObjectInMainMenu(position == Enum::CameraPosition::ShopIsometric);
        Screen->SetCameraPosition(position, Enum::Interface::Shop, [this, position] {
            if (RotateTrigger) RotateTrigger->SetActive(position == Enum::CameraPosition::ShopFirstPerson);
            if (Screen->Tutorial) {
                Screen->Tutorial->CheckRoomTutorial(Enum::TutorialStatus::Shop);
            }
        });
    }
    FillSlots(type);
    ShowTabs(type);
}

// Rows keep their order in the table. With three matching rows, slots 0 to 2 are set and 3 and 4
// are hidden; rows beyond the number of slots are not shown, so a longer category needs more slots
// in the builder.
void ShopUI::FillSlots(ItemType type) {
    std::vector<const StaticShopData*> rows;
    for (const StaticShopData& row : DataStatic::Instance()->StaticShop.dataArray) {
        if (row.itemtype == type) rows.push_back(&row);
    }
    // A category with fewer rows than slots leaves the rest empty.
    for (size_t i = 0; i < Items.size(); ++i) {
        Items[i]->GetGameObject().SetActive(i < rows.size());
        if (i < rows.size()) Items[i]->Set(*rows[i]);
    }
}

void ShopUI::ShowTabs(ItemType type) {
    for (const CategoryItem& tab : Categories) {
        // A tab may stand for several types, so the shared stand tab is lit for either kind of
        // stand.
        const bool on = std::ranges::find(tab.Types, type) != tab.Types.end();
        if (tab.Toggle) tab.Toggle->SetActive(on);
    }
    const bool stand = type == ItemType::StandNational || type == ItemType::StandInternational;
    if (FoodStandRow) FoodStandRow->SetActive(stand);
    if (CategoryCaption) {
        CategoryCaption->GetGameObject().SetActive(!stand);
        CategoryCaption->SetKey("Shop/Category/" + EnumName(type));
    }
    if (!stand) return;
    _currentFoodStand = type;
    for (size_t i = 0; i < FoodStandCategories.size(); ++i) {
        // True when both sides agree. For the international stand, entry 0 gives true == false and
        // stays dark, while entry 1 gives false == false and lights up.
        const bool on = (i == 0) == (type == ItemType::StandNational);
        if (FoodStandCategories[i].Toggle) FoodStandCategories[i].Toggle->SetActive(on);
    }
}

void ShopUI::OnRotatePlayer(float deltaX) {
    if (!Player) return;
    platform::Transform& transform = Player->GetTransform();
    // The drag counts as degrees, scaled by RotateSpeed and negated: at a speed of 0.5, a delta of
    // 10 turns by -5 degrees. The turn is multiplied on the left, so it goes about the fixed
    // vertical axis, not the player's own.
    const glm::quat turn = glm::angleAxis(glm::radians(-RotateSpeed * deltaX), glm::vec3(0, 1, 0));
    transform.SetRotation(turn * transform.Rotation());
}

// A slot is previewed as soon as the remote's focus reaches it.
void ShopUI::PreviewFocusedSlot() {
    const platform::ui::Button* focused = Selectors ? Selectors->Focused() : nullptr;
    // Update calls this each frame while the shop's group is current, so without this check the
    // mesh would be changed every frame. Focus on a tab is remembered too, so coming back to the
    // same slot previews it again.
    if (focused == previewed_) return;
    previewed_ = focused;
    for (ShopItem* item : Items) {
        if (item->Selector == focused && item->GetGameObject().ActiveInHierarchy()) item->Select();
    }
}

void ShopUI::Update() {
    // While another focus group is current, the shop's focus is left alone and nothing is
    // previewed.
    if (FocusGroup::Current() == Selectors) PreviewFocusedSlot();
    // Escape closes the shop only with no popup on the stack and AlredyTriggerClose unset, so a
    // press meant for an open popup, such as the buy question, does not also leave the shop.
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape) && PopupBase::PopupStack().empty() &&
        !PopupBase::AlredyTriggerClose) {
        Close();
    }
}

}  // namespace Tamri
