#include "ui/BridgeSelector.h"

#include "platform/core/GameObject.h"
#include "ui/MenuSelector.h"

namespace Tamri {

void BridgeSelector::SetActive(bool isActive) {
    for (const BridgedSelector& bridged : BridgedSelectors) {
        if (bridged.Target) bridged.Target->SetLink(bridged.Direction, isActive ? Selector : bridged.Source);
    }
    // The bridge's own button going away while it holds the focus hands the
    // focus back to a neighbour, so the view is never left without one.
    if (!isActive && Selector && Selector->SelectObject && Selector->SelectObject->ActiveSelf()) {
        for (const BridgedSelector& bridged : BridgedSelectors) {
            if (!bridged.Target) continue;
            Selector->SetSelect(false, true);
            bridged.Target->SetSelect(true, true);
            return;
        }
    }
}

}  // namespace Tamri
