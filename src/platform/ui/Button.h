#pragma once
// A control that runs its click listeners when it is clicked while usable.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& OnClick() { return onClick_; }
    // What a click does: the listeners run when the button is active and usable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;

private:
    UIEvent<> onClick_;
};

}  // namespace platform::ui
