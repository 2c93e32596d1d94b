#pragma once
// A bar whose handle shows which part of a longer content is in view: value
// 0 to 1 along the bar, size the handle's share of it. Dragging the handle
// moves the value; pressing beside the handle moves it by one handle length.
// With a number of steps (2 or more) the value snaps to them.
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float Value() const { return value_; }
    // Clamped to 0 .. 1 (and snapped to the steps); raises OnValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return size_; }
    void SetSize(float size);
    int NumberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int steps);
    ScrollbarDirection Direction() const { return direction_; }
    void SetDirection(ScrollbarDirection direction);
    void SetHandleRect(RectTransform* handle);
    UIEvent<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

protected:
    void OnEnable() override;

private:
    float Snapped(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    int AxisIndex() const;
    bool Reversed() const;
    // Where the pointer is along the handle's area, 0 to 1; false without an area.
    bool PointerAlong(glm::vec2 screen, float& along) const;

    float value_ = 0;
    float size_ = 0.2f;
    int steps_ = 0;
    ScrollbarDirection direction_ = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> handle_;
    float grabOffset_ = 0;
    bool grabbed_ = false;
    UIEvent<float> onValueChanged_;
};

}  // namespace platform::ui
