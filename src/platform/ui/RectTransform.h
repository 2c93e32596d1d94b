#pragma once
// The placement of an interface element inside its parent's rectangle:
// anchors (parts of the parent, from the bottom left), a pivot (part of the
// element), the anchored position (of the pivot from the anchors' reference
// point) and the size delta (the size beyond the anchors' span). Units are
// those of the canvas: reference pixels of 1280 x 720, +y up.
//
// The element's Transform carries the result: its local position is the
// pivot's place in the parent's space, so rotation and scale of the
// Transform turn and grow the element about its pivot. A Transform moved
// from outside (an animation, SetParent keeping the world position) is
// taken back into the anchored position at the next Sync.
#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <optional>

namespace platform::ui {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 AnchoredPosition() const;
    glm::vec2 SizeDelta() const { return sizeDelta_; }

    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Keeps the anchored position, so the rectangle moves as the pivot does.
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 sizeDelta);
    // Makes the rectangle that wide (or high) whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(glm::vec2 size);
    // Fills the parent: anchors at its corners, no size delta, centred pivot.
    void Stretch();

    // The rectangle in its own space: the pivot at the origin.
    Rect GetRect() const;
    glm::vec2 Size() const { return GetRect().Size(); }

    // Copies anchors, pivot, anchored position and the rectangle's width and height.
    void CopyPlacementFrom(const RectTransform& target);

    RectTransform* ParentRect() const;
    // The nearest canvas above (or on) this element, and the top one of its tree.
    Canvas* GetCanvas() const;
    Canvas* RootCanvas() const;

    // This element's space to its root canvas's space (origin at the canvas centre).
    glm::mat4 LocalToCanvas() const;
    // Corners in canvas space: bottom left, top left, top right, bottom right.
    std::array<glm::vec2, 4> CanvasCorners() const;
    // The screen point in this element's space, or nothing when the element has no canvas.
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 screenPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // Brings the Transform and this placement into agreement, for this element and below.
    void Sync();

    // The canvas sets its own rectangle; such a rectangle does not move its Transform.
    void DriveByCanvas(const Canvas* canvas) { drivenBy_ = canvas; }

protected:
    // An element switched on or off changes what its parent's layout holds.
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 AnchorReference(const Rect& parent) const;
    Rect ParentRectOrEmpty() const;
    // The rectangle this element has inside a parent of that rectangle.
    Rect RectIn(const Rect& parent) const;
    void Push();
    void PushTree();
    void AdoptOutsideChanges();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    const Canvas* drivenBy_ = nullptr;
    // What Push last wrote, to tell outside moves from our own.
    std::optional<glm::vec3> written_;
    const GameObject* writtenParent_ = nullptr;
    glm::vec2 writtenSize_{0.0f};
    // The parent's rectangle as last looked up, for the parent object and its components as they were then.
    mutable const GameObject* parentLookedUp_ = nullptr;
    mutable std::uint64_t parentVersion_ = 0;
    mutable RectTransform* parentRect_ = nullptr;
};

// The object's rectangle, added when it has none yet.
RectTransform& RectTransformOf(GameObject& object);

}  // namespace platform::ui
