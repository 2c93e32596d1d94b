#pragma once
// The pause of a run without the frame around it (a shift started alone,
// the run's tests), where no pause popup exists: the back key pauses the run (time
// scale 0, swipes disconnected) and, pressed again, resumes it as the
// popup's close button will (time scale 1, swipes as they were). It answers
// the rest of RunOverlays for layers not built yet: the pause is the only
// popup, no loading screen, no tutorial step, and the restaurant is the
// active panel while a run is played.
#include "platform/core/Component.h"
#include "run/RunOverlays.h"

#include <cstdint>

namespace Tamri {

class Restaurant;

class RunPauseStandIn : public platform::Component, public RunOverlays {
public:
    Tamri::Restaurant* Restaurant = nullptr;

    bool IsPaused() const { return paused_; }

    bool IsPopupOpen() const override { return paused_; }
    bool IsPopupClosing() const override { return false; }
    bool IsLoadingShown() const override { return false; }
    Enum::Interface ActiveInterface() const override;
    int TutorialStep() const override { return 0; }
    void ShowPause() override;

protected:
    void Update() override;

private:
    void Resume();

    bool paused_ = false;
    bool swipeBefore_ = false;
    // The press that paused must not also resume in the same frame.
    std::int64_t pausedInFrame_ = 0;
};

}  // namespace Tamri
