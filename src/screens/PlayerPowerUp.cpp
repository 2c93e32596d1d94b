/*
 * Brings each power-up button in line with the player's profile, pairing button i with
 * Const::UnlockTypes[i].
 */
#include "screens/PlayerPowerUp.h"

#include "data/Const.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "player/DataSelf.h"

#include <stdexcept>

namespace Tamri {

void PlayerPowerUp::Synchronize() {
    // Checked first, as the loop uses one index for both lists.
    if (PowerUps.size() != Const::UnlockTypes.size()) throw std::logic_error("PowerUp must be 3.");
    const UserData& user = *DataSelf::Instance()->User;
    for (size_t i = 0; i < PowerUps.size(); ++i) {
        const BlueprintType type = Const::UnlockTypes[i];
        const auto entry = user.Upgrade.find(type);
        // A missing entry counts as not owned, just like one not yet obtained.
        const bool owned = entry != user.Upgrade.end() && entry->second.AlreadyObtain;
        const PowerUpButton& button = PowerUps[i];
        if (button.Button) button.Button->SetInteractable(owned);
        if (button.Lock) button.Lock->SetActive(!owned);
        if (button.Carried) button.Carried->SetActive(owned && user.PowerUp == type);
    }
}

}  // namespace Tamri
