#pragma once
// The upgrade room: blueprints from the runs and coins turned into lasting
// improvements. The unlock tab holds the three power-ups, each unlocked once
// and one of them carried into runs; the upgrade tab holds lives and food,
// raised level by level. The room reopens on the tab last shown. The public
// functions are the room's actions, for the tutorial and the remote as much
// as for taps.
#include "platform/core/Component.h"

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
class PlayerPowerUp;
class SlidingNumber;
class UpgradeRoomBox;

class UpgradeRoomUI : public platform::Component {
public:
    GameScreen* Screen = nullptr;
    SlidingNumber* CoinSliding = nullptr;
    Tamri::PlayerPowerUp* PlayerPowerUp = nullptr;
    // At least three: as many as the longer tab has kinds.
    std::vector<UpgradeRoomBox*> Boxes;
    platform::GameObject* UnlockToggle = nullptr;
    platform::GameObject* UpgradeToggle = nullptr;
    platform::ui::Button* CategoryUnlockSelector = nullptr;
    platform::ui::Button* CategoryUpgradeSelector = nullptr;
    platform::ui::Button* CloseButton = nullptr;
    FocusGroup* Selectors = nullptr;

    void Show();
    void Close();
    // The balance, the power-ups' row and every box.
    void Synchronize();
    void ChangeCategory(bool isUpgrade);
    // The first box takes the remote's focus, or the room lets go of the keys.
    void SetFirstSelect(bool isSelect);
    bool IsUpgradeTab() const { return _isUpgrade; }

protected:
    void Update() override;

private:
    void SynchronizeBoxes();

    bool _isUpgrade = false;
};

}  // namespace Tamri
