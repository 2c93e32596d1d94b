/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. Pointer input
 * becomes a share of the track, then a value, and passes through Set, which clamps, redraws and
 * notifies on a change.
 */
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {

// The rectangle a part moves in: its parent's, else the slider's own.
RectTransform* AreaOf(RectTransform* part) { return part ? part->ParentRect() : nullptr; }

}  // namespace

void Slider::SetRange(float min, float max) {
    min_ = min;
    // A maximum below the minimum collapses the range to the minimum, because std::clamp needs its
    // bounds in order.
    max_ = std::max(min, max);
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

// An empty range has no share to give and would divide by zero.
float Slider::NormalizedValue() const { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }
void Slider::SetNormalizedValue(float normalized) { SetValue(min_ + (max_ - min_) * normalized); }

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Slider::Clamped(float value) const {
    value = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamped(value);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Redrawn even for an unchanged value, since after SetRange the same value can sit elsewhere
    // along the track.
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

int Slider::AxisIndex() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float at = NormalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        glm::vec2 low(0.0f), high(1.0f);
        // Reversed, the fill grows from the far end: at 0.3 it covers 0.7 to 1.
        if (Reversed()) low[axis] = 1 - at;
        else high[axis] = at;
        fill->SetAnchors(low, high);
    }
    if (RectTransform* handle = handle_.Get()) {
        glm::vec2 low(0.0f), high(1.0f);
        // Equal anchors pin the handle to one point on this axis, while it stretches with its
        // parent across the other.
        low[axis] = high[axis] = Reversed() ? 1 - at : at;
        handle->SetAnchors(low, high);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The handle's parent comes first, then the fill's, then the slider itself, so a slider
    // lacking either part still responds.
    RectTransform* area = AreaOf(handle_.Get());
    if (!area) area = AreaOf(fill_.Get());
    if (!area) area = &RectTransformOf(GetGameObject());
    const auto local = area->ScreenToLocal(data.position);
    if (!local) return;
    const int axis = AxisIndex();
    const Rect rect = area->GetRect();
    if (rect.Size()[axis] <= 0) return;
    const float along = std::clamp(((*local)[axis] - rect.min[axis]) / rect.Size()[axis], 0.0f, 1.0f);
    // On a reversed slider from 0 to 10, a pointer at 0.25 means 0.75 and so 7.5.
    SetNormalizedValue(Reversed() ? 1 - along : along);
}

}  // namespace platform::ui
