#pragma once
// The upgrade room's row of the three power-ups, Freeze, LuckyDay and
// PatientCustomer in this order: each is locked until the player owns it, and
// the one carried into runs is marked.
#include "platform/core/Component.h"

#include <vector>

namespace platform {
class GameObject;
}

namespace platform::ui {
class Button;
}

namespace Tamri {

class PlayerPowerUp : public platform::Component {
public:
    struct PowerUpButton {
        platform::ui::Button* Button = nullptr;
        platform::GameObject* Lock = nullptr;      // shown while not owned
        platform::GameObject* Carried = nullptr;   // shown on the power-up carried into runs
    };

    // Exactly three, indexed like Const::UnlockTypes.
    std::vector<PowerUpButton> PowerUps;

    // Locks every power-up the profile does not own; throws std::logic_error
    // "PowerUp must be 3." when the row is not made of three buttons.
    void Synchronize();
};

}  // namespace Tamri
