#include "screens/Screens.h"

#include "app/MenuScreens.h"
#include "screens/OptionsBuilder.h"
#include "screens/PauseBuilder.h"
#include "screens/RateUsBuilder.h"

namespace Tamri {

void RegisterScreens() {
    MenuScreens::Clear();
    // One line per screen, in the order they must be built.
    MenuScreens::Register("OptionsButton", BuildOptions);
    MenuScreens::Register("PauseButton", BuildPause);
    MenuScreens::Register("RateUs", BuildRateUs);
}

}  // namespace Tamri
