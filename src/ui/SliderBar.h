#pragma once
// A bar of lit steps (a level meter): steps 0 ... value are lit, the rest
// dark. A click on a step, or a move by one from the remote, changes the
// value; OnSynchronize tells the new value, once per change.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <vector>

namespace Tamri {

class SliderBarUnit;

class SliderBar : public platform::Component {
public:
    std::vector<SliderBarUnit*> Units;
    platform::Event<std::int32_t> OnSynchronize;

    // Numbers the units and listens to their clicks.
    void Initialize();
    void Synchronize(std::int32_t index);
    // By increment, only when the result is a step of the bar.
    void MoveSlider(std::int32_t increment);
    // The number of lit steps.
    std::int32_t GetValue() const;
    std::int32_t CurrentValue() const { return _currentValue; }

private:
    std::int32_t _currentValue = -1;
};

}  // namespace Tamri
