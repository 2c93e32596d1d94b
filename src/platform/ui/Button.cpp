/*
 * Passes a pointer click on to the listeners, unless the control is not interactable.
 */
#include "platform/ui/Button.h"

namespace platform::ui {

void Button::Press() {
    if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace platform::ui
