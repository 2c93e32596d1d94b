#pragma once
// Runs its event list when a touch in one of the counted phases lands on its
// own interface element, once per such touch in a frame.
#include "platform/core/Component.h"
#include "platform/input/Touch.h"
#include "platform/ui/UIEvent.h"

#include <vector>

namespace Tamri {

class TouchDetector : public platform::Component {
public:
    std::vector<platform::TouchPhase> PhaseDetections;
    platform::ui::UIEvent<> Events;

protected:
    void Update() override;

private:
    bool IsOnThisElement(glm::vec2 screenPoint) const;
};

}  // namespace Tamri
