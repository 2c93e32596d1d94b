#pragma once
// How the run tells the tutorial that one of its triggers may have happened
// (the waiter entered an intersection, crashed, took or served a plate). The
// tutorial driver listens to Triggered and advances its script when its
// current step is one of them; while nobody listens the run goes on as it is.
#include "data/Enum.h"
#include "platform/core/Event.h"

#include <initializer_list>
#include <span>

namespace Tamri {

struct RunTutorial {
    using Triggers = std::span<const Enum::TutorialTrigger>;

    static platform::Event<Triggers>& Triggered();
    static void CheckTriggerStep(std::initializer_list<Enum::TutorialTrigger> triggers);
};

}  // namespace Tamri
