#pragma once
// The remote's arrows and OK key as event lists: each frame the first of
// them pressed in that frame, in the order left, right, up, down, OK, runs
// its list, and only that one.
#include "platform/core/Component.h"
#include "platform/ui/UIEvent.h"

namespace Tamri {

class JoystickTrigger : public platform::Component {
public:
    platform::ui::UIEvent<> LeftEvent;
    platform::ui::UIEvent<> RightEvent;
    platform::ui::UIEvent<> UpEvent;
    platform::ui::UIEvent<> DownEvent;
    platform::ui::UIEvent<> CenterEvent;

protected:
    void Update() override;
};

}  // namespace Tamri
