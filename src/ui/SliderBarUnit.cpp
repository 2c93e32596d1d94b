/*
 * Keeps the lit state even when no toggle is set, so the bar can still count the step.
 */
#include "ui/SliderBarUnit.h"

#include "platform/ui/Toggle.h"

namespace Tamri {

void SliderBarUnit::Set(bool isActive) {
    isActive_ = isActive;
    if (Unit) Unit->SetIsOnWithoutNotify(isActive);
}

}  // namespace Tamri
