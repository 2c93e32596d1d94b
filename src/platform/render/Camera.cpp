/*
 * Turns a camera's settings and its object's transform into view and projection matrices, and maps
 * world points through them to viewport and pixel positions. The pixel size follows from the
 * viewport rectangle and the target size, the aspect from the pixel size and the projection from
 * the aspect, so SetTargetSize has to come before any mapping meant for a new target. A camera is
 * in the registry that Main searches only between OnEnable and OnDisable.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/render/RenderRegistry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

void Camera::SetClipPlanes(float nearClip, float farClip) {
    near_ = nearClip;
    far_ = farClip;
}

bool Camera::DrawsLayer(int layer) const { return (cullingMask_ & Layers::Mask(layer)) != 0; }

void Camera::SetTargetSize(int width, int height) {
    targetWidth_ = std::max(width, 1);
    targetHeight_ = std::max(height, 1);
}

// Never below one pixel, so that Aspect cannot divide by zero on an empty rectangle. A width share
// of 0.5 on a 1280 target gives 640.
int Camera::PixelWidth() const { return std::max(1, static_cast<int>(std::lround(rect_.z * targetWidth_))); }
int Camera::PixelHeight() const { return std::max(1, static_cast<int>(std::lround(rect_.w * targetHeight_))); }
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const glm::vec3 eye = t.Position();
    return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

float Camera::EffectiveFieldOfView() const {
    const float aspect = Aspect();
    if (fitAspect_ <= 0.0f || aspect >= fitAspect_) return fieldOfView_;
    // Keeps the half width at tan(fov / 2) * fitAspect_ by raising the half height. With a field
    // of 40 degrees, a fit aspect of 1.6 and an aspect of 0.8, the half height doubles from 0.364
    // to 0.728, which makes about 72 degrees.
    const float halfHeight = std::tan(glm::radians(fieldOfView_) * 0.5f) * fitAspect_ / aspect;
    return glm::degrees(2.0f * std::atan(halfHeight));
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(EffectiveFieldOfView()), Aspect(), near_, far_);
}

glm::vec3 Camera::Projection::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = View * glm::vec4(world, 1.0f);
    const glm::vec4 clip = Clip * view;
    // Here w equals the distance in front of the camera, so a point level with the eye would
    // divide by zero. Behind the camera w stays negative and x and y come out mirrored; callers
    // have to look at z before they use them.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    return CurrentProjection().WorldToViewportPoint(world);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {rect_.x * targetWidth_ + v.x * PixelWidth(), rect_.y * targetHeight_ + v.y * PixelHeight(), v.z};
}

Camera* Camera::Main() {
    if (!World::HasCurrent()) return nullptr;
    World& world = World::Current();
    for (Camera* camera : RenderRegistry<Camera>::All(world)) {
        if (camera->GetGameObject().CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() { RenderRegistry<Camera>::Add(this); }
void Camera::OnDisable() { RenderRegistry<Camera>::Remove(this); }

}  // namespace platform
