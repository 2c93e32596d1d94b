#pragma once
// The shop: the player's costume pieces (hat, dress, skates) and the room's
// furnishings (the two food stands, tables, floor, wall) in tabs, each tab a
// row of item slots from the shop table. Costumes are shown on the waiter
// from up close, who turns when dragged; furnishings in the room from above.
// What is focused or clicked is previewed at once; the main menu puts the
// equipped looks back, so leaving without buying leaves the room as it was.
// The public functions are the screen's actions, for the tutorial and the
// remote as much as for taps.
#include "data/DesignEnums.h"
#include "data/Enum.h"
#include "platform/core/Component.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class GameObject;
}

namespace platform::ui {
class Button;
}

namespace Tamri {

class FocusGroup;
class GameScreen;
class LocalizedText;
class PlayerController;
class ShopItem;
class SlidingNumber;

class ShopUI : public platform::Component {
public:
    // A category tab: the kinds it stands for (the stands' tab stands for
    // both) and the mark shown while it is the open one.
    struct CategoryItem {
        std::vector<ItemType> Types;
        platform::ui::Button* Button = nullptr;
        platform::GameObject* Toggle = nullptr;
    };
    struct StandTab {
        platform::ui::Button* Button = nullptr;
        platform::GameObject* Toggle = nullptr;
    };

    GameScreen* Screen = nullptr;
    SlidingNumber* CoinSliding = nullptr;
    std::vector<ShopItem*> Items;
    std::vector<CategoryItem> Categories;
    // The national and the international stand tabs, and the row holding them.
    std::array<StandTab, 2> FoodStandCategories{};
    platform::GameObject* FoodStandRow = nullptr;
    // The open category's name, where the stands show their two tabs.
    LocalizedText* CategoryCaption = nullptr;
    PlayerController* Player = nullptr;
    float RotateSpeed = 0.5f;  // degrees per pixel of drag
    platform::GameObject* RotateTrigger = nullptr;
    platform::ui::Button* CloseButton = nullptr;
    FocusGroup* Selectors = nullptr;

    // Once, after sign-in: the shop opens on hats.
    void Initialize();
    // Opens on the category last viewed, with the balance.
    void Show();
    void Close();
    void Synchronize();
    void ChangeCategory(ItemType type);
    void ChangeCategory(std::int32_t index);
    // The stands' tab reopens the stand last viewed.
    void ChangeCategoryFoodStand();
    // The first category tab takes the remote's focus, or the screen lets go of the keys.
    void SetFirstSelect(bool isSelect);
    // Turns the waiter by a horizontal drag of deltaX pixels.
    void OnRotatePlayer(float deltaX);

    ItemType CurrentCategory() const { return _currentItem; }
    ItemType CurrentFoodStand() const { return _currentFoodStand; }

protected:
    void Update() override;

private:
    void ShowTabs(ItemType type);
    void FillSlots(ItemType type);
    void PreviewFocusedSlot();

    ItemType _currentItem = ItemType::Hat;
    ItemType _currentFoodStand = ItemType::StandNational;
    const platform::ui::Button* previewed_ = nullptr;
};

}  // namespace Tamri
