/*
 * Pauses a run by stopping the time scale and switching swipes off, then lifts the pause from its
 * own Update on an Escape press in a later frame.
 */
#include "run/RunPauseStandIn.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "run/Restaurant.h"

namespace Tamri {

Enum::Interface RunPauseStandIn::ActiveInterface() const {
    return Restaurant && Restaurant->IsPlaying() ? Enum::Interface::Restaurant : Enum::Interface::MainMenu;
}

void RunPauseStandIn::ShowPause() {
    // Resume uses Restaurant unchecked; it relies on this test having passed first.
    if (paused_ || !Restaurant) return;
    paused_ = true;
    pausedInFrame_ = platform::Time::FrameCount();
    swipeBefore_ = Restaurant->IsSwipe;
    Restaurant->SetSwipeDetected(false);
    platform::Time::SetTimeScale(0.0f);
}

void RunPauseStandIn::Update() {
    if (!paused_ || platform::Time::FrameCount() == pausedInFrame_) return;
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) Resume();
}

void RunPauseStandIn::Resume() {
    paused_ = false;
    platform::Time::SetTimeScale(1.0f);
    Restaurant->SetSwipeDetected(swipeBefore_);
}

}  // namespace Tamri
