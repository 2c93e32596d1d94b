#include "ui/DynamicContainer.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Tamri {

void DynamicContainer::SetWidth(int numberOfItem, float padding) {
    for (size_t i = 0; i < Items.size(); ++i) {
        Items[i]->GetGameObject().SetActive(static_cast<int>(i) < numberOfItem);
    }
    if (!Container || Items.empty()) return;
    const auto count = static_cast<float>(std::max(numberOfItem, 0));
    const float width = std::max(0.0f, (count - 1) * padding + count * Items.front()->Size().x);
    // Whatever the pivot, the centre stays: the anchored point moves by the pivot's share of the change.
    const float change = width - Container->Size().x;
    const glm::vec2 pivot = Container->Pivot();
    Container->SetSizeWithCurrentAnchors(platform::ui::Axis::Horizontal, width);
    Container->SetAnchoredPosition(Container->AnchoredPosition() + glm::vec2((pivot.x - 0.5f) * change, 0));
}

}  // namespace Tamri
