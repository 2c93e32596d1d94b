#include "tutorial/TutorialArrow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace Tamri {

// The target may live on another canvas with another scale: its edge is
// found on screen and brought into the arrow's own canvas.
void TutorialArrow::Show(platform::ui::RectTransform& target, Direction direction) {
    platform::ui::Canvas* targetCanvas = target.RootCanvas();
    platform::ui::Canvas* ownCanvas = Rect->RootCanvas();
    if (!targetCanvas || !ownCanvas) return;
    const auto corners = target.CanvasCorners();  // from the bottom left, clockwise
    const bool onTop = direction == Direction::Bottom;
    const glm::vec2 edge = onTop ? (corners[1] + corners[2]) * 0.5f : (corners[0] + corners[3]) * 0.5f;
    const glm::vec2 point = ownCanvas->ScreenToCanvas(targetCanvas->CanvasToScreen(edge));
    const float k = onTop ? 1.0f : -1.0f;
    const glm::vec2 size = Rect->Size();
    Rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect->SetAnchoredPosition(point + glm::vec2(Offset.x, k * (Offset.y + size.y * 0.5f)));
    Rect->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, onTop ? 0.0f : 180.0f});
    GetGameObject().SetActive(true);
    GetGameObject().SetAsLastSibling();
}

void TutorialArrow::Hide() { GetGameObject().SetActive(false); }

bool TutorialArrow::IsShown() const { return GetGameObject().ActiveSelf(); }

void TutorialArrow::Update() {
    if (!Picture) return;
    const auto wave = static_cast<float>(std::sin(platform::Time::UnscaledTime() * 6.0));
    Picture->SetAnchoredPosition({0.0f, BOB_UNITS * wave});
}

}  // namespace Tamri
