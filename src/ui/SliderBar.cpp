/*
 * Clicks, by way of each unit's OnChange, and relative moves both end in Synchronize, which
 * relights the units and reports the index. Initialize must run first for clicks to be heard.
 */
#include "ui/SliderBar.h"

#include "ui/SliderBarUnit.h"

#include <algorithm>

namespace Tamri {

void SliderBar::Initialize() {
    for (size_t i = 0; i < Units.size(); ++i) {
        Units[i]->Index = static_cast<std::int32_t>(i);
        Units[i]->OnChange.Add([this](std::int32_t index) { Synchronize(index); });
    }
}

void SliderBar::Synchronize(std::int32_t index) {
    if (index == _currentValue) return;
    for (size_t i = 0; i < Units.size(); ++i) Units[i]->Set(static_cast<std::int32_t>(i) <= index);
    // Set before the event, so a listener already reads the new index.
    _currentValue = index;
    OnSynchronize.Raise(index);
}

void SliderBar::MoveSlider(std::int32_t increment) {
    const std::int32_t next = _currentValue + increment;
    if (next < 0 || next >= static_cast<std::int32_t>(Units.size())) return;
    Synchronize(next);
}

// Counts the lit units, so it is one more than the index: index 2 lights 0, 1 and 2 and gives 3.
std::int32_t SliderBar::GetValue() const {
    return static_cast<std::int32_t>(
        std::count_if(Units.begin(), Units.end(), [](const SliderBarUnit* unit) { return unit->IsActive(); }));
}

}  // namespace Tamri
