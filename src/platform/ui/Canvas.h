#pragma once
// The root of an interface tree, drawn over the 3D view. Its space is measured
// in reference pixels: the screen is scaled from the reference resolution
// (1280 x 720) so that the width, the height or a blend of the two keeps its
// reference length (MatchWidthOrHeight 0 = width, 1 = height). The canvas
// origin is the screen centre. Canvases draw in ascending sorting order (the
// same order: the one enabled first), and are hit from the top down.
//
// A canvas may be given a camera (the view it belongs to, for code that asks);
// it is still drawn in screen space over the whole frame, in the interface pass.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Rect.h"

#include <glm/glm.hpp>

#include <algorithm>

#include <vector>

namespace platform {
class Camera;
class World;
}

namespace platform::ui {

class RectTransform;

class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceResolution{1280.0f, 720.0f};

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 resolution) { referenceResolution_ = resolution; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The fewest canvas units across (0: no floor). On a screen narrower than the
    // match would keep that wide, the scale shrinks instead, so that a layout made
    // for that width never runs into itself on a narrow or upright window.
    float MinimumWidth() const { return minimumWidth_; }
    void SetMinimumWidth(float units) { minimumWidth_ = std::max(units, 0.0f); }

    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    // Screen pixels per canvas unit, for the current screen.
    float ScaleFactor() const;
    // The same for a screen (or target) of this size in pixels.
    float ScaleFactorOn(glm::vec2 screen) const;
    static float ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match);
    // The canvas in its own units.
    glm::vec2 Size() const;
    Rect CanvasRect() const;

    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
    // A viewport point (0 to 1 across the screen from the bottom left) in canvas units from the centre.
    glm::vec2 ViewportToCanvas(glm::vec2 viewportPoint) const;

    bool IsRootCanvas() const;
    RectTransform& GetRectTransform() const;

    // The enabled root canvases of the world, in drawing order.
    static std::vector<Canvas*> RootCanvases(const World& world);
    // The same into roots, whose buffer is kept for the next frame.
    static void RootCanvases(const World& world, std::vector<Canvas*>& roots);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    glm::vec2 referenceResolution_ = kReferenceResolution;
    float match_ = 1.0f;
    float minimumWidth_ = 0.0f;
    // The last scale worked out and what it was worked out from: every
    // element's rectangle asks for it, and it changes only with the screen.
    struct ScaleMemo {
        glm::vec2 screen{-1.0f};
        glm::vec2 reference{0.0f};
        float match = 0.0f;
        float minimumWidth = 0.0f;
        float scale = 1.0f;
    };
    mutable ScaleMemo scaleMemo_;
    Ref<Camera> camera_;
    std::uint64_t enableOrder_ = 0;
    // What the last layout pass of this tree saw: the change count and the canvas size.
    friend class LayoutPass;
    std::uint64_t laidOutAt_ = 0;
    glm::vec2 laidOutSize_{-1.0f};
};

}  // namespace platform::ui
