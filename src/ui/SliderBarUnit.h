#pragma once
// One step of a SliderBar: a toggle that is lit when the bar reaches it.
// A click on it asks the bar to go to its step (OnChange with its Index).
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <cstdint>

namespace platform::ui {
class Toggle;
}

namespace Tamri {

class SliderBarUnit : public platform::Component {
public:
    platform::ui::Toggle* Unit = nullptr;
    std::int32_t Index = 0;
    platform::Event<std::int32_t> OnChange;

    bool IsActive() const { return isActive_; }
    void Set(bool isActive);
    // The unit's click.
    void Invoke() { OnChange.Raise(Index); }

private:
    bool isActive_ = false;
};

}  // namespace Tamri
