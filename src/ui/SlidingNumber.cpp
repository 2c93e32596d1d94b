/*
 * Moves a shown number towards a target, frame by frame. Setting or adding only records where the
 * slide starts and ends; Update does the moving, and on arrival starts the routine that raises the
 * finishing event.
 */
#include "ui/SlidingNumber.h"

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace Tamri {

void SlidingNumber::SetNumber(float value) {
    initialNumber_ = currentNumber_;
    desiredNumber_ = value;
    StartSlide();
}

void SlidingNumber::AddToNumber(float value) {
    initialNumber_ = currentNumber_;
    // Adds to the target, not to the shown value: at 40 on the way to 100, adding 50 leads to 150.
    desiredNumber_ += value;
    StartSlide();
}

void SlidingNumber::StartSlide() {
    // A slide that starts again ends with one event, after its last stretch.
    if (IsSliding()) StopRoutine(finishRoutine_);
    ShowCurrent();
}

void SlidingNumber::Update() {
    if (!IsSliding()) return;
    // A share of the whole distance, not of what is left: from 0 to 100 at 1.5, a frame of 0.1
    // seconds adds 15.
    const float step = AnimationTime * platform::Time::DeltaTime() * (desiredNumber_ - initialNumber_);
    currentNumber_ += step;
    const bool upward = desiredNumber_ >= initialNumber_;
    if (upward ? currentNumber_ >= desiredNumber_ : currentNumber_ <= desiredNumber_) {
        // Lands exactly on the target after an overshoot; IsSliding compares for equality and
        // would otherwise stay true.
        currentNumber_ = desiredNumber_;
        finishRoutine_ = StartRoutine(FinishSliding());
    }
    ShowCurrent();
}

// Relaid out only when the whole number shown changes.
void SlidingNumber::ShowCurrent() {
    if (!Text) return;
    const auto rounded = static_cast<std::int64_t>(std::llround(currentNumber_));
    if (textShown_ && rounded == shown_) return;
    shown_ = rounded;
    textShown_ = true;
    Text->SetText(std::to_string(rounded));
}

platform::Routine SlidingNumber::FinishSliding() {
    co_await platform::WaitSeconds{FINISH_DELAY};
    OnFinishSliding.Invoke();
}

}  // namespace Tamri
