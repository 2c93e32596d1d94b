#pragma once
// The drag area over the waiter in the shop: a horizontal drag turns him
// round, so the player sees a costume from every side.
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace Tamri {

class ShopUI;

class ShopRotateTrigger : public platform::Component, public platform::ui::IDragHandler {
public:
    ShopUI* Shop = nullptr;

    void OnDrag(platform::ui::PointerEventData& data) override;
};

}  // namespace Tamri
