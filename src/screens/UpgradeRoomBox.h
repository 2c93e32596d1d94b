#pragma once
// One box of the upgrade room: a power-up to unlock and carry, or a levelled
// upgrade (lives, food) with its next level. It shows the blueprints and
// coins the next step costs, buys it through the server after asking, and
// equips an owned power-up. What it shows comes from UpgradeBoxState.
#include "data/DesignEnums.h"
#include "platform/core/Component.h"
#include "screens/UpgradeBoxState.h"

#include <vector>

namespace platform {
class GameObject;
}

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace Tamri {

class LocalizedText;
class UpgradeRoomUI;

class UpgradeRoomBox : public platform::Component {
public:
    platform::ui::Image* UpgradeImage = nullptr;
    LocalizedText* Name = nullptr;
    LocalizedText* Description = nullptr;
    platform::ui::Image* BlueprintImage = nullptr;
    platform::ui::Text* BlueprintAmount = nullptr;
    platform::ui::Text* PriceText = nullptr;
    platform::ui::Button* BuyButton = nullptr;
    LocalizedText* BuyCaption = nullptr;  // unlock or upgrade
    platform::ui::Button* EquipButton = nullptr;
    platform::GameObject* EquippedText = nullptr;
    platform::GameObject* OverlayButton = nullptr;
    platform::GameObject* UpgradeObject = nullptr;
    platform::GameObject* MaxLevelText = nullptr;
    // The rows of level marks and their lit pictures (over dim ones): hearts
    // for lives, stars for food.
    platform::GameObject* LifeToggleList = nullptr;
    std::vector<platform::GameObject*> LifeMarks;
    platform::GameObject* StarToggleList = nullptr;
    std::vector<platform::GameObject*> StarMarks;
    // What the remote focuses; its press is the box's confirm action.
    platform::ui::Button* Selector = nullptr;
    UpgradeRoomUI* Room = nullptr;

    void Synchronize(BlueprintType type);
    // Asks, then buys the next step with blueprints and coins.
    void Upgrade();
    // Carries the owned power-up into runs.
    void Equip();
    // What the remote's confirm key does: buy, equip, or nothing.
    void Confirm();

    BlueprintType Type() const { return _type; }
    const UpgradeBoxState& State() const { return state_; }

private:
    void ShowMarks();

    BlueprintType _type = BlueprintType::Freeze;
    UpgradeBoxState state_;
};

}  // namespace Tamri
