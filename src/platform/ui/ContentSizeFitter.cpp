/*
 * Measures the content along one axis and gives the rectangle that length.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"

namespace platform::ui {

void ContentSizeFitter::Fit(Axis axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransformOf(GetGameObject());
    const float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(rect, axis) : LayoutUtility::PreferredSize(rect, axis);
    // An unchanged size is not written, so a settled layout is left alone.
    if (rect.Size()[static_cast<int>(axis)] != size) rect.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace platform::ui
