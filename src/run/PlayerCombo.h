#pragma once
// The combo counter: served groups that leave within ComboMaxSeconds of one
// another raise it, up to ComboMax, and it multiplies their points. The
// window is a timer that counts frame time while open. From a combo of
// MINIMUM_COMBO on, the badge of the combo is shown and pops in ("Show"),
// flickers as a warning FLICKER_SECONDS into the window ("Flicker") and
// vanishes when the window closes ("Vanish", whose animation ends by
// calling Vanish()).
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}

namespace platform::anim {
class Animator;
}

namespace Tamri {

class PlayerCombo : public platform::Component {
public:
    static constexpr std::int32_t MINIMUM_COMBO = 2;
    static constexpr float FLICKER_SECONDS = 4.0f;

    // Entry k is the badge of a combo of k + MINIMUM_COMBO.
    std::vector<platform::GameObject*> ComboImages;
    platform::anim::Animator* Animator = nullptr;

    std::int32_t Combo() const { return combo_; }
    float Timer() const { return timer_; }
    bool IsFlickering() const { return flickering_; }

    // Advances the combo inside an open window, else restarts it at 1; opens the window.
    std::int32_t CheckCombo();
    // Shows or hides the badge of the current combo, when it has one.
    void SetActiveCombo(bool isActive);
    void Vanish() { SetActiveCombo(false); }

    void OnAnimationEvent(std::string_view event) override;

protected:
    void Update() override;
    void OnDisable() override { timer_ = 0; }

private:
    void AdvanceCombo();
    void SetTrigger(std::string_view trigger);
    platform::Routine ShowNextFrame();

    std::int32_t combo_ = 0;
    float timer_ = 0;
    bool flickering_ = false;
};

}  // namespace Tamri
