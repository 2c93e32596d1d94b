#include "screens/Screens.h"

#include "app/MenuScreens.h"
#include "screens/AchievementScreen.h"

namespace Tamri {

void RegisterScreens() {
    MenuScreens::Clear();
    // One line per screen, in the order they must be built.
    MenuScreens::Register("AchievementButton", BuildAchievement);
}

}  // namespace Tamri
