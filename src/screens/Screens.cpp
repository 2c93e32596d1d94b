#include "screens/Screens.h"

#include "app/MenuScreens.h"

namespace Tamri {

void RegisterScreens() {
    MenuScreens::Clear();
    // One line per screen, in the order they must be built.
}

}  // namespace Tamri
