#pragma once
// A perspective camera at its object's transform, looking along its forward
// axis. Cameras draw in the order of their depth, each the layers of its
// culling mask, into their viewport rectangle; screen passes (the interface)
// draw between them by their own depth. The camera tagged "MainCamera" is the
// main one.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace platform {

enum class CameraClear { Color, DepthOnly, Nothing };

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Vertical, in degrees, as set: the field on a target of the fit aspect or wider.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // The narrowest shape whose whole width the view keeps (0: none). On a narrower
    // target the vertical field widens instead of the sides being cut off, so a
    // scene framed for one shape stays whole on every other.
    float FitAspect() const { return fitAspect_; }
    void SetFitAspect(float aspect) { fitAspect_ = aspect; }
    // The vertical field the projection uses on the current target, in degrees.
    float EffectiveFieldOfView() const;
    float NearClip() const { return near_; }
    float FarClip() const { return far_; }
    void SetClipPlanes(float nearClip, float farClip);
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool DrawsLayer(int layer) const;
    CameraClear Clear() const { return clear_; }
    void SetClear(CameraClear clear) { clear_ = clear; }
    const glm::vec4& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const glm::vec4& color) { background_ = color; }
    // x, y, width, height as parts of the target, from the bottom left.
    const glm::vec4& Rect() const { return rect_; }
    void SetRect(const glm::vec4& rect) { rect_ = rect; }

    // The size in pixels of what the camera draws into; the renderer sets it
    // every frame. Until then it is the reference 1280 x 720.
    void SetTargetSize(int width, int height);
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // The view and projection as they stand, to map many points of one frame
    // without working them out again for each.
    struct Projection {
        glm::mat4 View{1.0f};
        glm::mat4 Clip{1.0f};
        glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    };

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    Projection CurrentProjection() const { return {ViewMatrix(), ProjectionMatrix()}; }
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    // x and y from 0 to 1 across the camera's rectangle from its bottom left;
    // z the distance in front of the camera (negative behind it).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // The same in pixels of the target.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    // The first enabled camera tagged "MainCamera" in the current world, or null.
    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 40.0f;
    float fitAspect_ = 0.0f;
    float near_ = 0.3f;
    float far_ = 100.0f;
    float depth_ = 0.0f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    CameraClear clear_ = CameraClear::Color;
    glm::vec4 background_{0.2f, 0.16f, 0.14f, 1.0f};
    glm::vec4 rect_{0.0f, 0.0f, 1.0f, 1.0f};
    int targetWidth_ = 1280;
    int targetHeight_ = 720;
};

}  // namespace platform
