#pragma once
// The markers on the main menu's buttons that say something can be done
// there: an achievement finished and not yet claimed, a shop item or an
// upgrade the player can afford now, a reward box waiting. Synchronize reads
// the player's records and the design tables each time the main menu is set.
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

struct StaticShop;
struct StaticUpgrade;

namespace Tamri {

class AchievementData;
class UserData;

class NotificationUI : public platform::Component {
public:
    platform::GameObject* DailyAchievement = nullptr;
    platform::GameObject* Shop = nullptr;
    platform::GameObject* UpgradeRoom = nullptr;

    void Synchronize();

    static bool HasClaimableAchievement(const AchievementData& achievements);
    static bool HasAffordableItem(const UserData& user, const ::StaticShop& shop);
    static bool HasAffordableUpgrade(const UserData& user, const ::StaticUpgrade& upgrades);
};

}  // namespace Tamri
