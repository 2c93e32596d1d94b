#pragma once
// Makes objects blink: hidden and shown in turn every FLICKER_DELAY seconds
// for a while, then shown, and a completion runs. Stopping it, or disabling
// the component, shows them at once.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <functional>
#include <vector>

namespace platform {
class GameObject;
}

namespace Tamri {

class Flicker : public platform::Component {
public:
    static constexpr float FLICKER_DELAY = 0.2f;

    std::vector<platform::GameObject*> Objects;

    // Blinks for seconds (whole hide-and-show periods), then runs callback
    // with the objects shown. With no time at all the callback runs at once.
    void SetFlicker(float seconds, std::function<void()> callback);
    void StopFlicker();
    bool IsFlickering() const;

protected:
    void OnDisable() override { StopFlicker(); }

private:
    platform::Routine FlickerRoutine(float seconds, std::function<void()> callback);
    void SetShown(bool shown);

    platform::RoutineHandle routine_;
};

}  // namespace Tamri
