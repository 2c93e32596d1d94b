/*
 * Measures a row or column of children and then places them, one axis at a time. The horizontal
 * input pass gathers children_, which the vertical pass and the placing reuse, so it has to run
 * first. CalculateAlongAxis stores the totals per axis that SetChildrenAlongAxis later divides the
 * room by, and both take each child's wishes from SizesOf. Heights are best measured once widths
 * are placed, since a child's height may depend on its width.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace platform::ui {

void LayoutGroup::CollectChildren() {
    // The pointers are borrowed and keep the child order, which is also the order of placing. A
    // child added, removed or switched on or off is only noticed at the next horizontal pass.
    children_.clear();
    const GameObject& self = GetGameObject();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        GameObject* child = self.GetChild(i);
        if (!child->ActiveInHierarchy()) continue;
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (rect && !LayoutUtility::Ignores(*rect)) children_.push_back(rect);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    CalculateAlongAxis(0);
}

void LayoutGroup::CalculateLayoutInputVertical() { CalculateAlongAxis(1); }

float LayoutGroup::PaddingOn(int axis) const {
    return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
}

LayoutGroup::ChildSizes LayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    ChildSizes sizes{};
    const Axis a = static_cast<Axis>(axis);
    if (control_[axis]) {
        sizes = {LayoutUtility::MinSize(child, a), LayoutUtility::PreferredSize(child, a), LayoutUtility::FlexibleSize(child, a)};
    } else {
        const float size = child.Size()[axis];
        // A child whose size isn't controlled is rigid: its current size serves as both minimum
        // and preferred.
        sizes = {size, size, 0};
    }
    // Expanding gives even a rigid child a share of the spare room; its slot then grows while the
    // child keeps its size.
    if (expand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LayoutGroup::CalculateAlongAxis(int axis) {
    const float padding = PaddingOn(axis);
    // True when this axis runs across the stacking direction, as x does in a column. There the
    // largest child decides the total; along the stack the children add up.
    const bool across = vertical_ != (axis == 1);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    for (const RectTransform* child : children_) {
        const ChildSizes s = SizesOf(*child, axis);
        if (across) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    if (!across && !children_.empty()) {
        // The loop added a gap after the last child too. Three children of 50 with spacing 10 and
        // padding 10 in all reach 190, then 180.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = std::max(totalMin, totalPreferred);
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + PaddingOn(axis);
    const float available = RectTransformOf(GetGameObject()).Size()[axis];
    const int anchor = static_cast<int>(alignment_);
    // The alignment value is read as row times 3 plus column, each giving 0, 0.5 or 1. Value 5 is
    // column 2 and row 1, so 1 across and 0.5 down.
    const float alignment = static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
    // Content larger than the room makes the difference negative, so centred children spill over
    // both sides equally.
    return (axis == 0 ? padding_.left : padding_.top) + (available - required) * alignment;
}

void LayoutGroup::Place(RectTransform& child, int axis, float position, float size) const {
    glm::vec2 anchor = child.AnchorMin();
    anchor[axis] = axis == 0 ? 0.0f : 1.0f;
    glm::vec2 anchorMax = child.AnchorMax();
    // With both anchors on one point the size delta is the size itself, whatever the parent
    // measures. The other axis keeps its values.
    anchorMax[axis] = anchor[axis];
    child.SetAnchors(anchor, anchorMax);
    glm::vec2 delta = child.SizeDelta();
    delta[axis] = size;
    child.SetSizeDelta(delta);
    glm::vec2 anchored = child.AnchoredPosition();
    // Along x from the left edge; along y down from the top edge.
    anchored[axis] = axis == 0 ? position + size * child.Pivot().x : -position - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = RectTransformOf(GetGameObject()).Size()[axis];
    const bool across = vertical_ != (axis == 1);
    const int anchor = static_cast<int>(alignment_);
    const float alignment = static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
    if (across) {
        const float inner = size - PaddingOn(axis);
        for (RectTransform* child : children_) {
            const ChildSizes s = SizesOf(*child, axis);
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (control_[axis]) {
                Place(*child, axis, start, required);
            } else {
                // The size is read before Place collapses the anchors, which would change the size
                // of a stretched child.
                const float own = child->Size()[axis];
                Place(*child, axis, start + (required - own) * alignment, own);
            }
        }
        return;
    }
    float position = axis == 0 ? padding_.left : padding_.top;
    float perFlexible = 0;
    const float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        // With nobody to take the surplus, the whole block is shifted by the alignment. Otherwise
        // it is shared by weight: 120 spare over weights 1 and 2 gives 40 and 80.
        if (totalFlexible_[axis] == 0) position = StartOffset(axis, totalPreferred_[axis] - PaddingOn(axis));
        else perFlexible = surplus / totalFlexible_[axis];
    }
    float minToPreferred = 0;
    if (totalMin_[axis] != totalPreferred_[axis]) {
        // With totals of 100 minimum and 180 preferred, a size of 140 gives 0.5, so each child
        // gets halfway between its own two sizes. Below 100 it stays 0 and the children overflow.
        minToPreferred = std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.0f, 1.0f);
    }
    for (RectTransform* child : children_) {
        const ChildSizes s = SizesOf(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (control_[axis]) {
            Place(*child, axis, position, childSize);
        } else {
            const float own = child->Size()[axis];
            Place(*child, axis, position + (childSize - own) * alignment, own);
        }
        // The step is the slot, not the child's own size, so rigid children remain evenly spaced
        // in expanded slots.
        position += childSize + spacing_;
    }
}

}  // namespace platform::ui
