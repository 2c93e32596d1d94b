/*
 * Blinks the listed objects through one routine that hides and shows them in turn. Starting or
 * stopping first ends the earlier routine and shows the objects, so a blink cut short does not run
 * its callback.
 */
#include "ui/Flicker.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Tamri {

void Flicker::SetFlicker(float seconds, std::function<void()> callback) {
    StopFlicker();
    routine_ = StartRoutine(FlickerRoutine(seconds, std::move(callback)));
}

void Flicker::StopFlicker() {
    StopRoutine(routine_);
    SetShown(true);
}

bool Flicker::IsFlickering() const { return GetWorld().Routines().IsRunning(routine_); }

platform::Routine Flicker::FlickerRoutine(float seconds, std::function<void()> callback) {
    // Counted in the delays it waits, as the blink is meant to last.
    for (float elapsed = 0; elapsed < seconds;) {
        // Time is checked only between whole periods: 0.5 seconds gives two, about 0.8 seconds in
        // all.
        SetShown(false);
        co_await platform::WaitSeconds{FLICKER_DELAY};
        elapsed += FLICKER_DELAY;
        SetShown(true);
        co_await platform::WaitSeconds{FLICKER_DELAY};
        elapsed += FLICKER_DELAY;
    }
    // Cleared first, since the callback may start another blink and store its handle here.
    routine_ = {};
    if (callback) callback();
}

void Flicker::SetShown(bool shown) {
    for (platform::GameObject* object : Objects) object->SetActive(shown);
}

}  // namespace Tamri
