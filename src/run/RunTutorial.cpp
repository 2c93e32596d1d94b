/*
 * Raises triggers on one shared event; the span views the caller's list, so listeners must copy
 * what they keep.
 */
#include "run/RunTutorial.h"

namespace Tamri {

platform::Event<RunTutorial::Triggers>& RunTutorial::Triggered() {
    static platform::Event<Triggers> triggered;
    return triggered;
}

void RunTutorial::CheckTriggerStep(std::initializer_list<Enum::TutorialTrigger> triggers) {
    Triggered().Raise(Triggers(triggers.begin(), triggers.size()));
}

}  // namespace Tamri
