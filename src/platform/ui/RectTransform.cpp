/*
 * Turns anchors, pivot, anchored position and size delta into a local position on the Transform,
 * and reads moves made on the Transform back into them. Setters that change the placement first
 * adopt outside moves, then store their values, then push the result. Rectangles are not stored
 * but worked out on demand from the parent's, up to a canvas-driven rectangle or an object whose
 * parent has none. What Push last wrote is the reference by which outside moves are recognised.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutPass.h"

#include <cmath>

namespace platform::ui {
namespace {

glm::vec2 XY(const glm::vec3& v) { return {v.x, v.y}; }

}  // namespace

glm::vec2 RectTransform::AnchoredPosition() const {
    const glm::vec3 local = GetTransform().LocalPosition();
    // An outside move not yet adopted is answered from the Transform without storing it, so the
    // caller sees the value the next Sync would store.
    if (drivenBy_ || !written_ || local == *written_) return anchoredPosition_;
    return XY(local) - AnchorReference(ParentRectOrEmpty());
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) { SetAnchors(anchor, anchorMax_); }
void RectTransform::SetAnchorMax(glm::vec2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Adopting must come before the new anchors are stored: an outside move is measured from the
    // reference point of the old ones.
    AdoptOutsideChanges();
    if (min != anchorMin_ || max != anchorMax_) LayoutPass::Invalidate(*this);
    anchorMin_ = min;
    anchorMax_ = max;
    PushTree();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    AdoptOutsideChanges();
    if (pivot != pivot_) LayoutPass::Invalidate(*this);
    pivot_ = pivot;
    PushTree();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    AdoptOutsideChanges();
    anchoredPosition_ = position;
    // Only this element is pushed: its size stays the same, and the children's local positions are
    // relative to its pivot, so they move along with it.
    Push();
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    AdoptOutsideChanges();
    if (sizeDelta != sizeDelta_) LayoutPass::Invalidate(*this);
    sizeDelta_ = sizeDelta;
    PushTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    glm::vec2 delta = sizeDelta_;
    // Solves size = parent size * anchor span + delta for delta. In a parent 400 wide with anchors
    // 0 and 1, a width of 300 gives a delta of -100.
    delta[i] = size - ParentRectOrEmpty().Size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetSize(glm::vec2 size) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void RectTransform::Stretch() {
    AdoptOutsideChanges();
    LayoutPass::Invalidate(*this);
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    pivot_ = glm::vec2(0.5f);
    anchoredPosition_ = glm::vec2(0.0f);
    sizeDelta_ = glm::vec2(0.0f);
    PushTree();
}

// A driven rectangle takes its size from the canvas, so the parent is not looked up for it.
Rect RectTransform::GetRect() const { return drivenBy_ ? RectIn(Rect{}) : RectIn(ParentRectOrEmpty()); }

Rect RectTransform::RectIn(const Rect& parent) const {
    if (drivenBy_) {
        const glm::vec2 size = drivenBy_->Size();
        return {-size * 0.5f, size * 0.5f};
    }
    // With a parent 200 wide, anchors 0.25 and 0.75 and a delta of 20, the width is 200 * 0.5 + 20
    // = 120; a pivot of 0.25 then puts the edges at -30 and 90.
    const glm::vec2 size = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_ * size, (glm::vec2(1.0f) - pivot_) * size};
}

void RectTransform::CopyPlacementFrom(const RectTransform& target) {
    // Both are read before anything here changes, as they could shift if the target is this
    // element or lies below it.
    const glm::vec2 size = target.Size();
    const glm::vec2 position = target.AnchoredPosition();
    AdoptOutsideChanges();
    LayoutPass::Invalidate(*this);
    anchorMin_ = target.anchorMin_;
    anchorMax_ = target.anchorMax_;
    pivot_ = target.pivot_;
    anchoredPosition_ = position;
    // The size delta is worked out anew rather than copied, so the size comes out the same even
    // when the two parents differ in size.
    sizeDelta_ = size - ParentRectOrEmpty().Size() * (anchorMax_ - anchorMin_);
    PushTree();
}

RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    if (!parent) return nullptr;
    // The cached pointer, null included, holds only while the parent object and its component
    // version are the same; this relies on the version changing whenever the parent's components
    // do.
    if (parent != parentLookedUp_ || parent->ComponentsVersion() != parentVersion_) {
        parentLookedUp_ = parent;
        parentVersion_ = parent->ComponentsVersion();
        parentRect_ = parent->GetComponent<RectTransform>();
    }
    return parentRect_;
}

Canvas* RectTransform::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent()) {
        // Keeps overwriting on the way up, so the topmost canvas wins over nested ones.
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    }
    return root;
}

glm::mat4 RectTransform::LocalToCanvas() const {
    const Canvas* canvas = RootCanvas();
    const glm::mat4& world = GetTransform().LocalToWorld();
    if (!canvas) return world;
    return canvas->GetTransform().WorldToLocal() * world;
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const {
    const Rect r = GetRect();
    const glm::mat4 m = LocalToCanvas();
    auto at = [&m](float x, float y) { return XY(glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f))); };
    return {at(r.min.x, r.min.y), at(r.min.x, r.max.y), at(r.max.x, r.max.y), at(r.max.x, r.min.y)};
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    const Canvas* canvas = RootCanvas();
    if (!canvas) return std::nullopt;
    const glm::vec2 c = canvas->ScreenToCanvas(screenPoint);
    // The ray through the canvas point, along the view, meets the element's plane.
    const glm::mat4 toLocal = glm::inverse(LocalToCanvas());
    const glm::vec3 origin(toLocal * glm::vec4(c, 0.0f, 1.0f));
    // The fourth component is 0, so the direction is turned and scaled but not shifted.
    const glm::vec3 direction(toLocal * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    // An element seen edge-on has no single meeting point with the ray, so it answers nothing.
    if (std::fabs(direction.z) < 1e-6f) return std::nullopt;
    // Steps along the ray to where z is 0: with origin z 6 and direction z 2, three directions are
    // subtracted.
    const glm::vec3 hit = origin - direction * (origin.z / direction.z);
    return XY(hit);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const auto local = ScreenToLocal(screenPoint);
    return local && GetRect().Contains(*local);
}

void RectTransform::OnEnable() {
    LayoutPass::Invalidate(*this);
    // PushTree passes over children that are switched off, so the parent may have changed size in
    // the meantime; this catches up.
    Sync();
}

void RectTransform::OnDisable() { LayoutPass::Invalidate(*this); }

void RectTransform::Sync() {
    // The order matters: pushing first would overwrite an outside move before it was taken in.
    AdoptOutsideChanges();
    PushTree();
}

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
    const glm::vec2 low = parent.PointAt(anchorMin_);
    const glm::vec2 high = parent.PointAt(anchorMax_);
    // The pivot picks the point between the two anchors. In a parent from -100 to 100 with anchors
    // 0.25 and 0.75, they lie at -50 and 50; pivot 0.5 gives 0 and pivot 1 gives 50.
    return low + (high - low) * pivot_;
}

Rect RectTransform::ParentRectOrEmpty() const {
    const RectTransform* parent = ParentRect();
    // With an empty parent the anchors add nothing: the size is the size delta and the local
    // position is the anchored position.
    return parent ? parent->GetRect() : Rect{};
}

void RectTransform::Push() {
    if (drivenBy_) return;
    Transform& transform = GetTransform();
    const glm::vec3 local = transform.LocalPosition();
    const Rect parent = ParentRectOrEmpty();
    // Depth is not part of the placement, so the Transform's own z is kept.
    const glm::vec3 target(AnchorReference(parent) + anchoredPosition_, local.z);
    if (target != local) transform.SetLocalPosition(target);
    written_ = target;
    writtenParent_ = GetGameObject().Parent();
    // Remembered so that AdoptOutsideChanges can keep the size after a move to another parent.
    writtenSize_ = RectIn(parent).Size();
}

void RectTransform::PushTree() {
    Push();
    const GameObject& self = GetGameObject();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        const GameObject* child = self.GetChild(i);
        if (!child->ActiveSelf()) continue;
        // Sync rather than Push, so a child's own outside move survives, and the recursion reaches
        // further down. It stops at an object without a rectangle, whose children see an empty
        // parent anyway.
        if (RectTransform* rect = child->GetComponent<RectTransform>()) rect->Sync();
    }
}

void RectTransform::AdoptOutsideChanges() {
    if (drivenBy_ || !written_) return;
    const glm::vec3 local = GetTransform().LocalPosition();
    // A new parent with the local position unchanged keeps the placement, as the
    // parent was changed without keeping the world position.
    if (local == *written_) return;
    if (GetGameObject().Parent() != writtenParent_) {
        // Keeps the size it had under the old parent: 100 wide, moved into a parent 300 wide with
        // anchors 0 and 1, it gets a delta of -200.
        sizeDelta_ = writtenSize_ - ParentRectOrEmpty().Size() * (anchorMax_ - anchorMin_);
        LayoutPass::Invalidate(*this);
    }
    anchoredPosition_ = XY(local) - AnchorReference(ParentRectOrEmpty());
}

RectTransform& RectTransformOf(GameObject& object) {
    if (RectTransform* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

}  // namespace platform::ui
