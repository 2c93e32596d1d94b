#pragma once
// Hands the solid contacts of its object's collider to event lists wired in
// the scene. A trigger collider has no solid contacts, so one found at the
// start is reported as an error: its lists would never run.
#include "platform/core/Component.h"
#include "platform/ui/UIEvent.h"

namespace platform {
class Collider;
struct Collision;
}  // namespace platform

namespace Tamri {

class CollisionCallback : public platform::Component {
public:
    platform::ui::UIEvent<const platform::Collision&> OnEnter;
    platform::ui::UIEvent<const platform::Collision&> OnStay;
    platform::ui::UIEvent<const platform::Collision&> OnExit;

    void OnCollisionEnter(const platform::Collision& collision) override { OnEnter.Invoke(collision); }
    void OnCollisionStay(const platform::Collision& collision) override { OnStay.Invoke(collision); }
    void OnCollisionExit(const platform::Collision& collision) override { OnExit.Invoke(collision); }

protected:
    void Start() override;

private:
    platform::Collider* collider = nullptr;
};

}  // namespace Tamri
