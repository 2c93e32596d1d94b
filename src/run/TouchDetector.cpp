/*
 * Polls the frame's touches and invokes Events for each one in a listed phase that hits this
 * object's element; an empty phase list detects nothing.
 */
#include "run/TouchDetector.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace Tamri {

void TouchDetector::Update() {
    for (const platform::Touch& touch : platform::Input::Touches()) {
        if (std::ranges::find(PhaseDetections, touch.phase) == PhaseDetections.end()) continue;
        if (IsOnThisElement(touch.position)) Events.Invoke();
    }
}

bool TouchDetector::IsOnThisElement(glm::vec2 screenPoint) const {
    const auto hits = platform::ui::EventSystem::RaycastAll(screenPoint, GetWorld());
    // This object may stand anywhere in the hit list; it need not be the first hit.
    return std::ranges::any_of(hits, [this](const auto& hit) { return hit.gameObject == &GetGameObject(); });
}

}  // namespace Tamri
