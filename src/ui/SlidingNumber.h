#pragma once
// An animated counter for coin balances and scores. Setting or adding to the
// number slides the shown value towards it; every slide takes the same time,
// 1 / AnimationTime seconds, whatever its length, and the label shows whole
// numbers on the way. OnFinishSliding is raised 0.2 seconds after the value
// has arrived.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/UIEvent.h"

#include <cstdint>

namespace platform::ui {
class Text;
}

namespace Tamri {

class SlidingNumber : public platform::Component {
public:
    static constexpr float FINISH_DELAY = 0.2f;

    platform::ui::Text* Text = nullptr;
    float AnimationTime = 1.5f;
    platform::ui::UIEvent<> OnFinishSliding;

    void SetNumber(float value);
    void AddToNumber(float value);
    void ResetCurrentNumber() { currentNumber_ = 0; }
    // The number the counter is going to, whatever it shows now.
    float GetNumber() const { return desiredNumber_; }
    float CurrentNumber() const { return currentNumber_; }
    bool IsSliding() const { return currentNumber_ != desiredNumber_; }

protected:
    void Update() override;

private:
    void StartSlide();
    void ShowCurrent();
    platform::Routine FinishSliding();

    float desiredNumber_ = 0;
    float initialNumber_ = 0;
    float currentNumber_ = 0;
    std::int64_t shown_ = -1;
    bool textShown_ = false;
    platform::RoutineHandle finishRoutine_;
};

}  // namespace Tamri
