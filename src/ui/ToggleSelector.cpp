/*
 * Points the related selectors at the chosen one, then hands over the focus. When no selector is
 * set for the requested state, links and focus stay as they are.
 */
#include "ui/ToggleSelector.h"

#include "platform/core/GameObject.h"
#include "ui/MenuSelector.h"

namespace Tamri {

void ToggleSelector::SetActive(bool isActive) {
    MenuSelector* chosen = isActive ? Active : Deactive;
    MenuSelector* other = isActive ? Deactive : Active;
    if (!chosen) return;
    for (const RelatedSelector& related : RelatedSelectors) {
        if (related.Selector) related.Selector->SetLink(related.Direction, chosen);
    }
    // The chosen selector gets the focus only if the replaced one had it.
    const bool otherWasFocused = other && other->SelectObject && other->SelectObject->ActiveSelf();
    if (otherWasFocused) other->SetSelect(false, true);
    chosen->SetSelect(otherWasFocused, true);
}

}  // namespace Tamri
