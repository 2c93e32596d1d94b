#pragma once
// Lays out the active children of its object in a row (horizontal) or a
// column (vertical, from the top), with padding and spacing. Sizes along the
// axis come from the children's minimum, preferred and flexible sizes when
// the group controls them, else from their rectangles; spare room goes to
// flexible children, or (with none) the block is placed by the alignment.
// The group also answers the sizes it needs, for a parent group or a
// ContentSizeFitter. Children are anchored to the group's top left.
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/TextLayout.h"

#include <vector>

namespace platform::ui {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding) { padding_ = padding, LayoutPass::Invalidate(); }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing, LayoutPass::Invalidate(); }
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor alignment) { alignment_ = alignment, LayoutPass::Invalidate(); }
    void SetChildControlSize(bool width, bool height) { control_[0] = width, control_[1] = height, LayoutPass::Invalidate(); }
    void SetChildForceExpand(bool width, bool height) { expand_[0] = width, expand_[1] = height, LayoutPass::Invalidate(); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}
    void OnEnable() override { LayoutPass::ControllerEnabled(true); }
    void OnDisable() override { LayoutPass::ControllerEnabled(false); }

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    void CollectChildren();
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    void CalculateAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float PaddingOn(int axis) const;
    void Place(RectTransform& child, int axis, float position, float size) const;

    bool vertical_;
    Padding padding_;
    float spacing_ = 0;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool control_[2] = {false, false};
    bool expand_[2] = {true, true};
    std::vector<RectTransform*> children_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace platform::ui
