#include "screens/Screens.h"

#include "app/MenuScreens.h"
#include "screens/RewardBoxBuilder.h"

namespace Tamri {

void RegisterScreens() {
    MenuScreens::Clear();
    // One line per screen, in the order they must be built.
    MenuScreens::Register("RewardButton", BuildRewardBox);
}

}  // namespace Tamri
