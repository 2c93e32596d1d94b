/*
 * Keeps a value and a handle size, both 0 to 1, and shows them through the handle's anchors within
 * its parent. Value changes go through Set, which snaps, redraws and then notifies. A press
 * decides between grabbing the handle and stepping by its length, and OnDrag acts only after a
 * grab.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = std::max(0, steps);
    // The current value may lie between the new steps, so it is snapped again and listeners hear
    // if it moved.
    Set(value_, true);
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Scrollbar::Snapped(float value) const {
    value = std::clamp(value, 0.0f, 1.0f);
    if (steps_ < 2) return value;
    // The ends count as steps: 5 steps lie 0.25 apart, so 0.6 becomes 0.5.
    const float step = 1.0f / static_cast<float>(steps_ - 1);
    return std::round(value / step) * step;
}

void Scrollbar::Set(float value, bool notify) {
    const float snapped = Snapped(value);
    const bool changed = snapped != value_;
    value_ = snapped;
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

int Scrollbar::AxisIndex() const {
    return direction_ == ScrollbarDirection::LeftToRight || direction_ == ScrollbarDirection::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
    return direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handle_.Get();
    if (!handle) return;
    const int axis = AxisIndex();
    // The handle travels only the part it does not cover: value 0.5 and size 0.2 place it from 0.4
    // to 0.6.
    float start = value_ * (1 - size_);
    if (Reversed()) start = 1 - size_ - start;
    glm::vec2 low(0.0f), high(1.0f);
    low[axis] = start;
    high[axis] = start + size_;
    handle->SetAnchors(low, high);
}

bool Scrollbar::PointerAlong(glm::vec2 screen, float& along) const {
    RectTransform* handle = handle_.Get();
    RectTransform* area = handle ? handle->ParentRect() : nullptr;
    if (!area) return false;
    const auto local = area->ScreenToLocal(screen);
    const Rect rect = area->GetRect();
    const int axis = AxisIndex();
    if (!local || rect.Size()[axis] <= 0) return false;
    along = ((*local)[axis] - rect.min[axis]) / rect.Size()[axis];
    if (Reversed()) along = 1 - along;
    return true;
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    grabbed_ = false;
    float along = 0;
    if (!IsInteractable() || !PointerAlong(data.position, along)) return;
    const float start = value_ * (1 - size_);
    if (along >= start && along <= start + size_) {
        grabbed_ = true;
        // Remembers where on the handle it was gripped, measured from its middle, so the first
        // drag does not jerk it under the pointer.
        grabOffset_ = along - (start + size_ * 0.5f);
        return;
    }
    SetValue(value_ + (along < start ? -size_ : size_));
}

void Scrollbar::OnDrag(PointerEventData& data) {
    float along = 0;
    if (!IsInteractable() || !grabbed_ || !PointerAlong(data.position, along)) return;
    const float free = 1 - size_;
    if (free <= 0) return;
    // Undoes the placement in UpdateVisuals: gripped in the middle at 0.7 with size 0.2, the value
    // is 0.6 / 0.8 = 0.75.
    SetValue((along - grabOffset_ - size_ * 0.5f) / free);
}

}  // namespace platform::ui
