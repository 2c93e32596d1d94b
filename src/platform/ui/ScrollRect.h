#pragma once
// A view onto a content larger than itself: dragging moves the content
// (horizontally, vertically or both), which keeps coasting after a flick
// (inertia) and springs back when pulled past its edges (Elastic), stops at
// them (Clamped) or goes anywhere (Unrestricted). The normalized position is
// 0 at the left or bottom end of the content and 1 at the right or top end.
// Scrollbars attached follow the view and move it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The visible area; the scroll view's own rectangle unless set.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movement_; }
    void SetMovementType(MovementType type) { movement_ = type; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    void SetInertia(bool on) { inertia_ = on; }
    // The part of the speed kept after one second of coasting.
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Units the content moves per step of the mouse wheel.
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

    glm::vec2 Velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool IsDragging() const { return dragging_; }
    UIEvent<glm::vec2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    void SetNormalizedOnAxis(float value, int axis);
    void UpdateScrollbars(glm::vec2 offset);
    void Attach(Ref<Scrollbar>& slot, EventHandle& handle, Scrollbar* scrollbar, int axis);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 30.0f;
    Ref<Scrollbar> horizontalBar_;
    Ref<Scrollbar> verticalBar_;
    EventHandle horizontalHandle_;
    EventHandle verticalHandle_;
    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    Rect previousContentBounds_;
    Rect previousViewBounds_;
    bool updatingBars_ = false;
    UIEvent<glm::vec2> onValueChanged_;
};

}  // namespace platform::ui
