#pragma once
// The swipe hint: a hand swiping on phones, the remote's arrow key on a TV,
// repeating until the player makes the move it shows. Meanwhile the waiter
// stands still; any other swipe is ignored. The expected one hides the
// guide, lets the waiter go and runs the step's move.
#include "data/Enum.h"
#include "data/Swipe.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace platform::ui {
class RectTransform;
}

namespace Tamri {

class TutorialManager;

class TutorialSwipe : public platform::Component {
public:
    using OnSwipe = std::function<void(Swipe, glm::vec2)>;
    // One stroke of the hand, and the rest before the next.
    static constexpr float STROKE_SECONDS = 0.8f;
    static constexpr float REST_SECONDS = 0.5f;
    static constexpr float STROKE_UNITS = 140.0f;

    TutorialManager* Driver = nullptr;
    platform::ui::RectTransform* SwipeArmature = nullptr;   // the hand, phones
    platform::ui::RectTransform* RemoteArmature = nullptr;  // the remote's key, TV
    platform::ui::RectTransform* RemoteKey = nullptr;       // the lit arrow on the remote

    void Show(Enum::SelectDirection direction, float x, float y, OnSwipe onSwipe);
    void Hide();
    bool IsShown() const;
    // The animation playing: "Left", "Right", "Down", and "Top" or "Up" (the hand's and the remote's names for up).
    const std::string& Animation() const { return animation_; }
    Swipe ExpectedSwipe() const { return expected_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void OnSwipeDetected(Swipe swipe, glm::vec2 velocity);

    std::string animation_;
    Swipe expected_ = Swipe::None;
    glm::vec2 origin_{0.0f};
    glm::vec2 stroke_{0.0f};
    float clock_ = 0;
    OnSwipe onSwipe_;
    platform::EventHandle swipeAction_{};
};

}  // namespace Tamri
