/*
 * Moves a content rectangle under a viewport in response to drags, the wheel, attached scrollbars
 * and its own momentum. The handlers write the content's anchored position, and the bounds are
 * worked out afresh from it in the viewport's space whenever they are needed. CalculateOffset
 * turns those bounds into the shift that closes a gap at an edge, which dragging, the wheel and
 * LateUpdate each use in their own way. LateUpdate springs or coasts the content, measures the
 * speed of a drag, then compares with the state it last reported to refresh the bars and raise the
 * event.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::ui {
namespace {

// How far content pulled past an edge by `over` goes: less and less the further it is pulled.
float RubberDelta(float over, float viewSize) {
    // The result approaches viewSize but stays below it: with a view of 100, a pull of 100 gives
    // (1 - 1 / 1.55) * 100, about 35.5.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below defined when the elasticity is set to zero; the spring
    // then arrives almost at once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has passed the target from either side. Landing on it and dropping the
    // speed keeps the spring from swinging back and forth.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

Rect BoundsOf(const std::array<glm::vec2, 4>& corners) {
    // Starts from a real corner, not from zero, so a box away from the origin is not stretched to
    // include it.
    Rect r{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        r.min = glm::min(r.min, c);
        r.max = glm::max(r.max, c);
    }
    return r;
}

}  // namespace

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return *v;
    return RectTransformOf(GetGameObject());
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) { Attach(horizontalBar_, horizontalHandle_, scrollbar, 0); }
void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) { Attach(verticalBar_, verticalHandle_, scrollbar, 1); }

void ScrollRect::Attach(Ref<Scrollbar>& slot, EventHandle& handle, Scrollbar* scrollbar, int axis) {
    // The handle belongs to the old bar, so the listener has to go before the slot and the handle
    // are overwritten.
    if (Scrollbar* old = slot.Get()) old->OnValueChanged().RemoveListener(handle);
    slot = scrollbar;
    handle = {};
    if (!scrollbar) return;
    handle = scrollbar->OnValueChanged().AddListener([this, axis](float value) {
        // Values written by UpdateScrollbars come back through this listener and are ignored; only
        // changes from elsewhere move the content.
        if (!updatingBars_) SetNormalizedOnAxis(value, axis);
    });
    UpdateScrollbars(CalculateOffset(glm::vec2(0.0f)));
}

Rect ScrollRect::ViewBounds() const { return Viewport().GetRect(); }

Rect ScrollRect::ContentBounds() const {
    RectTransform* content = content_.Get();
    if (!content) return {};
    // Content space to canvas to viewport space, so scale and rotation of the content count. The
    // box around the four turned corners is what scrolls.
    const glm::mat4 toView = glm::inverse(Viewport().LocalToCanvas()) * content->LocalToCanvas();
    const Rect local = content->GetRect();
    std::array<glm::vec2, 4> corners;
    const glm::vec2 points[4] = {local.min, {local.min.x, local.max.y}, local.max, {local.max.x, local.min.y}};
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(toView * glm::vec4(points[i], 0.0f, 1.0f));
    Rect bounds = BoundsOf(corners);
    // Content smaller than the view is treated as filling it, placed by its pivot.
    const Rect view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // View 100 wide, content 60, pivot 0.5: the excess of 40 adds 20 on each side. With pivot
        // 0 all 40 go to the max side, which rests the content at the left or bottom.
        const float excess = view.Size()[axis] - bounds.Size()[axis];
        if (excess <= 0) continue;
        bounds.min[axis] -= excess * content->Pivot()[axis];
        bounds.max[axis] += excess * (1 - content->Pivot()[axis]);
    }
    return bounds;
}

// The shift that would make the content cover the view again after moving by delta; zero on an
// axis without a gap or with scrolling off. For a view of 0 to 100 and content from 10 to 210 it
// is -10. ContentBounds never returns less than the view's size, so a gap opens at one end at a
// time.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movement_ == MovementType::Unrestricted || !content_) return offset;
    const Rect view = ViewBounds();
    Rect content = ContentBounds();
    content.min += delta;
    content.max += delta;
    if (horizontal_) {
        if (content.min.x > view.min.x) offset.x = view.min.x - content.min.x;
        else if (content.max.x < view.max.x) offset.x = view.max.x - content.max.x;
    }
    if (vertical_) {
        if (content.max.y < view.max.y) offset.y = view.max.y - content.max.y;
        else if (content.min.y > view.min.y) offset.y = view.min.y - content.min.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const glm::vec2 current = content->AnchoredPosition();
    // An axis that does not scroll keeps its place whatever the caller worked out for it.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        // With nothing hidden there is no range to divide by, so the answer is just one end or the
        // other.
        if (hidden <= 1e-4f) result[axis] = view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
        else result[axis] = (view.min[axis] - content.min[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's min 50 before the
    // view's. The value is not clamped, so one outside 0 to 1 places the content past an edge.
    const float wantedMin = view.min[axis] - value * hidden;
    glm::vec2 position = content->AnchoredPosition();
    position[axis] += wantedMin - bounds.min[axis];
    // Differences this small are treated as already there, which also leaves the velocity alone; a
    // real jump ends any coasting on that axis.
    if (std::fabs(position[axis] - content->AnchoredPosition()[axis]) > 0.01f) {
        content->SetAnchoredPosition(position);
        velocity_[axis] = 0;
    }
}

void ScrollRect::UpdateScrollbars(glm::vec2 offset) {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const glm::vec2 normalized = NormalizedPosition();
    // SetValue notifies at once. Without the flag a bar with steps would push its snapped value
    // back and pull the content along.
    updatingBars_ = true;
    Scrollbar* bars[2] = {horizontalBar_.Get(), verticalBar_.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        // View 100 and content 400 give a handle of 0.25; pulled 20 past an edge it shrinks to 80
        // / 400 = 0.2.
        const float size = content.Size()[axis] > 0
                               ? std::clamp((view.Size()[axis] - std::fabs(offset[axis])) / content.Size()[axis], 0.0f, 1.0f)
                               : 1.0f;
        bar->SetSize(size);
        bar->SetValue(normalized[axis]);
    }
    updatingBars_ = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content_) return;
    // From where the pointer went down, so the content stays under the finger once the drag starts.
    const auto local = Viewport().ScreenToLocal(data.pressPosition);
    if (!local) return;
    pointerStart_ = *local;
    // Taken together with pointerStart_: OnDrag measures from this pair, so one without the other
    // would make the content jump.
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content_) return;
    const auto local = Viewport().ScreenToLocal(data.position);
    if (!local) return;
    // Built from the start of the drag and not from the last position, so the resistance below is
    // applied once to the whole pull and does not pile up from event to event.
    glm::vec2 position = contentStart_ + (*local - pointerStart_);
    const glm::vec2 offset = CalculateOffset(position - content_->AnchoredPosition());
    // Back to the edge first. Clamped stays there, while Elastic gives part of the pull back: an
    // offset of -100 in a view of 100 ends about 35.5 past the edge. Unrestricted always has a
    // zero offset.
    position += offset;
    if (movement_ == MovementType::Elastic) {
        const glm::vec2 view = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view[axis]);
        }
    }
    SetContentPosition(position);
}

// The velocity LateUpdate gathered during the drag is kept, and that is what coasts on after a
// flick.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content_) return;
    // The wheel's up shows what is above: the content moves down.
    glm::vec2 delta(data.scrollDelta.x, -data.scrollDelta.y);
    // A wheel on a view that scrolls one way only scrolls that way.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    glm::vec2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may be wheeled past its edge here; LateUpdate then springs it back.
    if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    // Ends the drag here as well, so it cannot carry on when the component is enabled again.
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    // Unscaled, so scrolling does not depend on the game's time scale.
    const float dt = Time::UnscaledDeltaTime();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && dt > 0 && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movement_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // The spring takes over the coasting speed, so a flick into an edge runs on a
                // little before it turns. This branch works with inertia off too.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
                velocity_[axis] = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135 a speed of 1000 is 135 after one second, in however many frames.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                // The decay alone would never reach zero, so speeds under 1 unit per second count
                // as rest.
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // previousPosition_ still holds the position last reported, so this has to run before it
        // is updated below.
        const glm::vec2 moved = (content->AnchoredPosition() - previousPosition_) / dt;
        // Blends over several frames so one uneven frame does not decide the flick: at dt 0.02 the
        // new speed weighs 0.2. The cap stops a long frame from overshooting the measured speed.
        velocity_ = glm::mix(velocity_, moved, std::min(1.0f, dt * 10));
    }
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    // Comparing states catches every cause, such as a resized view or content moved by other code,
    // and joins several moves within a frame into one event.
    if (view != previousViewBounds_ || bounds != previousContentBounds_ || content->AnchoredPosition() != previousPosition_) {
        UpdateScrollbars(CalculateOffset(glm::vec2(0.0f)));
        onValueChanged_.Invoke(NormalizedPosition());
        previousViewBounds_ = view;
        previousContentBounds_ = bounds;
        previousPosition_ = content->AnchoredPosition();
    }
}

}  // namespace platform::ui
