#include "screens/Screens.h"

#include "app/MenuScreens.h"
#include "screens/AchievementScreen.h"
#include "screens/ShopBuilder.h"
#include "screens/UpgradeRoomBuilder.h"

namespace Tamri {

void RegisterScreens() {
    MenuScreens::Clear();
    // One line per screen, in the order they must be built.
    MenuScreens::Register("ShopButton", BuildShop);
    MenuScreens::Register("UpgradeButton", BuildUpgradeRoom);
    MenuScreens::Register("AchievementButton", BuildAchievement);
}

}  // namespace Tamri
