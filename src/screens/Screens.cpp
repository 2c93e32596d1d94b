/*
 * Fills the MenuScreens registry by pairing a name with the function that builds the screen behind
 * it. The registry is cleared first, so calling this again starts from an empty list instead of
 * adding the same screens twice.
 */
#include "screens/Screens.h"

#include "app/MenuScreens.h"
#include "screens/AchievementScreen.h"
#include "screens/OptionsBuilder.h"
#include "screens/PauseBuilder.h"
#include "screens/RateUsBuilder.h"
#include "screens/ShopBuilder.h"
#include "screens/UpgradeRoomBuilder.h"

namespace Tamri {

void RegisterScreens() {
    MenuScreens::Clear();
    // One line per screen, in the order they must be built.
    MenuScreens::Register("ShopButton", BuildShop);
    MenuScreens::Register("UpgradeButton", BuildUpgradeRoom);
    MenuScreens::Register("AchievementButton", BuildAchievement);
    MenuScreens::Register("OptionsButton", BuildOptions);
    MenuScreens::Register("PauseButton", BuildPause);
    MenuScreens::Register("RateUs", BuildRateUs);
}

}  // namespace Tamri
