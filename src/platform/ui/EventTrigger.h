#pragma once
// Pointer presses on its element as event lists for a screen to wire: a
// hold-to-repeat button, a control that reacts on touch-down. It takes no
// drags, so a scroll view around it still scrolls.
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class EventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    UIEvent<PointerEventData&>& OnDown() { return onDown_; }
    UIEvent<PointerEventData&>& OnUp() { return onUp_; }
    UIEvent<PointerEventData&>& OnClick() { return onClick_; }

    void OnPointerDown(PointerEventData& data) override { onDown_.Invoke(data); }
    void OnPointerUp(PointerEventData& data) override { onUp_.Invoke(data); }
    void OnPointerClick(PointerEventData& data) override { onClick_.Invoke(data); }

private:
    UIEvent<PointerEventData&> onDown_;
    UIEvent<PointerEventData&> onUp_;
    UIEvent<PointerEventData&> onClick_;
};

}  // namespace platform::ui
