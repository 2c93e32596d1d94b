/*
 * Answers what a layout group should reckon with for one child, by polling the components of its
 * object that implement ILayoutElement. The size queries share Property, which settles competing
 * answers, and differ only in the getter they pass. Nothing is cached, so answers that a component
 * computes must be up to date before these are called.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace platform::ui {
namespace {

// An Image preferring 120 at priority 0 beside a LayoutElement preferring 80 at priority 1 gives
// 80, in whatever order they sit. If the LayoutElement holds -1 it is skipped before its priority
// counts, and 120 stands.
template <class Read>
float Property(const RectTransform& rect, float fallback, Read read) {
    float result = fallback;
    int priority = -1;
    for (const auto& component : rect.GetGameObject().Components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        const float value = read(*element);
        if (value < 0) continue;
        const int p = element->LayoutPriority();
        if (p > priority) {
            result = value;
            priority = p;
        } else if (p == priority) {
            result = std::max(result, value);
        }
    }
    return result;
}

}  // namespace

float LayoutUtility::MinSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal) return Property(rect, 0, [](const ILayoutElement& e) { return e.MinWidth(); });
    return Property(rect, 0, [](const ILayoutElement& e) { return e.MinHeight(); });
}

float LayoutUtility::PreferredSize(const RectTransform& rect, Axis axis) {
    const float preferred =
        axis == Axis::Horizontal ? Property(rect, 0, [](const ILayoutElement& e) { return e.PreferredWidth(); })
                                 : Property(rect, 0, [](const ILayoutElement& e) { return e.PreferredHeight(); });
    // Minimum and preferred may be won by different components, so a minimum of 50 lifts a
    // preferred 30 to 50.
    return std::max(MinSize(rect, axis), preferred);
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal) return Property(rect, 0, [](const ILayoutElement& e) { return e.FlexibleWidth(); });
    return Property(rect, 0, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

bool LayoutUtility::Ignores(const RectTransform& rect) {
    const auto* element = rect.GetGameObject().GetComponent<LayoutElement>();
    // Disabling the LayoutElement puts the object back into its group's layout.
    return element && element->IsActiveAndEnabled() && element->IgnoreLayout();
}

}  // namespace platform::ui
