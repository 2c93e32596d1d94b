/*
 * Turns a view into a pose and blends the camera towards it. MoveTo only records the starting pose
 * and the target; LateUpdate then advances the blend once a frame until it is complete. Snap and
 * Awake apply a pose directly. The field of view is blended along with position and rotation when
 * the object has a Camera.
 */
#include "run/CameraRig.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace Tamri {
namespace {

// Eases in and out with no jerk at either end.
float Smoother(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

CameraRig::CameraRig(std::array<CameraView, 5> views, float moveSeconds)
    : views_(views), moveSeconds_(std::max(moveSeconds, 0.0f)) {}

const CameraView& CameraRig::ViewOf(Enum::CameraPosition position) const {
    return views_.at(static_cast<size_t>(position));
}

void CameraRig::Awake() { Apply(PoseOf(ViewOf(target_))); }

CameraRig::Pose CameraRig::PoseOf(const CameraView& view) {
    const glm::vec3 direction = view.LookAt - view.Position;
    // A view that looks at its own position has no direction to normalise, so it faces along +z.
    const glm::vec3 forward = glm::length(direction) > 1e-5f ? glm::normalize(direction) : glm::vec3(0, 0, 1);
    return {view.Position, glm::quatLookAtLH(forward, glm::vec3(0, 1, 0)), view.FieldOfView};
}

CameraRig::Pose CameraRig::Current() const {
    const platform::Transform& t = GetTransform();
    const auto* camera = GetGameObject().GetComponent<platform::Camera>();
    return {t.Position(), t.Rotation(), camera ? camera->FieldOfView() : ViewOf(target_).FieldOfView};
}

void CameraRig::Apply(const Pose& pose) {
    platform::Transform& t = GetTransform();
    t.SetPosition(pose.position);
    t.SetRotation(pose.rotation);
    if (auto* camera = GetGameObject().GetComponent<platform::Camera>()) camera->SetFieldOfView(pose.fieldOfView);
}

void CameraRig::Snap(Enum::CameraPosition position) {
    target_ = position;
    moving_ = false;
    Apply(PoseOf(ViewOf(position)));
}

bool CameraRig::MoveTo(Enum::CameraPosition position) {
    // True while the move there is still under way, false when the camera already rests there.
    if (position == target_) return moving_;
    from_ = Current();
    target_ = position;
    moving_ = true;
    elapsed_ = 0.0f;
    return true;
}

void CameraRig::LateUpdate() {
    if (!moving_) return;
    elapsed_ += platform::Time::UnscaledDeltaTime();
    // With 1.2 seconds, 0.6 elapsed gives t 0.5 and s 0.5; a move time of zero finishes on the
    // first update.
    const float t = moveSeconds_ > 0.0f ? std::min(elapsed_ / moveSeconds_, 1.0f) : 1.0f;
    const float s = Smoother(t);
    const Pose to = PoseOf(ViewOf(target_));
    Apply({glm::mix(from_.position, to.position, s), glm::slerp(from_.rotation, to.rotation, s),
           glm::mix(from_.fieldOfView, to.fieldOfView, s)});
    if (t < 1.0f) return;
    moving_ = false;
    // Raised after moving_ is cleared, so that a move started by a handler is not cancelled here.
    OnFinishAnimating.Raise(target_);
}

}  // namespace Tamri
