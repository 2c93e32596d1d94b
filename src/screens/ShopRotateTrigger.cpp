/*
 * Hands a drag's horizontal delta to ShopUI::OnRotatePlayer, ignoring the vertical part.
 */
#include "screens/ShopRotateTrigger.h"

#include "screens/ShopUI.h"

namespace Tamri {

void ShopRotateTrigger::OnDrag(platform::ui::PointerEventData& data) {
    if (Shop) Shop->OnRotatePlayer(data.delta.x);
}

}  // namespace Tamri
