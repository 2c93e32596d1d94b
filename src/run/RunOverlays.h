#pragma once
// What the run's back key and the remote's OK look at in the layers above
// the run: the popup stack, the loading screen, the game screen's active
// panel, the tutorial driver's step, and the pause popup the back key opens.
// Those layers implement it and hand it to the run (Restaurant::Overlays)
// when they are built; until they do, the room's RunPauseStandIn answers.
#include "data/Enum.h"

namespace Tamri {

class RunOverlays {
public:
    virtual ~RunOverlays() = default;

    virtual bool IsPopupOpen() const = 0;
    // A popup is being shown or closed (the popup layer's AlredyTriggerClose).
    virtual bool IsPopupClosing() const = 0;
    virtual bool IsLoadingShown() const = 0;
    virtual Enum::Interface ActiveInterface() const = 0;
    // The tutorial driver's current step (2035 is the freeze step); 0 while none runs.
    virtual int TutorialStep() const = 0;
    virtual void ShowPause() = 0;
};

}  // namespace Tamri
