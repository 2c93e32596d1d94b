#pragma once
// Scene data: the control the guide's arrow points at on one step. Two
// frames after that step has begun (the screen has laid itself out by then)
// the arrow is set on the control, if the step is still current.
#include "app/TutorialDriver.h"
#include "platform/core/Routine.h"
#include "tutorial/TutorialFollower.h"

namespace platform::ui {
class RectTransform;
}

namespace Tamri {

class TutorialArrowSelect : public TutorialFollower {
public:
    platform::ui::RectTransform* Rect = nullptr;  // the control itself when not set
    TutorialDriver::ArrowSide Direction = TutorialDriver::ArrowSide::Bottom;
    int Step = 0;

protected:
    void CheckStep() override;

private:
    platform::Routine ShowArrow();
};

}  // namespace Tamri
