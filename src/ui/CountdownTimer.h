#pragma once
// A countdown in whole seconds: the timer's object shows the seconds left,
// one less each second of game time, and hides itself when it reaches 0,
// after running the callback. The routine runs on Host (the game screen, set
// when the timer is built), so the countdown goes on while the timer's own
// object is hidden; without a host it runs on the timer itself.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <functional>

namespace platform::ui {
class Text;
}

namespace Tamri {

class CountdownTimer : public platform::Component {
public:
    platform::ui::Text* Text = nullptr;
    platform::Component* Host = nullptr;

    // Replaces a countdown already running on this timer.
    void StartCountdown(int seconds, std::function<void()> callback);
    bool IsCounting() const;

protected:
    void OnDestroy() override;

private:
    platform::Component& MainRoutine();
    platform::Routine Countdown(int seconds, std::function<void()> callback);

    platform::RoutineHandle _routine;
    platform::Ref<platform::Component> _mainRoutine;
};

}  // namespace Tamri
