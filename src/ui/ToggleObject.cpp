/*
 * Records the state and switches the two objects oppositely; either of them may be unset.
 */
#include "ui/ToggleObject.h"

#include "platform/core/GameObject.h"

namespace Tamri {

void ToggleObject::SetActive(bool isActive) {
    isActive_ = isActive;
    if (ActiveObject) ActiveObject->SetActive(isActive);
    if (DisabledObject) DisabledObject->SetActive(!isActive);
}

}  // namespace Tamri
