#include "ui/CountdownTimer.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

#include <string>

namespace Tamri {

platform::Component& CountdownTimer::MainRoutine() {
    if (!_mainRoutine) _mainRoutine = Host ? Host : this;
    return *_mainRoutine;
}

void CountdownTimer::StartCountdown(int seconds, std::function<void()> callback) {
    platform::Component& host = MainRoutine();
    host.StopRoutine(_routine);
    _routine = host.StartRoutine(Countdown(seconds, std::move(callback)));
}

bool CountdownTimer::IsCounting() const { return GetWorld().Routines().IsRunning(_routine); }

// A countdown on the host must not outlive the timer it writes to.
void CountdownTimer::OnDestroy() {
    if (_mainRoutine) _mainRoutine->StopRoutine(_routine);
}

platform::Routine CountdownTimer::Countdown(int seconds, std::function<void()> callback) {
    GetGameObject().SetActive(true);
    for (; seconds > 0; --seconds) {
        if (Text) Text->SetText(std::to_string(seconds));
        co_await platform::WaitSeconds{1.0f};
    }
    // Hidden before the callback, so that a callback that starts the next countdown shows it.
    _routine = {};
    GetGameObject().SetActive(false);
    if (callback) callback();
}

}  // namespace Tamri
