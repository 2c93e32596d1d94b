#pragma once
// The combo counter: served groups that leave within ComboMaxSeconds of one
// another raise it, up to ComboMax. The window is a timer that counts frame
// time while open and closes at ComboMaxSeconds. Its badge, warning flicker
// and achievement steps join it with the scoring work.
#include "platform/core/Component.h"

#include <cstdint>

namespace Tamri {

class PlayerCombo : public platform::Component {
public:
    static constexpr std::int32_t MINIMUM_COMBO = 2;

    std::int32_t Combo() const { return combo_; }
    float Timer() const { return timer_; }

    // Advances the combo inside an open window, else restarts it at 1; opens the window.
    std::int32_t CheckCombo();

protected:
    void Update() override;
    void OnDisable() override { timer_ = 0; }

private:
    std::int32_t combo_ = 0;
    float timer_ = 0;
};

}  // namespace Tamri
