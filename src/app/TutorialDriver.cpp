/*
 * Holds the one registered guide builder and decides when a room may ask for its section.
 */
#include "app/TutorialDriver.h"

#include <utility>

namespace Tamri {
namespace {

TutorialDriver::Builder& Registered() {
    static TutorialDriver::Builder builder;
    return builder;
}

}  // namespace

void TutorialDriver::SetBuilder(Builder builder) { Registered() = std::move(builder); }

TutorialDriver* TutorialDriver::Build(platform::World& world, GameScreen& screen) {
    return Registered() ? Registered()(world, screen) : nullptr;
}

void TutorialDriver::CheckRoomTutorial(Enum::TutorialStatus section) {
    // The thousands of a step give its section: for section 2, step 2002 returns here, while 2001
    // still goes on to the saved-status check.
    if (CurrentStep() / 1000 == static_cast<int>(section) && CurrentStep() % 1000 > 1) return;
    CheckTutorial(section, [section](Enum::TutorialStatus saved) { return saved != section; });
}

}  // namespace Tamri
