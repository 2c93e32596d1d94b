#pragma once
// Finds what is under a pointer and sends it the pointer events. Each frame,
// after the input is read, it follows every touch, or the mouse's primary
// button when no finger is down:
//   down  to the first element (from the top one under the pointer upwards) that takes it;
//   click when the pointer is let go over the element that took the press;
//   drag  once the pointer has moved kDragThreshold pixels: begin, drag each move, end.
// A drag taken by another element than the press (a scroll view under a
// button) lets go of the press, so the button is not clicked.
#include "platform/core/World.h"
#include "platform/ui/PointerEvents.h"

#include <glm/glm.hpp>

#include <map>
#include <vector>

namespace platform::ui {

class EventSystem {
public:
    static constexpr int kMousePointerId = -1;
    static constexpr float kDragThreshold = 10.0f;

    explicit EventSystem(World& world);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    ~EventSystem();

    // The latest event system made, or null.
    static EventSystem* Current();

    // Every raycast target under the screen point, the top one first (the
    // reverse of drawing order): across canvases by sorting order, inside a
    // canvas later siblings and children over earlier ones and parents.
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint, const World& world);
    // The same into a buffer of the caller's, which keeps its room from one pointer to the next.
    static void RaycastAll(glm::vec2 screenPoint, const World& world, std::vector<RaycastResult>& hits);
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const { return RaycastAll(screenPoint, world_); }

    // Reads this frame's touches or mouse from Input and sends the events.
    void Process();
    // One pointer's frame: where it is and whether it went down, came up or was cancelled.
    void ProcessPointer(int pointerId, glm::vec2 position, bool wentDown, bool wentUp, bool cancelled = false);
    void ProcessScroll(glm::vec2 position, glm::vec2 scrollDelta);

    // Whether that pointer is over any raycast target now.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;

private:
    void Press(PointerEventData& data, GameObject* current);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, GameObject* current, bool cancelled);

    World& world_;
    std::map<int, PointerEventData> pointers_;
    // The entry of the last pointer that came up, kept for the next one that goes down: a press makes no allocation.
    std::map<int, PointerEventData>::node_type sparePointer_;
    std::vector<RaycastResult> hits_;
    // This frame's pointers and those gone missing; the buffers are kept from frame to frame.
    std::vector<int> seen_;
    std::vector<int> lost_;
};

}  // namespace platform::ui
