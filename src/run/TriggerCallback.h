#pragma once
// Hands the trigger events of its object (another collider entering, staying
// in or leaving a volume of the object) to event lists wired in the scene.
#include "platform/core/Component.h"
#include "platform/ui/UIEvent.h"

namespace platform {
class Collider;
}

namespace Tamri {

class TriggerCallback : public platform::Component {
public:
    platform::ui::UIEvent<platform::Collider&> OnEnter;
    platform::ui::UIEvent<platform::Collider&> OnStay;
    platform::ui::UIEvent<platform::Collider&> OnExit;

    void OnTriggerEnter(platform::Collider& other) override { OnEnter.Invoke(other); }
    void OnTriggerStay(platform::Collider& other) override { OnStay.Invoke(other); }
    void OnTriggerExit(platform::Collider& other) override { OnExit.Invoke(other); }
};

}  // namespace Tamri
