#pragma once
// What an element asks of a layout group: minimum, preferred and flexible
// sizes per axis (a negative value asks nothing). Several components of one
// object may answer; the one of highest priority that answers wins, ties
// going to the larger value. A LayoutElement component sets the answers by
// hand (priority 1) and can take the element out of its group's layout.
#include "platform/core/Component.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the answers are read; the vertical pass comes after widths are set.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0; }
    virtual float PreferredWidth() const { return 0; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

class LayoutElement : public Component, public ILayoutElement {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore, LayoutPass::Invalidate(*this); }
    void SetMinSize(glm::vec2 size) { min_ = size, LayoutPass::Invalidate(*this); }
    void SetPreferredSize(glm::vec2 size) { preferred_ = size, LayoutPass::Invalidate(*this); }
    void SetFlexibleSize(glm::vec2 size) { flexible_ = size, LayoutPass::Invalidate(*this); }

    float MinWidth() const override { return min_.x; }
    float PreferredWidth() const override { return preferred_.x; }
    float FlexibleWidth() const override { return flexible_.x; }
    float MinHeight() const override { return min_.y; }
    float PreferredHeight() const override { return preferred_.y; }
    float FlexibleHeight() const override { return flexible_.y; }
    int LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override { LayoutPass::Invalidate(*this); }
    void OnDisable() override { LayoutPass::Invalidate(*this); }

private:
    bool ignoreLayout_ = false;
    glm::vec2 min_{-1.0f};
    glm::vec2 preferred_{-1.0f};
    glm::vec2 flexible_{-1.0f};
};

class LayoutUtility {
public:
    static float MinSize(const RectTransform& rect, Axis axis);
    // Never below the minimum.
    static float PreferredSize(const RectTransform& rect, Axis axis);
    static float FlexibleSize(const RectTransform& rect, Axis axis);
    static bool Ignores(const RectTransform& rect);
};

}  // namespace platform::ui
