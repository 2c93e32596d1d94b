#pragma once
// Sizes its own rectangle to what its content asks (a text's preferred size,
// a layout group's totals), per axis: the minimum, the preferred size, or
// left alone.
#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public ILayoutController {
public:
    FitMode HorizontalFit() const { return horizontal_; }
    FitMode VerticalFit() const { return vertical_; }
    void SetFit(FitMode horizontal, FitMode vertical) {
        horizontal_ = horizontal, vertical_ = vertical, LayoutPass::Invalidate();
    }

    void SetLayoutHorizontal() override { Fit(Axis::Horizontal, horizontal_); }
    void SetLayoutVertical() override { Fit(Axis::Vertical, vertical_); }

protected:
    void OnEnable() override { LayoutPass::ControllerEnabled(true); }
    void OnDisable() override { LayoutPass::ControllerEnabled(false); }

private:
    void Fit(Axis axis, FitMode mode);

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace platform::ui
