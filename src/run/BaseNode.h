#pragma once
// A walkway node: a trigger volume on the floor that knows which swipes mean
// something while the waiter is inside it. The waiter's swipes reach every
// node (Restaurant::SetSwipeDetected); a node acts (Execute) only when the
// waiter is inside it, is not busy, and the swipe's direction is one of its
// Directions.
#include "data/Enum.h"
#include "data/Swipe.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <glm/glm.hpp>

#include <vector>

namespace Tamri {

class PlayerController;
class Restaurant;

class BaseNode : public platform::Component {
public:
    std::vector<Enum::SelectDirection> Directions;
    Tamri::Restaurant* Restaurant = nullptr;

    // The waiter while he is inside the node's volume, or null.
    PlayerController* Player() const { return player.Get(); }

    void OnSwipeDetection(Swipe swipe, glm::vec2 velocity);
    void ResetPlayer();
    // The node's and the waiter's halves of one trigger event may arrive in
    // either order; whichever comes first tells the node he is inside.
    void NotePlayer(PlayerController& waiter);
    bool Lists(Enum::SelectDirection direction) const;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    virtual void Execute(Enum::SelectDirection) {}
    static bool IsPlayer(const platform::Collider& collider);

private:
    platform::Ref<PlayerController> player;
};

}  // namespace Tamri
