#pragma once
// The guide's pointing arrow, on the highlight canvas: set on the upper edge
// of its target pointing down (Bottom) or on its lower edge pointing up
// (Top), wherever the target sits on screen, and bobbing towards it.
#include "app/TutorialDriver.h"
#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace platform::ui {
class RectTransform;
}

namespace Tamri {

class TutorialArrow : public platform::Component {
public:
    using Direction = TutorialDriver::ArrowSide;
    static constexpr float BOB_UNITS = 12.0f;

    platform::ui::RectTransform* Rect = nullptr;
    // The arrow's picture, which bobs inside Rect.
    platform::ui::RectTransform* Picture = nullptr;
    glm::vec2 Offset{0.0f, 10.0f};

    void Show(platform::ui::RectTransform& target) { Show(target, Direction::Bottom); }
    void Show(platform::ui::RectTransform& target, Direction direction);
    void Hide();
    bool IsShown() const;

protected:
    void Update() override;
};

}  // namespace Tamri
