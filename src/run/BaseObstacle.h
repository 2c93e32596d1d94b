#pragma once
// What every obstacle of the room has: its kind, the animator of its model,
// its body and the collider that makes the waiter crash (tagged "Obstacle").
#include "data/Enum.h"
#include "platform/core/Component.h"

#include <string_view>

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace platform::anim {
class Animator;
}

namespace Tamri {

class BaseObstacle : public platform::Component {
public:
    Enum::Obstacle Type;
    platform::anim::Animator* Animator = nullptr;
    platform::Rigidbody* Rigidbody = nullptr;
    platform::Collider* Collider = nullptr;

    void SetActiveCollider(bool isActive);

protected:
    explicit BaseObstacle(Enum::Obstacle type) : Type(type) {}
};

// Sits on an obstacle's animated model, where the model's animator raises its
// events, and hands them on to the obstacle the model belongs to.
class ObstacleModelEvents : public platform::Component {
public:
    explicit ObstacleModelEvents(BaseObstacle& obstacle) : obstacle_(obstacle) {}

    void OnAnimationEvent(std::string_view event) override { obstacle_.OnAnimationEvent(event); }

private:
    BaseObstacle& obstacle_;
};

}  // namespace Tamri
