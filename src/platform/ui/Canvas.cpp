/*
 * Turns the screen size into a scale, and the scale into canvas sizes and point conversions. Every
 * conversion goes through ScaleFactorOn, which keeps its last result. Enabled canvases also
 * register in one list shared by all worlds, which RootCanvases filters and sorts into drawing
 * order.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::uint64_t nextEnableOrder = 0;

glm::vec2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

Camera* Canvas::WorldCamera() const { return camera_.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { camera_ = camera; }

void Canvas::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

// With a 1280 x 720 reference, a 2560 x 720 screen has logs 1 and 0, so a match of 0.5 gives
// 2^0.5, about 1.41.
float Canvas::ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match) {
    // Blending in log space makes a screen twice as wide and half as high come out at 1.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::ScaleFactor() const { return ScaleFactorOn(ScreenSize()); }

float Canvas::ScaleFactorOn(glm::vec2 screen) const {
    ScaleMemo& memo = scaleMemo_;
    // All four inputs are compared, so the setters need not clear the memo. Its initial screen of
    // -1 matches no real size.
    if (memo.screen == screen && memo.reference == referenceResolution_ && memo.match == match_ &&
        memo.minimumWidth == minimumWidth_) {
        return memo.scale;
    }
    const float scale = ScaleFactorFor(screen, referenceResolution_, match_);
    // The floor caps the scale: 600 pixels across with a minimum of 1000 units gives at most 0.6,
    // and 600 / 0.6 is 1000 units.
    memo = {screen, referenceResolution_, match_, minimumWidth_,
            minimumWidth_ > 0.0f ? std::min(scale, screen.x / minimumWidth_) : scale};
    return memo.scale;
}

glm::vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

Rect Canvas::CanvasRect() const {
    const glm::vec2 half = Size() * 0.5f;
    return {-half, half};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const {
    return (screenPoint - ScreenSize() * 0.5f) / ScaleFactor();
}

// The inverse of ScreenToCanvas: scale first, then move the origin from the screen centre to its
// corner.
glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
    return canvasPoint * ScaleFactor() + ScreenSize() * 0.5f;
}

glm::vec2 Canvas::ViewportToCanvas(glm::vec2 viewportPoint) const { return viewportPoint * Size() - Size() * 0.5f; }

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject().Parent();
    // The search starts at the parent so that the canvas does not find itself.
    return !parent || !parent->GetComponentInParent<Canvas>();
}

RectTransform& Canvas::GetRectTransform() const { return RectTransformOf(GetGameObject()); }

void Canvas::Awake() { GetRectTransform().DriveByCanvas(IsRootCanvas() ? this : nullptr); }

void Canvas::OnEnable() {
    // Enabling again takes a new number, so the canvas moves behind none of its equals: it draws
    // after those already enabled.
    enableOrder_ = ++nextEnableOrder;
    EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

std::vector<Canvas*> Canvas::RootCanvases(const World& world) {
    std::vector<Canvas*> roots;
    RootCanvases(world, roots);
    return roots;
}

void Canvas::RootCanvases(const World& world, std::vector<Canvas*>& roots) {
    roots.clear();
    for (Canvas* c : EnabledCanvases()) {
        if (&c->GetWorld() == &world && c->IsRootCanvas()) roots.push_back(c);
    }
    // The enable order is unique, so no two canvases tie.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->enableOrder_ < b->enableOrder_;
    });
}

}  // namespace platform::ui
